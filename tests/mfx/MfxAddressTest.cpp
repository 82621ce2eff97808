/*
 * Checks that MfxAddress turns each typed address entry into the text the field shows afterwards,
 * and reads the same uid from both the typed and the shown text. The table covers decimal, hex
 * with a 0x prefix or an h suffix, and a protocol word followed by a number; only 0x4000 to 0x7FFF
 * yield a uid, every other entry gives -1.
 */
#include "mfx/MfxAddress.h"

#include <gtest/gtest.h>

namespace {

struct AddressCase
{
    const char *name;
    QString typed;
    QString shown; // the field after the entry was taken
    // Expected uid, or -1 when the entry names none.
    qint64 uid;
};

TEST(MfxAddress, TypedEntriesNameTheirDecoder)
{
    // "mfx 5" shows 16389, which is 0x4000 + 5. "dcc 5" also becomes a number, 49157, but gets no
    // uid. Entries without digits, blanks included, show "-1".
    const AddressCase cases[] = {
        {"decimal", QStringLiteral("16389"), QStringLiteral("16389"), 0x4005},
        {"hex with 0x", QStringLiteral("0x4005"), QStringLiteral("16389"), 0x4005},
        {"hex with h", QStringLiteral("4005h"), QStringLiteral("16389"), 0x4005},
        {"protocol word", QStringLiteral("mfx 5"), QStringLiteral("16389"), 0x4005},
        {"first uid", QStringLiteral("0x4000"), QStringLiteral("16384"), 0x4000},
        {"last uid", QStringLiteral("32767"), QStringLiteral("32767"), 0x7FFF},
        {"below the range", QStringLiteral("16383"), QStringLiteral("16383"), -1},
        {"above the range", QStringLiteral("32768"), QStringLiteral("32768"), -1},
        {"small number", QStringLiteral("123"), QStringLiteral("123"), -1},
        {"another protocol", QStringLiteral("dcc 5"), QStringLiteral("49157"), -1},
        {"no digits", QStringLiteral("garbage"), QStringLiteral("-1"), -1},
        {"blanks", QStringLiteral("   "), QStringLiteral("-1"), -1},
        {"empty", QString(), QString(), -1},
    };
    for (const AddressCase &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(MfxAddress::normalisedEntry(c.typed), c.shown);
        EXPECT_EQ(MfxAddress::uidOfEntry(c.typed), c.uid);
        // Once shown, the entry names the same decoder again.
        EXPECT_EQ(MfxAddress::uidOfEntry(c.shown), c.uid);
    }
}

} // namespace
