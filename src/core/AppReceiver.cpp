/*
 * Routes what a link reports to the windows that show it. Speed, direction, function, stop, go and
 * overload replies reach only the cab windows listed in the registry's ControlLocoItem array,
 * while fuel and memory-route replies reach every cab window in the window order. mfx CV replies
 * are queued on the event loop and then given to the mfx windows open on that decoder. Keyboard
 * colours go to one of the three keyboard windows or to a sensor list. Device-monitor replies go
 * to the single CS2 specials window, and ping results go to App's ping list.
 */
#include "core/AppReceiver.h"

#include "App.h"
#include "core/MenuBar1.h"
#include "core/WindowOrder.h"
#include "link/WindowUDPSetup.h"
#include "mfx/WindowMfxProgramming.h"
#include "monitor/WindowCS2Specials.h"
#include "operate/WindowControlLoco.h"
#include "operate/WindowKeyboard.h"
#include "transport/WindowEthernetProtocol.h"

#include <functional>

namespace {

// The cab windows of the registry, in entry order (every one is served).
void forEachRegisteredCab(const std::function<void(WindowControlLoco &)> &serve)
{
    App &a = app();
    MenuItemArray *entries = a.registryArray(QStringLiteral("ControlLocoItem"));
    // Walks entries 0 to gControlLocoMenuItemCount - 1. With the default count of 1, only entry 0
    // is checked. A missing array ends the loop at once, and a tag whose window is not a cab
    // window is skipped.
    for (qint64 i = 0; entries && i < a.gControlLocoMenuItemCount; ++i) {
        if (auto *cab = qobject_cast<WindowControlLoco *>(App::tagWindow(entries->tag(i))))
            serve(*cab);
    }
}

void forEachRegisteredCabOf(qint64 uid, const std::function<void(WindowControlLoco &)> &serve)
{
    // Filters the registered cabs by uid. Two cab windows on the same loco both get the reply, and
    // cabs on other locos get nothing.
    forEachRegisteredCab([uid, &serve](WindowControlLoco &cab) {
        if (cab.GetUID() == uid)
            serve(cab);
    });
}

// Every open window of a class, front to back.
template <typename W>
void forEachOpen(const std::function<void(W &)> &serve)
{
    // Uses the window order's list rather than the registry, so open windows that are not registry
    // entries are reached too.
    for (QWidget *window : app().windowOrder().windows()) {
        if (auto *w = qobject_cast<W *>(window))
            serve(*w);
    }
}

void setKey(WindowKeyboard &keyboard, qint64 key, CanReplyReceiver::KeyColour colour)
{
    using C = CanReplyReceiver::KeyColour;
    // A colour outside these five cases falls through the switch and leaves the keyboard
    // unchanged.
    switch (colour) {
    case C::Red: keyboard.SetWeichenstellungOfButtonsRed(key); break;
    case C::Green: keyboard.SetWeichenstellungOfButtonsGreen(key); break;
    case C::Yellow: keyboard.SetWeichenstellungOfButtonsYellow(key); break;
    case C::Blue: keyboard.SetWeichenstellungOfButtonsBlue(key); break;
    case C::Invalid: keyboard.SetWeichenstellungOfButtonsInvalid(key); break;
    }
}

} // namespace

// Replies set the windows with sending off, so they cause no new command.

void AppReceiver::SetSpeed(qint64 uid, qint64 percent)
{
    forEachRegisteredCabOf(uid, [percent](WindowControlLoco &cab) { cab.SetSpeed(percent, false); });
}

void AppReceiver::SetSpeedSteps(qint64 uid, qint64 steps)
{
    // Steps take a separate setter from the percent of SetSpeed, and that setter has no sending
    // flag.
    forEachRegisteredCabOf(uid, [steps](WindowControlLoco &cab) { cab.SetReportedSpeed(steps); });
}

void AppReceiver::SetDirection(qint64 uid, bool forward)
{
    forEachRegisteredCabOf(uid, [forward](WindowControlLoco &cab) { cab.SetDirection(forward, false); });
}

