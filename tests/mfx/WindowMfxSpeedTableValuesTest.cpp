// The speed table page's values: read bytes into the list rows, the list
// emptied, the template buttons' marks, and a whole table read from the
// decoder simulator and written back.
#include "mfx/WindowMfxProgramming.h"

#include "support/MfxSimulatedDecoderFixture.h"

#include "core/Canvas.h"
#include "core/ListBoxExt.h"
#include "core/Pictures.h"
#include "decoder/DecoderApp.h"
#include "mfx/MfxPageIdentify.h"
#include "mfx/MfxPageSpeedTable.h"

#include <QCheckBox>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>

#include <functional>

namespace {


QStringList templateValues(qint64 t)
{
    return DecoderApp::gmGetSpeedTableTemplate(t).split(QLatin1Char(','));
}

class WindowMfxSpeedTableValues : public MfxSimulatedDecoderFixture
{
protected:
    void SetUp() override
    {
        MfxSimulatedDecoderFixture::SetUp();
        window = WindowMfxProgramming::create();
        window->InitWindow();
    }

    ListBoxExt *list() const { return window->pageSpeedTable->ListboxCVSpeed; }

    QStringList values() const
    {
        QStringList cells;
        for (qint64 row = 0; row < list()->ListCount(); ++row)
            cells << list()->Cell(row, 1);
        return cells;
    }

    // The picture each template button shows: "-" plain, "B" marked, "D"
    // pressed, "?" another.
    QString marks() const
    {
        // For each of the seven template buttons, the backdrop is compared with the named picture
        // whose number is two digits wide; template 2 marked must equal
        // "speedtemplategraphblue02".
        QString out;
        for (qint64 t = 0; t < 7; ++t) {
            const QImage shown = window->pageSpeedTable->CanvasSpeedTableTemplate(t)->Backdrop();
            const auto is = [&](const char *look) {
                return shown == Pictures::named(QStringLiteral("speedtemplategraph%1%2")
                                                    .arg(QLatin1String(look))
                                                    .arg(t, 2, 10, QLatin1Char('0')));
            };
            // Only the plain, blue and darkblue pictures are recognised, so any other backdrop
            // shows as '?' and fails every expected mark string.
            out += is("plain") ? QLatin1Char('-') : is("blue") ? QLatin1Char('B') : is("darkblue") ? QLatin1Char('D')
                                                                                                   : QLatin1Char('?');
        }
        return out;
    }

