// The console's bytes: hexadecimal text, the LocoNet check byte and the line
// endings, without a window.
#include "console/ConsoleApp.h"
#include "support/HexText.h"

#include <QByteArray>
#include <QString>

#include <gtest/gtest.h>

namespace {

// HexToString reads hex digits in runs. Inside a run the digits pair from the left, whitespace
// ends the run, and a lone last digit becomes a byte of its own, so "123" gives 12 03 and "1 2 3"
// gives 01 02 03. It adds no zero bytes to reach a frame length, so the short line yields only 12
// bytes.
TEST(ConsoleSending, HexTextPairsDigitsFromTheLeft)
{
    struct Case
    {
        const char *name;
        QString text;
        QByteArray bytes;
    };
    // This is the thirteen-byte frame that every separated spelling of the help text's example
    // must produce.
    const QByteArray frame = hexBytes("000e6f6a07000040010c4f1a00");
    // Skipped characters do not end a run. In "0x1F" the digits 0, 1 and F stay in one run and
    // pair as 01 and 0f, not as 1f.
    const Case cases[] = {
        {"blank between every byte", QStringLiteral("00 0e 6f 6a 07 00 00 40 01 0c 4f 1a 00"), frame},
        {"a lone digit before a blank gets its zero", QStringLiteral("000e6f6a 7 00 00 40 01 0c 4f 1a 00"), frame},
        {"no separators", QStringLiteral("000e6f6a07000040010c4f1a00"), frame},
        {"short line stays short", QStringLiteral("000e 6f6a 0700 00 4001 0c4f 1a"), frame.left(12)},
        {"odd digit count", QStringLiteral("123"), hexBytes("1203")},
        {"blank-separated digits", QStringLiteral("1 2 3"), hexBytes("010203")},
        {"letters either case", QStringLiteral("abc"), hexBytes("ab0c")},
        {"x is skipped without separating", QStringLiteral("0x1F"), hexBytes("010f")},
        {"colon skipped", QStringLiteral("12:34"), hexBytes("1234")},
        {"dash does not separate", QStringLiteral("1-2"), hexBytes("12")},
        {"TAB, CR and LF separate", QStringLiteral("1\t2\r3\n4"), hexBytes("01020304")},
        {"upper case", QStringLiteral("FF A0"), hexBytes("ffa0")},
        {"no digit", QStringLiteral("G"), {}},
        {"letters beyond F", QStringLiteral("xyz"), {}},
        {"only blanks", QStringLiteral("    "), {}},
        {"empty", QString(), {}},
        {"non-Latin characters are skipped", QStringLiteral("1\u00e42"), hexBytes("12")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Comparing the toHex(' ') forms makes a failure print both byte rows as readable hex.
        EXPECT_EQ(ConsoleApp::HexToString(c.text).toHex(' '), c.bytes.toHex(' '));
    }
}

// charactersNotHexadecimal gives each refused character once, in order of first appearance, or an
// empty string when all are accepted. Hex letters, x or X, colon, dash and whitespace all pass, so
// "zz hello 123" refuses z, h, l and o but not e.
TEST(ConsoleSending, HexLinesNameWhatIsNotHexadecimal)
{
    struct Case
    {
        const char *name;
        QString text;
        QString refused;
    };
    const Case cases[] = {
        {"digits and blanks", QStringLiteral("00 0e 6F 6a 07"), QString()},
        {"0x marker", QStringLiteral("0x1F 0X20"), QString()},
        {"colon and dash", QStringLiteral("12:34 1-2"), QString()},
        {"TAB, CR and LF", QStringLiteral("1\t2\r3\n4"), QString()},
        {"only blanks", QStringLiteral("    "), QString()},
        {"empty", QString(), QString()},
        {"words, each letter once, hex letters allowed", QStringLiteral("zz hello 123"), QStringLiteral("zhlo")},
        {"letters beyond F", QStringLiteral("xyz"), QStringLiteral("yz")},
        {"a lone G", QStringLiteral("G"), QStringLiteral("G")},
        {"comma", QStringLiteral("12,34"), QStringLiteral(",")},
        {"non-Latin letter", QStringLiteral("1\u00e42"), QStringLiteral("\u00e4")},
        {"character beyond the BMP named whole", QStringLiteral("1\U0001F600 2 \U0001F600"),
         QStringLiteral("\U0001F600")},
        {"control character", QStringLiteral("12\u000134"), QStringLiteral("\u0001")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // A character beyond the BMP is a surrogate pair in QString. The expected text holds the
        // pair once, so a match shows it was neither split into halves nor named twice.
        EXPECT_EQ(ConsoleSending::charactersNotHexadecimal(c.text), c.refused);
    }
}

// The check byte is the complement of the XOR of all bytes, so the extended array XORs to FF. For
// b0 01 02: b0^01^02 = b3, and its complement is 4c. Empty input gets ff alone.
TEST(ConsoleSending, CheckByteMakesEveryByteXorToFF)
{
    struct Case
    {
        const char *name;
        QByteArray bytes;
        QByteArray extended;
    };
    const Case cases[] = {
        {"LocoNet command", hexBytes("b00102"), hexBytes("b001024c")},
        {"empty input", {}, hexBytes("ff")},
        {"text with CR LF", QByteArray("AB\r\n"), hexBytes("41420d0afb")},
        {"with CR", hexBytes("b001020d"), hexBytes("b001020d41")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QByteArray got = ConsoleApp::ExtendStringByLocoNetChecksum(c.bytes);
        EXPECT_EQ(got.toHex(' '), c.extended.toHex(' '));
        // The XOR is recomputed here, apart from the expected tables, so a wrong table entry still
        // fails against the FF rule.
        quint8 all = 0;
        for (char byte : got)
            all ^= quint8(byte);
        EXPECT_EQ(all, 0xFF);
    }
}

// lineWithEnding appends CR, then LF, then the check byte, so the check byte covers the endings.
// "AB" alone XORs to 03 and gets fc; with CR LF the XOR becomes 04 and the check byte is fb.
TEST(ConsoleSending, LineEndingsComeBeforeTheCheckByte)
{
    struct Case
    {
        const char *name;
        bool cr, lf, xorByte;
        QByteArray result;
    };
    const QByteArray line("AB");
    const Case cases[] = {
        {"nothing", false, false, false, "AB"},
        {"CR", true, false, false, "AB\r"},
        {"LF", false, true, false, "AB\n"},
        {"CR LF", true, true, false, "AB\r\n"},
        {"CR LF check byte", true, true, true, hexBytes("41420d0afb")},
        {"check byte alone", false, false, true, hexBytes("4142fc")},
        {"LF and check byte", false, true, true, hexBytes("41420af6")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ConsoleSending::lineWithEnding(line, c.cr, c.lf, c.xorByte).toHex(' '), c.result.toHex(' '));
    }
    // An empty line with nothing requested stays empty; it is compared directly, not through
    // toHex.
    EXPECT_EQ(ConsoleSending::lineWithEnding({}, false, false, false), QByteArray());
}

// splitLines splits only at LF and keeps the empty part after a final LF, so "\n\n" gives three
// empty strings. An empty text gives an empty list, not one empty line.
TEST(ConsoleSending, LinesSplitAtLineFeed)
{
    EXPECT_EQ(ConsoleSending::splitLines(QStringLiteral("11\n22")), (QStringList{"11", "22"}));
    EXPECT_EQ(ConsoleSending::splitLines(QStringLiteral("11\n")), (QStringList{"11", ""}));
    EXPECT_EQ(ConsoleSending::splitLines(QStringLiteral("\n\n")), (QStringList{"", "", ""}));
    EXPECT_EQ(ConsoleSending::splitLines(QStringLiteral("11 22")), QStringList{"11 22"});
    EXPECT_TRUE(ConsoleSending::splitLines(QString()).isEmpty());
}

} // namespace
