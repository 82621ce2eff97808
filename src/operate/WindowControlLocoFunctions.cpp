// The function buttons F0 to F63: their state, what a click, press or release
// sends, timed functions, memory-route calls, and the pictures they show.
#include "operate/WindowControlLoco.h"

#include "App.h"
#include "core/PictureServices.h"
#include "core/Pictures.h"
#include "operate/BevelButtonExt.h"
#include "transport/BroadcastCU.h"
#include "transport/EthernetCU.h"
#include "transport/SerialCU.h"

#include <QIcon>
#include <QPainter>
#include <QPixmap>

#include <limits>

namespace {

constexpr qint64 kLastIconNumber = 296;

const QString &orangeButtonName()
{
    static const QString name = QStringLiteral("funcbuttonactiveorange.png");
    return name;
}

// A picture of the button's size, white drawn transparent where the screen has
// no HiDPI support, with the given layers drawn at their own sizes.
QImage composeButtonPicture(const QSize &size, const QImage &background, const QImage &icon)
{
    QImage picture = PictureServices::gmNewPicture(size.width(), size.height(), 32, false);
    {
        QPainter painter(&picture);
        if (!background.isNull())
            painter.drawImage(0, 0, background);
        painter.drawImage(1, 1, icon);
    }
    if (PictureServices::RunsWithoutHiDPISupport())
        PictureServices::gmSetTransparency(picture, 1);
    return picture;
}

void showButtonPicture(BevelButtonExt *button, const QString &caption, const QImage &picture)
{
    button->setText(caption);
    if (picture.isNull()) {
        button->setIcon(QIcon());
        return;
    }
    button->setIcon(QIcon(QPixmap::fromImage(picture)));
    button->setIconSize(picture.size());
}

bool sendFunctionCommand(qint64 uid, qint64 function, bool on)
{
    return App::dispatchToActiveLink(
        [=](BroadcastCU &udp, qint64 syntax) { udp.FunktionsBefehl(uid, function, on, syntax); },
        [=](EthernetCU &tcp, qint64 syntax) { tcp.FunktionsBefehl(uid, function, on, syntax); },
        [=](SerialCU &serial) { serial.FunktionsBefehlCCSchnitte2(uid, function, on); });
}

qint64 secondsInMilliseconds(qint64 seconds)
{
    qint64 ms = 0;
    return qMulOverflow(seconds, qint64(1000), &ms) ? std::numeric_limits<qint64>::max() : ms;
}

} // namespace

void WindowControlLoco::SetFunc(qint64 function, bool on, bool send)
{
    if (function < 0 || function >= kFunctionCount)
        return;
    BevelButtonExt *button = ButtonFunc[function];
    WeAreSettingFunc = true;
    button->setChecked(on);
    SetFuncButtonGraphics(function);
    WeAreSettingFunc = false;
    if (!send)
        return;

    const qint64 uid = pUID;
    const qint64 route = button->MemoryRouteCall;
    const qint64 duration = button->Dauer;
    const qint64 syntax = pSyntax;
    if (route > 0) {
        // A route call activates its route and never waits; switching it off sends nothing.
        if (on) {
            App::dispatchToActiveLink(
                [=](BroadcastCU &udp, qint64 code) { udp.MemoryFahrstrasseAktivieren(route, code); },
                [=](EthernetCU &tcp, qint64 code) { tcp.MemoryFahrstrasseAktivieren(route, code); },
                [=](SerialCU &serial) { serial.MemoryFahrstrasseAktivierenCCSchnitte2(route, syntax); });
        }
        return;
    }

    // The links' waits run events: the window may be closed by the time they return.
    QPointer<WindowControlLoco> self(this);
    if (!sendFunctionCommand(uid, function, on))
        return;
    const bool stillOn = self ? button->isChecked() : on;
    if (duration <= 0 || !stillOn)
        return;

    App::gmWaitMilliseconds(secondsInMilliseconds(duration));
    if (self) {
        self->SetFunc(function, false, true);
        return;
    }
    // The window went while waiting; the locomotive still gets its off command.
    if (App::exists() && !app().gAppIsQuitting)
        sendFunctionCommand(uid, function, false);
}

void WindowControlLoco::CheckForFuncMemoryRouteCallOff(qint64 route)
{
    if (!pFuncContainsMemoryRouteCall)
        return;
    for (qint64 i = 0; i < kFunctionCount; ++i) {
        if (ButtonFunc[i]->MemoryRouteCall == route)
            SetFunc(i, false, false);
    }
}

void WindowControlLoco::SetFuncIcon(qint64 function, qint64 iconType, qint64 duration, qint64 routeCall)
{
    const qint64 n = iconType % 128;
    if (function < 0 || function >= kFunctionCount || n < 1)
        return;
    BevelButtonExt *button = ButtonFunc[function];
    const QImage &inactive = app().gFuncIconInactive[size_t(n)];
    // Without a picture the button keeps its caption and look, but its kind,
    // duration and route call follow the entry all the same: a route-call
    // button must never send a function command instead.
    if (!inactive.isNull())
        showButtonPicture(button, QString(), composeButtonPicture(button->size(), QImage(), inactive));
    button->SetButtonType((iconType & 128) == 128 ? 0 : 1);
    button->FuncIconID = n;
    button->Dauer = duration;
    button->MemoryRouteCall = routeCall;
    if (routeCall >= 1)
        pFuncContainsMemoryRouteCall = true;

    QString tag = QStringLiteral("F%1 = %2").arg(function).arg(n);
    if (routeCall > 0)
        tag += QStringLiteral(" / Memory-Route %1").arg(routeCall);
    button->setToolTip(tag);
}

void WindowControlLoco::SetFuncButtonGraphics(qint64 function)
{
    if (function < 0 || function >= kFunctionCount)
        return;
    BevelButtonExt *button = ButtonFunc[function];
    const qint64 id = button->FuncIconID;
    const bool inRange = id >= 1 && id <= kLastIconNumber;
    const QString caption = QStringLiteral("F%1").arg(function);
    const App &a = app();

    if (button->isChecked()) {
        const QImage orange = Pictures::named(orangeButtonName());
        if (inRange && !a.gFuncIconActive[size_t(id)].isNull())
            showButtonPicture(button, QString(), composeButtonPicture(button->size(), orange, a.gFuncIconActive[size_t(id)]));
        else
            showButtonPicture(button, caption, orange);
        return;
    }
    if (inRange && !a.gFuncIconInactive[size_t(id)].isNull())
        showButtonPicture(button, QString(), composeButtonPicture(button->size(), QImage(), a.gFuncIconInactive[size_t(id)]));
    else
        showButtonPicture(button, caption, QImage());
}

// --- button handlers ---

bool WindowControlLoco::ButtonFunc_MouseDown(qint64 index)
{
    if (ButtonFunc[index]->ButtonType() != 0)
        return false;
    if (!WeAreSettingFunc)
        SetFunc(index, true, true);
    return true;
}

bool WindowControlLoco::ButtonFunc_MouseUp(qint64 index)
{
    if (ButtonFunc[index]->ButtonType() != 0)
        return false;
    if (!WeAreSettingFunc)
        SetFunc(index, false, true);
    return true;
}

void WindowControlLoco::ButtonFunc_Action(qint64 index)
{
    if (!WeAreSettingFunc)
        SetFunc(index, ButtonFunc[index]->isChecked(), true);
}
