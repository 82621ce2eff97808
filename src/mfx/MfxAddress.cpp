/*
 * Turns a typed address entry into its decimal text and into an mfx decoder UID, giving -1 when
 * the value lies outside the mfx range.
 */
#include "mfx/MfxAddress.h"

#include "core/NumberText.h"

namespace MfxAddress {

QString normalisedEntry(const QString &text)
{
    if (text.isEmpty())
        return text;
    return QString::number(NumberText::StringToAddress(text, 61));
}

qint64 uidOfEntry(const QString &text)
{
    if (text.isEmpty())
        return -1;
    const qint64 uid = NumberText::ValWhole(normalisedEntry(text));
    return isMfxUid(uid) ? uid : -1;
}

} // namespace MfxAddress
