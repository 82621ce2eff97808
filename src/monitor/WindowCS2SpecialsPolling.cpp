// Measured values: the poll-rate pop-up and timer, the passes over all
// channels, the replies written into the rows, and the gauges painted from them.
#include "monitor/WindowCS2Specials.h"

#include "App.h"
#include "core/ListBoxExt.h"
#include "core/PictureServices.h"
#include "transport/BroadcastCU.h"
#include "transport/EthernetCU.h"
#include "transport/SerialCU.h"

#include <QComboBox>
#include <QPainter>
#include <QPointer>
#include <QTimer>

#include <algorithm>

namespace {

// The pop-up offers 1 to 240 seconds. Index k means k + 1 seconds, index 240 is the separator, and
// the item after it turns polling off.
constexpr int kPollRows = 240;

const QString kPassOverflow =
    QStringLiteral("Action request status CS2 (alle Messwerte): stack overflow error, please reduce poll rate!");

} // namespace

void WindowCS2Specials::PushButtonRequestAllMesswerte_Action()
{
    ActionRequestAllMesswerte();
}

void WindowCS2Specials::TimerRequestMesswerte_Action()
{
    // Timer passes are skipped while the window is hidden or stopped; the button's pass checks
    // only stopped.
    if (isVisible() && !stopped())
        ActionRequestAllMesswerte();
}

void WindowCS2Specials::PopupMenuPollRate_Open()
{
    QComboBox *popup = PopupMenuPollRate;
    popup->clear();
    for (int k = 0; k < kPollRows; ++k)
        popup->addItem(QString::number(k + 1) + QStringLiteral(" s"));
    popup->insertSeparator(kPollRows);
    popup->addItem(App::LanguageStringNoPolling());
    // The stored rate is in seconds, with 0 meaning no polling. A value of 5 selects index 4, and
    // 0 or less selects the last item. A value of 241 or more lies beyond the list: it leaves
    // nothing selected and the timer as it is.
    const qint64 v = app().gSyntaxTimerLookingForCS2Abfragekanaele;
    const qint64 c = popup->count();
    if (v >= c - 1) {
        popup->setCurrentIndex(-1);
        return;
    }
    popup->setCurrentIndex(v <= 0 ? int(c - 1) : int(v - 1));
    // Applies the selection, which restarts the timer with the stored rate.
    PopupMenuPollRate_Change();
}

void WindowCS2Specials::PopupMenuPollRate_Change()
{
    const int row = PopupMenuPollRate->currentIndex();
    // Having no selection, or choosing the separator row, does nothing.
    if (row < 0 || row == kPollRows)
        return;
    if (row == PopupMenuPollRate->count() - 1) {
        app().gSyntaxTimerLookingForCS2Abfragekanaele = 0;
        TimerRequestMesswerte->stop();
        return;
    }
    // Example: index 4 stores 5 and starts a repeating timer of 5000 ms.
    app().gSyntaxTimerLookingForCS2Abfragekanaele = row + 1;
    TimerRequestMesswerte->setSingleShot(false);
    TimerRequestMesswerte->start(int(app().gSyntaxTimerLookingForCS2Abfragekanaele * 1000));
}

// The channel number used by measured-value requests and replies. It is taken from the built gauge
// if there is one, else from the first byte of the stored configuration read as unsigned; it is -1
// when neither exists.
qint64 WindowCS2Specials::channelNumber(const ChannelRecord &channel) const
{
    if (channel.kanal)
        return channel.kanal->dChannel;
    if (!channel.described || channel.config.isEmpty())
        return -1;
    return quint8(channel.config[0]);
}

void WindowCS2Specials::ActionRequestAllMesswerte()
{
    if (stopped())
        return;
    // m_passDepth counts passes in progress. A pass waits on links, so the timer or the button can
    // start another pass inside it; beyond kMaxPassDepth the new pass is refused with a message.
    if (m_passDepth >= kMaxPassDepth) {
        App::ErrorMsgBox(kPassOverflow);
        return;
    }
    const QPointer<WindowCS2Specials> self(this);
    ++m_passDepth;
    requestPass();
    // The window may have gone while the pass waited.
    if (self)
        --self->m_passDepth;
}

