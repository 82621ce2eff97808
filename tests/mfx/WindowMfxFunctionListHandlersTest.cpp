// The 64-function mapping list's handlers on a scanned 64-function decoder:
// the two zones of a byte cell with scripted pop-up choices, typing and the
// refusal of what no byte holds, the contextual menu, focus, and Clear
// markings over the three function lists; a chosen value then reaches the
// decoder with the mapping page's write.
#include "App.h"
#include "core/MenuBar1.h"
#include "core/Pictures.h"
#include "decoder/FuncMapIconBasic.h"
#include "decoder/FuncMapListBox.h"
#include "decoder/FuncMapMSD3ListBox.h"
#include "decoder/MappingPopups.h"
#include "mfx/MfxPageIdentify.h"
#include "mfx/MfxPageMapping.h"
#include "mfx/MfxValueCheck.h"
#include "mfx/WindowMfxProgramming.h"
#include "support/MenuTexts.h"
#include "support/MfxSimulatedDecoderFixture.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>

#include <optional>

namespace {

using Request = MfxDecoderSimulator::Request;
using List64 = FuncMapMSD3ListBox;
using MenuChoice = RecordingPresenter::MenuChoice;

class WindowMfxFunctionListHandlers : public MfxSimulatedDecoderFixture
{
protected:
    void SetUp() override
    {
        MfxSimulatedDecoderFixture::SetUp();
        openWithDecoder(MfxDecoders::loco64Functions());
        useShortWaits();
        m_app->gLanguage = 0;
        // Shown before the scan, so that the scan shows the 64-function list.
        window->show();
        window->PagePanelCV->setCurrentWidget(window->pageMapping);
        ASSERT_TRUE(scanOnly({&MfxPageIdentify::CheckBoxReadFuncMapElements}));
        // A decoder type chosen fits the page to the 64-function list.
        QComboBox &popup = *page().PopupMenuM4FuncMapping;
        ASSERT_GE(popup.count(), 3);
        popup.setCurrentIndex(2);
        Q_EMIT popup.activated(2);
        ASSERT_TRUE(list().isVisible());
        ASSERT_GE(list().ListCount(), 3);
        sim.clearRequests();
    }

