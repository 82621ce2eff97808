/*
 * Reads the text format of backup files. It finds a file's kind from its header line, the keywords
 * that begin an entry of each kind, and whether a line is a key, block or sub-key line.
 * BackupFormatSettings copies the kind, keyword and column names out of CoreSettings, and every
 * comparison here uses those copies through sameName. The file also tells JSON apart from the text
 * format. It decodes file bytes so that bytes which are not UTF-8 survive a round trip:
 * decodeKeepingBytes turns each such byte into a lone low surrogate, and appendUtf8KeepingBytes
 * writes it back as the same byte.
 */
#include "backup/BackupFormat.h"

#include "core/AppSettings.h"

#include <QJsonDocument>
#include <QJsonParseError>
#include <QStringDecoder>

BackupFormatSettings::BackupFormatSettings()
{
    // A default object takes its names from a default-constructed CoreSettings, so it matches the
    // default settings.
    assign(CoreSettings{});
}

BackupFormatSettings BackupFormatSettings::from(const CoreSettings &settings)
{
    BackupFormatSettings result;
    result.assign(settings);
    return result;
}

// Fields are copied one by one. A name added to both structs must be listed here as well, or it is
// not taken from the settings.
void BackupFormatSettings::assign(const CoreSettings &s)
{
    gMetaFileIDAdapter6021 = s.gMetaFileIDAdapter6021;
    gMetaFileIDFahrstrassen = s.gMetaFileIDFahrstrassen;
    gMetaFileIDSeiteGleisBild = s.gMetaFileIDSeiteGleisBild;
    gMetaFileIDGleisBild = s.gMetaFileIDGleisBild;
    gMetaFileIDLokomotive = s.gMetaFileIDLokomotive;
    gMetaFileIDLokliste = s.gMetaFileIDLokliste;
    gMetaFileIDMagnetartikel = s.gMetaFileIDMagnetartikel;
    gMetaFileIDMobilStationen = s.gMetaFileIDMobilStationen;
    gMetaFileIDPendelzug = s.gMetaFileIDPendelzug;
    gMetaFileIDPrefs = s.gMetaFileIDPrefs;
    gMetaFileIDConnect6021 = s.gMetaFileIDConnect6021;
    gMetaFileIDCS1 = s.gMetaFileIDCS1;
    gMetaFileIDAutomatik = s.gMetaFileIDAutomatik;
    gMetaFileIDGeraete = s.gMetaFileIDGeraete;
    gMetaFileIDCVGruppe = s.gMetaFileIDCVGruppe;
    gMetaFileIDCVImage = s.gMetaFileIDCVImage;
    gMetaFileIDGeraetVRS = s.gMetaFileIDGeraetVRS;
    gMetaFileIDmfxCS2 = s.gMetaFileIDmfxCS2;

    gMetaEntryAdapter = s.gMetaEntryAdapter;
    gMetaEntryFahrstrasse = s.gMetaEntryFahrstrasse;
    gMetaEntryElement = s.gMetaEntryElement;
    gMetaEntrySeite = s.gMetaEntrySeite;
    gMetaEntryLokomotive = s.gMetaEntryLokomotive;
    gMetaEntryLok = s.gMetaEntryLok;
    gMetaMS2indextag = s.gMetaMS2indextag;
    gMetaEntryMagnetartikel = s.gMetaEntryMagnetartikel;
    gMetaEntryMobilstation = s.gMetaEntryMobilstation;
    gMetaEntryPendelzug = s.gMetaEntryPendelzug;
    gMetaEntryPage = s.gMetaEntryPage;
    gMetaEntryUsedLoks = s.gMetaEntryUsedLoks;
    gMetaEntryLruLoks = s.gMetaEntryLruLoks;
    gMetaEntryConnect = s.gMetaEntryConnect;
    gMetaEntryCentralstation = s.gMetaEntryCentralstation;
    gMetaEntryCentralstationen = s.gMetaEntryCentralstationen;
    gMetaEntryCS1 = s.gMetaEntryCS1;
    gMetaEntryDevice = s.gMetaEntryDevice;
    gMetaEntryGruppe = s.gMetaEntryGruppe;
    gMetaEntryCVprg = s.gMetaEntryCVprg;
    gMetaEntryCVreg = s.gMetaEntryCVreg;
    gMetaEntryBlock = s.gMetaEntryBlock;
    gMetaEntryGeraet = s.gMetaEntryGeraet;
    gMetaEntryStruct = s.gMetaEntryStruct;

    gMetaKeywordName = s.gMetaKeywordName;
    gMetaKeywordGBSid = s.gMetaKeywordGBSid;
    gMetaKeywordLokId_old = s.gMetaKeywordLokId_old;
    gMetaKeywordLokId_new = s.gMetaKeywordLokId_new;

    gMetaColumnDefaults1Gleisbild = s.gMetaColumnDefaults1Gleisbild;
    gMetaColumnDefaults1mfxdef = s.gMetaColumnDefaults1mfxdef;
    gMetaColumnDefaults1Lokomotive = s.gMetaColumnDefaults1Lokomotive;
    gMetaColumnDefaults2Lokomotive = s.gMetaColumnDefaults2Lokomotive;
    gMetaColumnDefaults3Lokomotive = s.gMetaColumnDefaults3Lokomotive;
    gMetaColumnDefaults4Lokomotive = s.gMetaColumnDefaults4Lokomotive;
    gMetaColumnDefaults5Lokomotive = s.gMetaColumnDefaults5Lokomotive;
    gMetaColumnDefaults6Lokomotive = s.gMetaColumnDefaults6Lokomotive;
    gMetaColumnDefaults7Lokomotive = s.gMetaColumnDefaults7Lokomotive;
    gMetaColumnDefaults8Lokomotive = s.gMetaColumnDefaults8Lokomotive;
    gMetaColumnDefaults9Lokomotive = s.gMetaColumnDefaults9Lokomotive;
    gMetaColumnPrefillWithDefaults = s.gMetaColumnPrefillWithDefaults;
    gMetaColumnPrefillWithExtDefaults = s.gMetaColumnPrefillWithExtDefaults;
    gMetaAddGleisBildCoords = s.gMetaAddGleisBildCoords;
}

