// The backup-file line reader and loader, for each file kind, followed by
// writing the document back and reading that again: the second read must
// equal the first, so a file the loader takes loses and changes nothing.
// First byte: bits 0-2 the kind whose header line goes before the rest (7: no
// header, the input is the whole file), bits 3-5 the column and coordinate
// switches of the settings.
#include "FuzzTarget.h"

#include "backup/BackupDocument.h"
#include "backup/TextInputString.h"

#include <QDebug>
#include <QMap>
#include <QStringList>
#include <QVariant>

#include <array>

namespace {

constexpr int kKinds = 7;

// One small set of settings per switch combination, made once.
const BackupFormatSettings &settingsFor(int switches)
{
    static const std::array<BackupFormatSettings, 8> all = [] {
        std::array<BackupFormatSettings, 8> made;
        for (int i = 0; i < 8; ++i) {
            made[i].gMetaColumnPrefillWithDefaults = !(i & 1);
            made[i].gMetaColumnPrefillWithExtDefaults = i & 2;
            made[i].gMetaAddGleisBildCoords = !(i & 4);
        }
        return made;
    }();
    return all[switches & 7];
}

QString headerOf(int kind, const BackupFormatSettings &s)
{
    const QString ids[kKinds] = {s.gMetaFileIDLokomotive, s.gMetaFileIDMagnetartikel, s.gMetaFileIDFahrstrassen,
                                 s.gMetaFileIDGleisBild,  s.gMetaFileIDSeiteGleisBild, s.gMetaFileIDPrefs,
                                 s.gMetaFileIDCVGruppe};
    return QStringLiteral("[") + ids[kind] + QStringLiteral("]\n");
}

// The line reader ends, and with LF line ends gives the text back line by line.
void readLines(const QString &text)
{
    TextInputString reader(text);
    QStringList lines;
    qsizetype lastPosition = reader.Position;
    while (!reader.IsEOF()) {
        lines << reader.ReadLine();
        fuzzCheck(reader.Position > lastPosition);
        lastPosition = reader.Position;
    }
    if (reader.EOLType == TextInputString::LF) {
        QString joined = lines.join(u'\n');
        if (text.endsWith(u'\n'))
            joined += u'\n';
        fuzzCheck(joined == text);
    }
}

// The file as read first and as written, shown when the reads differ.
QByteArray g_input;
QByteArray g_written;

void report(const char *what, qsizetype row, const QString &first, const QString &second)
{
    std::fprintf(stderr, "%s differs in row %lld:\nfirst:  \"%s\"\nsecond: \"%s\"\n", what, static_cast<long long>(row),
                 qPrintable(first), qPrintable(second));
    std::fprintf(stderr, "--- read first:\n%s\n--- written:\n%s\n", g_input.toHex(' ').constData(),
                 g_written.toHex(' ').constData());
}

#define sameOr(what, row, a, b)                                                                                        \
    do {                                                                                                               \
        if ((a) != (b)) {                                                                                              \
            report(what, row, QVariant::fromValue(a).toString(), QVariant::fromValue(b).toString());                   \
            fuzzCheck((a) == (b));                                                                                     \
        }                                                                                                              \
    } while (false)

// The non-empty cells of a row by key. The writer leaves empty cells out, so a
// key that only ever had empty values is no column after the second read; the
// values are what must not change. Gleisbild pages and elements have their
// own ranges of columns (both have an id).
QMap<QString, QString> cellsOf(const BackupDocument &document, qsizetype row)
{
    const BackupLayout &layout = document.layout();
    qsizetype from = 0;
    qsizetype to = layout.keyColumns.size();
    if (layout.special == BackupLayout::Special::Gleisbild) {
        if (document.data().isGleisbildElement(row))
            from = layout.specialColumnGBSelementID;
        else
            to = layout.specialColumnsGBSseite;
    }
    QMap<QString, QString> cells;
    for (qsizetype column = from; column < to; ++column) {
        const QString value = document.cell(row, column);
        if (!value.isEmpty())
            cells.insert(layout.keyColumns.at(column), value);
    }
    return cells;
}

// The sub-entries of every block of a row, each as its non-empty fields by sub-key.
QMap<QString, QList<QMap<QString, QString>>> recordsOf(const BackupDocument &document, qsizetype row)
{
    QMap<QString, QList<QMap<QString, QString>>> records;
    const QList<BackupBlock> &blocks = document.blocks();
    for (qsizetype block = 0; block < blocks.size(); ++block) {
        const BackupSubEntryRecord &record = document.record(row, block);
        if (record.isEmpty())
            continue;
        QList<QMap<QString, QString>> &subEntries = records[blocks.at(block).name];
        for (qsizetype k = 0; k < record.size(); ++k) {
            QMap<QString, QString> fields;
            for (qsizetype field = 0; field < blocks.at(block).subKeys.size(); ++field) {
                const QString value = document.subField(row, block, k, field);
                if (!value.isEmpty())
                    fields.insert(blocks.at(block).subKeys.at(field), value);
            }
            subEntries.append(fields);
        }
    }
    return records;
}

template <typename Map>
QString describe(const Map &map)
{
    QString text;
    QDebug(&text) << map;
    return text;
}

// Maps are compared as they are and only put in words when they differ.
template <typename Map>
void sameMapOr(const char *what, qsizetype row, const Map &a, const Map &b)
{
    if (a != b) {
        report(what, row, describe(a), describe(b));
        fuzzCheck(a == b);
    }
}

void expectSame(const BackupDocument &first, const BackupDocument &second)
{
    const BackupDocumentData &a = first.data();
    const BackupDocumentData &b = second.data();
    sameOr("kind", -1, a.layout.kind, b.layout.kind);
    sameOr("preface", -1, a.preface.join(u'|'), b.preface.join(u'|'));
    sameOr("group lines", -1, a.groupLines.join(u'|'), b.groupLines.join(u'|'));
    sameOr("entry count", -1, first.entryCount(), second.entryCount());
    for (qsizetype row = 0; row < first.entryCount(); ++row) {
        const BackupEntry &x = first.entry(row);
        const BackupEntry &y = second.entry(row);
        // A cvgruppe record's line is written again from its prg/reg cell, so
        // only its blanks may change (" . prg" comes back as " .prg"); other
        // kinds write the line verbatim.
        if (a.layout.special == BackupLayout::Special::CVGruppe)
            sameOr("record line", row, BackupFormat::classify(x.keywordLine).name.toString(),
                   BackupFormat::classify(y.keywordLine).name.toString());
        else
            sameOr("keyword line", row, x.keywordLine, y.keywordLine);
        sameOr("element", row, x.element, y.element);
        // Likewise a Name column that only had empty values is gone after the
        // second read, and with it the loaded (empty) names of its rows.
        if (a.layout.nameColumn >= 0 && b.layout.nameColumn < 0)
            sameOr("previous name", row, x.previousName.value_or(QString()), QString());
        else
            sameOr("previous name", row, x.previousName.value_or(QStringLiteral("<none>")),
                   y.previousName.value_or(QStringLiteral("<none>")));
        sameOr("extra lines", row, x.extraLines.join(u'|'), y.extraLines.join(u'|'));
        sameMapOr("cells", row, cellsOf(first, row), cellsOf(second, row));
        sameMapOr("sub-entries", row, recordsOf(first, row), recordsOf(second, row));
    }
}

} // namespace

ZELM_FUZZ_TARGET(backup_file)
{
    if (size < 1)
        return 0;
    const int kind = data[0] & 7;
    const BackupFormatSettings &settings = settingsFor(data[0] >> 3);
    QByteArray bytes(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1));
    if (kind < kKinds)
        bytes.prepend(headerOf(kind, settings).toUtf8());

    readLines(BackupFormat::decodeFileText(bytes));

    BackupDocument first(settings);
    const BackupDocument::LoadResult result = first.loadBytes(bytes);
    if (result.kind.isEmpty() || !result.loaded)
        return 0;
    const QByteArray written = first.toBytes();
    g_input = bytes;
    g_written = written;
    BackupDocument second(settings);
    const BackupDocument::LoadResult again = second.loadBytes(written);
    fuzzCheck(again.kind == result.kind);
    fuzzCheck(again.loaded);
    // The writer adds no byte that is not UTF-8; the ones the file had it keeps.
    fuzzCheck(!again.notUtf8 || result.notUtf8);
    expectSame(first, second);
    return 0;
}
