// The yes/cancel sheet through the real sheet on the offscreen platform: its
// sizing, its answers by keys and buttons, and its captions per language.
#include "core/Sheets.h"
#include "core/WindowSheetYesNoCancel.h"
#include "support/AppFixture.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>

namespace {

class SheetTest : public AppFixture
{
protected:
    // The parent is made after the App is set up and is reset in TearDown before the App is torn
    // down.
    void SetUp() override
    {
        AppFixture::SetUp();
        parent = std::make_unique<QWidget>();
        parent->setObjectName(QStringLiteral("SheetParent"));
    }
    void TearDown() override
    {
        parent.reset();
        AppFixture::TearDown();
    }

    bool ask(const QString &message = QStringLiteral("Reset the decoder ?"))
    {
        // The result is the sheet's answer; "Reset" becomes the confirming button's caption.
        return Sheets::YesCancelSheet(message, QStringLiteral("Reset"), parent.get());
    }

    // An answer that does what the user does to the sheet, after noting what it showed.
    void answer(const std::function<void(WindowSheetYesNoCancel &)> &act)
    {
        // Answers are queued and each shown sheet takes the next one, as the two-answer test
        // relies on. The snapshot is taken before act, so gYesNoResult and the geometry are as the
        // sheet first appeared.
        presenter->sheetAnswers << [this, act](QDialog &dialog) {
            auto &sheet = static_cast<WindowSheetYesNoCancel &>(dialog);
            shown << Shown{&sheet, sheet.StaticText1->text(), sheet.PushButtonNo->text(), sheet.PushButtonYes->text(),
                           app().gYesNoResult, sheet.height(), sheet.StaticText1->height(), sheet.PushButtonNo->y()};
            act(sheet);
        };
    }

    struct Shown
    {
        // QPointer turns null when the sheet is deleted, which lets a test see the sheet destroyed
        // after its question.
        QPointer<QDialog> sheet;
        QString message, noCaption, yesCaption;
        bool resultWhenShown;
        int height, labelHeight, buttonTop;
    };
    QList<Shown> shown;
    std::unique_ptr<QWidget> parent;
};

void pressReturn(WindowSheetYesNoCancel &sheet)
{
    QTest::keyClick(&sheet, Qt::Key_Return);
}

} // namespace

TEST_F(SheetTest, CheckHeightSizesSheetLabelAndButtons)
{
    struct Case {
        qint64 length;
        int height;
    };
    // Height is 110 up to length 100 (negative included). Beyond that it is 110 + 50 × (length /
    // 100) in whole numbers: 250 gives 110 + 100 = 210, and 1000 gives 610. The label is height −
    // 20 tall and the buttons sit at height − 35.
    const Case cases[] = {{0, 110}, {100, 110}, {101, 160}, {199, 160}, {250, 210}, {1000, 610}, {-5, 110}};
    WindowSheetYesNoCancel *sheet = WindowSheetYesNoCancel::instance();
    EXPECT_EQ(sheet->size(), QSize(334, 110));
    EXPECT_FALSE(sheet->isVisible());
    for (const Case &c : cases) {
        SCOPED_TRACE(c.length);
        sheet->CheckHeight(c.length);
        EXPECT_EQ(sheet->height(), c.height);
        EXPECT_EQ(sheet->width(), 334);
        EXPECT_EQ(sheet->StaticText1->geometry(), QRect(79, 10, 235, c.height - 20));
        EXPECT_EQ(sheet->PushButtonNo->geometry(), QRect(145, c.height - 35, 70, 18));
        EXPECT_EQ(sheet->PushButtonYes->geometry(), QRect(240, c.height - 35, 70, 18));
    }
    // The picture label keeps its place whatever the height.
    EXPECT_EQ(sheet->findChild<QLabel *>(QStringLiteral("Canvas1"))->geometry(), QRect(8, 14, 66, 67));
}

TEST_F(SheetTest, ShownSheetFollowsTheResizeRule)
{
    answer([](WindowSheetYesNoCancel &) {});
    ask(QString(250, QLatin1Char('x')));
    ASSERT_EQ(shown.size(), 1);
    // Shown with 250 characters: 210 high, label 190, buttons at top 170, the same as
    // CheckHeight(250).
    EXPECT_EQ(shown[0].height, 210);
    EXPECT_EQ(shown[0].labelHeight, 190);
    EXPECT_EQ(shown[0].buttonTop, 170);
}

TEST_F(SheetTest, ReturnConfirmsAndTheSheetShowsTheQuestion)
{
    answer(pressReturn);
    // The carriage return (13) in the question is shown as a newline in the label.
    EXPECT_TRUE(ask(QStringLiteral("First line") + QChar(13) + QStringLiteral("second line ?")));
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0].message, QStringLiteral("First line\nsecond line ?"));
    EXPECT_EQ(shown[0].yesCaption, QStringLiteral("Reset"));
    EXPECT_EQ(presenter->events, QStringList{QStringLiteral("sheet: WindowSheetYesNoCancel")});
}

TEST_F(SheetTest, CancelButtonAnswersNo)
{
    answer([](WindowSheetYesNoCancel &sheet) { QTest::mouseClick(sheet.PushButtonNo, Qt::LeftButton); });
    EXPECT_FALSE(ask());
}

TEST_F(SheetTest, EscapeDoesNotAnswer)
{
    bool visibleAfterEscape = false;
    answer([&visibleAfterEscape](WindowSheetYesNoCancel &sheet) {
        QTest::keyClick(&sheet, Qt::Key_Escape);
        // Escape leaves the sheet open, so Return is pressed afterwards to answer it.
        visibleAfterEscape = sheet.isVisible();
        pressReturn(sheet);
    });
    EXPECT_TRUE(ask());
    EXPECT_TRUE(visibleAfterEscape);
}

TEST_F(SheetTest, UnansweredSheetIsNo)
{
    // gYesNoResult is preset to true. With no answer queued, ask() still returns false, so the
    // result is reset before the sheet is shown.
    app().gYesNoResult = true;
    EXPECT_FALSE(ask());
}

TEST_F(SheetTest, EachQuestionStartsNoOnAFreshSheetThatClosingDestroys)
{
    answer(pressReturn);
    answer([](WindowSheetYesNoCancel &sheet) { sheet.close(); });
    EXPECT_TRUE(ask());
    EXPECT_FALSE(ask());
    ASSERT_EQ(shown.size(), 2);
    EXPECT_FALSE(shown[0].resultWhenShown);
    EXPECT_FALSE(shown[1].resultWhenShown);
    // Asked back to back, before the first sheet's deletion has run.
    EXPECT_NE(shown[0].sheet, shown[1].sheet);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(shown[0].sheet.isNull());
    EXPECT_TRUE(shown[1].sheet.isNull());
}

TEST_F(SheetTest, CancelCaptionFollowsTheLanguage)
{
    // Language values 0, 2 and 1 each pick a caption; 25 has none of its own and gets the same
    // caption as 0.
    const std::pair<qint64, QString> cases[] = {
        {0, QStringLiteral("Cancel")}, {2, QStringLiteral("Abbruch")}, {1, QStringLiteral("Annuler")},
        {25, QStringLiteral("Cancel")}};
    for (const auto &[language, caption] : cases) {
        SCOPED_TRACE(language);
        shown.clear();
        app().gLanguage = language;
        answer([](WindowSheetYesNoCancel &) {});
        ask();
        ASSERT_EQ(shown.size(), 1);
        EXPECT_EQ(shown[0].noCaption, caption);
    }
}
