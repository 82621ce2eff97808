// Finding the devices (ping and its replies) and reading their descriptions:
// the sweep over all rows and the chain that each reply carries on.
#include "monitor/WindowCS2Specials.h"

#include "App.h"
#include "can/CANMaster13.h"
#include "core/ErrorReport.h"
#include "core/ListBoxExt.h"
#include "transport/BroadcastCU.h"
#include "transport/EthernetCU.h"
#include "transport/SerialCU.h"

#include <QPointer>

namespace {

// The codec whose type texts the table shows: the receiving link's, as the
// interface in use says; null when none is reachable.
bool typeTextReachable()
{
    App &a = app();
    if (a.gUseEthernet && a.gEthernetProtocol == 1 && a.gBroadcastInDevice && a.gBroadcastInDevice->myCAN)
        return true;
    if (a.gUseEthernet && a.gEthernetProtocol == 0 && a.gEthernetDevice && a.gEthernetDevice->myCAN)
        return true;
    // Every case the two Ethernet tests miss ends here, Ethernet in use without its device
    // included; then only a serial port number of 0 or more with a device that has myCAN counts.
    return a.gComPort >= 0 && a.gSerialDevice && a.gSerialDevice->myCAN;
}

// True once the application object is gone or has begun to quit; every wait condition below
// includes it, so no wait outlives the program.
bool quitting()
{
    return !App::exists() || app().gAppIsQuitting;
}

} // namespace

// Starts a fresh discovery. The chain index is reset so no running description chain carries on,
// and the table and m_devices are emptied together so that row numbers and records stay in step.
void WindowCS2Specials::PushButtonPingAll_Action()
{
    WeAreRequestingDeviceListIdx = -1;
    ListboxConnectedDevices->DeleteAllRows();
    m_devices.clear();
    ActionPingAllDevices();
}

void WindowCS2Specials::ActionPingAllDevices()
{
    if (stopped())
        return;
    // The send and the wait below may run events, and the window can be closed meanwhile; the
    // guarded pointer then turns null and every later step is skipped.
    const QPointer<WindowCS2Specials> self(this);
    sendThroughActiveLink([](BroadcastCU &udp, qint64 syntax) { udp.DevicePingAll(syntax); },
                          [](EthernetCU &tcp, qint64 syntax) { tcp.DevicePingAll(syntax); },
                          [](SerialCU &serial) { serial.RequestDevicePingCCSchnitte2(); });
    if (!self)
        return;
    // Replies arriving during this wait come in through AddPingReply and fill the table. The pass
    // below then asks every row found so far for its description (index 0), and also for each
    // channel of rows whose count is already known.
    App::gmWaitMilliseconds(500);
    if (!self)
        return;
    ActionRequestAllAbfrageKanalStatusConfig(true);
}

void WindowCS2Specials::AddPingReply(qint64 uid, const QString &version, qint64 deviceType)
{
    if (stopped())
        return;
    // Rows are matched by uid with a linear search, so a repeated reply updates its row instead of
    // adding a second one.
    qint64 row = -1;
    for (size_t i = 0; i < m_devices.size(); ++i) {
        if (m_devices[i]->uid == uid) {
            row = qint64(i);
            break;
        }
    }
    const bool isNew = row < 0;
    if (isNew) {
        appendDeviceRow(uid);
        row = rowCount() - 1;
    }
    const std::shared_ptr<DeviceRecord> device = record(row);
    if (!device)
        return;
    ListBoxExt *list = ListboxConnectedDevices;
    device->uid = uid;
    list->SetCellTag(row, 0, uid);
    // The uid is shown as upper-case hexadecimal, read as unsigned: a uid of 6699 shows as 1A2B.
    list->SetCell(row, 0, QString::number(quint64(uid), 16).toUpper());
    if (!version.isEmpty())
        list->SetCell(row, 4, QStringLiteral("v") + version);
    device->type = deviceType;
    list->SetCellTag(row, 1, deviceType);
    list->SetCell(row, 1, typeTextReachable() ? CANMaster13::DeviceTypeAsText(deviceType)
                                              : QStringLiteral("not connected"));
    // Column 2 gets the type text only while it is empty; AddConfigReplyNameSerialNr writes the
    // device's name there later, and a later ping leaves that name alone.
    if (list->Cell(row, 2).isEmpty())
        list->SetCell(row, 2, list->Cell(row, 1));
    if (!isNew)
        return;
    // -1 marks the channel count as unknown: ActionRequestAllAbfrageKanalStatusConfig asks such a
    // row only for index 0, and requestPass finds no channels in it.
    device->channelCount = -1;
    list->SetCellTag(row, 6, qint64(-1));

    // The follow-on step: the first new row of a burst starts the description
    // chain at row 0 once the burst is over.
    if (WeAreWaitingForAddPingReplyFollowOnAction)
        return;
    WeAreWaitingForAddPingReplyFollowOnAction = true;
    const QPointer<WindowCS2Specials> self(this);
    // This wait lets the rest of the burst arrive. Replies coming in now see the flag already set
    // and return above, so only one chain start is made.
    App::gmWaitTicks(32);
    if (!self)
        return;
    // A chain already running (index 0 or more) walks on to rows added later, because its loop
    // reads rowCount afresh, so no second chain is started here.
    if (WeAreRequestingDeviceListIdx >= 0 || stopped()) {
        WeAreWaitingForAddPingReplyFollowOnAction = false;
        return;
    }
    // Waits, with a limit of 64, until no description or channel request is open, so the chain's
    // first request does not overlap one still in flight.
    App::gmWaitUntil(
        [self] {
            return !self || quitting() || (!self->WeAreRequestingChannelZero && !self->WeAreRequestingChannelStatus);
        },
        64);
    if (!self)
        return;
    // Both are set before sending. The reply to index 0 clears the channel-zero flag, and chain
    // index 0 lets AddConfigReplyChannelConfig move on to row 1 once row 0 is done.
    WeAreRequestingChannelZero = true;
    WeAreRequestingDeviceListIdx = 0;
    if (!quitting() && rowCount() > 0)
        AbfrageKanalAbfragen(m_devices.front()->uid, 0);
    // Cleared only while the window still exists, since the flag lives in it.
    if (self)
        WeAreWaitingForAddPingReplyFollowOnAction = false;
}

