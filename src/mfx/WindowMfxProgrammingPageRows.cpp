// The read and write path that every page row shares.
#include "mfx/WindowMfxProgramming.h"

#include "App.h"
#include "core/Presenter.h"
#include "mfx/MfxHeldValues.h"
#include "mfx/MfxValueCheck.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSlider>

namespace {

// Reads the row's group CV through its member pointer; a row with no group pointer gives -1, which
// every caller below takes as "group unknown" and answers with a beep.
qint64 groupCV(const WindowMfxProgramming &window, const MfxPageRows::Row &row)
{
    return row.group ? window.*row.group : -1;
}

} // namespace

// Returns false without touching the page when the group CV is unknown. Otherwise the clear step
// and the request go to ReadAfterEmptying, and the request asks for row.count bytes from
// row.firstIndex: one multi-CV request when the row spans several bytes, a single-CV request for
// one.
bool WindowMfxProgramming::ReadPageRow(const MfxPageRows::Row &row, const std::function<void()> &clear)
{
    const qint64 cv = groupCV(*this, row);
    if (cv < 0) {
        app().presenter().beep();
        return false;
    }
    ReadAfterEmptying(clear, [this, &row, cv] {
        BeginUserRead();
        if (row.count > 1)
            MakeMultipleCVMfxRequest(cv, row.firstIndex, row.count);
        else
            MakeSingleCVMFXRequest(cv, row.firstIndex, false);
    });
    return true;
}

// Checks the text as a value of row.count bytes. A multi-byte row sends it as hex bytes; a
// one-byte row sends the number itself. A refused or unsendable value gives nullopt.
std::optional<WindowMfxProgramming::WriteEnd> WindowMfxProgramming::WritePageRow(const MfxPageRows::Row &row,
                                                                              const QString &text)
{
    const qint64 cv = groupCV(*this, row);
    if (cv < 0) {
        app().presenter().beep();
        return std::nullopt;
    }
    const std::optional<qint64> value = MfxValueCheck::checkedValue(text, row.count);
    if (!value) {
        RefuseValue(row.count);
        return std::nullopt;
    }
    if (row.count > 1)
        return SendMultipleCVMFXValues(cv, row.firstIndex, row.count, MfxValueCheck::hexBytes(*value, row.count));
    return SendSingleCVMFXValue(cv, row.firstIndex, *value);
}

// The value is checked here first so that a refusal can restore the field's held text. This is
// skipped for an unknown group, which the inner overload answers with a beep instead of a refusal
// message.
std::optional<WindowMfxProgramming::WriteEnd> WindowMfxProgramming::WritePageRow(const MfxPageRows::Row &row,
                                                                              QLineEdit *field)
{
    const QString text = field ? field->text() : QString();
    if (groupCV(*this, row) >= 0 && !MfxValueCheck::checkedValue(text, row.count)) {
        RefuseValue(row.count, {field});
        return std::nullopt;
    }
    const std::optional<WriteEnd> end = WritePageRow(row, text);
    // Only a write that was actually sent settles the field; a refused one has already restored
    // it.
    if (end)
        SettleOfferingFields({field}, *end);
    return end;
}

// Each field is checked as one byte; a null field counts as empty text.
QList<QLineEdit *> WindowMfxProgramming::refusedByteFields(const QList<QLineEdit *> &fields)
{
    QList<QLineEdit *> refused;
    for (QLineEdit *field : fields) {
        if (!MfxValueCheck::checkedValue(field ? field->text() : QString(), 1))
            refused << field;
    }
    return refused;
}

std::optional<WindowMfxProgramming::WriteEnd>
WindowMfxProgramming::WritePageRowBytes(const MfxPageRows::Row &row, const QList<QLineEdit *> &byteFields)
{
    const QList<QLineEdit *> refused = refusedByteFields(byteFields);
    // Every refused field is restored at once, and none of the bytes is sent.
    if (groupCV(*this, row) >= 0 && !refused.isEmpty()) {
        RefuseValue(1, refused);
        return std::nullopt;
    }
    QStringList texts;
    for (const QLineEdit *field : byteFields)
        texts << (field ? field->text() : QString());
    const std::optional<WriteEnd> end = WritePageRowBytes(row, texts);
    if (end)
        SettleOfferingFields(byteFields, *end);
    return end;
}