namespace BackupFormat {

namespace {

bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t';
}

// Returns a view into the same characters. For example, "Name" comes back unchanged, while " Name"
// goes through trimmed(), which strips every kind of whitespace, not only blanks.
QStringView trimmedName(QStringView name)
{
    // Names seldom have blanks around them: a printable ASCII character at
    // either end spares the call.
    const auto plain = [](QChar c) { return c.unicode() > u' ' && c.unicode() < 0x7F; };
    if (!name.isEmpty() && plain(name.front()) && plain(name.back()))
        return name;
    return name.trimmed();
}

// The kinds in the order the header test tries them.
QList<const QString *> fileIdsInOrder(const BackupFormatSettings &s)
{
    return {&s.gMetaFileIDAdapter6021, &s.gMetaFileIDFahrstrassen, &s.gMetaFileIDSeiteGleisBild,
            &s.gMetaFileIDGleisBild,   &s.gMetaFileIDLokomotive,   &s.gMetaFileIDLokliste,
            &s.gMetaFileIDMagnetartikel, &s.gMetaFileIDMobilStationen, &s.gMetaFileIDPendelzug,
            &s.gMetaFileIDPrefs,       &s.gMetaFileIDConnect6021,  &s.gMetaFileIDCS1,
            &s.gMetaFileIDAutomatik,   &s.gMetaFileIDGeraete,      &s.gMetaFileIDCVGruppe,
            &s.gMetaFileIDCVImage,     &s.gMetaFileIDGeraetVRS,    &s.gMetaFileIDmfxCS2};
}

// The entry keywords of a kind, in the order they are tried; empty for a kind
// without entries (automatik) and for unknown kinds.
QList<const QString *> keywordsOf(QStringView kind, const BackupFormatSettings &s)
{
    // The first kind that matches decides the keywords. The Lokomotive and Lokliste kinds share
    // the same three keywords.
    if (sameName(kind, s.gMetaFileIDMagnetartikel))
        return {&s.gMetaEntryMagnetartikel};
    if (sameName(kind, s.gMetaFileIDLokomotive) || sameName(kind, s.gMetaFileIDLokliste))
        return {&s.gMetaEntryLokomotive, &s.gMetaEntryLok, &s.gMetaMS2indextag};
    if (sameName(kind, s.gMetaFileIDPendelzug))
        return {&s.gMetaEntryPendelzug};
    if (sameName(kind, s.gMetaFileIDGleisBild))
        return {&s.gMetaEntrySeite};
    if (sameName(kind, s.gMetaFileIDFahrstrassen))
        return {&s.gMetaEntryFahrstrasse};
    if (sameName(kind, s.gMetaFileIDAdapter6021))
        return {&s.gMetaEntryAdapter};
    if (sameName(kind, s.gMetaFileIDConnect6021))
        return {&s.gMetaEntryAdapter, &s.gMetaEntryConnect};
    if (sameName(kind, s.gMetaFileIDCS1))
        return {&s.gMetaEntryAdapter, &s.gMetaEntryCentralstation, &s.gMetaEntryCentralstationen, &s.gMetaEntryCS1};
    if (sameName(kind, s.gMetaFileIDMobilStationen))
        return {&s.gMetaEntryMobilstation};
    if (sameName(kind, s.gMetaFileIDPrefs))
        return {&s.gMetaEntryPage, &s.gMetaEntryUsedLoks, &s.gMetaEntryLruLoks};
    if (sameName(kind, s.gMetaFileIDCVGruppe))
        return {&s.gMetaEntryGruppe};
    if (sameName(kind, s.gMetaFileIDGeraete))
        return {&s.gMetaEntryDevice};
    if (sameName(kind, s.gMetaFileIDSeiteGleisBild))
        return {&s.gMetaEntryElement};
    if (sameName(kind, s.gMetaFileIDCVImage))
        return {&s.gMetaEntryBlock};
    if (sameName(kind, s.gMetaFileIDGeraetVRS))
        return {&s.gMetaEntryGeraet};
    if (sameName(kind, s.gMetaFileIDmfxCS2))
        return {&s.gMetaEntryStruct, &s.gMetaEntryBlock};
    return {};
}

} // namespace