void WindowCS2Specials::requestPass()
{
    const QPointer<WindowCS2Specials> self(this);
    // With 6 columns or fewer there is no channel column, and the pass ends at the first row.
    const qint64 columns = ListboxConnectedDevices->ColumnCount();
    const qint64 rows = rowCount();
    for (qint64 r = 0; r < rows; ++r) {
        if (!self || self->stopped() || columns <= 6)
            return;
        // The row is found again for every request: a request over a link that
        // waits lets a Ping empty the table meanwhile.
        const std::shared_ptr<DeviceRecord> device = self->record(r);
        if (!device)
            return;
        const qint64 uid = device->uid;
        const qint64 n = device->channelCount;
        // Example: a row with 3 channels sends requests for columns 7, 8 and 9, each with the
        // channel number its configuration gives. A channel whose number is below 1 is skipped.
        for (qint64 k = 1; k <= n; ++k) {
            const qint64 column = 6 + k;
            if (!self || self->rowOfRecord(device.get()) != r)
                return;
            // Out-of-range channels are skipped and reported only in debugging mode; the row's
            // remaining channels are still walked.
            if (column >= columns || self->stopped() || k > kMaxChannels) {
                if (app().gDebugging)
                    App::ErrorMsgBox(QStringLiteral("ActionRequestAllMesswerte: wrong column request: %1 (out of %2).")
                                         .arg(column)
                                         .arg(columns));
                continue;
            }
            const qint64 channel = channelNumber(device->channels[size_t(k - 1)]);
            if (channel >= 1)
                AbfrageMesswertAbfragen(uid, channel);
        }
    }
}

void WindowCS2Specials::AbfrageMesswertAbfragen(qint64 uid, qint64 channel)
{
    if (stopped())
        return;
    try {
        sendThroughActiveLink(
            [uid, channel](BroadcastCU &udp, qint64 syntax) { udp.DeviceMesswertRequest(uid, channel, syntax); },
            [uid, channel](EthernetCU &tcp, qint64 syntax) { tcp.DeviceMesswertRequest(uid, channel, syntax); },
            [uid, channel](SerialCU &serial) { serial.RequestDeviceMesswertCCSchnitte2(uid, channel); });
    } catch (...) {
        // The error box needs the application object, which may already be gone while quitting.
        if (App::exists())
            App::ErrorMsgBox(QStringLiteral("Request status CS2 (Messwert #%1): unknown error").arg(channel));
    }
}

void WindowCS2Specials::AddSystemStatusReply(qint64 uid, qint64 channel, qint64 value)
{
    if (stopped())
        return;
    ListBoxExt *list = ListboxConnectedDevices;
    const qint64 row = rowOfReply(uid);
    const std::shared_ptr<DeviceRecord> device = record(row);
    if (!device)
        return;
    // The reply names a device channel number, not a column. The first channel whose channelNumber
    // equals it takes the value; a reply matching none is dropped.
    for (qint64 k = 1; k <= device->channelCount && k <= kMaxChannels; ++k) {
        const qint64 column = 6 + k;
        if (column >= list->ColumnCount())
            continue;
        ChannelRecord &ch = device->channels[size_t(k - 1)];
        if (channelNumber(ch) != channel)
            continue;
        ch.value = value;
        // valueArrived lets updateGauges tell a real 0 apart from no value yet.
        ch.valueArrived = true;
        list->SetCell(row, column, QString::number(value));
        // Only the row is repainted, so its gauges show the value; the
        // selection is left as it was.
        if (QTreeWidgetItem *item = list->rowItem(row))
            list->viewport()->update(list->visualItemRect(item));
        return;
    }
}

