// The outputs page's values: read bytes into the rows by kind and index, the
// bytes read back for the write, the names of logical outputs, the edited
// cells, and the outputs read from the decoder simulator and written back.
#include "mfx/WindowMfxProgramming.h"

#include "support/MfxSimulatedDecoderFixture.h"

#include "core/ListBoxExt.h"
#include "mfx/MfxListWrites.h"
#include "mfx/MfxOutputValues.h"
#include "mfx/MfxPageIdentify.h"
#include "mfx/MfxPageOutputs.h"

#include <QCheckBox>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>

namespace {

// Each row in the first test sits at CV kStart + kind, so kinds 16 to 26 land at CVs 216 to 226,
// and row r has CV kStart + 16 + r.
constexpr qint64 kStart = 200;

class WindowMfxOutputsValues : public MfxSimulatedDecoderFixture
{
protected:
    // The window is created and set up but never shown. Language 0 gives the English names that
    // the tests compare against.
    void SetUp() override
    {
        MfxSimulatedDecoderFixture::SetUp();
        app().gLanguage = 0;
        window = WindowMfxProgramming::create();
        window->InitWindow();
    }

    // Reads through window on every call instead of keeping the pointer, so it follows whichever
    // window the fixture holds at that moment.
    ListBoxExt *list() const { return window->pageOutputs->ListboxOutputs; }

