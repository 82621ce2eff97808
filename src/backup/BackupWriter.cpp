#include "backup/BackupWriter.h"

#include "backup/BackupFormat.h"
#include "backup/ValueLineBreaks.h"

#include <QIODevice>

#include <utility>

namespace BackupWriter {

namespace {

void appendUtf8(QByteArray &bytes, QStringView text)
{
    // Most of a backup file is ASCII; converting it byte by byte spares a
    // temporary array per line.
    for (const QChar c : text) {
        if (c.unicode() >= 0x80) {
            BackupFormat::appendUtf8KeepingBytes(bytes, text);
            return;
        }
    }
    const qsizetype at = bytes.size();
    bytes.resize(at + text.size());
    char *out = bytes.data() + at;
    for (const QChar c : text)
        *out++ = char(c.unicode());
}

// A line break inside a value would end its line early, and the rest would
// read back as lines of their own; each is written as one blank instead.
void appendOnOneLine(QByteArray &bytes, QStringView text)
{
    if (ValueLineBreaks::holdsOne(text))
        appendUtf8(bytes, ValueLineBreaks::asBlanks(text));
    else
        appendUtf8(bytes, text);
}

void appendLf(QByteArray &bytes, QStringView a, QStringView b = {}, QStringView c = {}, QStringView d = {})
{
    // A line of plain ASCII, nearly every line, is narrowed in one go; a line
    // with any other character or a control character (a line break among
    // them) is written again piece by piece.
    const QStringView pieces[] = {a, b, c, d};
    const qsizetype at = bytes.size();
    bytes.resize(at + a.size() + b.size() + c.size() + d.size() + 1);
    char *out = bytes.data() + at;
    bool plain = true;
    for (const QStringView piece : pieces) {
        for (const QChar ch : piece) {
            const char16_t unit = ch.unicode();
            plain = plain && unit >= 0x20 && unit < 0x80;
            *out++ = char(unit);
        }
    }
    *out = '\n';
    if (plain)
        return;
    bytes.truncate(at);
    for (const QStringView piece : pieces)
        appendOnOneLine(bytes, piece);
    bytes.append('\n');
}

// Columns of the entry table that never reach the file.
bool isDerivedColumn(const BackupLayout &layout, qsizetype column)
{
    if (column == layout.keywordCellColumn)
        return true;
    return layout.specialColumnGBSelementID >= 0 && column > layout.specialColumnGBSelementID
        && column <= layout.specialColumnGBSkoordX;
}

// The field's sub-key; a field without one is named "hdSub-" and its number,
// made in `numbered`.
QStringView fieldName(const BackupBlock &block, qsizetype field, QString &numbered)
{
    if (field < block.subKeys.size() && !block.subKeys.at(field).isEmpty())
        return block.subKeys.at(field);
    numbered = QStringLiteral("hdSub-%1").arg(field + 1, 4, 10, QLatin1Char('0'));
    return numbered;
}

} // namespace

void appendLine(QByteArray &bytes, qint64 mode, QStringView text)
{
    appendOnOneLine(bytes, text);
    if (mode == 0)
        bytes.append('\n');
    else if (mode == 2)
        bytes.append('\r');
    else
        bytes.append("\r\n");
}

void gmWriteLine(QIODevice &stream, qint64 mode, const QString &text)
{
    QByteArray bytes;
    appendLine(bytes, mode, text);
    stream.write(bytes);
}

namespace {

// The columns a row covers: a gleisbild page row its page columns, an element
// row the element columns, any other row all key columns.
std::pair<qsizetype, qsizetype> columnRange(const BackupDocumentData &data, qsizetype row)
{
    const BackupLayout &layout = data.layout;
    qsizetype from = 0;
    qsizetype to = layout.keyColumns.size();
    if (layout.special == BackupLayout::Special::Gleisbild) {
        if (data.isGleisbildElement(row))
            from = layout.specialColumnGBSelementID;
        else
            to = layout.specialColumnsGBSseite;
    }
    return {qMax<qsizetype>(from, 0), qMin(to, layout.keyColumns.size())};
}

// Writes the entry; true when anything follows its keyword line.
bool appendEntryLines(QByteArray &bytes, const BackupDocumentData &data, qsizetype row, bool addGleisBildCoords,
                      bool previousNameLine)
{
    const BackupLayout &layout = data.layout;
    const BackupEntry &entry = data.entries.at(row);
    const qsizetype keyCount = layout.keyColumns.size();

    if (layout.special == BackupLayout::Special::CVGruppe) {
        appendLf(bytes, u" .", entry.cell(0));
        for (qsizetype c = 1; c < keyCount; ++c)
            appendLf(bytes, u" ..", layout.keyColumns.at(c), u"=", entry.cell(c));
        for (const QString &line : entry.extraLines)
            appendLf(bytes, line);
        return true;
    }

    appendLf(bytes, data.keywordLineFor(row));
    const qsizetype afterKeywordLine = bytes.size();

    const auto [from, to] = columnRange(data, row);
    const bool everyCell = layout.special == BackupLayout::Special::Gleisbild && addGleisBildCoords; // empty ones too
    const qsizetype nameColumn = previousNameLine ? layout.nameColumn : -1;
    for (qsizetype c = from; c < to; ++c) {
        if (isDerivedColumn(layout, c))
            continue;
        const QStringView value = c < entry.cells.size() ? QStringView(entry.cells.at(c)) : QStringView();
        if (value.isEmpty() && !everyCell)
            continue;
        appendLf(bytes, u" .", layout.keyColumns.at(c), u"=", value);
        if (c == nameColumn && !everyCell && entry.previousName
            && !BackupFormat::sameName(*entry.previousName, value))
            appendLf(bytes, u" .vor", layout.keyColumns.at(c), u"=", *entry.previousName);
    }
    for (const QString &line : entry.extraLines)
        appendLf(bytes, line);

    QString numbered;
    for (qsizetype b = 0; b < entry.records.size() && b < layout.blocks.size(); ++b) {
        const BackupBlock &block = layout.blocks.at(b);
        for (const QStringList &subEntry : entry.records.at(b)) {
            appendLf(bytes, u" .", block.name);
            for (qsizetype f = 0; f < subEntry.size(); ++f) {
                if (!subEntry.at(f).isEmpty())
                    appendLf(bytes, u" ..", fieldName(block, f, numbered), u"=", subEntry.at(f));
            }
        }
    }
    return bytes.size() > afterKeywordLine;
}

// A file that ends on its first entry keyword line reads as cut off and does
// not load. An only entry whose values are all empty would be written as just
// that line; one key line with an empty value, as such a file itself has,
// reads back as the same empty entry and keeps the file loadable.
void appendEmptyKeyLine(QByteArray &bytes, const BackupDocumentData &data, qsizetype row)
{
    const auto [from, to] = columnRange(data, row);
    for (qsizetype c = from; c < to; ++c) {
        if (!isDerivedColumn(data.layout, c)) {
            appendLf(bytes, u" .", data.layout.keyColumns.at(c), u"=");
            return;
        }
    }
}

} // namespace

void appendEntry(QByteArray &bytes, const BackupDocumentData &data, qsizetype row, bool addGleisBildCoords,
                 bool previousNameLine)
{
    appendEntryLines(bytes, data, row, addGleisBildCoords, previousNameLine);
}

QByteArray Save60213File(const BackupDocumentData &data, bool addGleisBildCoords)
{
    QByteArray bytes;
    for (const QString &line : data.preface)
        appendLf(bytes, line);
    if (data.layout.special == BackupLayout::Special::CVGruppe) {
        for (const QString &line : data.groupLines)
            appendLf(bytes, line);
    }
    for (qsizetype row = 0; row < data.entries.size(); ++row) {
        const bool linesAfterKeyword = appendEntryLines(bytes, data, row, addGleisBildCoords, false);
        if (!linesAfterKeyword && data.entries.size() == 1 && data.epilog.isEmpty())
            appendEmptyKeyLine(bytes, data, row);
    }
    for (const QString &line : data.epilog)
        appendLf(bytes, line);
    return bytes;
}

bool Save60213File(QIODevice *stream, const BackupDocumentData &data, bool addGleisBildCoords)
{
    if (!stream)
        return false;
    const QByteArray bytes = Save60213File(data, addGleisBildCoords);
    return stream->write(bytes) == bytes.size();
}

} // namespace BackupWriter
