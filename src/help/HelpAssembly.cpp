// One run of the help texts: the common head for every language, the one
// language block the index chooses, then the news and the sending page. Each
// text is assigned afresh in every run, so nothing of a language shown before
// remains and no appended piece ever doubles.
#include "help/HelpPageTexts.h"
#include "help/HelpTexts.h"

namespace HelpAssembly {
namespace {

using HelpPageTexts::kVersions;

// The line break every help text keeps; the window turns it into its own line break when it shows
// the texts.
const QChar kCR(13);
const QString kQuote = QStringLiteral("\"");

// A null piece gives an empty string. Table entries left null, such as gleisbild pieces 1 to 4 in
// a block that names no words, therefore join as nothing.
QString text(const char16_t *piece)
{
    return piece ? QString::fromUtf16(piece) : QString();
}

// An unset function gives an empty string instead of being called empty, which would throw
// std::bad_function_call.
QString ask(const std::function<QString()> &source)
{
    return source ? source() : QString();
}

QString word(const HelpSources &sources, const char *keyword)
{
    return sources.dictionary ? sources.dictionary(QLatin1String(keyword)) : QString();
}

// Page 0; the dictionary is asked for the four words in their order, and only
// by a block that names them.
void whatToEdit(const HelpSources &sources, Block block, HelpTexts &out)
{
    // Page 0 writes labels 0, 1, 3 and 5 only; labels 2 and 4 keep what the window was built with.
    const HelpPageTexts::WhatToEdit &page = HelpPageTexts::whatToEdit(block);
    out.taskEdit[0] = text(page.task);
    out.taskEdit[1] = text(page.leadFirst) + kQuote + QStringLiteral(".cs2") + kQuote + text(page.leadSecond);
    if (page.leadEndsWithAppName)
        out.taskEdit[1] += sources.appName + QStringLiteral(":");
    // The pieces and words alternate as piece 0, word "seite", piece 1, word "Seiten-ID", piece 2,
    // "X", piece 3, "Y", piece 4. A non-null piece 1 is the sign that the block names the words;
    // otherwise piece 0 is the whole text.
    QString gleisbild = text(page.gleisbild[0]);
    if (page.gleisbild[1]) {
        const char *keywords[4] = {"seite", "Seiten-ID", "X", "Y"};
        for (int i = 0; i < 4; ++i)
            gleisbild += word(sources, keywords[i]) + text(page.gleisbild[size_t(i) + 1]);
    }
    out.taskEdit[3] = gleisbild;
    out.taskEdit[5] = text(page.prefs);
}

void editor(const HelpSources &sources, Block block, HelpTexts &out)
{
    const HelpPageTexts::Editor &page = HelpPageTexts::editor(block);
    for (size_t i = 0; i < page.labels.size(); ++i)
        out.terrEdit[i] = text(page.labels[i]);
    QString path;
    // A fixed path is used as it stands and the captions are never asked for. Otherwise the live
    // captions are joined by ">", giving Edit>Undo for captions reading Edit and Undo.
    if (page.fixedPath) {
        path = text(page.fixedPath);
    } else {
        path = ask(sources.editCaption);
        path += QStringLiteral(">") + ask(sources.undoCaption);
    }
    if (page.pathQuoted)
        path = kQuote + path + kQuote;
    // Label 5 gets the opening, the path and the word for "or"; the shortcut is appended below, so
    // every block ends this label with "Cmd-Z.".
    out.terrEdit[5] = text(page.removeOpening) + path + text(page.orWord);
    out.terrEdit[6] = text(page.dragReorder);
    out.terrEdit[7] = text(page.tableWidths);
    out.terrEdit[8] = text(page.selection);
    out.terrEdit[5] += QStringLiteral("Cmd-Z.");
    // The selection text ends with a blank, so the click piece follows it as a separate word.
    out.terrEdit[8] += text(page.clickPiece);
}

void upload(Block block, HelpTexts &out)
{
    // Only labels 0 to 4 come from the table; label 5, the firewall note, was set in the head and
    // stays untouched here.
    const auto &labels = HelpPageTexts::upload(block);
    for (size_t i = 0; i < labels.size(); ++i)
        out.terrUpload[i] = text(labels[i]);
}

// Both caption tables are indexed by the Block value, so their entries must keep the enum's order,
// English to Portuguese, one entry per enumerator.
const char16_t *const kWhatToEditCaptions[] = {
    u"What to edit", u"Ce qui à éditer", u"Aufgabenstellung", u"Scopo di programma",
    u"Doel van het programma", u"Propósito del programa", u"O que editar",
};
const char16_t *const kEditorCaptions[] = {
    u"Using the editor", u"Utilisant les tables de édition", u"Benutzung des Editors",
    u"Come cambiare i valori", u"Het gebruiken van de editor", u"Corregir valores",
    u"Utilizando as mesas de edição",
};

} // namespace

// Language indices 1 to 4, 6 and 8 have blocks of their own; 0, 5, 7, any larger index and any
// negative one read English.
Block blockFor(qint64 language)
{
    switch (language) {
    case 1: return Block::French;
    case 2: return Block::German;
    case 3: return Block::Italian;
    case 4: return Block::Dutch;
    case 6: return Block::Spanish;
    case 8: return Block::Portuguese;
    default: return Block::English;
    }
}

HelpTexts run(const HelpSources &sources)
{
    HelpTexts out;
    const Block block = blockFor(sources.language);

    // The common head.
    out.title = sources.appName + QStringLiteral(" ") + sources.helpMenuCaption;
    out.repacking = HelpPageTexts::repacking(false);
    out.captions[HelpTexts::kUploadPage] = sources.uploadWord;
    out.captions[HelpTexts::kSendingPage] = sources.sendingWord;
    // The news caption loses its last three characters, so a caption of 7 characters keeps its
    // first 4; one of three characters or fewer gives an empty caption.
    out.captions[HelpTexts::kNewsPage] = sources.newsCaption.size() > 3 ? sources.newsCaption.chopped(3) : QString();
    out.terrUpload[5] = sources.firewallNote;
    // English version texts are the default; only the French and German blocks replace them below.
    const auto *versionTexts = &HelpPageTexts::versionTexts(Block::English);

    // The language block.
    const auto column = size_t(block);
    out.captions[HelpTexts::kWhatToEditPage] = text(kWhatToEditCaptions[column]);
    out.captions[HelpTexts::kEditorPage] = text(kEditorCaptions[column]);
    // The three page writers fill separate arrays, so their order does not change the result.
    editor(sources, block, out);
    upload(block, out);
    whatToEdit(sources, block, out);
    if (block == Block::German)
        out.repacking = HelpPageTexts::repacking(true);
    if (block == Block::French || block == Block::German)
        versionTexts = &HelpPageTexts::versionTexts(block);

    // The common tail: newest version first.
    const auto &labels = HelpPageTexts::versionLabels();
    // The loop runs from index 10 down to 0, so the newest version comes first. Each entry is its
    // label and a CR, then its text and two CRs. Because out is fresh, the += never doubles an
    // earlier run.
    for (int i = kVersions - 1; i >= 0; --i) {
        out.news += text(labels[size_t(i)]) + kCR;
        out.news += text((*versionTexts)[size_t(i)]) + kCR + kCR;
    }
    out.sending = ask(sources.consoleHelpText);
    return out;
}

} // namespace HelpAssembly