void WindowCS2Specials::paintCellBackground(QPainter &g, qint64 row, qint64 column)
{
    // Only column 5 carries the gauges, painted under the cell; rows out of range are ignored.
    if (row >= 0 && row < rowCount() && column == 5)
        PaintChannelGraphics(row, g);
}

// Walks the row's channels from top to bottom, placing each gauge at y. Only gauges that overlap
// the range from top to bottom, in the row's own coordinates, are built, fed their value and
// handed to draw with their y.
template <class Draw>
void WindowCS2Specials::updateGauges(qint64 row, DeviceRecord &device, int top, int bottom, Draw draw)
{
    ListBoxExt *list = ListboxConnectedDevices;
    const bool selected = list->Selected(row);
    const QColor background = list->CellBackgroundColor(row);
    int y = 0;
    for (qint64 k = 1; k <= device.channelCount && k <= kMaxChannels; ++k) {
        const qint64 column = 6 + k;
        if (column >= list->ColumnCount())
            break;
        // A gauge outside the part being drawn keeps its place in the stack but
        // is brought up to date only when a paint shows it.
        if (y >= bottom || y + CS2AbfrageKanal::kHeight <= top) {
            y += CS2AbfrageKanal::kHeight;
            continue;
        }
        ChannelRecord &ch = device.channels[size_t(k - 1)];
        // Gauges are built lazily from the stored configuration and kept until a new configuration
        // arrives.
        if (!ch.kanal) {
            ch.kanal = std::make_unique<CS2AbfrageKanal>();
            ch.kanal->ParseKonfigurationsString(ch.config);
        }
        // Until a value arrives the channel shows none (not its number).
        if (ch.valueArrived)
            ch.kanal->SetMesswert(ch.value);
        ch.kanal->CreatePicture(selected, background);
        // A gauge without a picture is passed without moving y, so the next gauge takes its place.
        if (ch.kanal->GrafischeDarstellung.isNull())
            continue;
        draw(y, ch.kanal->GrafischeDarstellung);
        y += ch.kanal->GrafischeDarstellung.height();
    }
}

QImage WindowCS2Specials::ChannelGraphics(qint64 row)
{
    const std::shared_ptr<DeviceRecord> device = record(row);
    if (!device || device->channelCount <= 0)
        return {};
    const qint64 n = device->channelCount;
    // The composite shows only the gauges: where none lies, the row's own
    // background stays visible.
    QImage composite = PictureServices::gmNewPicture(CS2AbfrageKanal::kWidth, CS2AbfrageKanal::kHeight * n, 0, true);
    if (composite.isNull())
        return {};
    QPainter p(&composite);
    if (!p.isActive())
        return {};
    // The full height is drawn, so every gauge of the row is built and brought up to date.
    updateGauges(row, *device, 0, composite.height(), [&p](int y, const QImage &gauge) { p.drawImage(0, y, gauge); });
    p.end();
    return composite;
}

void WindowCS2Specials::PaintChannelGraphics(qint64 row, QPainter &g)
{
    const std::shared_ptr<DeviceRecord> device = record(row);
    if (!device || device->channelCount <= 0)
        return;
    // Straight onto the cell, as the composite would show them; only the
    // gauges inside the clip are drawn.
    int top = 0;
    // The stack spans one gauge height per channel, at most kMaxChannels of them.
    int bottom = CS2AbfrageKanal::kHeight * int(std::min<qint64>(device->channelCount, kMaxChannels));
    if (g.hasClipping()) {
        const QRect clip = g.clipBoundingRect().toAlignedRect();
        top = std::max(top, clip.top());
        // A QRect's bottom is inclusive, so 1 is added to give the exclusive bottom that
        // updateGauges compares against.
        bottom = std::min(bottom, clip.bottom() + 1);
    }
    updateGauges(row, *device, top, bottom, [&g](int y, const QImage &gauge) { g.drawImage(0, y, gauge); });
}
