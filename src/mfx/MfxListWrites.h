// What the list writes of the mfx window decide without a widget: how a cell's
// text reads as a configuration byte, which bytes a 16-function mapping row has
// for the decoder type chosen, where an output row keeps its bytes, and the
// status-line texts about rows that were not written completely.
#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace MfxListWrites {

// One byte of a row as the write sees it.
struct Byte
{
    enum class State {
        Send,    // value is the byte to write
        Skip,    // the row holds nothing for this byte: it is not sent
        Invalid, // the cell holds no whole number 0..255: the row is not sent
    };
    State state = State::Skip;
    qint64 value = -1;

    static Byte send(qint64 value) { return {State::Send, value}; }
    static Byte skip() { return {State::Skip, -1}; }
    static Byte invalid() { return {State::Invalid, -1}; }
};

// A cell's text: empty, a decimal number cut toward zero, or something else.
struct CellNumber
{
    enum class State { Empty, Number, NotANumber };
    State state = State::Empty;
    qint64 value = 0;
};
CellNumber readCell(const QString &text);

// A value as a byte: 0..255 is sent, a negative one is left out (the user's
// way to keep a byte as it is), anything above 255 makes the row invalid.
Byte byteOfValue(qint64 value);
// A servo or speed-table cell: empty or a whole negative number is left out;
// anything else that is not a whole number 0..255 is invalid.
Byte byteOfValueCell(const QString &text);

// The decoder type chosen in the mapping page's pop-up (its row, -1 for none),
// for a 16-function block: the decoder kind and the indexes of a mapping row.
struct MappingKind
{
    qint64 kind = 23;
    qint64 lastIndex = 4;
    // The heading, a separator or no row stands in for the mLD1/mSD1 type,
    // which has a fifth byte; it is not written on a guess.
    bool fifthByteWithheld = false;
};
MappingKind mappingKindOfPopupRow(qint64 row);

// The cell of ListboxOutputs that holds byte k of an output of `kind`; -1 when
// the row keeps no value for it.
qint64 outputsCellOf(qint64 kind, qint64 k);

// Status-line texts naming the rows concerned, in the user's language.
QString rowsNotWritten(qint64 language, const QStringList &rows);
QString rowsWithInvalidValues(qint64 language, const QStringList &rows);
QString rowsWithoutFifthByte(qint64 language, const QStringList &rows);

} // namespace MfxListWrites
