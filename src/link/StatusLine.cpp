/*
 * Writes the interface set-up window's status line as a text and a colour, and adds lines to the
 * Ethernet protocol log for connections, disconnections and link faults. Every status goes through
 * SetStatusLine, which opens the set-up window's controls on first use, so the line exists even
 * before the window is shown. Fault texts join a report word, the address and port, and a reason
 * in the chosen language. Connect and disconnect log lines carry the time, the date and the stored
 * address.
 */
#include "link/LinkApp.h"

#include "App.h"
#include "i18n/TextMethod.h"
#include "link/WindowUDPSetup.h"
#include "transport/WindowEthernetProtocol.h"

#include <QColor>
#include <QDate>
#include <QLabel>
#include <QLocale>
#include <QPalette>
#include <QTime>

namespace {

// Green for connected, two reds for not connected and for an error, and black for a disconnection
// the user asked for.
const QColor kConnectedGreen(60, 200, 60);
const QColor kNotConnectedRed(255, 0, 0);
const QColor kErrorRed(200, 2, 11);
const QColor kBlack(0, 0, 0);

// Values of gLanguage that get their own disconnection words; every other value gets English.
constexpr qint64 kLanguageFrench = 1;
constexpr qint64 kLanguageGerman = 2;

// The protocol the user has chosen now, which may not be the reporting link's.
QString protocolName()
{
    // 0 and 1 are the set-up window's protocol rows, TCP/IP then UDP.
    switch (app().gEthernetProtocol) {
    case 0:
        return QStringLiteral("TCP/IP");
    case 1:
        return QStringLiteral("UDP");
    default:
        return QStringLiteral("unknown protocol");
    }
}

// Why a link failed, after where it tried to reach. Ours.
// clang-format off
constexpr LanguageTexts kFaultPlace{
    .en = u"%1, port %2: %3", .fr = u"%1, port %2 : %3", .de = u"%1, Port %2: %3", .it = u"%1, porta %2: %3",
    .nl = u"%1, poort %2: %3", .sv = u"%1, port %2: %3", .es = u"%1, puerto %2: %3", .da = u"%1, port %2: %3",
    .pt = u"%1, porta %2: %3", .no = u"%1, port %2: %3", .ja = u"%1、ポート %2: %3",
};
constexpr LanguageTexts kRefused{
    .en = u"connection refused", .fr = u"connexion refusée", .de = u"Verbindung abgelehnt",
    .it = u"connessione rifiutata", .nl = u"verbinding geweigerd", .sv = u"anslutningen nekades",
    .es = u"conexión rechazada", .da = u"forbindelsen blev afvist", .pt = u"ligação recusada",
    .no = u"tilkoblingen ble avvist", .ja = u"接続が拒否されました",
};
constexpr LanguageTexts kUnreachable{
    .en = u"address not reachable", .fr = u"adresse injoignable", .de = u"Adresse nicht erreichbar",
    .it = u"indirizzo non raggiungibile", .nl = u"adres niet bereikbaar", .sv = u"adressen kan inte nås",
    .es = u"dirección inaccesible", .da = u"adressen kan ikke nås", .pt = u"endereço inacessível",
    .no = u"adressen kan ikke nås", .ja = u"アドレスに到達できません",
};
constexpr LanguageTexts kTimedOut{
    .en = u"timed out, no answer", .fr = u"délai dépassé, pas de réponse", .de = u"Zeitüberschreitung, keine Antwort",
    .it = u"tempo scaduto, nessuna risposta", .nl = u"time-out, geen antwoord",
    .sv = u"tidsgränsen överskreds, inget svar", .es = u"tiempo agotado, sin respuesta",
    .da = u"tidsgrænsen overskredet, intet svar", .pt = u"tempo esgotado, sem resposta",
    .no = u"tidsavbrudd, ikke noe svar", .ja = u"タイムアウト（応答なし）",
};
constexpr LanguageTexts kClosedByUnit{
    .en = u"connection closed by the central unit", .fr = u"connexion fermée par la centrale",
    .de = u"Verbindung von der Zentrale beendet", .it = u"connessione chiusa dalla centrale",
    .nl = u"verbinding door de centrale verbroken", .sv = u"anslutningen stängdes av centralenheten",
    .es = u"conexión cerrada por la central", .da = u"forbindelsen blev lukket af centralenheden",
    .pt = u"ligação fechada pela central", .no = u"tilkoblingen ble lukket av sentralenheten",
    .ja = u"セントラルユニットが接続を閉じました",
};
constexpr LanguageTexts kPortInUse{
    .en = u"port already in use", .fr = u"port déjà utilisé", .de = u"Port bereits belegt", .it = u"porta già in uso",
    .nl = u"poort al in gebruik", .sv = u"porten används redan", .es = u"puerto ya en uso",
    .da = u"porten er allerede i brug", .pt = u"porta já em uso", .no = u"porten er allerede i bruk",
    .ja = u"ポートは既に使用中です",
};
constexpr LanguageTexts kInvalidPort{
    .en = u"not a valid port", .fr = u"port non valide", .de = u"kein gültiger Port", .it = u"porta non valida",
    .nl = u"geen geldige poort", .sv = u"ogiltig port", .es = u"puerto no válido", .da = u"ugyldig port",
    .pt = u"porta inválida", .no = u"ugyldig port", .ja = u"無効なポートです",
};
// clang-format on

QString reasonText(const LinkFault &fault)
{
    // Reason Other, and any value not listed, falls back to the system's own text for the failure.
    switch (fault.reason) {
    case LinkFault::Reason::Refused: return pick(kRefused);
    case LinkFault::Reason::Unreachable: return pick(kUnreachable);
    case LinkFault::Reason::TimedOut: return pick(kTimedOut);
    case LinkFault::Reason::ClosedByUnit: return pick(kClosedByUnit);
    case LinkFault::Reason::PortInUse: return pick(kPortInUse);
    case LinkFault::Reason::InvalidPort: return pick(kInvalidPort);
    case LinkFault::Reason::Other: break;
    }
    return fault.systemText;
}

// " - " + time with seconds + " " + short date + " - " + the central unit's address.
QString momentAndAddress()
{
    const QLocale locale;
    // The address is the stored gEthernetAddr, so it names the unit set in the set-up window, not
    // a peer reported by the link.
    return QStringLiteral(" - ") + locale.toString(QTime::currentTime(), QLocale::LongFormat) + QLatin1Char(' ')
        + locale.toString(QDate::currentDate(), QLocale::ShortFormat) + QStringLiteral(" - ") + app().gEthernetAddr;
}

} // namespace

