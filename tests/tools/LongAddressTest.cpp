// The DCC long-address calculator on the offscreen platform: address to CV17
// and CV18 with its limits, the CVs back to the address, texts and closing.
#include "support/AppFixture.h"

#include "tools/WindowCVlongCalc.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

class LongAddressTest : public AppFixture
{
protected:
    WindowCVlongCalc *openWindow()
    {
        // The window is a shared instance; after close, asking again gives a fresh one, as the
        // last test checks.
        WindowCVlongCalc *window = WindowCVlongCalc::instance();
        window->show();
        return window;
    }
};

TEST_F(LongAddressTest, AddressToCVs)
{
    struct Row
    {
        const char *address;
        const char *shownAddress;
        const char *cv17;
        const char *cv18;
    };
    // CV17 is 192 plus the high part and CV18 is the low byte. For example, 1000 = 3 × 256 + 232
    // gives 195 and 232. A fraction is cut, so 100.9 gives 192 and 100, while the field keeps
    // 100.9. Out-of-range or unreadable input, including the old "min: 1" text, puts the limit in
    // the address field.
    const Row rows[] = {
        {"1000", "1000", "195", "232"},
        {"16383", "16383", "255", "255"},
        {"1", "1", "192", "1"},
        {"100.9", "100.9", "192", "100"},
        {"16384", "max: 16383", "old17", "old18"},
        {"99999999999999999999", "max: 16383", "old17", "old18"},
        {"0", "min: 1", "old17", "old18"},
        {"-5", "min: 1", "old17", "old18"},
        {"", "min: 1", "old17", "old18"},
        {"abc", "min: 1", "old17", "old18"},
        {"min: 1", "min: 1", "old17", "old18"},
    };
    WindowCVlongCalc *window = openWindow();
    for (const Row &row : rows) {
        SCOPED_TRACE(row.address);
        window->EditField1->setText(QString::fromLatin1(row.address));
        // Sentinel values show that a rejected address leaves both CV fields untouched.
        window->EditField2->setText(QStringLiteral("old17"));
        window->EditField3->setText(QStringLiteral("old18"));
        window->PushButton1->click();
        EXPECT_EQ(window->EditField1->text(), QString::fromLatin1(row.shownAddress));
        EXPECT_EQ(window->EditField2->text(), QString::fromLatin1(row.cv17));
        EXPECT_EQ(window->EditField3->text(), QString::fromLatin1(row.cv18));
    }
}

TEST_F(LongAddressTest, CVsToAddressCountOnlyTheirAddressBits)
{
    struct Row
    {
        const char *cv17;
        const char *cv18;
        const char *address;
        const char *shownCV17;
        const char *shownCV18;
    };
    // Only the low six bits of CV17 count, and CV17 is shown again with bits 6 and 7 set. For
    // example, 3 gives 3 × 256 + 232 = 1000 and is shown as 195. Likewise -1 gives 63 × 256 =
    // 16128, and CV18 300 counts as 300 mod 256 = 44. Blank fields count as 0, and CV18's text is
    // not always rewritten: blank and "232.2" stay as typed.
    const Row rows[] = {
        {"195", "232", "1000", "195", "232"},
        {"3", "232", "1000", "195", "232"},    // bits 6 and 7 clear
        {"-1", "0", "16128", "255", "0"},      // the low six bits of -1
        {"", "", "0", "192", ""},
        {"255", "300", "16172", "255", "44"},  // CV18 is one byte: 300 counts as 44
        {"192", "-1", "255", "192", "255"},
        {"195.7", "232.2", "1000", "195", "232.2"},
    };
    WindowCVlongCalc *window = openWindow();
    for (const Row &row : rows) {
        SCOPED_TRACE(std::string(row.cv17) + " / " + row.cv18);
        window->EditField2->setText(QString::fromLatin1(row.cv17));
        window->EditField3->setText(QString::fromLatin1(row.cv18));
        window->PushButton2->click();
        EXPECT_EQ(window->EditField1->text(), QString::fromLatin1(row.address));
        EXPECT_EQ(window->EditField2->text(), QString::fromLatin1(row.shownCV17));
        EXPECT_EQ(window->EditField3->text(), QString::fromLatin1(row.shownCV18));
    }
}

TEST_F(LongAddressTest, TextsOfTheLanguageAndAFreshWindowAfterClose)
{
    WindowCVlongCalc *window = openWindow();
    // Fixed content size and button place for the default layout.
    EXPECT_EQ(window->content()->size(), QSize(400, 114));
    EXPECT_EQ(window->PushButton2->geometry(), QRect(225, 79, 148, 20));
    EXPECT_EQ(window->windowTitle(), QStringLiteral("DCC long address to CV calculation"));
    EXPECT_EQ(window->PushButton1->text(), QStringLiteral("Calculate CVs"));
    EXPECT_EQ(window->PushButton2->text(), QStringLiteral("Calculate addr."));
    EXPECT_EQ(window->StaticText4->text(), QStringLiteral("(CV17's bits 6 + 7 must be always set to 1)"));

    // The title and first label read under language 7 must be the same under 9, while the first
    // button must leave its English text and the CV label keep it; language 0 is set again
    // afterwards.
    App::SetLanguage(7);
    const QString danishTitle = window->windowTitle();
    const QString danishLabel = window->StaticText1->text();
    App::SetLanguage(9);
    EXPECT_EQ(window->windowTitle(), danishTitle) << "Norwegian shares the Danish title";
    EXPECT_EQ(window->StaticText1->text(), danishLabel);
    EXPECT_NE(window->PushButton1->text(), QStringLiteral("Calculate CVs"));
    EXPECT_EQ(window->StaticText2->text(), QStringLiteral("CV #17:"));
    App::SetLanguage(0);

    window->EditField1->setText(QStringLiteral("1000"));
    // Closing discards the window, so the next instance starts with an empty address field.
    window->_FileClose_Action();
    window = WindowCVlongCalc::instance();
    EXPECT_EQ(window->EditField1->text(), QString()) << "a closed window is made anew";
}

} // namespace