void AppReceiver::ToggleDirection(qint64 uid)
{
    forEachRegisteredCabOf(uid, [](WindowControlLoco &cab) { cab.ToggleDirection(false); });
}

void AppReceiver::SetFunc(qint64 uid, qint64 function, bool on)
{
    forEachRegisteredCabOf(uid, [function, on](WindowControlLoco &cab) { cab.SetFunc(function, on, false); });
}

void AppReceiver::SetStop()
{
    // Stop, go and overload do not belong to one loco, so every registered cab gets them whatever
    // its uid.
    forEachRegisteredCab([](WindowControlLoco &cab) { cab.SetStop(false); });
}

void AppReceiver::SetGo()
{
    forEachRegisteredCab([](WindowControlLoco &cab) { cab.SetGo(false); });
}

void AppReceiver::SetUeberlast(const QString &text)
{
    forEachRegisteredCab([&text](WindowControlLoco &cab) { cab.SetUeberlast(text); });
}

void AppReceiver::CheckForFuncMemoryRouteCallOff(qint64 route)
{
    // Every open cab window is asked, whether or not it is registered, and each cab checks the
    // route itself.
    forEachOpen<WindowControlLoco>([route](WindowControlLoco &cab) { cab.CheckForFuncMemoryRouteCallOff(route); });
}

void AppReceiver::SetFuelActual(qint64 uid, qint64 fuel, qint64 level)
{
    // Fuel replies also go by the window order, not the registry, and the uid filter is applied
    // here.
    forEachOpen<WindowControlLoco>([=](WindowControlLoco &cab) {
        if (cab.GetUID() == uid)
            cab.SetFuelActual(fuel, level);
    });
}

void AppReceiver::SetFuelCapacity(qint64 uid, qint64 pair, qint64 capacity, qint64 index)
{
    forEachOpen<WindowControlLoco>([=](WindowControlLoco &cab) {
        if (cab.GetUID() == uid)
            cab.SetFuelCapacity(pair, capacity, index);
    });
}

namespace {

// The open mfx windows on decoder uid when the call runs, not when the reply
// came: a window closed or pointed at another decoder meanwhile gets nothing.
void forEachMfxWindowOf(qint64 uid, const std::function<void(WindowMfxProgramming &)> &serve)
{
    // Copied, since a handler may open or close windows.
    QList<QPointer<WindowMfxProgramming>> windows;
    for (WindowMfxProgramming *window : WindowMfxProgramming::openWindows())
        windows.append(window);
    for (const QPointer<WindowMfxProgramming> &window : windows) {
        // A QPointer becomes null once its window is destroyed, so a window that an earlier
        // handler closed in this same loop is skipped.
        if (window && window->addressFieldUid() == uid)
            serve(*window);
    }
}

} // namespace

void AppReceiver::ResponseToCVDataAvailable(qint64 uid, qint64 cv, qint64 index, std::optional<qint64> value)
{
    if (!value)
        return;
    // The value is unwrapped before queuing, so the queued lambda holds a plain qint64. Posting to
    // the app object with a queued connection runs the lambda after this call has returned.
    QMetaObject::invokeMethod(
        &app(),
        [uid, cv, index, value = *value] {
            forEachMfxWindowOf(uid, [=](WindowMfxProgramming &w) { w.ResponseToCVDataAvailable(cv, index, value); });
        },
        Qt::QueuedConnection);
}

void AppReceiver::ResponseToWriteMfxCV(qint64 uid, qint64 cv, qint64 index, bool success)
{
    QMetaObject::invokeMethod(
        &app(),
        [uid, cv, index, success] {
            // Unlike the CV read, the write outcome passes the uid on to the window as well.
            forEachMfxWindowOf(uid, [=](WindowMfxProgramming &w) { w.ResponseToWriteMfxCV(uid, cv, index, success); });
        },
        Qt::QueuedConnection);
}