// Each text must pass as one byte before any hex is built. The joined hex is then checked against
// two digits per row byte, so the number of texts has to match row.count.
std::optional<WindowMfxProgramming::WriteEnd> WindowMfxProgramming::WritePageRowBytes(const MfxPageRows::Row &row,
                                                                                   const QStringList &byteTexts)
{
    const qint64 cv = groupCV(*this, row);
    if (cv < 0) {
        app().presenter().beep();
        return std::nullopt;
    }
    QString hex;
    for (const QString &text : byteTexts) {
        const std::optional<qint64> value = MfxValueCheck::checkedValue(text, 1);
        if (!value) {
            RefuseValue(1);
            return std::nullopt;
        }
        hex += MfxValueCheck::hexBytes(*value, 1);
    }
    return WritePageRowHex(row, hex);
}

std::optional<WindowMfxProgramming::WriteEnd> WindowMfxProgramming::WritePageRowHex(const MfxPageRows::Row &row,
                                                                                 const QString &hexText)
{
    const qint64 cv = groupCV(*this, row);
    if (cv < 0) {
        app().presenter().beep();
        return std::nullopt;
    }
    // An empty string also matches, so it is the length test that rejects empty input.
    static const QRegularExpression hexDigits(QStringLiteral("^[0-9A-Fa-f]*$"));
    // For example, a two-byte row needs exactly four hex digits such as "01FF"; "1FF" or "01FG" is
    // refused.
    if (hexText.size() != 2 * row.count || !hexDigits.match(hexText).hasMatch()) {
        RefuseValue(row.count);
        return std::nullopt;
    }
    if (row.count > 1)
        return SendMultipleCVMFXValues(cv, row.firstIndex, row.count, hexText.toUpper());
    // A one-byte row's two digits are parsed base 16 into the value sent.
    return SendSingleCVMFXValue(cv, row.firstIndex, hexText.toLongLong(nullptr, 16));
}

// An unconfirmed write puts the held text back into each field; any other end makes the field's
// current text its new held value.
void WindowMfxProgramming::SettleOfferingFields(const QList<QLineEdit *> &fields, WriteEnd end)
{
    for (QLineEdit *field : fields) {
        // A known byte shown meanwhile is the field's held text already.
        if (end == WriteEnd::Unconfirmed)
            MfxHeldValues::restore(field);
        else
            MfxHeldValues::keep(field);
    }
}

// The offering fields are restored before the message, so the user sees the last accepted values
// next to the range they have to keep to.
void WindowMfxProgramming::RefuseValue(qint64 byteCount, const QList<QLineEdit *> &offeredBy)
{
    for (QLineEdit *field : offeredBy)
        MfxHeldValues::restore(field);
    ShowRefusal(MfxValueCheck::refusal(byteCount));
}

void WindowMfxProgramming::ShowRefusal(const QString &text)
{
    ShowStatusErrorWhole(text);
    app().presenter().beep();
}

void WindowMfxProgramming::ShowStatusErrorWhole(const QString &text)
{
    ShowStatusError(text);
    // A refusal names the range the user has to keep to, so it must be read
    // whole, also where the window is too low for the status line to grow.
    if (!FitStatusLine())
        app().presenter().showMessage(text);
}

// Each widget that is present gets its handler called with this row; null widgets are skipped.
// Signal arguments are dropped, so a handler must read the widget's state itself. Using this as
// the context ends the connections with the window.
void WindowMfxProgramming::ConnectPageRow(qint64 row, QPushButton *read, QPushButton *write, QLineEdit *field,
                                          QSlider *slider, RowHandler onRead, RowHandler onWrite,
                                          RowHandler onTextChange, RowHandler onSliderChange)
{
    if (read)
        connect(read, &QPushButton::clicked, this, [this, row, onRead] { (this->*onRead)(row); });
    if (write)
        connect(write, &QPushButton::clicked, this, [this, row, onWrite] { (this->*onWrite)(row); });
    if (field)
        connect(field, &QLineEdit::textChanged, this, [this, row, onTextChange] { (this->*onTextChange)(row); });
    if (slider)
        connect(slider, &QSlider::valueChanged, this, [this, row, onSliderChange] { (this->*onSliderChange)(row); });
}