QString Identify60213BackupFile(QStringView line, const BackupFormatSettings &settings)
{
    // Only the first '[' and the first ']' are looked at. When ']' does not follow '[', the whole
    // line is the candidate, so both "[x]" and "x" can match a kind named x.
    const qsizetype open = line.indexOf(u'[');
    const qsizetype close = line.indexOf(u']');
    QStringView candidate = line;
    if (open >= 0 && close > open)
        candidate = line.sliced(open + 1, close - open - 1);
    // Empty brackets "[]", or an empty line, give no kind, and an empty name in the settings is
    // never matched.
    if (candidate.isEmpty())
        return {};
    for (const QString *id : fileIdsInOrder(settings)) {
        // The text is returned as the line spells it, not as the settings spell it.
        if (sameName(candidate, *id))
            return candidate.toString();
    }
    return {};
}

bool startsWithKeyword(QStringView line, const QStringList &keywords)
{
    const QChar *chars = line.data();
    const qsizetype size = line.size();
    qsizetype start = 0;
    // Only spaces are skipped here, not tabs, unlike classify, which skips both. A line that is
    // empty or all spaces never starts with a keyword.
    while (start < size && chars[start] == u' ')
        ++start;
    if (start == size)
        return false;
    const QStringView rest(chars + start, size - start);
    // Every line of a file goes through here, and nearly every line is told
    // apart from a keyword by its first character.
    const char16_t first = chars[start].unicode();
    for (const QString &keyword : keywords) {
        if (keyword.isEmpty())
            continue;
        const char16_t k = keyword.front().unicode();
        // The check (first | k) < 0x80 holds only when both characters are ASCII. In that case,
        // differing asciiFolded forms rule the keyword out early. A non-ASCII character on either
        // side always goes on to the full comparison.
        if ((first | k) < 0x80 && Detail::asciiFolded(first) != Detail::asciiFolded(k))
            continue;
        if (startsWithName(rest, keyword))
            return true;
    }
    return false;
}

