// The top row: the track protocols and the Stop/Go pair with the central
// unit's stop, go and overload reports.
#include "monitor/WindowCS2Specials.h"

#include "App.h"
#include "core/Pictures.h"
#include "transport/BroadcastCU.h"
#include "transport/EthernetCU.h"
#include "transport/SerialCU.h"

#include <QCheckBox>
#include <QIcon>
#include <QLabel>
#include <QPixmap>
#include <QPointer>
#include <QToolButton>
#include <QVariant>

namespace {
const QString kGoPicture = QStringLiteral("funcbuttonactivegreen.png");
const QString kStopPicture = QStringLiteral("funcbuttonactivered.png");
const QString kOverloadPicture = QStringLiteral("funcbuttonactiveboosterred.png");
// Each button keeps the name of its current picture in this dynamic property.
const char *const kPictureProperty = "picture";
} // namespace

void WindowCS2Specials::setButtonPicture(QToolButton *button, const QString &name)
{
    button->setProperty(kPictureProperty, name);
    // An empty name, or a picture that is not found, leaves the button without an icon.
    const QImage picture = name.isEmpty() ? QImage() : Pictures::named(name);
    button->setIcon(picture.isNull() ? QIcon() : QIcon(QPixmap::fromImage(picture)));
}

void WindowCS2Specials::showStopGo(bool stopPressed, bool goPressed, const QString &stopPicture,
                                   const QString &goPicture, const QString &message)
{
    // The display is recorded first, so SetStop and SetGo can put it back when a send fails.
    m_stopGoShown = {stopPressed, goPressed, stopPicture, goPicture, message};
    // setChecked can fire the buttons' actions. The flag makes ButtonStop_Action and
    // ButtonGo_Action ignore them, so showing a state sends nothing.
    WeAreSettingStopOrGo = true;
    ButtonStop->setChecked(stopPressed);
    ButtonGo->setChecked(goPressed);
    StaticTextBoosterMessage->setText(message);
    WeAreSettingStopOrGo = false;
    setButtonPicture(ButtonStop, stopPicture);
    setButtonPicture(ButtonGo, goPicture);
}

void WindowCS2Specials::SetStop(bool send)
{
    // What was shown before: a click has already toggled its button.
    const StopGoDisplay was = m_stopGoShown;
    showStopGo(true, false, kStopPicture, QString(), QString());
    // With send false only the display changes; nothing goes out.
    if (!send)
        return;
    const QPointer<WindowCS2Specials> self(this);
    const bool sent = sendThroughActiveLink([](BroadcastCU &udp, qint64 syntax) { udp.Nothalt(syntax); },
                                            [](EthernetCU &tcp, qint64 syntax) { tcp.Nothalt(syntax); },
                                            [](SerialCU &serial) { serial.NotHaltCCSchnitte2(); });
    // A Stop that reached no link must not look done.
    if (!sent && self) {
        // The earlier state comes back and a beep marks the failure. This is skipped when the
        // window has gone during the send.
        showStopGo(was.stop, was.go, was.stopPicture, was.goPicture, was.message);
        app().presenter().beep();
    }
}

void WindowCS2Specials::SetGo(bool send)
{
    // What was shown before: a click has already toggled its button.
    const StopGoDisplay was = m_stopGoShown;
    showStopGo(false, true, QString(), kGoPicture, QString());
    if (!send)
        return;
    const QPointer<WindowCS2Specials> self(this);
    const bool sent = sendThroughActiveLink([](BroadcastCU &udp, qint64 syntax) { udp.Freigabe(syntax); },
                                            [](EthernetCU &tcp, qint64 syntax) { tcp.Freigabe(syntax); },
                                            [](SerialCU &serial) { serial.FreigabeCCSchnitte2(); });
    if (!sent && self) {
        showStopGo(was.stop, was.go, was.stopPicture, was.goPicture, was.message);
        app().presenter().beep();
    }
}

void WindowCS2Specials::SetUeberlast(const QString &text)
{
    // An overload shows as Stop with the overload picture and its text, and sends nothing.
    showStopGo(true, false, kOverloadPicture, QString(), text);
}

void WindowCS2Specials::SetStopAndGoToUndefined()
{
    // Both buttons are unchecked and the message is cleared, but the pictures and their stored
    // names stay as they were.
    m_stopGoShown.stop = false;
    m_stopGoShown.go = false;
    m_stopGoShown.message.clear();
    WeAreSettingStopOrGo = true;
    ButtonStop->setChecked(false);
    ButtonGo->setChecked(false);
    StaticTextBoosterMessage->clear();
    WeAreSettingStopOrGo = false;
}

bool WindowCS2Specials::GleisFormatFreigebenAction()
{
    // Box 0 is mm2, 1 is mfx and 2 is dcc; the senders take them in the order mm2, dcc, mfx.
    const bool mm2 = CheckBoxGFP[0]->isChecked();
    const bool mfx = CheckBoxGFP[1]->isChecked();
    const bool dcc = CheckBoxGFP[2]->isChecked();
    // Returns whether a link took the request; CheckBoxGFP_Action relies on this.
    return sendThroughActiveLink(
        [=](BroadcastCU &udp, qint64 syntax) { udp.GleisFormateFreigeben(mm2, dcc, mfx, syntax); },
        [=](EthernetCU &tcp, qint64 syntax) { tcp.GleisFormateFreigeben(mm2, dcc, mfx, syntax); },
        [=](SerialCU &serial) { serial.GleisFormateFreigebenCCSchnitte2(mm2, dcc, mfx); });
}

void WindowCS2Specials::CheckBoxGFP_Action(int index)
{
    const QPointer<WindowCS2Specials> self(this);
    // Done when the send went out or the window has gone; an index outside 0 to 2 is left alone.
    if (GleisFormatFreigebenAction() || !self || index < 0 || index > 2)
        return;
    // Nothing went out: the box shows again what the track has.
    QCheckBox *box = CheckBoxGFP[size_t(index)];
    box->setChecked(!box->isChecked());
}

void WindowCS2Specials::ButtonGo_Action()
{
    // Ignored while showStopGo is setting the buttons itself.
    if (!WeAreSettingStopOrGo)
        SetGo(true);
}

void WindowCS2Specials::ButtonStop_Action()
{
    // Ignored while showStopGo is setting the buttons itself, so only a user's click sends a Stop.
    if (!WeAreSettingStopOrGo)
        SetStop(true);
}
