// The fuel of an mfx locomotive in the central unit's game world: three slots
// (water or diesel, coal, sand) whose levels live at CV 145 indexes 1 to 3 and
// whose 16-bit capacities live at CV 146 indexes 1 to 6, high byte first. The
// window reads the levels while polling is on, asks for a slot's capacity
// until a byte of it has arrived, and refills every slot that has a capacity.
// It shows whatever reply for its UID arrives, whoever asked for it.
#include "operate/WindowControlLoco.h"

#include "App.h"
#include "can/MfxFuelCVs.h"
#include "core/Pictures.h"
#include "link/InterfaceCodes.h"
#include "mfx/MfxAddress.h"
#include "operate/BevelButtonExt.h"
#include "transport/BroadcastCU.h"
#include "transport/EthernetCU.h"
#include "transport/SerialCU.h"

#include <QIcon>
#include <QLabel>
#include <QPixmap>
#include <QPointer>
#include <QTimer>
#include <QToolButton>

namespace {

constexpr qint64 kLevelsAsked = 4;
constexpr qint64 kFull = 255;
constexpr int kSlots = 3;
constexpr int kHeightWithoutFuel = 256;
constexpr int kHeightWithFuel = 316;

const QString kPollOn = QStringLiteral("tankanzeige30x22active");
const QString kPollOff = QStringLiteral("tankanzeige30x22inactive");

// The link that carries the fuel requests, chosen once per request (or once
// for a whole refill): the UDP or TCP link needs only its codec, the serial
// one must also be open. Held weakly, since a refill waits between writes.
struct FuelLink
{
    QPointer<BroadcastCU> udp;
    QPointer<EthernetCU> tcp;
    QPointer<SerialCU> serial;

    bool usable() const { return udp || tcp || serial; }

    void readLevels(qint64 uid) const
    {
        send(uid, kFuelLevelCV, 1, kLevelsAsked, -1);
    }
    void readCapacity(qint64 uid, qint64 slot) const
    {
        send(uid, kFuelCapacityCV, 2 * slot + 1, 2, -1);
    }
    void fill(qint64 uid, qint64 slot) const
    {
        send(uid, kFuelLevelCV, slot + 1, 0, kFull);
    }

private:
    // A read of count bytes when value is negative, else a write of value.
    void send(qint64 uid, qint64 cv, qint64 index, qint64 count, qint64 value) const
    {
        // The codes of the links themselves: the window's own code may belong
        // to a link that was chosen before the user switched.
        if (udp) {
            if (value < 0)
                udp->GetCVmfxMultiple(uid, cv, index, count, kSyntaxUdp);
            else
                udp->SetCVmfxSingle(uid, cv, index, value, kSyntaxUdp);
        } else if (tcp) {
            if (value < 0)
                tcp->GetCVmfxMultiple(uid, cv, index, count, kSyntaxTcp);
            else
                tcp->SetCVmfxSingle(uid, cv, index, value, kSyntaxTcp);
        } else if (serial) {
            if (value < 0)
                serial->CVRequestCCSchnitte2mfxCVandIndex(uid, cv, index, count);
            else
                serial->CVWriteCCSchnitte2mfx(uid, cv, index, value);
        }
    }
};

// Nothing for a UID that is no mfx decoder's, nor for a link that is not
// there; a beep when no interface of a known kind is chosen.
FuelLink chooseFuelLink(qint64 uid)
{
    FuelLink link;
    if (!MfxAddress::isMfxUid(uid))
        return link;
    App &a = app();
    if (a.gDevice == kEthernetDevice) {
        if (a.gEthernetProtocol == kProtocolUdp && a.gBroadcastOutDevice && a.gBroadcastOutDevice->myCAN)
            link.udp = a.gBroadcastOutDevice.data();
        else if (a.gEthernetProtocol == kProtocolTcp && a.gEthernetDevice && a.gEthernetDevice->myCAN)
            link.tcp = a.gEthernetDevice.data();
        return link;
    }
    if (a.gDevice == kSerialDevice) {
        if (a.gSerialDevice && a.gComPort >= 0 && a.gSerialDevice->CheckPort() && a.gSerialDevice->myCAN)
            link.serial = a.gSerialDevice.data();
        return link;
    }
    a.presenter().beep();
    return link;
}

QString unitOf(int slot)
{
    return slot == 0 ? QStringLiteral("l") : QStringLiteral("kg");
}

void showPicture(QToolButton *button, const QString &name)
{
    const QImage picture = Pictures::named(name);
    button->setIcon(picture.isNull() ? QIcon() : QIcon(QPixmap::fromImage(picture)));
    if (!picture.isNull())
        button->setIconSize(picture.deviceIndependentSize().toSize());
}

} // namespace