bool Identify60213BackupEntry(QStringView kind, QStringView line, const BackupFormatSettings &settings)
{
    // The keyword list is built again on every call from the kind and the settings.
    return startsWithKeyword(line, entryKeywords(kind, settings));
}

QStringList entryKeywords(QStringView kind, const BackupFormatSettings &settings)
{
    QStringList result;
    for (const QString *keyword : keywordsOf(kind, settings))
        result << *keyword;
    return result;
}

bool UploadingIsSupported(QStringView kind, const BackupFormatSettings &s)
{
    const QList<std::pair<const QString *, bool>> table{
        {&s.gMetaFileIDAdapter6021, true},    {&s.gMetaFileIDFahrstrassen, true},
        {&s.gMetaFileIDSeiteGleisBild, false}, {&s.gMetaFileIDGleisBild, true},
        {&s.gMetaFileIDLokomotive, true},     {&s.gMetaFileIDMagnetartikel, true},
        {&s.gMetaFileIDMobilStationen, true}, {&s.gMetaFileIDPendelzug, true},
        {&s.gMetaFileIDPrefs, false},         {&s.gMetaFileIDConnect6021, true},
        {&s.gMetaFileIDCS1, true},            {&s.gMetaFileIDAutomatik, true},
        {&s.gMetaFileIDGeraete, true},        {&s.gMetaFileIDCVGruppe, false},
        {&s.gMetaFileIDCVImage, false},       {&s.gMetaFileIDGeraetVRS, false},
        {&s.gMetaFileIDmfxCS2, false}};
    // An empty kind is refused before the table is searched. A kind that is not in the table,
    // Lokliste included, also gives false.
    if (kind.isEmpty())
        return false;
    for (const auto &[id, supported] : table) {
        if (sameName(kind, *id))
            return supported;
    }
    return false;
}

bool IsLocoKind(QStringView kind, const BackupFormatSettings &s)
{
    return !kind.isEmpty() && (sameName(kind, s.gMetaFileIDLokomotive) || sameName(kind, s.gMetaFileIDLokliste));
}

// For example, "  ..speed=5" gives a SubKey named speed with the value "5". ".loco" with no '='
// gives a Block, and ".id=" gives a Key with an empty value.
BackupLine classify(QStringView line)
{
    BackupLine result;
    const QChar *chars = line.data();
    const qsizetype size = line.size();
    qsizetype start = 0;
    while (start < size && isBlank(chars[start]))
        ++start;
    // A line whose first non-blank character is not a dot keeps the default BackupLine.
    if (start >= size || chars[start] != u'.')
        return result;
    const bool subKey = start + 1 < size && chars[start + 1] == u'.';
    const qsizetype nameStart = start + (subKey ? 2 : 1);
    qsizetype equals = nameStart;
    // The name ends at the first '=', so the value may itself contain further '=' characters.
    while (equals < size && chars[equals] != u'=')
        ++equals;
    // The name is trimmed but the value is not: ". a = 5" gives the name "a" and the value " 5".
    const QStringView name = trimmedName(QStringView(chars + nameStart, equals - nameStart));
    if (name.isEmpty())
        return result;
    // A key or block name that begins with a dot would be written back as a
    // sub-key line (" ." + ".x"): such a line stays an other line, verbatim.
    if (!subKey && name.front() == u'.')
        return result;
    result.name = name;
    const bool hasValue = equals < size;
    if (hasValue)
        result.value = QStringView(chars + equals + 1, size - equals - 1);
    if (subKey)
        result.kind = BackupLine::Kind::SubKey;
    else
        result.kind = hasValue ? BackupLine::Kind::Key : BackupLine::Kind::Block;
    return result;
}

// Parts that are empty after trimming are dropped too. For example, " a, ,b" split on ',' gives a
// and b.
QStringList splitColumnList(const QString &list, QChar separator)
{
    QStringList names = list.split(separator, Qt::SkipEmptyParts);
    for (QString &name : names)
        name = name.trimmed();
    names.removeAll(QString());
    return names;
}

