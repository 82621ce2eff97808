// Installs a fixed list of network cards (IPv4 dotted text per interface) for
// the lifetime of the object and brings back the system's list afterwards.
#pragma once

#include "can/OwnIdentity.h"

#include <QStringList>

class FixedNetworkCards
{
public:
    explicit FixedNetworkCards(const QStringList &cards)
    {
        NetworkCards::setProvider([cards] { return cards; });
    }
    ~FixedNetworkCards() { NetworkCards::setProvider(nullptr); }
    FixedNetworkCards(const FixedNetworkCards &) = delete;
    FixedNetworkCards &operator=(const FixedNetworkCards &) = delete;
};
