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

// A decoder's configuration bytes: CVs 0 to 1023, indexes 0 to 63 within each.
constexpr qint64 kLastCV = 1023;
constexpr qint64 kLastIndex = 63;

constexpr bool isConfigurationByte(qint64 cv, qint64 index)
{
    return cv >= 0 && cv <= kLastCV && index >= 0 && index <= kLastIndex;
}

// A read the links send: it starts at a configuration byte and asks for one
// byte or more.
constexpr bool isReadableRun(qint64 cv, qint64 index, qint64 count)
{
    return isConfigurationByte(cv, index) && count >= 1;
}

// What the address field shows once an entry is taken: the address in
// decimal ("-1" for text that names none); an empty entry stays empty.
QString normalisedEntry(const QString &text);

// The decoder UID an entry names, or -1 when it names none in the mfx range.
qint64 uidOfEntry(const QString &text);

} // namespace MfxAddress