namespace {

bool isJsonBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// Whether the text begins as every JSON object or array begins: "{", or "["
// followed (after JSON's blanks) by "]" or by what a value begins with (the
// parser also takes a number that begins with "."). A CS2 file begins with
// "[" and a letter, the start of its kind, and so is told without parsing it.
bool beginsLikeJson(QByteArrayView text)
{
    if (text.startsWith('{'))
        return true;
    if (!text.startsWith('['))
        return false;
    qsizetype at = 1;
    while (at < text.size() && isJsonBlank(text[at]))
        ++at;
    // Blanks after '[' are skipped, so "[ 1]" is judged by its '1' and "[   " with nothing after
    // is refused.
    const QByteArrayView rest = text.sliced(at);
    if (rest.isEmpty())
        return false;
    const char first = rest.front();
    if ((first >= '0' && first <= '9') || QByteArrayView("[{]\"-.").contains(first))
        return true;
    return rest.startsWith("true") || rest.startsWith("false") || rest.startsWith("null");
}

} // namespace

bool looksLikeJson(QByteArrayView bytes)
{
    QByteArrayView trimmed = bytes.trimmed();
    // A UTF-8 byte order mark, with any blanks after it, is stripped before the test.
    if (trimmed.startsWith("\xEF\xBB\xBF"))
        trimmed = trimmed.sliced(3).trimmed();
    // Only a text that can be JSON is parsed: a large CS2 file is not read twice.
    if (!beginsLikeJson(trimmed))
        return false;
    QJsonParseError error;
    // fromRawData avoids a copy: trimmed points into bytes, which outlive the call. Only the parse
    // error is kept, and the parsed document is discarded.
    QJsonDocument::fromJson(QByteArray::fromRawData(trimmed.data(), trimmed.size()), &error);
    return error.error == QJsonParseError::NoError;
}

bool looksLikeJson(const QString &text)
{
    QStringView trimmed = QStringView(text).trimmed();
    if (trimmed.startsWith(QChar(0xFEFF)))
        trimmed = trimmed.sliced(1).trimmed();
    // The same cheap first-character test runs before the text is converted to UTF-8 for the byte
    // test.
    if (trimmed.isEmpty() || (trimmed.front() != u'{' && trimmed.front() != u'['))
        return false;
    return looksLikeJson(QByteArrayView(trimmed.toUtf8()));
}

namespace {

// A kept byte b becomes the unit U+DC00 + b. Every byte below 0x80 is well-formed, so kept units
// lie from U+DC80 to U+DCFF; for example, byte 0xE9 becomes U+DCE9.
constexpr char16_t kKeptByteBase = 0xDC00;

// The length of the well-formed UTF-8 sequence that begins at `at`, or 0 when
// the byte there begins none (overlong forms, surrogates and values beyond
// U+10FFFF are not well-formed).
qsizetype wellFormedUtf8Length(QByteArrayView bytes, qsizetype at)
{
    // Past the end, byteAt gives 0, which is never a continuation byte, so a sequence cut off by
    // the end of the bytes has length 0.
    const auto byteAt = [&bytes](qsizetype i) { return i < bytes.size() ? uchar(bytes[i]) : 0u; };
    const auto continues = [&byteAt](qsizetype i, uint low = 0x80, uint high = 0xBF) {
        const uint b = byteAt(i);
        return b >= low && b <= high;
    };
    const uint lead = byteAt(at);
    if (lead < 0x80)
        return 1;
    // The lead bytes 0xC0 and 0xC1 could only begin overlong forms, so they are left out.
    if (lead >= 0xC2 && lead <= 0xDF)
        return continues(at + 1) ? 2 : 0;
    if (lead >= 0xE0 && lead <= 0xEF) {
        // After 0xE0 the second byte must be at least 0xA0, which refuses overlong forms. After
        // 0xED it must be at most 0x9F, which refuses surrogates.
        const bool second = continues(at + 1, lead == 0xE0 ? 0xA0 : 0x80, lead == 0xED ? 0x9F : 0xBF);
        return second && continues(at + 2) ? 3 : 0;
    }
    if (lead >= 0xF0 && lead <= 0xF4) {
        // After 0xF0 the second byte must be at least 0x90, which refuses overlong forms. After
        // 0xF4 it must be at most 0x8F, which keeps the value at or below U+10FFFF.
        const bool second = continues(at + 1, lead == 0xF0 ? 0x90 : 0x80, lead == 0xF4 ? 0x8F : 0xBF);
        return second && continues(at + 2) && continues(at + 3) ? 4 : 0;
    }
    // Lone continuation bytes from 0x80 to 0xBF, the bytes 0xC0 and 0xC1, and 0xF5 to 0xFF begin
    // no sequence.
    return 0;
}

// A kept byte is a lone low surrogate of the kept range; a low surrogate right
// after a high one is the second half of a real character.
bool isKeptByte(QStringView text, qsizetype at)
{
    const char16_t unit = text[at].unicode();
    return unit >= kKeptByteBase + 0x80 && unit <= kKeptByteBase + 0xFF
        && (at == 0 || !text[at - 1].isHighSurrogate());
}

// Stateless: a sequence cut off by the end of the bytes is an error, not a
// state kept for more bytes to come.
constexpr QStringConverter::Flags kWholeText =
    QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom;

QString decodeUtf8KeepingBom(QByteArrayView bytes)
{
    // Each run is decoded by a fresh decoder, so each run starts at that decoder's beginning.
    // Without ConvertInitialBom, the bytes EF BB BF right after a kept byte would be dropped as a
    // byte order mark instead of being kept as U+FEFF.
    return QStringDecoder(QStringConverter::Utf8, kWholeText).decode(bytes);
}

} // namespace

