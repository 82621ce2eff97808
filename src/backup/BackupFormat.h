// The line format of CS2 backup files: the settings the reader and writer take
// (file ids, entry keywords, default columns, switches), the recognisers of a
// file's kind and of an entry's first line, and the classification of one line.
// Widget-free and App-free, so the engines can be tested and measured alone.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QStringView>

struct CoreSettings;

// What the backup-file engines read of the program's settings. A default
// constructed value holds the program's defaults; from(app()) copies the user's.
struct BackupFormatSettings
{
    BackupFormatSettings();
    static BackupFormatSettings from(const CoreSettings &settings);

    // The 18 file ids, in the order the header test tries them.
    QString gMetaFileIDAdapter6021;
    QString gMetaFileIDFahrstrassen;
    QString gMetaFileIDSeiteGleisBild;
    QString gMetaFileIDGleisBild;
    QString gMetaFileIDLokomotive;
    QString gMetaFileIDLokliste;
    QString gMetaFileIDMagnetartikel;
    QString gMetaFileIDMobilStationen;
    QString gMetaFileIDPendelzug;
    QString gMetaFileIDPrefs;
    QString gMetaFileIDConnect6021;
    QString gMetaFileIDCS1;
    QString gMetaFileIDAutomatik;
    QString gMetaFileIDGeraete;
    QString gMetaFileIDCVGruppe;
    QString gMetaFileIDCVImage;
    QString gMetaFileIDGeraetVRS;
    QString gMetaFileIDmfxCS2;

    // Entry keywords.
    QString gMetaEntryAdapter;
    QString gMetaEntryFahrstrasse;
    QString gMetaEntryElement;
    QString gMetaEntrySeite;
    QString gMetaEntryLokomotive;
    QString gMetaEntryLok;
    QString gMetaMS2indextag;
    QString gMetaEntryMagnetartikel;
    QString gMetaEntryMobilstation;
    QString gMetaEntryPendelzug;
    QString gMetaEntryPage;
    QString gMetaEntryUsedLoks;
    QString gMetaEntryLruLoks;
    QString gMetaEntryConnect;
    QString gMetaEntryCentralstation;
    QString gMetaEntryCentralstationen;
    QString gMetaEntryCS1;
    QString gMetaEntryDevice;
    QString gMetaEntryGruppe;
    QString gMetaEntryCVprg;
    QString gMetaEntryCVreg;
    QString gMetaEntryBlock;
    QString gMetaEntryGeraet;
    QString gMetaEntryStruct;

    // Keys.
    QString gMetaKeywordName;   // the column whose cell keeps the previous name
    QString gMetaKeywordGBSid;  // the element id of a track-diagram element
    QString gMetaKeywordLokId_old;
    QString gMetaKeywordLokId_new;

    // Default columns: main lists end every name with ";", sub-entry lists
    // separate names with "\" (a missing final "\" is allowed).
    QString gMetaColumnDefaults1Gleisbild;
    QString gMetaColumnDefaults1mfxdef;
    QString gMetaColumnDefaults1Lokomotive;
    QString gMetaColumnDefaults2Lokomotive;
    QString gMetaColumnDefaults3Lokomotive;
    QString gMetaColumnDefaults4Lokomotive;
    QString gMetaColumnDefaults5Lokomotive;
    QString gMetaColumnDefaults6Lokomotive;
    QString gMetaColumnDefaults7Lokomotive;
    QString gMetaColumnDefaults8Lokomotive;
    QString gMetaColumnDefaults9Lokomotive;
    bool gMetaColumnPrefillWithDefaults = true;
    bool gMetaColumnPrefillWithExtDefaults = false;
    bool gMetaAddGleisBildCoords = true;

private:
    void assign(const CoreSettings &settings);
};

// One line of an entry, told apart by what follows its leading blanks
// (spaces and tabs): ".." a sub-key line, "." a key line (with "=") or a block
// line (without), anything else an other line. Names are trimmed; a value is
// everything after the first "=", kept as it is. A key or block line whose
// name is empty or begins with "." is an other line (written back as it came).
struct BackupLine
{
    enum class Kind { Other, Key, Block, SubKey };
    Kind kind = Kind::Other;
    QStringView name;
    QStringView value;
};