void WindowControlLoco::AdjustFuel()
{
    QWidget *area = content();
    if (!area)
        return;
    const int height = area->height();
    bool changed = false;
    if (pShowFuel && height <= kHeightWithFuel - 1) {
        area->setFixedHeight(kHeightWithFuel);
        changed = true;
    } else if (!pShowFuel && height >= kHeightWithoutFuel + 1) {
        area->setFixedHeight(kHeightWithoutFuel);
        changed = true;
    }
    if (!changed)
        return;
    // The first row starts just above the lower edge of the short window, so
    // its labels are hidden there rather than cut.
    if (StaticTextFuelActual[0])
        StaticTextFuelActual[0]->setVisible(pShowFuel);
    if (StaticTextFuelDesc[0])
        StaticTextFuelDesc[0]->setVisible(pShowFuel);
    if (StaticTextFuelCapacity[0])
        StaticTextFuelCapacity[0]->setVisible(pShowFuel);
}

void WindowControlLoco::SetFuelCapacity(qint64 slot, qint64 value, qint64 index)
{
    if (slot < 0 || slot >= kSlots)
        return;
    qint64 &capacity = pFuelCapacity[size_t(slot)];
    const qint64 old = capacity < 0 ? 0 : capacity;
    if (index % 2 != 0)
        capacity = value * 256 + (old & 0xFF);
    else
        capacity = value + (old & 0xFF00);
    showFuelCapacity(int(slot));
    pShowFuel = true;
    AdjustFuel();
}

void WindowControlLoco::RequestFuelCapacity(qint64 slot)
{
    const FuelLink link = chooseFuelLink(pUID);
    if (link.usable())
        link.readCapacity(pUID, slot);
}

void WindowControlLoco::SetFuelActual(qint64 slot, qint64 value)
{
    if (slot < 0 || slot >= kSlots)
        return;
    // Asking may let events run (the serial link waits after sending), and
    // the user may close the window meanwhile.
    const QPointer<WindowControlLoco> self(this);
    if (pFuelCapacity[size_t(slot)] < 0)
        RequestFuelCapacity(slot);
    if (!self)
        return;
    pFuelActual[size_t(slot)] = value;
    if (QLabel *percent = StaticTextFuelActual[size_t(slot)])
        percent->setText(QString::number(value * 100 / kFull) + QLatin1Char('%'));
    showFuelCapacity(int(slot));
    pShowFuel = true;
    AdjustFuel();
}

void WindowControlLoco::RequestFuelRefillAll()
{
    // A second press while the writes run would only repeat them.
    if (m_refilling)
        return;
    const FuelLink link = chooseFuelLink(pUID);
    if (!link.usable())
        return;
    const QPointer<WindowControlLoco> self(this);
    const qint64 uid = pUID;
    m_refilling = true;
    for (int slot = 0; slot < kSlots; ++slot) {
        if (pFuelCapacity[size_t(slot)] < 1)
            continue;
        link.fill(uid, slot);
        App::gmWaitTicks(app().gDelayTicksBetweenMfxCVRead);
        // Replies, timers and the user run inside the wait: the window may
        // be gone now, and with it its capacities.
        if (!self)
            return;
    }
    m_refilling = false;
}

void WindowControlLoco::RequestFuelActual()
{
    const FuelLink link = chooseFuelLink(pUID);
    if (link.usable())
        link.readLevels(pUID);
}

void WindowControlLoco::SetFuelHandling(bool on)
{
    pCanHandleFuel = on;
    if (ButtonPollFuel)
        ButtonPollFuel->setVisible(on);
    SetFuelPolling(false);
}

void WindowControlLoco::SetFuelPolling(bool on)
{
    if (TimerFuelPoll) {
        if (on)
            TimerFuelPoll->start();
        else
            TimerFuelPoll->stop();
    }
    if (!ButtonPollFuel)
        return;
    // The pressed state follows, so the next click always turns polling over.
    ButtonPollFuel->setChecked(on);
    showPicture(ButtonPollFuel, on ? kPollOn : kPollOff);
    ButtonPollFuel->setToolTip(App::LanguageStringFuelActual() + QStringLiteral(" - ")
                               + (on ? App::LanguageStringPolling() : App::LanguageStringNoPolling()));
}

void WindowControlLoco::ButtonFuncTanken_Action()
{
    RequestFuelRefillAll();
}

void WindowControlLoco::ButtonPollFuel_Action()
{
    if (ButtonPollFuel)
        SetFuelPolling(ButtonPollFuel->isChecked());
}

void WindowControlLoco::TimerFuelPoll_Action()
{
    RequestFuelActual();
}

void WindowControlLoco::showFuelCapacity(int slot)
{
    const qint64 capacity = pFuelCapacity[size_t(slot)];
    QLabel *label = StaticTextFuelCapacity[size_t(slot)];
    if (capacity <= 0 || !label)
        return;
    const qint64 amount = pFuelActual[size_t(slot)] * capacity / kFull;
    const QString unit = unitOf(slot);
    label->setText(QString::number(amount) + QLatin1Char(' ') + unit + QStringLiteral(" / ") + QString::number(capacity)
                   + QLatin1Char(' ') + unit);
}
