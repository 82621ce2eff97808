// The decoder vocabularies' share of App: mfx function-icon codes, MS1
// function groups and locomotive symbols, speed-table templates, mfx output
// modes and sound types, and the pop-up menus that pick one of their values.
//
// The text pop-ups return the choice as text (empty when dismissed) and leave
// it in app().gIconResult; the icon pop-ups end with an edit entry (the caller
// lets the user type instead, result empty) and a clear entry (result
// "CLEAR_THIS_ENTRY").
#pragma once

#include <QImage>
#include <QString>
#include <QtGlobal>

class QMenu;

class DecoderApp
{
public:
    // --- mfx function-icon codes ---
    // The code of an icon name (any letter case): its first row's code; 2 for
    // the empty text and every text beginning with F; 0 for any other text.
    static qint64 IconText2IndexMDT360(const QString &iconText);
    // The icon name of a code, decode-only codes included; empty for 0 and
    // every unknown code.
    static QString IndexMDT3602IconText(qint64 index);
    static qint64 TextToIconID(const QString &iconText) { return IconText2IndexMDT360(iconText); }
    static QString GetFuncIconText(qint64 index) { return IndexMDT3602IconText(index); }

    // --- the pop-up menu frame ---
    // Appends a text entry with an integer tag, checked when tag equals
    // current; "-" appends a separator (no tag, never checked). A null menu is
    // left alone, as by the two below.
    static void gmMenuItemAppendWithoutIcon(QMenu *menu, const QString &text, qint64 tag, qint64 current);
    // Appends a separator and the entry that asks to type the value instead
    // (tag "EDIT_THIS_ENTRY").
    static void SetupPopupMenuIconEditfield(QMenu *menu);
    // Appends a separator and the entry that removes the value (tag
    // "CLEAR_THIS_ENTRY").
    static void SetupPopupMenuIconClear(QMenu *menu);

    // --- the pop-ups ---
    // The mfx function icon, one entry per code row: its icon name, the
    // heading when its entry (shown only when not empty) is chosen,
    // "CLEAR_THIS_ENTRY", or empty.
    static QString IconCS3FuncBox(const QString &heading, const QString &current);
    // The MS1 function group, by picture: its icon name, the heading,
    // "CLEAR_THIS_ENTRY", or empty.
    static QString IconMS1FuncBox(const QString &heading, const QString &current);
    // The MS1 locomotive symbol: "9", "10", "11", or empty.
    static QString IconMS1SymbolBox(const QString &current);
    // The output mode: its number as text, or empty.
    static QString M4OutputsModusBox(qint64 current);
    // The output sound type (1 or 2; "None" is not offered): its number as
    // text, or empty.
    static QString M4OutputsSoundTypeBox(qint64 current);

    // --- MS1 function groups and locomotive symbols ---
    // The group id of an icon name (any letter case); 0 for every other text.
    static qint64 TextToMS1IconID(const QString &text);
    // The icon name of a group id; empty for 1 and ids outside 0..11.
    static QString Index2MS1IconText(qint64 id);
    // The symbol's picture by its remainder modulo 4 (missing, electric,
    // diesel, steam); no picture for a negative symbol.
    static QImage MS1Symbol2Icon(qint64 symbol);

    // --- speed-table templates ---
    // Template 0..6 as 28 comma-separated values; empty for any other number.
    static QString gmGetSpeedTableTemplate(qint64 number);

    // --- mfx output modes and sound types, in app().gLanguage ---
    // Empty outside 0..21.
    static QString M4OutputModes(qint64 mode);
    // Empty outside 0..2.
    static QString M4OutputSoundTypes(qint64 type);
};
