// The outputs page's rows as the directory scan of the outputs block writes
// them: number, name, kind and byte count, the value columns each kind lets
// the user edit, and the page's buttons.
#include "mfx/WindowMfxProgramming.h"

#include "core/ListBoxExt.h"
#include "mfx/MfxOutputKinds.h"
#include "mfx/MfxPageOutputs.h"

#include "support/AppFixture.h"
#include "support/ListBoxProbes.h"

#include <QPushButton>
#include <QStackedWidget>
#include <QTest>

namespace {

class WindowMfxOutputsTest : public AppFixture
{
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        app().gLanguage = 0;
        window = WindowMfxProgramming::create();
        window->InitWindow();
        window->show();
        window->PagePanelCV->setCurrentWidget(window->pageOutputs);
        list = window->pageOutputs->ListboxOutputs;
    }

    // Outputs block at CV 40, as the directory passes each output on.
    void output(qint64 cv, qint64 kind, qint64 count = 3) { window->EnableOutputs(cv, cv - 40, kind, count); }

    // Number, name, kind text, kind tag, byte count text and tag of a row.
    QStringList row(qint64 r) const
    {
        return {list->Cell(r, 0), list->Cell(r, 1), list->Cell(r, 2), list->CellTag(r, 2).toString(),
                list->Cell(r, 3), list->CellTag(r, 3).toString(), list->CellTag(r, 0).toString()};
    }

    QList<qint64> editableValueColumns(qint64 r) const
    {
        QList<qint64> columns;
        for (qint64 c = 4; c <= 9; ++c) {
            if (userCanEdit(list, r, c))
                columns << c;
            EXPECT_EQ(WindowMfxProgramming::IsOutputsCellPlain(list, r, c), !columns.contains(c)) << c;
        }
        return columns;
    }

    WindowMfxProgramming *window = nullptr;
    ListBoxExt *list = nullptr;
};

TEST_F(WindowMfxOutputsTest, EachKindGetsItsTextNameAndEditableColumns)
{
    struct Case
    {
        qint64 kind;
        QString text;
        QString name;
        QList<qint64> editable;
    };
    // One of each kind, in code order, each the first of its kind.
    const Case cases[] = {
        {16, "Physical", "Light front", {4, 5, 6}},
        {17, "Logical", "", {4, 7}},
        {18, "Sound", "Sound-Slot 1", {8, 9}},
        {19, "Servo", "Servo  #1", {}},
        {20, "Timer", "Timer #1", {}},
        {21, "Hobby Light", "", {5}},
        {22, "AND", "'AND' #1", {}},
        {23, "OR", "'OR' #1", {}},
        {24, "XOR", "'XOR' #1", {}},
        {25, "FlipFlop", "'Flip-Flop' #1", {}},
        {26, "Bus-Func", "'Bus-Function' #1", {}},
    };
    qint64 cv = 41;
    for (const Case &c : cases)
        output(cv++, c.kind, c.kind - 14);
    ASSERT_EQ(list->ListCount(), qint64(std::size(cases)));
    for (qint64 r = 0; r < list->ListCount(); ++r) {
        const Case &c = cases[r];
        SCOPED_TRACE(c.kind);
        const QString number = QStringLiteral("#%1").arg(r + 1, 2, 10, QLatin1Char('0'));
        EXPECT_EQ(row(r), (QStringList{number, c.name, c.text, QString::number(c.kind), QString::number(c.kind - 14),
                                       QString::number(c.kind - 14), QString::number(41 + r)}));
        EXPECT_EQ(editableValueColumns(r), c.editable);
    }
}

