// The decoder address of an mfx window as the user types it: "16389",
// "0x4005" or "mfx 5" all name the decoder 0x4005. Widget-free.
#pragma once

#include <QString>
#include <QtGlobal>

namespace MfxAddress {

constexpr qint64 kFirstUid = 0x4000;
constexpr qint64 kLastUid = 0x7FFF;

constexpr bool isMfxUid(qint64 uid)
{
    return uid >= kFirstUid && uid <= kLastUid;
}

// What the address field shows once an entry is taken: the address in
// decimal ("-1" for text that names none); an empty entry stays empty.
QString normalisedEntry(const QString &text);

// The decoder UID an entry names, or -1 when it names none in the mfx range.
qint64 uidOfEntry(const QString &text);

} // namespace MfxAddress
