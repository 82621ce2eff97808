// The fixed texts of the help pages, one table per page and language block.
// The assembly joins them with the values read at run time (the program's
// name, menu captions, dictionary words); nothing here reads anything.
#pragma once

#include "help/HelpTexts.h"

#include <QString>

#include <array>

namespace HelpPageTexts {

using Block = HelpAssembly::Block;

// Page 0: the tool's task and the two files it treats in a special way.
struct WhatToEdit
{
    const char16_t *task;
    // The lead-in line: leadFirst, ".cs2" in double quotes, leadSecond, and
    // in some blocks the program's name and a colon.
    const char16_t *leadFirst;
    const char16_t *leadSecond;
    bool leadEndsWithAppName;
    // "gleisbild.cs2": the pieces around the dictionary words for "seite",
    // "Seiten-ID", "X" and "Y", in that order. A block that names no words
    // has its whole text in the first piece and the others null.
    std::array<const char16_t *, 5> gleisbild;
    const char16_t *prefs;
};
const WhatToEdit &whatToEdit(Block block);

// Page 1: the editor's lists beside the pictures of its buttons.
struct Editor
{
    std::array<const char16_t *, 5> labels; // labels 0 to 4
    // Label 5: opening, menu path (quoted or not; fixed words where given,
    // else the live Edit and Undo captions), the word for "or".
    const char16_t *removeOpening;
    bool pathQuoted;
    const char16_t *fixedPath;
    const char16_t *orWord;
    const char16_t *dragReorder; // label 6
    const char16_t *tableWidths; // label 7
    const char16_t *selection;   // label 8 without its click piece; ends with a blank
    const char16_t *clickPiece;
};
const Editor &editor(Block block);

// Page 2: labels 0 to 4 (the firewall note, label 5, is a shared text).
const std::array<const char16_t *, 5> &upload(Block block);

// Page 3: the English or the German text, its lines joined by CR.
QString repacking(bool german);

// Page 5: the version labels and their texts, index 0 the oldest. Blocks
// without version texts of their own read the English ones.
constexpr int kVersions = 11;
const std::array<const char16_t *, kVersions> &versionLabels();
const std::array<const char16_t *, kVersions> &versionTexts(Block block);

} // namespace HelpPageTexts
