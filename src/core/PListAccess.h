// Writes and reads the small subset of the XML property-list format that the
// preferences file uses: one top-level dictionary, one entry per line. It is no
// XML parser: the writer emits fixed line shapes and the reader finds tags by a
// case-insensitive search inside each line, so hand-edited files still read.
#pragma once

#include <QString>
#include <QVariant>

class QIODevice;

// The text input of the reader: UTF-8 lines whose ends may be LF, CR or CR LF
// (QTextStream does not end a line at a lone CR). The whole input is taken in
// at construction; the preferences file is small.
class PListLineReader
{
public:
    // A null device or one that cannot be read gives an input already at its end.
    explicit PListLineReader(QIODevice *device);
    explicit PListLineReader(const QByteArray &utf8);

    bool atEnd() const { return m_pos >= m_text.size(); }

    // The next line without its line end; the empty text at the end.
    QString readLine();

private:
    QString m_text;
    qsizetype m_pos = 0;
};

namespace PListAccess {

// The value of the entry read last: a QString (a string, or the raw text of a
// nested dict), a double (an integer element) or a bool. ReadPListEntry empties
// it first, so only one reading may be in progress at a time.
extern QVariant VariantPListValue;

// The writers do nothing when the device is null. Write errors are left on the
// device for the caller to see (QSaveFile::commit fails after one).
void WritePListHeader(QIODevice *stream);
void WritePListDictBegin(QIODevice *stream);
void WritePListDictEnd(QIODevice *stream);
void WritePListFooter(QIODevice *stream);

// One entry line each. The key's first letter is written upper-cased; an empty
// key writes nothing. "&", "<" and ">" in keys and texts are written as entities,
// and so are CR and LF, which the reader would otherwise drop.
void WritePListStringValue(QIODevice *stream, const QString &key, const QString &value);
void WritePListIntegerValue(QIODevice *stream, const QString &key, qint64 value);
void WritePListBoolValue(QIODevice *stream, const QString &key, bool value);

// Moves past the first line that holds "<dict>"; nothing before it is looked at.
void ReadUntilDictBegin(PListLineReader *stream);

// Reads the next entry and returns its key, leaving its value in
// VariantPListValue. The empty key means nothing usable was found (not
// necessarily the end of the input). When damaged is given, it tells whether
// the input ended inside an entry, after its key and before its value was
// complete: everything from that key on is lost.
QString ReadPListEntry(PListLineReader *stream, bool *damaged = nullptr);

// Entities in the texts of string elements and keys. Only the five XML entities
// and numeric character references are replaced; any other "&" stays as it is,
// so files written before texts were escaped still read back unchanged.
QString EscapeText(const QString &text);
QString UnescapeText(const QString &text);

// The number an integer element's text denotes: leading blanks skipped, then the
// longest decimal number (sign, digits, fraction, exponent); 0 when there is none.
double NumberFromText(const QString &text);

} // namespace PListAccess
