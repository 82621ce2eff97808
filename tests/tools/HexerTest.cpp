// The hex and decimal converter on the offscreen platform: the program's
// hexadecimal notations to decimal, decimal to "0x" hexadecimal, its texts.
#include "support/AppFixture.h"

#include "tools/WindowHexer.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

class HexerTest : public AppFixture
{
protected:
    // Takes the one window from instance() and shows it before the tests read its fields and
    // layout.
    WindowHexer *openWindow()
    {
        WindowHexer *window = WindowHexer::instance();
        window->show();
        return window;
    }
};

TEST_F(HexerTest, HexadecimalToDecimal)
{
    struct Row
    {
        const char *hex;
        const char *decimal;
    };
    // Accepted marks are 0x, 0X, &H, H, h and HEX; marks at both ends ("h1fh") or no digits give
    // 0. Reading stops at the first non-hex character, so "1G" gives 1, and a value too large for
    // a signed 64-bit number gives its largest value.
    const Row rows[] = {
        {"1F", "31"},  {"0x1F", "31"}, {"0X1f", "31"}, {"&H1F", "31"}, {"H1F", "31"},
        {"1Fh", "31"}, {"1FHEX", "31"}, {"", "0"},     {"xyz", "0"},   {"h1fh", "0"},
        {"1G", "1"},   {"FFFFFFFFFFFFFFFFFF", "9223372036854775807"},
    };
    WindowHexer *window = openWindow();
    for (const Row &row : rows) {
        SCOPED_TRACE(row.hex);
        window->EditField1->setText(QString::fromLatin1(row.hex));
        window->PushButton1->click();
        EXPECT_EQ(window->EditField2->text(), QString::fromLatin1(row.decimal));
        // Converting leaves the hexadecimal field as typed.
        EXPECT_EQ(window->EditField1->text(), QString::fromLatin1(row.hex));
    }
}

TEST_F(HexerTest, DecimalToHexadecimal)
{
    struct Row
    {
        const char *decimal;
        const char *hex;
    };
    // 31.9 is truncated to 31, 0x1F. -1 shows as all sixty-four bits set, and 1e30 is capped at
    // the largest signed 64-bit value.
    const Row rows[] = {
        {"255", "0xFF"}, {"0", "0x0"},       {"", "0x0"},
        {"abc", "0x0"},  {"4096", "0x1000"}, {"31.9", "0x1F"},
        {"-1", "0xFFFFFFFFFFFFFFFF"},        {"1e30", "0x7FFFFFFFFFFFFFFF"},
    };
    WindowHexer *window = openWindow();
    for (const Row &row : rows) {
        SCOPED_TRACE(row.decimal);
        window->EditField2->setText(QString::fromLatin1(row.decimal));
        window->PushButton2->click();
        EXPECT_EQ(window->EditField1->text(), QString::fromLatin1(row.hex));
    }

    // 0xFF converted to decimal and back gives the same text in both fields.
    window->EditField1->setText(QStringLiteral("0xFF"));
    window->PushButton1->click();
    window->PushButton2->click();
    EXPECT_EQ(window->EditField2->text(), QStringLiteral("255"));
    EXPECT_EQ(window->EditField1->text(), QStringLiteral("0xFF")) << "there and back";
}

TEST_F(HexerTest, ButtonCaptionsFollowTheLanguage)
{
    WindowHexer *window = openWindow();
    // The content size is fixed and checked on the shown window.
    EXPECT_EQ(window->content()->size(), QSize(285, 100));
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Hex <--> Dec"));
    EXPECT_EQ(window->PushButton1->text(), QStringLiteral("Calculate Dec"));
    EXPECT_EQ(window->PushButton2->text(), QStringLiteral("Calculate Hex"));

    App::SetLanguage(8);
    EXPECT_EQ(window->PushButton1->text(), QStringLiteral("Calcular Dec")) << "Portuguese shows the Spanish captions";
    EXPECT_EQ(window->PushButton2->text(), QStringLiteral("Calcular Hex"));
    App::SetLanguage(2);
    // In language 2 the caption changes, but the Hex label and the title stay as they are.
    EXPECT_NE(window->PushButton1->text(), QStringLiteral("Calculate Dec"));
    EXPECT_EQ(window->StaticText1->text(), QStringLiteral("Hex"));
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Hex <--> Dec"));
    // Back to language 0 for the tests that follow.
    App::SetLanguage(0);
}

} // namespace