    // Takes a snapshot of every column's text, for checking that a call left a row exactly as it
    // was.
    QStringList rowTexts(qint64 row) const
    {
        QStringList texts;
        for (qint64 c = 0; c < list()->ColumnCount(); ++c)
            texts << list()->Cell(row, c);
        return texts;
    }

};

TEST_F(WindowMfxOutputsValues, EveryByteWithACellReadsBackAsItCameAndTheOthersAreDropped)
{
    // One row of every kind, with the largest byte count a block gives it.
    const std::pair<qint64, qint64> kinds[] = {{16, 6}, {17, 3}, {18, 3}, {19, 2}, {20, 2}, {21, 1},
                                               {22, 2}, {23, 2}, {24, 2}, {25, 4}, {26, 2}};
    // The second argument, kind - 15, numbers the outputs 1 to 11, so the rows come in kind order
    // and row r + 1 is the output number used below.
    for (const auto &[kind, count] : kinds)
        window->EnableOutputs(kStart + kind, kind - 15, kind, count);
    ASSERT_EQ(list()->ListCount(), 11);

    for (qint64 row = 0; row < 11; ++row) {
        const qint64 cv = kStart + 16 + row;
        const qint64 kind = 16 + row;
        // For each index 1 to 6, every byte 0..255 must read back unchanged if the kind has a cell
        // for that index, and as -1 if it has none.
        for (qint64 index = 1; index <= 6; ++index) {
            SCOPED_TRACE(QStringLiteral("kind %1 index %2").arg(kind).arg(index).toStdString());
            const bool hasCell = MfxListWrites::outputsCellOf(kind, index) >= 0;
            const QStringList before = rowTexts(row);
            for (qint64 value = 0; value <= 255; ++value) {
                window->SetMFXOutputsValue(cv, row + 1, index, value);
                const qint64 back = window->ListBoxOutputsGetM4Value(row, index);
                if (back != (hasCell ? value : -1)) {
                    ADD_FAILURE() << "value " << value << " read back as " << back;
                    // Stop at the first mismatch so that one wrong index does not report 256
                    // failures.
                    break;
                }
            }
            // An index without a cell must not touch any column, not even one that holds another
            // index's byte.
            if (!hasCell) {
                EXPECT_EQ(rowTexts(row), before);
            }
        }
        // Bytes that come from the decoder never mark a row as changed, even after thousands of
        // writes.
        EXPECT_FALSE(window->ListBoxOutputsIsChanged(row));
    }

    // Columns as the kinds keep them: the hobby light's byte is its dimmer.
    window->SetMFXOutputsValue(kStart + 21, 6, 1, 77);
    EXPECT_EQ(list()->Cell(5, 5), QStringLiteral("77"));
    window->SetMFXOutputsValue(kStart + 16, 1, 3, 9);
    EXPECT_EQ(list()->Cell(0, 6), QStringLiteral("9"));
    window->SetMFXOutputsValue(kStart + 18, 3, 2, 8);
    EXPECT_EQ(list()->Cell(2, 9), QStringLiteral("8"));

    // A CV without a row changes nothing.
    QList<QStringList> all;
    for (qint64 row = 0; row < 11; ++row)
        all << rowTexts(row);
    // CV 240 lies past every row's CV (216 to 226), so no row matches it.
    window->SetMFXOutputsValue(kStart + 40, 25, 1, 3);
    for (qint64 row = 0; row < 11; ++row)
        EXPECT_EQ(rowTexts(row), all.at(row)) << row;
}

TEST_F(WindowMfxOutputsValues, ALogicalOutputIsNamedByItsFunction)
{
    // A logical output's name column stays empty until its first byte arrives.
    window->EnableOutputs(kStart + 1, 1, 17, 3);
    EXPECT_TRUE(list()->Cell(0, 1).isEmpty());
    const std::pair<qint64, const char *> names[] = {
        {0, "undefined in v3"},   {1, "ABV"},           {2, "Rangier"},       {3, "Bremsqu. aus"},
        {4, "SHIFT"},             {5, "DOPPLER"},       {6, "MUTE"},          {7, "Bremsdynamik Spielewelt"},
        {8, "Motor halten"},      {9, "Fahrtwechsel"},  {10, "Richtungswechsel"}, {11, "Sound Halten"},
        {12, "Alt. Motorsound"},  {13, "undefined in v3"}, {255, "undefined in v3"},
    };
    // The index 1 byte fills both column 4 and the name. Codes 0, 13 and 255 all get the same
    // fallback name.
    for (const auto &[code, name] : names) {
        window->SetMFXOutputsValue(kStart + 1, 1, 1, code);
        EXPECT_EQ(list()->Cell(0, 1), QLatin1String(name)) << code;
        EXPECT_EQ(list()->Cell(0, 4), QString::number(code));
    }
    // The parameter byte leaves the name alone.
    window->SetMFXOutputsValue(kStart + 1, 1, 2, 5);
    EXPECT_EQ(list()->Cell(0, 1), QStringLiteral("undefined in v3"));
    EXPECT_EQ(list()->Cell(0, 7), QStringLiteral("5"));
}

// Typed text is reduced to a byte that keeps its sign. For example, "300" becomes 300 - 256 = 44,
// "-300" becomes -44, "12.9" and "7x" keep their leading digits, "abc" becomes 0, and an empty
// cell stays empty.
TEST_F(WindowMfxOutputsValues, AnEditedCellBecomesAByteWithItsSignAndMarksTheRow)
{
    window->EnableOutputs(kStart + 1, 1, 16, 3);
    const std::pair<const char *, const char *> cases[] = {
        {"300", "44"}, {"12.9", "12"}, {"abc", "0"}, {"-5", "-5"}, {"-300", "-44"},
        {"256", "0"},  {"255", "255"}, {"7x", "7"},  {"", ""},
    };
    for (const auto &[typed, left] : cases) {
        SCOPED_TRACE(typed);
        // The row is unmarked before each edit, so the check below proves that this edit marked
        // it.
        window->ListboxOutputsMarkAsChanged(0, false);
        list()->SetCell(0, 4, QString::fromLatin1(typed));
        window->ListBoxOutputsCellActions(0, 4);
        EXPECT_EQ(list()->Cell(0, 4), QLatin1String(left));
        EXPECT_TRUE(window->ListBoxOutputsIsChanged(0));
        EXPECT_EQ(MfxOutputValues::normalisedCell(QString::fromLatin1(typed)), QLatin1String(left));
    }
    // The emptied cell is written as 0.
    EXPECT_EQ(window->ListBoxOutputsGetM4Value(0, 1), 0);

    // Rows outside the list: nothing happens.
    window->ListBoxOutputsCellActions(1, 4);
    // Row 1 lies past the single row, and row -1 lies before it. Both calls must change nothing.
    window->ListBoxOutputsCellActions(-1, 4);
    EXPECT_EQ(list()->ListCount(), 1);
    EXPECT_FALSE(window->ListBoxOutputsIsChanged(1));
}

TEST_F(WindowMfxOutputsValues, OutputsReadFromTheDecoderAndWrittenBackLeaveItAsItWas)
{
    useShortWaits();
    const MfxDecoderTable original = MfxDecoders::locoWithOutputs(3);
    // The window is deleted so that openWithDecoder can open one on the simulated decoder's table.
    delete window.data();
    openWithDecoder(original);
    ASSERT_TRUE(scanOnly({&MfxPageIdentify::CheckBoxReadOutputConfigElements}));
    ASSERT_EQ(list()->ListCount(), MfxDecoders::kOutputsGroupCount - 1);

    // What the page shows once every reply is in: each byte with a cell.
    QList<std::pair<qint64, qint64>> shown; // (row, index)
    // Collects each (row, index) pair that has a cell for the row's kind, using the kind tag on
    // column 2, in row-then-index order.
    for (qint64 row = 0; row < list()->ListCount(); ++row) {
        for (qint64 index = 1; index <= 6; ++index) {
            if (MfxListWrites::outputsCellOf(list()->CellTag(row, 2).toLongLong(), index) >= 0)
                shown.append({row, index});
        }
    }
    // Looks up the byte the decoder holds, using the row's CV from the tag on column 0.
    const auto decoderByte = [&](qint64 row, qint64 index) {
        return qint64(original.value({int(list()->CellTag(row, 0).toLongLong()), int(index)}));
    };
    window->pageOutputs->PushButtonOutputsReadAllCVs->click();
    ASSERT_TRUE(waitFor(
        [&] {
            for (const auto &[row, index] : shown) {
                // An empty cell reads back as 0, so the emptiness check keeps a zero byte from
                // passing before its reply arrives.
                if (window->ListBoxOutputsGetM4Value(row, index) != decoderByte(row, index) ||
                    list()->Cell(row, MfxListWrites::outputsCellOf(list()->CellTag(row, 2).toLongLong(), index))
                        .isEmpty())
                    return false;
            }
            return true;
        },
        10000));
    EXPECT_EQ(list()->Cell(3, 1), MfxOutputValues::logicalFunctionName(decoderByte(3, 1)));

    // Clears the earlier read requests so that only the writes are counted below.
    sim.clearRequests();
    for (qint64 row = 0; row < list()->ListCount(); ++row)
        list()->SetSelected(row, true);
    window->SendAllSelectedOutputsMFXValues();
    QList<std::pair<qint64, qint64>> written;
    for (const MfxDecoderSimulator::Request &r : sim.requests()) {
        if (r.kind != MfxDecoderSimulator::Request::Kind::Write)
            continue;
        // Matches each write to its row by CV. A CV with no row gives row == ListCount, which
        // cannot match any shown pair.
        qint64 row = 0;
        while (row < list()->ListCount() && list()->CellTag(row, 0).toLongLong() != r.cv)
            ++row;
        written.append({row, r.index});
    }
    // The physical outputs have six bytes; 4 to 6 are neither shown nor written.
    EXPECT_EQ(list()->CellTag(0, 3).toLongLong(), 6);
    // The writes must cover exactly the shown bytes, in the same order, so bytes without a cell
    // are never sent.
    EXPECT_EQ(written, shown);
    // Writing back the values that were read leaves the decoder's table unchanged.
    EXPECT_EQ(sim.table(kDecoderUid), original);
}

} // namespace
