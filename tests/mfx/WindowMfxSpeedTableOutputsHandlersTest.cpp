// The speed table and outputs pages' handlers against a simulated decoder:
// templates and selected rows written, cell edits, contextual menus, the
// splitter, the outputs pop-up cells, refused cell values and Read outputs.
#include "App.h"
#include "core/AdditionalColorCursors.h"
#include "core/ListBoxExt.h"
#include "core/MenuBar1.h"
#include "core/Pictures.h"
#include "decoder/CVCanvas.h"
#include "decoder/CVReadWritePushButton.h"
#include "decoder/DecoderApp.h"
#include "mfx/MfxPageIdentify.h"
#include "mfx/MfxPageOutputs.h"
#include "mfx/MfxPageSpeedTable.h"
#include "mfx/MfxTexts.h"
#include "mfx/MfxValueCheck.h"
#include "mfx/WindowMfxProgramming.h"
#include "support/AppFixture.h"
#include "support/MenuTexts.h"
#include "support/MfxSimulatedDecoderFixture.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <map>
#include <tuple>

namespace {

using Request = MfxDecoderSimulator::Request;

class WindowMfxSpeedTableOutputsHandlers : public MfxSimulatedDecoderFixture
{
protected:
    void SetUp() override
    {
        MfxSimulatedDecoderFixture::SetUp();
        openWithDecoder(MfxDecoders::locoWithOutputs(3));
        useShortWaits();
        m_app->gLanguage = 0;
        ASSERT_TRUE(scanOnly({&MfxPageIdentify::CheckBoxReadMotorElements,
                              &MfxPageIdentify::CheckBoxReadOutputConfigElements}));
        ASSERT_GT(window->pMotorSpeedTableCV, 0);
        ASSERT_GE(outputs()->ListCount(), 6);
        sim.clearRequests();
    }