namespace BackupFormat {

// The kind a header line names, as written in the line, or "" (see the file
// ids above; the text between the first "[" and the first "]", else the whole
// line, compared whole and without regard to letter case).
QString Identify60213BackupFile(QStringView line, const BackupFormatSettings &settings);

// Whether the line starts an entry of that kind: the line, without its leading
// spaces, begins with one of the kind's entry keywords (letter case ignored).
bool Identify60213BackupEntry(QStringView kind, QStringView line, const BackupFormatSettings &settings);

// The entry keywords of a kind, in the order the test tries them; empty for
// automatik and unknown kinds.
QStringList entryKeywords(QStringView kind, const BackupFormatSettings &settings);

// Whether entries of this kind may be sent to the central unit.
bool UploadingIsSupported(QStringView kind, const BackupFormatSettings &settings);

// Whether the kind holds locomotives (lokomotive, lokliste): the window then
// offers to open the selected entries in cab and mfx windows.
bool IsLocoKind(QStringView kind, const BackupFormatSettings &settings);

BackupLine classify(QStringView line);

// Names of a default column list ("a;b;" or "a\b\"), empty names dropped.
QStringList splitColumnList(const QString &list, QChar separator);

// Whether the text, without blanks and line ends around it, is a JSON document
// (an object or an array). "[lokomotive]" is not: it is the header of a CS2 file.
bool looksLikeJson(QByteArrayView bytes);
bool looksLikeJson(const QString &text);

// The text of a file's bytes: UTF-8, or, when the bytes are not valid UTF-8,
// one character per byte (ISO 8859-1) so that no byte turns into U+FFFD.
// notUtf8 (when given) tells which of the two happened.
QString decodeFileText(const QByteArray &bytes, bool *notUtf8 = nullptr);

// The text of a backup file's bytes, so that writing it gives the same bytes
// back: well-formed UTF-8 is decoded as usual (a byte-order mark stays), and
// each byte that is no part of a well-formed sequence stands in the text as
// the code unit U+DC00 + byte (U+DC80..U+DCFF), a lone low surrogate.
// Decoding UTF-8 never yields a lone surrogate (surrogates have no UTF-8 form,
// and a decoded character beyond U+FFFF is a high and a low surrogate side by
// side), and no one types one, so such a unit stands for that byte and for
// nothing else. A private-use character would not do: a valid file may hold
// it, and it would be written back as the byte. notUtf8 (when given) tells
// whether any byte was kept so.
QString decodeKeepingBytes(QByteArrayView bytes, bool *notUtf8 = nullptr);

// Appends the text as UTF-8, each kept byte (see above) as the byte itself.
void appendUtf8KeepingBytes(QByteArray &bytes, QStringView text);

namespace Detail {

inline char16_t asciiFolded(char16_t c)
{
    return c >= u'A' && c <= u'Z' ? char16_t(c + (u'a' - u'A')) : c;
}

// Whether the first a.size() units of a and b are equal, letter case ignored;
// b must be as long as a. Names are nearly always ASCII: they are compared
// here, without a call, and Qt's comparison decides as soon as a character
// is not ASCII.
inline bool sameUnitsNoCase(QStringView a, QStringView b)
{
    const QChar *x = a.data();
    const QChar *y = b.data();
    for (qsizetype i = 0; i < a.size(); ++i) {
        const char16_t p = x[i].unicode();
        const char16_t q = y[i].unicode();
        if (p == q)
            continue;
        if ((p | q) >= 0x80)
            return a.compare(b.first(a.size()), Qt::CaseInsensitive) == 0;
        if (asciiFolded(p) != asciiFolded(q))
            return false;
    }
    return true;
}

} // namespace Detail

// Letter-case-free equality of two names.
inline bool sameName(QStringView a, QStringView b)
{
    // Letter case is folded one UTF-16 unit at a time, so equal names have
    // equal lengths; the length test spares most comparisons.
    return a.size() == b.size() && Detail::sameUnitsNoCase(a, b);
}

// Whether the text begins with the name, letter case ignored.
inline bool startsWithName(QStringView text, QStringView name)
{
    return text.size() >= name.size() && Detail::sameUnitsNoCase(name, text);
}

// Whether the line, without its leading spaces, begins with one of the
// keywords (letter case ignored).
bool startsWithKeyword(QStringView line, const QStringList &keywords);

} // namespace BackupFormat