void LinkApp::SetStatusLine(const QString &text, const QColor &color)
{
    // Once made, the window lives to the end of the run, hidden or shown; the
    // line is written either way.
    WindowUDPSetup *setup = WindowUDPSetup::openedInstance();
    // openedInstance runs Event_Open first if the window was never opened, so this label exists
    // even when only a status is written.
    QLabel *line = setup->StaticTextEthernetStatus;
    if (!line)
        return;
    line->setText(text);
    // Refitted after the text is set, so a longer message grows the label upward over the rows
    // above instead of being cut.
    setup->FitStatusLine();
    QPalette palette = line->palette();
    palette.setColor(QPalette::WindowText, color);
    line->setPalette(palette);
    // The colour is kept twice: in the palette that paints it, and as a "textColor" property that
    // can be read back.
    line->setProperty("textColor", color);
}

QString LinkApp::DisconnectionText(bool byUser)
{
    const qint64 language = app().gLanguage;
    // French and German get their own texts. The user-asked case says only that the link was cut,
    // and the other case reports an error.
    if (language == kLanguageFrench)
        return byUser ? QStringLiteral("interrompre") : QStringLiteral("erreur - interrompre");
    if (language == kLanguageGerman)
        return byUser ? QStringLiteral("getrennt") : QStringLiteral("ein Fehler trat auf");
    return byUser ? QStringLiteral("disconnected") : QStringLiteral("an error occured");
}

void LinkApp::ShowConnectionResult(bool connected, qint64 port)
{
    // A failed connection changes only the status line; the protocol log gets a line only on
    // success.
    if (!connected) {
        SetStatusLine(QStringLiteral("Ethernet not connected"), kNotConnectedRed);
        return;
    }
    SetStatusLine(QStringLiteral("Ethernet connected"), kConnectedGreen);
    QString protocol;
    switch (app().gEthernetProtocol) {
    case 0:
        // The port shown is the one passed in, so 15731 gives "TCP/IP, Port 15731".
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
    // Black when the user cut the link and error red otherwise. The log line names the protocol
    // chosen now, which may not be the one that was connected.
    SetStatusLine(DisconnectionText(byUser), byUser ? kBlack : kErrorRed);
    WindowEthernetProtocol::AddLine(QStringLiteral("disconnected ") + protocolName() + QStringLiteral(", ")
                                    + QString::number(port) + momentAndAddress());
}

QString LinkApp::LinkFaultText(const LinkFault &fault)
{
    // In English, with report NotConnected, reason Refused and port 15731, this gives "Ethernet
    // not connected - <address>, port 15731: connection refused". Any other report starts with "an
    // error occured" instead.
    const QString words = fault.report == LinkFault::Report::NotConnected ? QStringLiteral("Ethernet not connected")
                                                                          : DisconnectionText(false);
    return words + QStringLiteral(" - ")
        + pick(kFaultPlace).arg(fault.address, QString::number(fault.port), reasonText(fault));
}

void LinkApp::ShowLinkFault(const LinkFault &fault)
{
    // The colour follows the report: NotConnected gets the same red as a failed connection, and
    // every other report gets error red.
    SetStatusLine(LinkFaultText(fault),
                  fault.report == LinkFault::Report::NotConnected ? kNotConnectedRed : kErrorRed);
}

void LinkApp::ShowEthernetStatusInSetupWindow(bool connected)
{
    // Sets only the status line, with no log line, unlike ShowConnectionResult.
    if (connected)
        SetStatusLine(QStringLiteral("Ethernet connected"), kConnectedGreen);
    else
        SetStatusLine(QStringLiteral("Ethernet not connected"), kNotConnectedRed);
}