    MfxPageSpeedTable &speedPage() const { return *window->pageSpeedTable; }
    ListBoxExt *speed() const { return speedPage().ListboxCVSpeed; }
    ListBoxExt *outputs() const { return window->pageOutputs->ListboxOutputs; }
    QString status() const { return window->HinweisTextSchreibErfolg->text(); }
    int speedByte(int index) const { return sim.byte(kDecoderUid, int(window->pMotorSpeedTableCV), index).value_or(-1); }
    QList<Request> requestsOf(Request::Kind kind) const
    {
        QList<Request> found;
        for (const Request &r : sim.requests()) {
            if (r.kind == kind)
                found << r;
        }
        return found;
    }
    void selectOnly(ListBoxExt *list, std::initializer_list<qint64> rows)
    {
        for (qint64 row = 0; row < list->ListCount(); ++row)
            list->SetSelected(row, false);
        for (qint64 row : rows)
            list->SetSelected(row, true);
    }
};

// Template 3 fills the list while pressed and is marked on release, nothing
// is sent; writing rows 1 to 26 then leaves the template in the decoder.
TEST_F(WindowMfxSpeedTableOutputsHandlers, ATemplateFillsTheListAndTheSelectedRowsAreWritten)
{
    Canvas *three = speedPage().CanvasSpeedTableTemplate(3);
    QTest::mouseClick(speedPage().CanvasSpeedTableTemplate(1), Qt::LeftButton);
    ASSERT_EQ(window->pActiveSpeedTableTemplate, 1);

    QTest::mousePress(three, Qt::LeftButton);
    EXPECT_EQ(three->Backdrop(), Pictures::named(QStringLiteral("speedtemplategraphdarkblue03")));
    EXPECT_EQ(speedPage().CanvasSpeedTableTemplate(1)->Backdrop(),
              Pictures::named(QStringLiteral("speedtemplategraphplain01")));
    QTest::mouseRelease(three, Qt::LeftButton);
    EXPECT_EQ(three->Backdrop(), Pictures::named(QStringLiteral("speedtemplategraphblue03")));
    EXPECT_EQ(window->pActiveSpeedTableTemplate, 3);

    const QStringList values = DecoderApp::gmGetSpeedTableTemplate(3).split(QLatin1Char(','));
    ASSERT_EQ(values.size(), 28);
    for (qint64 row = 0; row < 28; ++row)
        EXPECT_EQ(speed()->Cell(row, 1), values.at(row).trimmed()) << row;
    EXPECT_TRUE(sim.requests().isEmpty());

    for (int index = 3; index <= 28; ++index)
        sim.setByte(kDecoderUid, int(window->pMotorSpeedTableCV), index, 0);
    selectOnly(speed(), {});
    for (qint64 row = 1; row <= 26; ++row)
        speed()->SetSelected(row, true);
    speedPage().PushButtonSpeedWriteSelectedSpeedCVs->click();
    for (int index = 3; index <= 28; ++index)
        EXPECT_EQ(speedByte(index), values.at(index - 2).trimmed().toInt()) << "index " << index;
    EXPECT_EQ(requestsOf(Request::Kind::Write).size(), 26);
}

// The fixed first and last steps are never written, even when selected.
TEST_F(WindowMfxSpeedTableOutputsHandlers, RowsZeroFiveAndTwentySevenWriteIndexSevenOnly)
{
    for (qint64 row = 0; row < 28; ++row)
        speed()->SetCell(row, 1, QString::number(row + 40));
    selectOnly(speed(), {0, 5, 27});
    speedPage().PushButtonSpeedWriteSelectedSpeedCVs->click();
    const QList<Request> writes = requestsOf(Request::Kind::Write);
    ASSERT_EQ(writes.size(), 1);
    EXPECT_EQ(writes.at(0).index, 7);
    EXPECT_EQ(speedByte(7), 45);
}

// Read all empties the steps and asks for indexes 3 to 28 in one request;
// the replies fill the list again.
TEST_F(WindowMfxSpeedTableOutputsHandlers, ReadAllRequestsTheWholeTableOnce)
{
    for (int index = 3; index <= 28; ++index)
        sim.setByte(kDecoderUid, int(window->pMotorSpeedTableCV), index, quint8(index * 2));
    speedPage().PushButtonSpeedReadAllSpeedCVs->setEnabled(true);
    speedPage().PushButtonSpeedReadAllSpeedCVs->click();
    EXPECT_TRUE(speed()->Cell(5, 1).isEmpty());
    ASSERT_TRUE(waitUntilIdle());
    const QList<Request> reads = requestsOf(Request::Kind::Read);
    ASSERT_EQ(reads.size(), 1);
    EXPECT_EQ(reads.at(0).index, 3);
    EXPECT_EQ(reads.at(0).count, 26);
    EXPECT_EQ(speed()->Cell(5, 1), QStringLiteral("14"));
    EXPECT_EQ(speed()->Cell(27, 1), QStringLiteral("255"));
}

// A typed value cell re-checks the templates; other columns and cells set
// while the list is reinitialised are left alone.
TEST_F(WindowMfxSpeedTableOutputsHandlers, CellEditsRecheckTheTemplates)
{
    window->CanvasSpeedTableTemplate_MouseDown(2);
    window->CanvasSpeedTableTemplate_MouseUp(2);
    ASSERT_EQ(window->pActiveSpeedTableTemplate, 2);

    speed()->SetCell(5, 1, QStringLiteral("fast"));
    window->WeAreReInitializingListBox = true;
    speed()->onCellTextChange(5, 1);
    window->WeAreReInitializingListBox = false;
    speed()->onCellTextChange(5, 0);
    EXPECT_EQ(window->pActiveSpeedTableTemplate, 2);

    speed()->onCellTextChange(5, 1);
    EXPECT_EQ(window->pActiveSpeedTableTemplate, -1);
    // Typed back, the list is the template again.
    speed()->SetCell(5, 1, DecoderApp::gmGetSpeedTableTemplate(2).split(QLatin1Char(',')).at(5).trimmed());
    speed()->onCellTextChange(5, 1);
    EXPECT_EQ(window->pActiveSpeedTableTemplate, 2);
}

// The menus' items in order, shown through the presenter, and a chosen item
// acts on the speed list.
TEST_F(WindowMfxSpeedTableOutputsHandlers, ContextualMenusOfferTheirItemsInOrder)
{
    const QStringList zoom = zoomItems();
    const QString sequence = MfxTexts::LanguageTextCopyAsEnumeration();

    selectOnly(speed(), {});
    EXPECT_EQ(menuOf([&](QMenu &m) { window->ListboxCVSpeed_ConstructContextualMenu(m); }),
              QStringList({caption("EditSelectAll"), sequence, QStringLiteral("-")}) + zoom);
    selectOnly(speed(), {4});
    EXPECT_EQ(menuOf([&](QMenu &m) { window->ListboxCVSpeed_ConstructContextualMenu(m); }),
              QStringList({caption("EditCopy"), caption("EditCopySpecial"), caption("EditClear"),
                           caption("EditSelectAll"), caption("EditDeselectAll"), sequence, QStringLiteral("-")}) +
                  zoom);
    EXPECT_EQ(menuOf([&](QMenu &m) { window->CanvasCVSpeed_ConstructContextualMenu(m); }),
              QStringList({caption("EditCopy") + QLatin1Char(' ') + App::LanguageStringGraphic(), QStringLiteral("-")}) +
                  zoom);

    selectOnly(outputs(), {});
    EXPECT_EQ(menuOf([&](QMenu &m) { window->ListboxOutputs_ConstructContextualMenu(m); }),
              QStringList({caption("EditSelectAll"), QStringLiteral("-")}) + zoom);
    selectOnly(outputs(), {1});
    EXPECT_EQ(menuOf([&](QMenu &m) { window->ListboxOutputs_ConstructContextualMenu(m); }),
              QStringList({caption("EditCopy"), caption("EditClear"), caption("EditSelectAll"),
                           caption("EditDeselectAll"), QStringLiteral("-")}) +
                  zoom);
    outputs()->DeleteAllRows();
    EXPECT_EQ(menuOf([&](QMenu &m) { window->ListboxOutputs_ConstructContextualMenu(m); }), zoom);

    // A contextual click on the curve opens its menu through the presenter;
    // Select All chosen in the list's menu acts on the speed list.
    presenter->shownMenus.clear();
    QTest::mousePress(speedPage().CanvasCVSpeed, Qt::RightButton);
    ASSERT_EQ(presenter->shownMenus.size(), 1);
    EXPECT_EQ(presenter->shownMenus.at(0).size(), 5);
    selectOnly(speed(), {});
    QAction selectAll(caption("EditSelectAll"));
    EXPECT_TRUE(window->ListboxCVSpeed_ContextualMenuAction(&selectAll));
    EXPECT_EQ(speed()->SelCount(), speed()->ListCount());
    EXPECT_FALSE(window->ListboxCVSpeed_ContextualMenuAction(nullptr));
}

// Neither side of the splitter gets narrower than 81 pixels.
TEST_F(WindowMfxSpeedTableOutputsHandlers, TheSplitterKeepsBothSidesAtLeast81Wide)
{
    CVCanvas *curve = speedPage().CanvasCVSpeed;
    Canvas *splitter = speedPage().CanvasHorizontalSliderCVSpeed;
    curve->resize(330, curve->height());
    speed()->resize(330, speed()->height());
    const QPoint splitterAt = splitter->pos();
    const int listLeft = speed()->x();

    window->CanvasHorizontalSliderCVSpeed_MouseDrag(-250);
    EXPECT_EQ(curve->width(), 330);
    EXPECT_EQ(splitter->pos(), splitterAt);

    window->CanvasHorizontalSliderCVSpeed_MouseDrag(-249);
    EXPECT_EQ(curve->width(), 81);
    EXPECT_EQ(speed()->width(), 579);
    EXPECT_EQ(speed()->x(), listLeft - 249);
    EXPECT_EQ(splitter->x(), splitterAt.x() - 249);
    EXPECT_EQ(window->cursor().shape(), AdditionalColorCursors::SplitterEastWestCursor().shape());

    window->CanvasHorizontalSliderCVSpeed_MouseDrag(500);
    EXPECT_EQ(curve->width(), 81);
}

// The mode cell of a physical output and the sound-type cell of a sound
// output pop up over the marker and edit inline left of it; other cells are
// the list's. Mode 5 chosen is then written with the changed row only.
TEST_F(WindowMfxSpeedTableOutputsHandlers, PopupCellsChooseOverTheMarkerAndEditInlineElsewhere)
{
    ListBoxExt *list = outputs();
    const int zoneStart = list->columnWidth(4) - 2 - Pictures::named(QStringLiteral("blacktriangleforiconmenu")).width();
    ASSERT_GT(zoneStart, 0);
    // Rows 0-2 physical, 3 logical, 4-5 sound.
    EXPECT_FALSE(list->onCellClick(3, 4, zoneStart, 1));
    EXPECT_FALSE(list->onCellClick(0, 8, list->columnWidth(8) - 1, 1));
    EXPECT_FALSE(list->onCellClick(99, 4, zoneStart, 1));
    EXPECT_TRUE(presenter->shownMenus.isEmpty());

    // The marker sits at the right edge of pop-up cells only.
    const QImage marker = Pictures::named(QStringLiteral("blacktriangleformenu"));
    ASSERT_FALSE(marker.isNull());
    for (const auto &[row, column, drawn] : {std::tuple{0, 4, true}, std::tuple{4, 8, true}, std::tuple{3, 4, false},
                                             std::tuple{0, 8, false}, std::tuple{99, 4, false}}) {
        QImage cell(60, 18, QImage::Format_ARGB32);
        cell.fill(Qt::transparent);
        {
            QPainter g(&cell);
            list->onCellBackgroundPaint(g, row, column, cell.size());
        }
        EXPECT_EQ(cell.copy(60 - 2 - marker.width(), 1, marker.width(), marker.height()) ==
                      marker.convertToFormat(QImage::Format_ARGB32),
                  drawn)
            << row << "/" << column;
        if (!drawn) {
            EXPECT_EQ(cell.pixel(60 - 2 - marker.width() / 2, 1 + marker.height() / 2), 0u);
        }
    }

    EXPECT_TRUE(list->onCellClick(0, 4, zoneStart - 1, 1));
    EXPECT_TRUE(presenter->shownMenus.isEmpty());
    const auto closeEditorOf = [list](int row, int column) {
        QWidget *editor = list->indexWidget(list->model()->index(row, column));
        ASSERT_NE(editor, nullptr);
        QTest::keyClick(editor, Qt::Key_Escape);
    };
    closeEditorOf(0, 4);

    // Dismissed: the value stays and the cell is edited inline.
    list->SetCell(4, 8, QStringLiteral("0"));
    EXPECT_TRUE(list->onCellClick(4, 8, list->columnWidth(8) - 3, 1));
    ASSERT_EQ(presenter->shownEntries.size(), 1);
    ASSERT_EQ(presenter->shownEntries.at(0).size(), 2);
    for (const auto &entry : presenter->shownEntries.at(0))
        EXPECT_FALSE(entry.checked);
    EXPECT_EQ(list->Cell(4, 8), QStringLiteral("0"));
    EXPECT_FALSE(window->ListBoxOutputsIsChanged(4));
    closeEditorOf(4, 8);

    list->SetCell(0, 4, QStringLiteral("2"));
    presenter->menuChoices << RecordingPresenter::MenuChoice::withTag(QVariant(qint64(5)));
    EXPECT_TRUE(list->onCellClick(0, 4, zoneStart, 1));
    ASSERT_EQ(presenter->shownEntries.size(), 2);
    EXPECT_EQ(presenter->shownEntries.at(1).size(), 22);
    EXPECT_TRUE(presenter->shownEntries.at(1).at(2).checked);
    EXPECT_EQ(list->ListIndex(), 0);
    EXPECT_EQ(list->Cell(0, 4), QStringLiteral("5"));
    EXPECT_TRUE(window->ListBoxOutputsIsChanged(0));

    sim.setByte(kDecoderUid, 125, 1, 0);
    window->pageOutputs->PushButtonOutputsWriteSelectedCVs->setEnabled(true);
    window->pageOutputs->PushButtonOutputsWriteSelectedCVs->click();
    EXPECT_EQ(sim.byte(kDecoderUid, 125, 1).value_or(-1), 5);
    const QList<Request> writes = requestsOf(Request::Kind::Write);
    ASSERT_FALSE(writes.isEmpty());
    for (const Request &w : writes)
        EXPECT_EQ(w.cv, 125);
    EXPECT_FALSE(window->ListBoxOutputsIsChanged(0));
}

// A typed value a byte cannot hold, or none at all, is refused: message,
// beep, the cell gets its value back and the row is not marked.
TEST_F(WindowMfxSpeedTableOutputsHandlers, RefusedCellValuesKeepTheCellAndMarkNothing)
{
    ListBoxExt *list = outputs();
    for (const char *typed : {"300", "-5", "12.9", "abc", ""}) {
        SCOPED_TRACE(typed);
        list->SetCell(0, 5, QStringLiteral("7"));
        window->ListboxOutputsMarkAsChanged(0, false);
        list->onCellGotFocus(0, 5);
        list->SetCell(0, 5, QString::fromLatin1(typed));
        const int beeps = presenter->beeps;
        list->onCellAction(0, 5);
        EXPECT_EQ(list->Cell(0, 5), QStringLiteral("7"));
        EXPECT_EQ(status(), MfxValueCheck::refusal(1));
        EXPECT_EQ(presenter->beeps, beeps + 1);
        EXPECT_FALSE(window->ListBoxOutputsIsChanged(0));
    }
    list->onCellGotFocus(0, 5);
    list->SetCell(0, 5, QStringLiteral(" 200"));
    list->onCellAction(0, 5);
    EXPECT_EQ(list->Cell(0, 5), QStringLiteral("200"));
    EXPECT_TRUE(window->ListBoxOutputsIsChanged(0));
    EXPECT_TRUE(requestsOf(Request::Kind::Write).isEmpty());
}

// A press of Read outputs during its own read is ignored: each output group
// is asked for once.
TEST_F(WindowMfxSpeedTableOutputsHandlers, ReadOutputsDuringItsOwnReadIsIgnored)
{
    QPushButton *read = window->pageOutputs->PushButtonOutputsReadAllCVs;
    read->setEnabled(true);
    QTimer::singleShot(0, read, [read] { read->click(); });
    read->click();
    ASSERT_TRUE(waitUntilIdle());
    qsizetype groupsWithBytes = 0;
    for (qint64 row = 0; row < outputs()->ListCount(); ++row)
        groupsWithBytes += outputs()->CellTag(row, 3).toLongLong() > 0 ? 1 : 0;
    // The last request may still be on its way; a nested loop would have
    // sent its requests in the first pause, before it.
    const auto readCvs = [this] {
        std::map<int, int> perCv;
        for (const Request &r : requestsOf(Request::Kind::Read))
            ++perCv[r.cv];
        return perCv;
    };
    ASSERT_TRUE(waitFor([&] { return qsizetype(readCvs().size()) == groupsWithBytes; }, 10000));
    for (const auto &[cv, count] : readCvs())
        EXPECT_EQ(count, 1) << "CV " << cv;
}

} // namespace
