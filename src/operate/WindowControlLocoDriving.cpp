// Speed, direction, Go and Stop. Each setter settles the display and the
// property, clears its guard and only then calls the link: the links' waits run
// events, so replies and clicks may reach this window (or close it) while a
// command is going out. Nothing of the window is touched after the send.
#include "operate/WindowControlLoco.h"

#include "App.h"
#include "core/Pictures.h"
#include "link/InterfaceCodes.h"
#include "transport/BroadcastCU.h"
#include "transport/EthernetCU.h"
#include "transport/SerialCU.h"

#include <QComboBox>
#include <QIcon>
#include <QPixmap>
#include <QSlider>
#include <QToolButton>

#include <algorithm>

namespace {

QIcon namedIcon(const char *name)
{
    return QIcon(QPixmap::fromImage(Pictures::named(QString::fromLatin1(name))));
}

} // namespace

void WindowControlLoco::SetSpeed(qint64 percent, bool send)
{
    const qint64 p = std::clamp<qint64>(percent, 0, 100);
    WeAreSettingSpeed = true;
    SliderSpeed->setValue(int(p * ((SliderSpeed->maximum() - SliderSpeed->minimum()) / 100)));
    const qint64 rows = PopupMenuSpeed->count();
    PopupMenuSpeed->setCurrentIndex(int(p == 0 ? 0 : p == 100 ? rows - 1 : p * rows / 100));
    pSpeed = p * 126 / 100;
    WeAreSettingSpeed = false;
    if (!send)
        return;

    const qint64 uid = pUID;
    const qint64 speed = pSpeed;
    App::dispatchToActiveLink([=](BroadcastCU &udp, qint64 syntax) { udp.LokBefehl(uid, speed, syntax); },
                              [=](EthernetCU &tcp, qint64 syntax) { tcp.LokBefehl(uid, speed, syntax); },
                              [=](SerialCU &serial) { serial.LokBefehlCCSchnitte2speed(uid, speed); });
}

void WindowControlLoco::SetReportedSpeed(qint64 steps)
{
    // The percent would round the steps down at every echo of a turn's
    // restored speed, and the next turn would restore the smaller value.
    const qint64 s = std::clamp<qint64>(steps, 0, 126);
    SetSpeed(s * 100 / 126, false);
    pSpeed = s;
}

void WindowControlLoco::SetDirection(bool forward, bool send)
{
    ButtonBackW->SetBackdrop(Pictures::named(forward ? QStringLiteral("aquabuttonLeftWhite.png")
                                                     : QStringLiteral("aquabuttonLeftBlue.png")));
    ButtonForW->SetBackdrop(Pictures::named(forward ? QStringLiteral("aquabuttonRightBlue.png")
                                                    : QStringLiteral("aquabuttonRightWhite.png")));
    pDirection = forward ? 0 : 1;
    if (!send)
        return;

    const qint64 uid = pUID;
    const qint64 speed = pSpeed;
    const qint64 direction = pDirection;
    App &a = app();
    // Over TCP the direction goes to the link whenever its codec exists; the
    // link itself writes only while connected and logs what it could not send.
    if (a.gDevice == kEthernetDevice && a.gEthernetProtocol == kProtocolTcp) {
        if (a.gEthernetDevice && a.gEthernetDevice->myCAN)
            a.gEthernetDevice->LokUmschalten(uid, speed, direction, kSyntaxTcp);
        return;
    }
    App::dispatchToActiveLink(
        [=](BroadcastCU &udp, qint64 syntax) { udp.LokUmschalten(uid, speed, direction, syntax); },
        [=](EthernetCU &tcp, qint64 syntax) { tcp.LokUmschalten(uid, speed, direction, syntax); },
        [=](SerialCU &serial) { serial.LokUmschaltenCCSchnitte2(uid, speed, direction); });
}

void WindowControlLoco::ToggleDirection(bool send)
{
    SetDirection(pDirection != 0, send);
}

void WindowControlLoco::SetGo(bool send)
{
    WeAreSettingStopOrGo = true;
    ButtonStop->setChecked(false);
    ButtonGo->setChecked(true);
    WeAreSettingStopOrGo = false;
    ButtonGo->setIcon(namedIcon("funcbuttonactivegreen.png"));
    ButtonStop->setIcon(QIcon());
    if (!send)
        return;
    App::dispatchToActiveLink([](BroadcastCU &udp, qint64 syntax) { udp.Freigabe(syntax); },
                              [](EthernetCU &tcp, qint64 syntax) { tcp.Freigabe(syntax); },
                              [](SerialCU &serial) { serial.FreigabeCCSchnitte2(); });
}

void WindowControlLoco::SetStop(bool send)
{
    WeAreSettingStopOrGo = true;
    ButtonStop->setChecked(true);
    ButtonGo->setChecked(false);
    WeAreSettingStopOrGo = false;
    ButtonStop->setIcon(namedIcon("funcbuttonactivered.png"));
    ButtonGo->setIcon(QIcon());
    if (!send)
        return;
    App::dispatchToActiveLink([](BroadcastCU &udp, qint64 syntax) { udp.Nothalt(syntax); },
                              [](EthernetCU &tcp, qint64 syntax) { tcp.Nothalt(syntax); },
                              [](SerialCU &serial) { serial.NotHaltCCSchnitte2(); });
}

void WindowControlLoco::SetStopAndGoToUndefined()
{
    WeAreSettingStopOrGo = true;
    ButtonStop->setChecked(false);
    ButtonGo->setChecked(false);
    WeAreSettingStopOrGo = false;
}

// --- control handlers ---

void WindowControlLoco::SliderSpeed_ValueChanged()
{
    if (WeAreSettingSpeed)
        return;
    SetSpeed(SliderSpeed->value(), true);
}

void WindowControlLoco::PopupMenuSpeed_Change()
{
    if (WeAreSettingSpeed)
        return;
    SetSpeed(5 * qint64(std::max(0, PopupMenuSpeed->currentIndex())), true);
}

bool WindowControlLoco::ButtonBackW_MouseDown()
{
    if (!WeAreSettingDirection)
        SetDirection(false, true);
    return false;
}

bool WindowControlLoco::ButtonForW_MouseDown()
{
    if (!WeAreSettingDirection)
        SetDirection(true, true);
    return false;
}

void WindowControlLoco::ButtonGo_Action()
{
    if (!WeAreSettingStopOrGo)
        SetGo(true);
}

void WindowControlLoco::ButtonStop_Action()
{
    if (!WeAreSettingStopOrGo)
        SetStop(true);
}
