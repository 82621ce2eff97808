#include "link/LinkApp.h"

#include "App.h"
#include "can/OwnIdentity.h"
#include "transport/SerialCU.h"
#include "transport/SerialPortIO.h"

// The cards are the own CAN identity's list, so the set-up window, the own UID
// and the TCP link's binding all mean the same interface by one index.

qint64 LinkApp::AnzahlNetworkCards()
{
    return NetworkCards::AnzahlNetworkCards();
}

QString LinkApp::GetEthernetCardName(qint64 index)
{
    if (index < 0)
        return App::LanguageStringNoPortSelected();
    if (index == 0)
        return App::LanguageStringEthernetBuiltIn();
    return App::LanguageStringEthernetCardNr() + QString::number(index);
}

QString LinkApp::GetEthernetCardIPAddr(qint64 index)
{
    const QStringList addresses = NetworkCards::ipv4Addresses();
    if (index < 0 || index >= addresses.size())
        return {};
    return addresses.at(index);
}

QString LinkApp::NameComPort(qint64 index)
{
    // The serial link's own port list once it exists, so a name always matches
    // the port that the same index opens.
    const QStringList names = App::exists() && app().gSerialDevice ? app().gSerialDevice->ComPortNames()
                                                                    : QSerialPortIO::systemPortNames();
    if (index < 0 || index >= names.size())
        return {};
    return names.at(index);
}