// Index 0 asks for the device's description, 1 and up for one channel's configuration. The replies
// come later through AddConfigReplyNameSerialNr or AddConfigReplyChannelConfig, and callers set
// the matching busy flag before calling.
void WindowCS2Specials::AbfrageKanalAbfragen(qint64 uid, qint64 index)
{
    if (stopped())
        return;
    sendThroughActiveLink([uid, index](BroadcastCU &udp, qint64 syntax) { udp.DeviceChannelRequest(uid, index, syntax); },
                          [uid, index](EthernetCU &tcp, qint64 syntax) { tcp.DeviceChannelRequest(uid, index, syntax); },
                          [uid, index](SerialCU &serial) { serial.RequestDeviceChannelCCSchnitte2(uid, index); });
}

void WindowCS2Specials::ActionRequestAllAbfrageKanalStatusConfig(bool fromDescription)
{
    if (stopped())
        return;
    const QPointer<WindowCS2Specials> self(this);
    try {
        // The row count is taken once, so rows added during the waits are not visited in this
        // pass.
        const qint64 rows = rowCount();
        for (qint64 i = 0; i < rows; ++i) {
            // The rows are found again after every wait: a Ping meanwhile
            // empties the table, a close ends the window.
            const std::shared_ptr<DeviceRecord> device = self ? self->record(i) : nullptr;
            if (!device)
                return;
            qint64 count = quitting() ? 0 : device->channelCount;
            qint64 first = 1;
            // From a description request every row gets at least index 0: a row with count -1 asks
            // only 0, and a row with 3 channels asks 0 to 3. Otherwise indices 1 to count are
            // asked, and an unknown count asks nothing.
            if (fromDescription) {
                first = 0;
                count = qMax<qint64>(count, 0);
            }
            for (qint64 j = first; j <= count; ++j) {
                // Each request waits until the previous one's flag is cleared by its reply or the
                // limit of 64 passes.
                App::gmWaitUntil([self] { return !self || quitting() || !self->WeAreRequestingChannelStatus; }, 64);
                if (!self || self->stopped() || self->rowOfRecord(device.get()) != i)
                    return;
                WeAreRequestingChannelStatus = true;
                AbfrageKanalAbfragen(device->uid, j);
            }
        }
    } catch (...) {
        App::HandleException(std::current_exception(),
                             QStringLiteral("CS2Special: Action request All-Channel-Status CS2"));
    }
}

void WindowCS2Specials::AddConfigReplyNameSerialNr(qint64 uid, qint64 channels, const QString &text, qint64 serial)
{
    if (stopped())
        return;
    // The row is looked up by the reply's uid. If no record is found, only the flag is cleared,
    // and the channel chain below still starts.
    const qint64 row = rowOfReply(uid);
    if (const std::shared_ptr<DeviceRecord> device = record(row)) {
        ListBoxExt *list = ListboxConnectedDevices;
        list->SetCell(row, 2, text);
        list->SetCell(row, 3, QString::number(serial));
        list->SetCell(row, 6, QString::number(channels));
        list->SetCellTag(row, 6, channels);
        device->channelCount = channels;
    }
    // Cleared even for an unknown uid, so waits on the description flag end.
    WeAreRequestingChannelZero = false;
    if (channels < 1)
        return;
    const QPointer<WindowCS2Specials> self(this);
    App::gmWaitUntil(
        [self] {
            return !self || quitting() || (!self->WeAreRequestingChannelZero && !self->WeAreRequestingChannelStatus);
        },
        32);
    if (!self)
        return;
    // Starts this device's channel chain at index 1. Each AddConfigReplyChannelConfig then asks
    // the next index until the count is reached.
    WeAreRequestingChannelStatus = true;
    if (!quitting())
        AbfrageKanalAbfragen(uid, 1);
}