TEST_F(WindowMfxOutputsTest, PhysicalOutputsAreNamedByTheirNumber)
{
    output(41, 16);
    output(42, 16);
    output(43, 16);
    output(140, 16); // output 100
    EXPECT_EQ(list->Cell(0, 1), QStringLiteral("Light front"));
    EXPECT_EQ(list->Cell(1, 1), QStringLiteral("Light back"));
    EXPECT_EQ(list->Cell(2, 1), QStringLiteral("AUX1"));
    EXPECT_EQ(list->Cell(3, 1), QStringLiteral("AUX98"));
    EXPECT_EQ(list->Cell(3, 0), QStringLiteral("#100"));

    // The light words follow the language.
    app().gLanguage = 2;
    output(41, 16);
    EXPECT_EQ(list->Cell(0, 1), MfxOutputKinds::name(16, 1, 0));
    EXPECT_NE(list->Cell(0, 1), QStringLiteral("Light front"));
}

TEST_F(WindowMfxOutputsTest, RunningNumbersFollowTheRowOrderPerKind)
{
    // Timers arriving out of CV order: the number follows the CV, the running
    // number the row. A hobby light and a physical output in between count
    // for no kind.
    output(50, 20);
    output(46, 21);
    output(45, 20);
    output(47, 18);
    output(48, 18);
    output(49, 18);
    EXPECT_EQ(row(0).mid(0, 2), (QStringList{"#10", "Timer #1"}));
    EXPECT_EQ(row(2).mid(0, 2), (QStringList{"#05", "Timer #2"}));
    EXPECT_EQ(list->Cell(3, 1), QStringLiteral("Sound-Slot 1"));
    EXPECT_EQ(list->Cell(5, 1), QStringLiteral("Sound-Slot 3"));
}

TEST_F(WindowMfxOutputsTest, ACallForAKnownCvRewritesItsRowInPlace)
{
    output(47, 18);
    output(48, 18);
    output(49, 18);
    list->SetCell(1, 8, QStringLiteral("2")); // a value read meanwhile
    output(48, 18, 2);
    ASSERT_EQ(list->ListCount(), 3);
    EXPECT_EQ(row(1), (QStringList{"#08", "Sound-Slot 2", "Sound", "18", "2", "2", "48"}));
    EXPECT_EQ(list->Cell(1, 8), QStringLiteral("2"));

    // The same CV as another kind, as a list kept from an earlier decoder
    // meets the next one: numbered among its new kind, plain where either
    // kind is.
    output(48, 19);
    ASSERT_EQ(list->ListCount(), 3);
    EXPECT_EQ(row(1).mid(0, 3), (QStringList{"#08", "Servo  #1", "Servo"}));
    EXPECT_EQ(list->Cell(2, 1), QStringLiteral("Sound-Slot 3")); // rows below keep their names
    EXPECT_EQ(editableValueColumns(1), QList<qint64>{});

    // The list's set-up gives every column back to the user.
    window->InitListboxOutputs();
    output(41, 16);
    EXPECT_EQ(editableValueColumns(0), (QList<qint64>{4, 5, 6}));
}

TEST_F(WindowMfxOutputsTest, AnUnknownKindWritesOnlyItsNumber)
{
    output(44, 27, 3);
    ASSERT_EQ(list->ListCount(), 1);
    EXPECT_EQ(row(0), (QStringList{"#04", "", "", "", "", "", "44"}));
    EXPECT_EQ(editableValueColumns(0), (QList<qint64>{4, 5, 6, 7, 8, 9}));
}

TEST_F(WindowMfxOutputsTest, TheFirstRowEnablesThePageButtonsForGood)
{
    QPushButton *read = window->pageOutputs->PushButtonOutputsReadAllCVs;
    QPushButton *write = window->pageOutputs->PushButtonOutputsWriteSelectedCVs;
    EXPECT_FALSE(read->isEnabled());
    EXPECT_FALSE(write->isEnabled());
    output(41, 16);
    EXPECT_TRUE(read->isEnabled());
    EXPECT_TRUE(write->isEnabled());

    // A rewrite leaves them as they are.
    read->setEnabled(false);
    output(41, 16);
    EXPECT_FALSE(read->isEnabled());
    output(42, 16);
    EXPECT_TRUE(read->isEnabled());
}

} // namespace
