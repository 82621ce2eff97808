// The CV29 calculator on the offscreen platform: a typed value shown as its
// six pairs of choices (live or on Calculate), clicked choices turned into the
// value, the layout, the texts and a fresh window after a close.
#include "support/AppFixture.h"
#include "support/WaitFor.h"

#include "core/MenuBar1.h"
#include "tools/WindowCV29.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>

namespace {

class CV29Test : public AppFixture
{
protected:
    // Takes the one window from instance() and shows it, so the geometry checks later measure a
    // shown window.
    WindowCV29 *openWindow()
    {
        WindowCV29 *window = WindowCV29::instance();
        window->show();
        return window;
    }

    // The selected choice of each pair, bit 0 first: '0', '1' or '-' for none.
    static std::string choices(const WindowCV29 *window)
    {
        std::string shown;
        for (int bit = 0; bit < WindowCV29::kBits; ++bit) {
            // RadioButtonCV29 holds the pairs side by side: index 2 * bit is that bit's 0 choice
            // and 2 * bit + 1 its 1 choice.
            const bool zero = window->RadioButtonCV29[2 * bit]->isChecked();
            const bool one = window->RadioButtonCV29[2 * bit + 1]->isChecked();
            // Both of a pair checked gives '?', which no expected string contains, so such a state
            // fails the comparison.
            shown += zero && one ? '?' : zero ? '0' : one ? '1' : '-';
        }
        return shown;
    }
};

TEST_F(CV29Test, TypedValueSelectsTheChoicesOfItsBits)
{
    struct Row
    {
        const char *typed;
        const char *bits; // bit 0 first
    };
    // Worked rows: 38 is binary 100110, so bit 0 first it reads 011001. 64 and 128 set only bits 6
    // and 7, which have no pairs, so every pair shows 0. 3.9 counts as 3 (110000), " 12" as 12
    // (001100) and -5 shows the choices of 5. 1e30 gives all ones and -1e30 all zeros. Empty and
    // unreadable text select 0 in each pair.
    const Row rows[] = {
        {"38", "011001"},  {"255", "111111"}, {"64", "000000"},  {"128", "000000"},
        {"3.9", "110000"}, {"-5", "101000"},  {"1e30", "111111"}, {"", "000000"},
        {"abc", "000000"}, {" 12", "001100"}, {"-1e30", "000000"},
    };
    WindowCV29 *window = openWindow();
    EXPECT_EQ(choices(window), "------") << "a fresh window has no choice";
    for (const Row &row : rows) {
        SCOPED_TRACE(row.typed);
        window->EditFieldCV29->setText(QString::fromLatin1(row.typed));
        EXPECT_EQ(choices(window), row.bits);
        // Live selection must not rewrite the field: "3.9" and " 12" stay as typed.
        EXPECT_EQ(window->EditFieldCV29->text(), QString::fromLatin1(row.typed)) << "the field keeps its text";
    }
}

TEST_F(CV29Test, ClickedChoicesWriteTheValue)
{
    WindowCV29 *window = openWindow();
    // With Live ticked from the start, each click rebuilds the value from all pairs: bit 0 set
    // gives 1, then bit 1 set as well gives 3.
    window->RadioButtonCV29[1]->click(); // reverse direction
    EXPECT_EQ(window->EditFieldCV29->text(), QStringLiteral("1"));
    window->RadioButtonCV29[3]->click(); // 28 / 128 speed steps
    EXPECT_EQ(window->EditFieldCV29->text(), QStringLiteral("3"));

    window->close();
    window = openWindow();
    // The click after reopening gives 4 and not 7, so the choices clicked before close() are gone.
    window->RadioButtonCV29[5]->click(); // allow: pairs without a choice count as 0
    EXPECT_EQ(window->EditFieldCV29->text(), QStringLiteral("4"));

    // 255 selects the 1 choice in all six pairs. Clicking bit 0's 0 choice then leaves bits 1 to
    // 5, that is 2 + 4 + 8 + 16 + 32 = 62, so bits 6 and 7 of 255 are not carried over.
    window->EditFieldCV29->setText(QStringLiteral("255"));
    window->RadioButtonCV29[0]->click(); // normal direction
    EXPECT_EQ(window->EditFieldCV29->text(), QStringLiteral("62"));
    EXPECT_EQ(window->GetCV29RadioButtons(), 62);
}

TEST_F(CV29Test, WithoutLiveOnlyCalculateApplies)
{
    WindowCV29 *window = openWindow();
    EXPECT_TRUE(window->CheckBoxLive->isChecked());
    // Unticking Live stops setText from selecting choices; only the Calculate click applies 38.
    window->CheckBoxLive->click();
    window->EditFieldCV29->setText(QStringLiteral("38"));
    EXPECT_EQ(choices(window), "------");
    window->PushButtonCalc->click();
    EXPECT_EQ(choices(window), "011001");
}

TEST_F(CV29Test, LayoutTextsAndAFreshWindowAfterClose)
{
    // A QPointer, so the wait after FileClose can see the window being deleted.
    QPointer<WindowCV29> window = openWindow();
    EXPECT_EQ(window->content()->size(), QSize(586, 225));
    EXPECT_FALSE(window->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_EQ(window->GroupBox[3]->geometry(), QRect(294, 59, 270, 36));
    EXPECT_EQ(window->RadioButtonCV29[7]->geometry(), QRect(142, 15, 120, 16));
    EXPECT_EQ(window->RadioButtonCV29[5]->geometry(), QRect(140, 15, 120, 16));
    EXPECT_EQ(window->PushButtonCalc->geometry(), QRect(260, 179, 120, 20));
    EXPECT_EQ(window->windowTitle(), QStringLiteral("DCC CV #29"));
    EXPECT_EQ(window->GroupBox[5]->title(), QStringLiteral("Bit 5: addressing mode"));
    EXPECT_EQ(window->RadioButtonCV29[10]->text(), QStringLiteral("8-bit: CV  #1"));
    EXPECT_EQ(window->HinweisText1->text(),
              QStringLiteral("(Bit 6 is reserved; Bit 7 must be set to 0 for locomotive-decoders)"));

    // A language switch relabels the controls but must keep the typed text and the selected
    // choices.
    window->EditFieldCV29->setText(QStringLiteral("38"));
    App::SetLanguage(2);
    EXPECT_EQ(window->PushButtonCalc->text(), QStringLiteral("Berechnen"));
    EXPECT_EQ(window->RadioButtonCV29[11]->text(), QStringLiteral("14-bit: CV #17 + #18"));
    EXPECT_EQ(window->EditFieldCV29->text(), QStringLiteral("38"));
    EXPECT_EQ(choices(window), "011001");
    App::SetLanguage(0);

    // FileClose acts on the window the front-window source returns. The source is pointed at this
    // window for the one dispatch and reset to nullptr right after, so no later dispatch calls a
    // lambda holding this test's pointer.
    m_app->menuBar1().setFrontWindowSource([window] { return window.data(); });
    m_app->menuBar1().dispatch(QStringLiteral("FileClose"));
    m_app->menuBar1().setFrontWindowSource(nullptr);
    // The deletion is not immediate, so the test pumps events until the QPointer turns null.
    EXPECT_TRUE(waitFor([&window] { return !window; }));
    // The instance made after the deletion starts with an empty field, no choices and Live ticked.
    WindowCV29 *fresh = WindowCV29::instance();
    EXPECT_EQ(fresh->EditFieldCV29->text(), QString());
    EXPECT_EQ(choices(fresh), "------");
    EXPECT_TRUE(fresh->CheckBoxLive->isChecked());
}

} // namespace