void AppReceiver::SetWeichenstellungOfButtons(Keyboard keyboard, qint64 key, KeyColour colour)
{
    App &a = app();
    // Any keyboard value other than MM2 and DCC selects the memory-route keyboard. The QPointer is
    // null after that window is closed, and the reply is then dropped.
    const QPointer<WindowKeyboard> &window = keyboard == Keyboard::MM2   ? a.gWindowKeyboardMM2
                                             : keyboard == Keyboard::DCC ? a.gWindowKeyboardDCC
                                                                         : a.gWindowKeybMemoryRoutes;
    if (window)
        setKey(*window, key, colour);
}

void AppReceiver::SetWeichenstellungOfSensor(qint64 identifier, qint64 contact, KeyColour colour)
{
    // The sensor list is looked up by identifier. When none is found, nothing is set.
    if (WindowKeyboard *list = app().FindSensorListWindow(identifier))
        setKey(*list, contact, colour);
}

void AppReceiver::SetGeraeteKenner(qint64 uid, qint64 identifier)
{
    // Matches on the keyboard's linked S88 uid, so zero, one or several keyboards may take the
    // identifier.
    forEachOpen<WindowKeyboard>([=](WindowKeyboard &keyboard) {
        if (keyboard.GetLinkS88UIDInteger() == uid)
            keyboard.SetGeraeteKenner(identifier);
    });
}

void AppReceiver::AddLine(const QString &text)
{
    WindowEthernetProtocol::AddLine(text);
}

void AppReceiver::CheckCS2ReplyToPing()
{
    // Both checks are handed to App, which runs them on the active link.
    app().CheckCS2ReplyToPingOnActiveLink();
}

void AppReceiver::CheckCS2ReplyToAbfrageStatusDatenKonfiguration()
{
    app().CheckCS2ReplyToAbfrageStatusDatenKonfigurationOnActiveLink();
}

bool AppReceiver::DeviceMonitorVisible() const
{
    // Only reports whether the monitor is shown; it does not make one.
    return WindowCS2Specials::isShown();
}

void AppReceiver::DeviceMonitorSetStop()
{
    // The three monitor calls here use instance() directly, with no isShown check in this code.
    WindowCS2Specials::instance()->SetStop(false);
}

void AppReceiver::DeviceMonitorSetGo()
{
    WindowCS2Specials::instance()->SetGo(false);
}

void AppReceiver::DeviceMonitorSetUeberlast(const QString &text)
{
    WindowCS2Specials::instance()->SetUeberlast(text);
}

// The "shown monitor" calls arrive only while the monitor is shown; the check
// is repeated so a monitor closed meanwhile is not made again.
void AppReceiver::AddSystemStatusReply(qint64 uid, qint64 channel, qint64 value)
{
    if (WindowCS2Specials::isShown())
        WindowCS2Specials::instance()->AddSystemStatusReply(uid, channel, value);
}

void AppReceiver::AddPingReply(qint64 uid, const QString &version, qint64 deviceType)
{
    if (WindowCS2Specials::isShown())
        WindowCS2Specials::instance()->AddPingReply(uid, version, deviceType);
}

void AppReceiver::AddConfigReplyNameSerialNr(qint64 uid, qint64 channels, const QString &text, qint64 serial)
{
    if (WindowCS2Specials::isShown())
        WindowCS2Specials::instance()->AddConfigReplyNameSerialNr(uid, channels, text, serial);
}

void AppReceiver::AddConfigReplyChannelConfig(qint64 uid, qint64 index, const QByteArray &config)
{
    if (WindowCS2Specials::isShown())
        WindowCS2Specials::instance()->AddConfigReplyChannelConfig(uid, index, config);
}

void AppReceiver::AddPingResult(qint64 uid, qint64 deviceType)
{
    // Ping results go to App's static ping list, whatever windows are open.
    App::PingListAdd(uid, deviceType);
}

void AppReceiver::SetPingListGeraeteKenner(qint64 uid, qint64 identifier)
{
    // existing() only finds a set-up window that is already made. Without one, the identifier is
    // dropped.
    if (WindowUDPSetup *setup = WindowUDPSetup::existing())
        setup->SetGeraeteKenner(uid, identifier);
}