    MfxPageMapping &page() const { return *window->pageMapping; }
    List64 &list() const { return *page().ListboxFuncMapping64; }
    QString status() const { return window->HinweisTextSchreibErfolg->text(); }
    int zoneStart(qint64 column) const
    {
        const QImage marker = Pictures::named(QStringLiteral("blacktriangleforiconmenu"));
        return list().columnWidth(int(column)) - 2 - marker.width();
    }
    QLineEdit *editor(qint64 row, qint64 column) const
    {
        return qobject_cast<QLineEdit *>(list().indexWidget(list().model()->index(int(row), int(column))));
    }
    void closeEditor(qint64 row, qint64 column) const
    {
        if (QLineEdit *open = editor(row, column))
            QTest::keyClick(open, Qt::Key_Escape);
    }
    // The cell holds text and its row is unmarked.
    void reset(qint64 row, qint64 column, const QString &text) const
    {
        list().SetCell(row, column, text);
        list().MarkAsChanged(row, false);
    }
};

// Left of the marker zone the cell opens for typing; on it the pop-up
// starts from the cell's value (an empty effect 255, an empty trigger or
// condition 0) and a value other than that one is set and marks the row.
TEST_F(WindowMfxFunctionListHandlers, TheTwoZonesOfACellEditOrChooseFromThePopUp)
{
    const qint64 row = 1;
    ASSERT_GT(zoneStart(1), 10);
    const struct
    {
        const char *name;
        qint64 column;
        const char *before;
        bool onMarker;
        std::optional<qint64> choice; // none: the menu is dismissed
        const char *after;
        bool marked;
        bool editing;
    } cases[] = {
        {"empty trigger, F0", 1, "", true, 0, "", false, false},
        {"empty effect, code 0", 3, "", true, 0, "0", true, false},
        {"trigger 7, code 12", 1, "7", true, 12, "12", true, false},
        {"trigger dismissed", 1, "7", true, std::nullopt, "7", false, false},
        {"condition dismissed", 2, "16", true, std::nullopt, "16", false, false},
        {"trigger cleared", 1, "7", true, MappingPopups::kNoCode, "255", true, false},
        {"effect cleared when none", 3, "", true, MappingPopups::kNoCode, "", false, false},
        {"condition cleared", 2, "16", true, MappingPopups::kConditionCleared, "0", true, false},
        {"condition 16, driving", 2, "16", true, 8, "24", true, false},
        {"typing chosen", 3, "9", true, MappingPopups::kEditEntry, "9", false, true},
        {"left of the marker", 2, "16", false, std::nullopt, "16", false, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        reset(row, c.column, QString::fromLatin1(c.before));
        presenter->shownMenus.clear();
        presenter->menuChoices.clear();
        if (c.choice)
            presenter->menuChoices << MenuChoice::withTag(QVariant(qint64(*c.choice)));
        const int x = c.onMarker ? zoneStart(c.column) : zoneStart(c.column) - 1;

        EXPECT_TRUE(list().onCellClick(row, c.column, x, 2));
        EXPECT_EQ(presenter->shownMenus.size(), c.onMarker ? 1 : 0);
        EXPECT_EQ(list().ListIndex(), row);
        EXPECT_EQ(list().Cell(row, c.column), QString::fromLatin1(c.after));
        EXPECT_EQ(list().IsChanged(row), c.marked);
        EXPECT_EQ(editor(row, c.column) != nullptr, c.editing);
        closeEditor(row, c.column);
    }

    // Other columns and rows are the list's.
    const std::pair<qint64, qint64> others[] = {{row, 0}, {row, 4}, {row, 7}, {-1, 1}, {list().ListCount(), 1}};
    for (const auto &[r, column] : others)
        EXPECT_FALSE(list().onCellClick(r, column, 1, 2)) << r << "/" << column;
    EXPECT_TRUE(presenter->shownMenus.isEmpty());
    EXPECT_TRUE(sim.requests().isEmpty());
}

// The first keystroke marks the row; an edit ending in something no byte
// holds is refused with the message, and the cell and the row's mark are
// put back. An emptied cell is "none" and stays.
TEST_F(WindowMfxFunctionListHandlers, TypingMarksTheRowAndWhatNoByteHoldsIsRefused)
{
    const qint64 row = 2;
    const qint64 column = List64::TriggerColumn;
    const struct
    {
        const char *typed;
        const char *after;
        bool refused;
    } cases[] = {
        {"42", "42", false}, {"", "", false}, {"300", "7", true}, {"abc", "7", true}, {"-1", "7", true},
        {"2.5", "7", true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        reset(row, column, QStringLiteral("7"));
        window->HinweisTextSchreibErfolg->clear();
        ASSERT_TRUE(list().onCellClick(row, column, 1, 2));
        QLineEdit *open = editor(row, column);
        ASSERT_NE(open, nullptr);
        open->selectAll();
        QTest::keyClick(open, Qt::Key_Backspace);
        EXPECT_TRUE(list().IsChanged(row));
        QTest::keyClicks(open, QString::fromLatin1(c.typed));
        const int beeps = presenter->beeps;
        QTest::keyClick(open, Qt::Key_Return);
        // Qt ends the edit after the key event.
        ASSERT_TRUE(waitFor([&] { return editor(row, column) == nullptr; }));
        EXPECT_EQ(list().Cell(row, column), QString::fromLatin1(c.after));
        EXPECT_EQ(list().IsChanged(row), !c.refused);
        EXPECT_EQ(status(), c.refused ? MfxValueCheck::refusal(1) : QString());
        EXPECT_EQ(presenter->beeps, beeps + (c.refused ? 1 : 0));
    }
    EXPECT_TRUE(sim.requests().isEmpty());
}

// The menu: edit items while the list has rows, then the zoom items; a
// chosen item makes the list the focused one (Clear empties and unmarks the
// selected rows); the list's focus makes it the focused list too.
TEST_F(WindowMfxFunctionListHandlers, ContextualMenuAndFocus)
{
    const QStringList zoom = {caption("ViewZoomIn"), caption("ViewZoomOut"), caption("ViewZoomDefault")};
    for (qint64 row = 0; row < list().ListCount(); ++row)
        list().SetSelected(row, false);
    EXPECT_EQ(menuOf([&](QMenu &m) { window->ListboxFuncMapping64_ConstructContextualMenu(m); }),
              QStringList({caption("EditSelectAll"), QStringLiteral("-")}) + zoom);
    list().SetSelected(1, true);
    EXPECT_EQ(menuOf([&](QMenu &m) { window->ListboxFuncMapping64_ConstructContextualMenu(m); }),
              QStringList({caption("EditCut"), caption("EditCopy"), caption("EditClear"), caption("EditSelectAll"),
                           caption("EditDeselectAll"), QStringLiteral("-")}) +
                  zoom);

    for (qint64 row : {0, 1}) {
        list().SetCell(row, List64::EffectColumn, QStringLiteral("5"));
        list().MarkAsChanged(row, true);
    }
    window->thisFocussedListBox = nullptr;
    QAction clear(caption("EditClear"));
    EXPECT_TRUE(window->ListboxFuncMapping64_ContextualMenuAction(&clear));
    EXPECT_EQ(window->thisFocussedListBox, static_cast<ListBoxExt *>(&list()));
    EXPECT_EQ(list().Cell(1, List64::EffectColumn), QString());
    EXPECT_FALSE(list().IsChanged(1));
    EXPECT_EQ(list().Cell(0, List64::EffectColumn), QStringLiteral("5"));
    EXPECT_TRUE(list().IsChanged(0));
    EXPECT_FALSE(window->ListboxFuncMapping64_ContextualMenuAction(nullptr));

    window->thisFocussedListBox = nullptr;
    list().onGotFocus();
    EXPECT_EQ(window->thisFocussedListBox, static_cast<ListBoxExt *>(&list()));

    list().DeleteAllRows();
    EXPECT_EQ(menuOf([&](QMenu &m) { window->ListboxFuncMapping64_ConstructContextualMenu(m); }), zoom);
}

// Clear markings unmarks every row of the icon list and of both mapping
// lists, the hidden 16-function list too, and changes no value; the write
// then finds nothing to send.
TEST_F(WindowMfxFunctionListHandlers, ClearMarkingsUnmarksAllThreeListsHiddenToo)
{
    FuncMapIconBasic &basic = *page().ListboxFuncBasic;
    FuncMapListBox &list16 = *page().ListboxFuncMapping16;
    ASSERT_TRUE(list16.isHidden());
    ASSERT_GE(basic.ListCount(), 2);
    if (list16.ListCount() == 0) {
        list16.AddingRow(QStringLiteral("F0"));
        list16.AddingRow(QStringLiteral("F1"));
    }
    basic.MarkAllAsChanged(true);
    list16.MarkAllAsChanged(true);
    list().SetCell(0, List64::EffectColumn, QStringLiteral("3"));
    list().MarkAllAsChanged(true);

    page().PushButtonMappingClearAllMarkings->click();
    for (qint64 row = 0; row < basic.ListCount(); ++row)
        EXPECT_FALSE(basic.IsChanged(row)) << "icons " << row;
    for (qint64 row = 0; row < list16.ListCount(); ++row)
        EXPECT_FALSE(list16.IsChanged(row)) << "16 " << row;
    for (qint64 row = 0; row < list().ListCount(); ++row)
        EXPECT_FALSE(list().IsChanged(row)) << "64 " << row;
    EXPECT_EQ(list().Cell(0, List64::EffectColumn), QStringLiteral("3"));

    window->SendAllChangedMappingMFXValues();
    EXPECT_TRUE(sim.requests().isEmpty());
}

// A value chosen on the marker marks its row, and the mapping page's write
// then sends that row alone; the decoder holds its three bytes.
TEST_F(WindowMfxFunctionListHandlers, AChosenEffectReachesTheDecoder)
{
    const qint64 row = 1;
    const int cv = int(list().CellTag(row, List64::CVColumn).toLongLong());
    const int first = int(list().CellTag(row, List64::IndexColumn).toLongLong());
    ASSERT_GT(cv, 0);
    reset(row, List64::TriggerColumn, QStringLiteral("4"));
    reset(row, List64::ConditionColumn, QStringLiteral("16"));
    reset(row, List64::EffectColumn, QString());
    presenter->menuChoices << MenuChoice::withTag(QVariant(qint64(7)));
    ASSERT_TRUE(list().onCellClick(row, List64::EffectColumn, zoneStart(List64::EffectColumn), 2));
    ASSERT_EQ(list().Cell(row, List64::EffectColumn), QStringLiteral("7"));
    ASSERT_TRUE(list().IsChanged(row));

    window->SendAllChangedMappingMFXValues();
    QList<Request> writes;
    for (const Request &r : sim.requests()) {
        if (r.kind == Request::Kind::Write)
            writes << r;
    }
    ASSERT_EQ(writes.size(), 3);
    for (const Request &w : writes)
        EXPECT_EQ(w.cv, cv);
    EXPECT_EQ(sim.byte(kDecoderUid, cv, first).value_or(-1), 4);
    EXPECT_EQ(sim.byte(kDecoderUid, cv, first + 1).value_or(-1), 16);
    EXPECT_EQ(sim.byte(kDecoderUid, cv, first + 2).value_or(-1), 7);
    EXPECT_FALSE(list().IsChanged(row));
}

} // namespace
