/*
 * Turns a serial port error into a short reason text and supplies the lead-in for the traffic-log
 * line about a closed port. Each text is a LanguageTexts table with one entry per language. `pick`
 * chooses from that table on every call.
 */
#include "transport/SerialLinkTexts.h"

#include "i18n/TextMethod.h"

namespace {

// The reasons follow the port name on the status line, which is one line of
// about 195 pixels: they stay short in every language.
constexpr LanguageTexts kSerialDeviceGone{
    .en = u"device gone",
    .fr = u"appareil absent",
    .de = u"Gerät fehlt",
    .it = u"dispositivo assente",
    .nl = u"apparaat weg",
    .sv = u"enheten borta",
    .es = u"dispositivo ausente",
    .da = u"enheden væk",
    .pt = u"dispositivo ausente",
    .no = u"enheten borte",
    .ja = u"デバイスなし",
};
constexpr LanguageTexts kSerialAccessDenied{
    .en = u"access denied",
    .fr = u"accès refusé",
    .de = u"Zugriff verweigert",
    .it = u"accesso negato",
    .nl = u"toegang geweigerd",
    .sv = u"åtkomst nekad",
    .es = u"acceso denegado",
    .da = u"adgang nægtet",
    .pt = u"acesso negado",
    .no = u"tilgang nektet",
    .ja = u"アクセス拒否",
};
constexpr LanguageTexts kSerialWriteError{
    .en = u"write error",
    .fr = u"erreur d'écriture",
    .de = u"Schreibfehler",
    .it = u"errore di scrittura",
    .nl = u"schrijffout",
    .sv = u"skrivfel",
    .es = u"error de escritura",
    .da = u"skrivefejl",
    .pt = u"erro de escrita",
    .no = u"skrivefeil",
    .ja = u"書き込みエラー",
};
// This is not a reason that follows the port name, so it can be longer than the three reasons
// above.
constexpr LanguageTexts kSerialPortClosed{
    .en = u"serial port closed",
    .fr = u"port série fermé",
    .de = u"serieller Port geschlossen",
    .it = u"porta seriale chiusa",
    .nl = u"seriële poort gesloten",
    .sv = u"serieporten stängd",
    .es = u"puerto serie cerrado",
    .da = u"seriel port lukket",
    .pt = u"porta série fechada",
    .no = u"seriell port lukket",
    .ja = u"シリアルポートを閉じました",
};

} // namespace

namespace SerialLinkTexts {

// Resource, Permission and Write each get their own text. Other breaks out of the switch and
// reaches the empty return. So does any value outside the four listed, since there is no default
// case.
QString closingReason(SerialPortIO::Error error)
{
    switch (error) {
    case SerialPortIO::Error::Resource:
        return pick(kSerialDeviceGone);
    case SerialPortIO::Error::Permission:
        return pick(kSerialAccessDenied);
    case SerialPortIO::Error::Write:
        return pick(kSerialWriteError);
    case SerialPortIO::Error::Other:
        break;
    }
    return {};
}

QString portClosed()
{
    return pick(kSerialPortClosed);
}

} // namespace SerialLinkTexts