QString decodeKeepingBytes(QByteArrayView bytes, bool *notUtf8)
{
    QStringDecoder decoder(QStringConverter::Utf8, kWholeText);
    // The whole text is decoded in one pass first. Only when that pass reports an error is the
    // text rebuilt piece by piece.
    QString text = decoder.decode(bytes);
    const bool failed = decoder.hasError();
    if (notUtf8)
        *notUtf8 = failed;
    if (!failed)
        return text;

    // Rare: the well-formed runs go through the decoder, the bytes between
    // them are kept one by one.
    text.clear();
    // Each byte gives at most one UTF-16 unit, so the byte count is enough room.
    text.reserve(bytes.size());
    qsizetype runStart = 0;
    qsizetype at = 0;
    while (at < bytes.size()) {
        // Well-formed sequences only lengthen the current run. Each byte that begins none ends the
        // run, which is decoded, and is then kept on its own. For example, "A\xFFB" gives "A",
        // U+DCFF and "B".
        const qsizetype length = wellFormedUtf8Length(bytes, at);
        if (length > 0) {
            at += length;
            continue;
        }
        text += decodeUtf8KeepingBom(bytes.sliced(runStart, at - runStart));
        text += QChar(char16_t(kKeptByteBase + uchar(bytes[at])));
        runStart = ++at;
    }
    // The last run, up to the end, may be empty.
    text += decodeUtf8KeepingBom(bytes.sliced(runStart));
    return text;
}

void appendUtf8KeepingBytes(QByteArray &bytes, QStringView text)
{
    qsizetype runStart = 0;
    // Text between kept units goes through toUtf8 in runs. Each kept unit becomes its byte again,
    // so U+DCFF is written as 0xFF, undoing decodeKeepingBytes.
    for (qsizetype at = 0; at < text.size(); ++at) {
        if (!isKeptByte(text, at))
            continue;
        bytes.append(text.sliced(runStart, at - runStart).toUtf8());
        bytes.append(char(text[at].unicode() - kKeptByteBase));
        runStart = at + 1;
    }
    bytes.append(text.sliced(runStart).toUtf8());
}

QString decodeFileText(const QByteArray &bytes, bool *notUtf8)
{
    // Unlike decodeKeepingBytes, this decoder is not stateless, and a failure is not repaired byte
    // by byte.
    QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom);
    QString text = decoder.decode(bytes);
    const bool failed = decoder.hasError();
    if (failed)
        text = QString::fromLatin1(bytes);
    if (notUtf8)
        *notUtf8 = failed;
    return text;
}

} // namespace BackupFormat
