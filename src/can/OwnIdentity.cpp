#include "can/OwnIdentity.h"

#include <QHostAddress>
#include <QNetworkAddressEntry>
#include <QNetworkInterface>

namespace NetworkCards {

namespace {
Provider &currentProvider()
{
    static Provider provider;
    return provider;
}
} // namespace

QStringList systemIpv4Addresses()
{
    QStringList addresses;
    const auto interfaces = QNetworkInterface::allInterfaces();
    for (const QNetworkInterface &card : interfaces) {
        QString ipv4;
        const auto entries = card.addressEntries();
        for (const QNetworkAddressEntry &entry : entries) {
            if (entry.ip().protocol() == QAbstractSocket::IPv4Protocol) {
                ipv4 = entry.ip().toString();
                break;
            }
        }
        addresses.append(ipv4);
    }
    return addresses;
}

QStringList ipv4Addresses()
{
    const Provider &provider = currentProvider();
    return provider ? provider() : systemIpv4Addresses();
}

qint64 AnzahlNetworkCards()
{
    return ipv4Addresses().size();
}

void setProvider(Provider provider)
{
    currentProvider() = std::move(provider);
}

namespace {

// The leading decimal number of text (blanks and a sign allowed before it); text
// without digits reads as 0.
qint64 leadingDecimal(const QString &text)
{
    qsizetype i = 0;
    while (i < text.size() && text[i].isSpace())
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == u'-' || text[i] == u'+')) {
        negative = text[i] == u'-';
        ++i;
    }
    qint64 value = 0;
    for (; i < text.size() && text[i] >= u'0' && text[i] <= u'9'; ++i) {
        // Anything this long is far outside an octet; stop before overflowing.
        if (value > 1'000'000'000)
            break;
        value = value * 10 + (text[i].unicode() - u'0');
    }
    return negative ? -value : value;
}

} // namespace

// 0 and 255 are the network and broadcast ends of an address range.
qint64 ownUidLowByte(qint64 cardIndex)
{
    const QStringList cards = NetworkCards::ipv4Addresses();
    if (cardIndex < 0 || cardIndex >= cards.size())
        return 1;
    const QStringList fields = cards.at(cardIndex).split(u'.');
    const qint64 octet = fields.size() >= 4 ? leadingDecimal(fields.at(3)) : 0;
    return octet >= 1 && octet <= 254 ? octet : 1;
}

} // namespace NetworkCards
