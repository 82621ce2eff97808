#include "link/LinkApp.h"

#include "App.h"
#include "link/WindowUDPSetup.h"
#include "transport/WindowEthernetProtocol.h"

#include <QColor>
#include <QDate>
#include <QLabel>
#include <QLocale>
#include <QPalette>
#include <QTime>

namespace {

const QColor kConnectedGreen(60, 200, 60);
const QColor kNotConnectedRed(255, 0, 0);
const QColor kErrorRed(200, 2, 11);
const QColor kBlack(0, 0, 0);

constexpr qint64 kLanguageFrench = 1;
constexpr qint64 kLanguageGerman = 2;

// The protocol the user has chosen now, which may not be the reporting link's.
QString protocolName()
{
    switch (app().gEthernetProtocol) {
    case 0:
        return QStringLiteral("TCP/IP");
    case 1:
        return QStringLiteral("UDP");
    default:
        return QStringLiteral("unknown protocol");
    }
}

// " - " + time with seconds + " " + short date + " - " + the central unit's address.
QString momentAndAddress()
{
    const QLocale locale;
    return QStringLiteral(" - ") + locale.toString(QTime::currentTime(), QLocale::LongFormat) + QLatin1Char(' ')
        + locale.toString(QDate::currentDate(), QLocale::ShortFormat) + QStringLiteral(" - ") + app().gEthernetAddr;
}

} // namespace

void LinkApp::SetStatusLine(const QString &text, const QColor &color)
{
    // The window lives from start-up to the end of the run, hidden or shown;
    // the line is written either way.
    QLabel *line = WindowUDPSetup::instance()->StaticTextEthernetStatus;
    if (!line)
        return;
    line->setText(text);
    QPalette palette = line->palette();
    palette.setColor(QPalette::WindowText, color);
    line->setPalette(palette);
    line->setProperty("textColor", color);
}

QString LinkApp::DisconnectionText(bool byUser)
{
    const qint64 language = app().gLanguage;
    if (language == kLanguageFrench)
        return byUser ? QStringLiteral("interrompre") : QStringLiteral("erreur - interrompre");
    if (language == kLanguageGerman)
        return byUser ? QStringLiteral("getrennt") : QStringLiteral("ein Fehler trat auf");
    return byUser ? QStringLiteral("disconnected") : QStringLiteral("an error occured");
}

void LinkApp::ShowConnectionResult(bool connected, qint64 port)
{
    if (!connected) {
        SetStatusLine(QStringLiteral("Ethernet not connected"), kNotConnectedRed);
        return;
    }
    SetStatusLine(QStringLiteral("Ethernet connected"), kConnectedGreen);
    QString protocol;
    switch (app().gEthernetProtocol) {
    case 0:
        protocol = QStringLiteral("TCP/IP, Port ") + QString::number(port);
        break;
    case 1:
        protocol = QStringLiteral("UDP, Port ") + QString::number(port);
        break;
    default:
        protocol = QStringLiteral("unknown protocol");
        break;
    }
    WindowEthernetProtocol::AddLine(QStringLiteral("connected - ") + protocol + momentAndAddress());
}

void LinkApp::ShowDisconnectionResult(bool byUser, qint64 port)
{
    SetStatusLine(DisconnectionText(byUser), byUser ? kBlack : kErrorRed);
    WindowEthernetProtocol::AddLine(QStringLiteral("disconnected ") + protocolName() + QStringLiteral(", ")
                                    + QString::number(port) + momentAndAddress());
}

void LinkApp::ShowEthernetStatusInSetupWindow(bool connected)
{
    if (connected)
        SetStatusLine(QStringLiteral("Ethernet connected"), kConnectedGreen);
    else
        SetStatusLine(QStringLiteral("Ethernet not connected"), kNotConnectedRed);
}