    // A whole table read as the decoder answers it: index 3 to 28 in order.
    void readTable(const QStringList &cells)
    {
        // Only rows 1 to 26 are fed, as indices 3 to 28; cells 0 and 27 are skipped because step 1
        // and step 28 are fixed at 1 and 255 and take no byte.
        for (qint64 row = 1; row <= 26; ++row)
            window->SetMFXSpeedtableValue(row, cells.at(row).toLongLong());
    }

};

TEST_F(WindowMfxSpeedTableValues, ABytePlacesItsStepAndOnlyTheLastStepEndsTheRead)
{
    struct Case
    {
        qint64 row;
        qint64 value;
        qint64 changedRow; // -1: the list stays as it was
        bool busyAfter;
    };
    // Row r holds the byte of index r + 2, so only rows 1 to 26 take a value, and only row 26
    // (index 28) clears the busy state; rows 0, 27, 28 and negative rows leave both the list and
    // the busy state untouched.
    const Case cases[] = {
        {1, 0, 1, true},    {1, 255, 1, true},  {13, 77, 13, true},
        {26, 200, 26, false}, // the byte of index 28
        {0, 9, -1, true},   // step 1 is fixed
        {27, 9, -1, true},  // index 29 lies beyond the table; step 28 keeps 255
        {28, 9, -1, true},  {-3, 9, -1, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.row);
        // Each case starts from a cleared list with the busy indicator on, so the expectation
        // built from values() reflects exactly one byte's effect.
        window->ReInitListBoxSpeed(true);
        window->EnableChasingArrowAndCancelButton();
        QStringList expected = values();
        if (c.changedRow >= 0)
            expected[c.changedRow] = QString::number(c.value);
        window->SetMFXSpeedtableValue(c.row, c.value);
        EXPECT_EQ(values(), expected);
        EXPECT_EQ(window->busy(), c.busyAfter);
    }
}

TEST_F(WindowMfxSpeedTableValues, TheTemplatesAreComparedOnlyWhenIndex28Arrives)
{
    const QStringList curve = templateValues(2);
    // Twenty-eight values, one per list row, including the two fixed steps at both ends.
    ASSERT_EQ(curve.size(), 28);

    // Index 28 first: the list is still mostly empty, so no template matches,
    // and the later bytes do not compare again.
    window->ReInitListBoxSpeed(true);
    // Row 26 arrives while rows 1 to 25 are still empty, so the one comparison it triggers finds
    // no template, and bytes 1 to 25 afterward trigger none.
    window->SetMFXSpeedtableValue(26, curve.at(26).toLongLong());
    for (qint64 row = 1; row <= 25; ++row)
        window->SetMFXSpeedtableValue(row, curve.at(row).toLongLong());
    EXPECT_EQ(values(), curve);
    // -1 means that no template is active.
    EXPECT_EQ(window->pActiveSpeedTableTemplate, -1);
    EXPECT_EQ(marks(), QStringLiteral("-------"));

    // In order, the last byte finds the template.
    window->ReInitListBoxSpeed(true);
    readTable(curve);
    EXPECT_EQ(window->pActiveSpeedTableTemplate, 2);
    EXPECT_EQ(marks(), QStringLiteral("--B----"));
}

TEST_F(WindowMfxSpeedTableValues, ClearingEmptiesTheChosenStepsAndRestoresTheFixedOnes)
{
    QStringList filled = templateValues(5);
    // Rows 0 and 27 get values other than 1 and 255, so the test can show that clearing restores
    // the fixed steps.
    filled[0] = QStringLiteral("7");
    filled[27] = QStringLiteral("8");
    QList<bool> flagDuringChange;
    // Records WeAreReInitializingListBox at every model change, so the test can require that the
    // flag is set during each change and reset once clearing ends.
    QObject::connect(list()->model(), &QAbstractItemModel::dataChanged, window.data(),
                     [&] { flagDuringChange << window->WeAreReInitializingListBox; });
    // Template 5 is marked beforehand to show that clearing alone does not drop the mark.
    window->SetSpeedTableTemplateCanvasActive(5, true, false);

    struct Case
    {
        const char *name;
        bool all;
        QList<qint64> selected;
        QList<qint64> emptied;
    };
    // Selected clearing empties only selected rows inside 1 to 26; rows 0 and 27 are selected but
    // get their fixed values back instead. Clearing everything ignores the selection, which is why
    // row 3 is the only row selected in that case.
    const Case cases[] = {
        {"selected rows 0, 5 and 27", false, {0, 5, 27}, {5}},
        {"nothing selected", false, {}, {}},
        {"all", true, {3}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The list and its selection are rebuilt before every case, because each clearing changes
        // both.
        for (qint64 row = 0; row < 28; ++row) {
            list()->SetCell(row, 1, filled.at(row));
            list()->SetSelected(row, c.selected.contains(row));
        }
        flagDuringChange.clear();
        window->ReInitListBoxSpeed(c.all);

        QStringList expected = filled;
        expected[0] = QStringLiteral("1");
        expected[27] = QStringLiteral("255");
        for (qint64 row : c.emptied)
            expected[row].clear();
        EXPECT_EQ(values(), expected);
        EXPECT_FALSE(flagDuringChange.isEmpty());
        EXPECT_FALSE(flagDuringChange.contains(false));
        EXPECT_FALSE(window->WeAreReInitializingListBox);
        // The mark waits for the next comparison.
        EXPECT_EQ(window->pActiveSpeedTableTemplate, 5);
    }
}

TEST_F(WindowMfxSpeedTableValues, OneTemplateAtMostIsMarkedThroughChecksPressesAndReads)
{
    // Clears the list and then reads template t's bytes in order, so the comparison at index 28
    // can mark t.
    const auto listEquals = [this](qint64 t) {
        window->ReInitListBoxSpeed(true);
        readTable(templateValues(t));
    };
    struct Step
    {
        const char *name;
        std::function<void()> action;
        qint64 active;
        const char *marks;
    };
    // The steps share one window and run in order, so each expectation depends on the state left
    // by the step before it.
    const Step steps[] = {
        {"at the start", [] {}, -1, "-------"},
        {"the list equals template 2", [&] { listEquals(2); }, 2, "--B----"},
        {"an edited value", [&] {
             list()->SetCell(9, 1, QStringLiteral("999"));
             window->CheckListBoxCVSpeedForTemplate();
         }, -1, "-------"},
        {"template 1", [&] { listEquals(1); }, 1, "-B-----"},
        {"then template 4", [&] { listEquals(4); }, 4, "----B--"},
        {"press on the marked one", [&] { window->SetSpeedTableTemplateCanvasActive(4, true, true); }, 4, "----B--"},
        {"release on it", [&] { window->SetSpeedTableTemplateCanvasActive(4, true, false); }, 4, "----B--"},
        {"press on another", [&] { window->SetSpeedTableTemplateCanvasActive(3, true, true); }, 3, "---D---"},
        {"release on it", [&] { window->SetSpeedTableTemplateCanvasActive(3, true, false); }, 3, "---B---"},
        {"press on a template from none", [&] {
             // First removes the mark from 3, so the press on 0 starts with no template active.
             window->SetSpeedTableTemplateCanvasActive(3, false, false);
             window->SetSpeedTableTemplateCanvasActive(0, true, true);
         }, 0, "D------"},
        {"a whole-table read starts", [&] {
             window->SetSpeedTableTemplateCanvasActive(6, true, false);
             // Starting a whole-table read drops the mark set on 6 just before it.
             window->MakeAllSpeedTableMFXRequest();
         }, -1, "-------"},
        {"a template number outside 0 to 6", [&] {
             window->SetSpeedTableTemplateCanvasActive(2, true, false);
             // 7 lies outside 0 to 6, yet setting it still leaves no template active and no button
             // marked, even though 2 was marked by the line before.
             window->SetSpeedTableTemplateCanvasActive(7, true, false);
         }, -1, "-------"},
    };
    for (const Step &s : steps) {
        s.action();
        EXPECT_EQ(window->pActiveSpeedTableTemplate, s.active) << s.name;
        EXPECT_EQ(marks(), QLatin1String(s.marks)) << s.name;
    }
}

TEST_F(WindowMfxSpeedTableValues, ATableReadFromTheDecoderAndWrittenBackLeavesItAsItWas)
{
    useShortWaits();
    const MfxDecoderTable original = MfxDecoders::loco16Functions();
    // The default window is destroyed so that openWithDecoder can open one connected to the
    // simulated decoder.
    delete window.data();
    openWithDecoder(original);
    // Scans only the motor elements, which is enough to learn pMotorSpeedTableCV.
    ASSERT_TRUE(scanOnly({&MfxPageIdentify::CheckBoxReadMotorElements}));
    const qint64 cv = window->pMotorSpeedTableCV;
    ASSERT_GE(cv, 1);

    window->MakeAllSpeedTableMFXRequest();
    // The read counts as finished once the busy state ends, with a timeout of 10000.
    ASSERT_TRUE(waitFor([this] { return !window->busy(); }, 10000));
    QStringList expected = {QStringLiteral("1")};
    // Decoder index i lands in row i - 2, between the fixed 1 at row 0 and the fixed 255 at row
    // 27.
    for (int index = 3; index <= 28; ++index)
        expected << QString::number(original.value({int(cv), index}));
    expected << QStringLiteral("255");
    EXPECT_EQ(values(), expected);

    // Recorded requests are dropped so that only the write-back is counted.
    sim.clearRequests();
    for (qint64 row = 0; row < 28; ++row)
        list()->SetSelected(row, true);
    window->SendAllSpeedTableMFXValues();
    qsizetype writes = 0;
    for (const MfxDecoderSimulator::Request &r : sim.requests()) {
        if (r.kind == MfxDecoderSimulator::Request::Kind::Write) {
            ++writes;
            EXPECT_EQ(r.cv, cv);
            EXPECT_TRUE(r.index >= 3 && r.index <= 28) << r.index;
        }
    }
    EXPECT_EQ(writes, 26);
    // The decoder's table must equal the one it started with, byte for byte.
    EXPECT_EQ(sim.table(kDecoderUid), original);
}

} // namespace
