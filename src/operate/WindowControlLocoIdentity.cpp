// The cab window's identity and texts: the UID line with the decoder protocol
// and the address within it, the SID line, the title and registry entry, the
// locomotive picture from the central unit's web server, the help tags and
// fuel captions of the current language, and the overload display.
#include "operate/WindowControlLoco.h"

#include "App.h"
#include "can/CANMaster13.h"
#include "core/CaptionFit.h"
#include "core/Pictures.h"
#include "transport/BroadcastCU.h"
#include "transport/EthernetCU.h"
#include "transport/SerialCU.h"

#include <QIcon>
#include <QLabel>
#include <QPixmap>
#include <QToolButton>
#include <QUrl>

#include <optional>

#include "operate/BevelButtonExt.h"

namespace {

// Upper-case digits without leading zeros; a negative number shows its 64-bit
// two's complement, as the toolkit's conversion of an Integer does.
QString hexadecimal(qint64 value)
{
    return QString::number(quint64(value), 16).toUpper();
}

// "255 (0xFF)" up to 255, "0x100" from 256 on.
QString numberText(qint64 value)
{
    if (value > 255)
        return QStringLiteral("0x") + hexadecimal(value);
    return QString::number(value) + QStringLiteral(" (0x") + hexadecimal(value) + QLatin1Char(')');
}

// The protocol name of the UID as the active link's codec gives it; empty
// when no link is usable, so the line shows that it was not asked.
QString protocolOnActiveLink(qint64 uid)
{
    QString name;
    const auto identify = [&name, uid] { name = CANMaster13::IdentifyDecoderProtocolByLocalID(uid); };
    LinkApp::dispatchToActiveLink([&identify](BroadcastCU &, qint64) { identify(); },
                                  [&identify](EthernetCU &, qint64) { identify(); },
                                  [&identify](SerialCU &) { identify(); });
    return name;
}

// The address within the protocol, for the protocols that have one.
std::optional<qint64> addressWithin(const QString &protocol, qint64 uid)
{
    struct Base
    {
        const char *prefix;
        qint64 first;
    };
    static constexpr Base bases[] = {{"DCC", 0xC000}, {"MFX", 0x4000}, {"SX1", 0x0800}, {"SX2", 0x8000}, {"MM", 0}};
    for (const Base &base : bases) {
        if (protocol.startsWith(QLatin1String(base.prefix)))
            return uid - base.first;
    }
    return std::nullopt;
}

} // namespace

void WindowControlLoco::SetUID(qint64 uid)
{
    pUID = uid;
    QString line = QStringLiteral("UID: ") + numberText(uid);
    const QString protocol = protocolOnActiveLink(uid);
    if (const std::optional<qint64> address = addressWithin(protocol, uid))
        line += QStringLiteral(" (") + protocol + QLatin1Char(' ') + QString::number(*address) + QLatin1Char(')');
    else
        line += QStringLiteral(" (") + protocol + QLatin1Char(')');
    if (StaticTextUID)
        StaticTextUID->setText(line);
}

void WindowControlLoco::SetSID(qint64 sid)
{
    pSID = sid;
    if (StaticTextSID)
        StaticTextSID->setText(QStringLiteral("SID: ") + numberText(sid));
}

void WindowControlLoco::SetName(const QString &name)
{
    setWindowTitle(name);
    pName = name;
    if (pMenuItemEntry)
        pMenuItemEntry->setText(name);
}

void WindowControlLoco::SetLokIcon(const QString &iconName)
{
    if (iconName.isEmpty())
        return;
    // One path segment whatever the name holds: "?", "#", "%" or "/" in a
    // name must not become a query, a fragment, an escape or another folder.
    const QString path = QStringLiteral("/icons/") + QString::fromLatin1(QUrl::toPercentEncoding(iconName))
                         + QStringLiteral(".png");
    // The request keeps events running; the user may close the window meanwhile.
    const QPointer<WindowControlLoco> self(this);
    const QByteArray bytes = App::GetFileFromURLCS3(path);
    if (!self || bytes.isEmpty())
        return;
    AdjustLokPicture(App::gmStringToPicture(bytes));
}

void WindowControlLoco::AdjustLokPicture(const QImage &picture)
{
    if (picture.isNull() || !CanvasLokIcon)
        return;
    QImage scaled =
        App::gmAdjustPictToCanvasSize(picture, CanvasLokIcon->width(), CanvasLokIcon->height(), false, true);
    // White shows as transparent, with or without HiDPI support: a picture
    // without alpha channel gets one here, so the backdrop needs no second pass.
    App::gmSetTransparency(scaled, 1);
    CanvasLokIcon->SetBackdrop(scaled);
    CanvasLokIcon->setVisible(true);
    CanvasLokIcon->update();
}

void WindowControlLoco::AdjustToLanguage()
{
    if (ButtonGo)
        ButtonGo->setToolTip(App::LanguageStringHelpTagGo());
    if (ButtonStop)
        ButtonStop->setToolTip(App::LanguageStringHelpTagStop());
    if (ButtonBackW)
        ButtonBackW->setToolTip(App::LanguageStringBackward());
    if (ButtonForW)
        ButtonForW->setToolTip(App::LanguageStringForward());
    if (ButtonFuncTanken)
        ButtonFuncTanken->setToolTip(App::LanguageStringRefillAllFuels());
    const QString captions[3] = {
        App::LanguageStringWater() + QStringLiteral(" / ") + App::LanguageStringDiesel() + QLatin1Char(':'),
        App::LanguageStringKohle() + QLatin1Char(':'),
        App::LanguageStringSand() + QLatin1Char(':'),
    };
    for (size_t slot = 0; slot < StaticTextFuelDesc.size(); ++slot) {
        if (StaticTextFuelDesc[slot])
            StaticTextFuelDesc[slot]->setText(captions[slot]);
    }
    CaptionFit::fitWindow(this);
}

void WindowControlLoco::SetUeberlast(const QString &text)
{
    // The central unit names the cause; the buttons show only that it stopped.
    Q_UNUSED(text);
    WeAreSettingStopOrGo = true;
    if (ButtonStop)
        ButtonStop->setChecked(true);
    if (ButtonGo)
        ButtonGo->setChecked(false);
    WeAreSettingStopOrGo = false;
    if (ButtonStop)
        ButtonStop->setIcon(QIcon(QPixmap::fromImage(Pictures::named(QStringLiteral("funcbuttonactiveboosterred.png")))));
    if (ButtonGo)
        ButtonGo->setIcon(QIcon());
}