void WindowCS2Specials::AddConfigReplyChannelConfig(qint64 uid, qint64 index, const QByteArray &config)
{
    if (stopped())
        return;
    qint64 row = rowOfReply(uid);
    std::shared_ptr<DeviceRecord> device = record(row);
    if (!device)
        return;
    ListBoxExt *list = ListboxConnectedDevices;
    // Channel n lives in column n + 6 and in channels[n - 1], so channel 1 is column 7 and slot 0.
    // It is stored only when both the table and the record have room for it.
    if (index >= 1 && index + 6 < list->ColumnCount() && index <= kMaxChannels) {
        ChannelRecord &channel = device->channels[size_t(index - 1)];
        channel.described = true;
        channel.config = config;
        // Dropping the gauge makes updateGauges build a new one from this configuration at the
        // next paint.
        channel.kanal.reset();
        list->SetCellTag(row, index + 6, config);
        list->SetCell(row, index + 6, QString::number(index));
        adjustRowHeight(row);
    } else if (app().gDebugging) {
        App::ErrorMsgBox(QStringLiteral("CS2SpezialFenster.AddConfigReplyChannelConfig: channel number (%1) exceeds "
                                        "list's column count (%2). Data will not be stored.")
                             .arg(index)
                             .arg(list->ColumnCount()));
    }
    // Cleared even when the index was out of range, so the waits before the next request end.
    WeAreRequestingChannelStatus = false;
    const QPointer<WindowCS2Specials> self(this);
    if (!self || stopped())
        return;
    const qint64 count = device->channelCount;
    // Example: with 3 channels, the reply to index 1 asks for 2, the reply to 2 asks for 3, and
    // the reply to 3 falls through to move the chain to the next row.
    if (index < count) {
        App::gmWaitUntil(
            [self] {
                return !self || quitting()
                    || (!self->WeAreRequestingChannelZero && !self->WeAreRequestingChannelStatus);
            },
            64);
        if (!self)
            return;
        WeAreRequestingChannelStatus = true;
        if (!quitting())
            AbfrageKanalAbfragen(uid, index + 1);
        return;
    }
    // The chain moves on: rows whose count is not known yet (or 0) get their
    // description request and are passed at once; a row with channels waits
    // for its replies to carry the chain on.
    for (;;) {
        // Example with 3 rows at chain index 0: row 1 with count -1 is asked for index 0 and
        // passed, and the index goes to 2; row 2 is treated the same way. Then 3 < 3 fails, the
        // index becomes -1 and the chain ends.
        if (WeAreRequestingDeviceListIdx >= 0 && WeAreRequestingDeviceListIdx + 1 < rowCount()) {
            ++WeAreRequestingDeviceListIdx;
            const std::shared_ptr<DeviceRecord> next = record(WeAreRequestingDeviceListIdx);
            AbfrageKanalAbfragen(next->uid, 0);
            if (!self)
                return;
        } else {
            WeAreRequestingDeviceListIdx = -1;
        }
        if (WeAreRequestingDeviceListIdx < 0)
            break;
        const std::shared_ptr<DeviceRecord> current = record(WeAreRequestingDeviceListIdx);
        if (!current || current->channelCount > 0)
            break;
    }
}

void WindowCS2Specials::adjustRowHeight(qint64 row)
{
    const std::shared_ptr<DeviceRecord> device = record(row);
    if (!device)
        return;
    // Channel columns run from 7 to count + 6, cut at the last column. Each described, non-empty
    // one adds 20 pixels, so 3 such channels give 60.
    qint64 last = device->channelCount + 6;
    const qint64 columns = ListboxConnectedDevices->ColumnCount();
    if (last >= columns)
        last = columns - 1;
    qint64 sum = 0;
    for (qint64 column = 7; column <= last; ++column) {
        if (device->channels[size_t(column - 7)].described && !ListboxConnectedDevices->Cell(row, column).isEmpty())
            sum += 20;
    }
    // The default row height only grows, so the largest sum seen is kept.
    if (m_defaultRowHeight < sum)
        SetDefaultRowHeight(sum);
}
