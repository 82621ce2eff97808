// The servo page's handlers against a simulated accessory decoder: the support
// points read and written through the value check, a servo read whole and its
// selected rows written, typed cells redrawing their curve, the list and curve
// menus, the splitters and the page's scroll bar.
#include "App.h"
#include "core/AdditionalColorCursors.h"
#include "core/Canvas.h"
#include "core/ListBoxExt.h"
#include "core/MenuBar1.h"
#include "decoder/CVCanvas.h"
#include "decoder/CVReadWritePushButton.h"
#include "decoder/ScrollBarExtVertically.h"
#include "mfx/MfxPageIdentify.h"
#include "mfx/MfxPageServo.h"
#include "mfx/MfxTexts.h"
#include "mfx/MfxValueCheck.h"
#include "mfx/WindowMfxProgramming.h"
#include "support/MenuTexts.h"
#include "support/MfxSimulatedDecoderFixture.h"

#include <QAction>
#include <QClipboard>
#include <QEnterEvent>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>

namespace {

using Request = MfxDecoderSimulator::Request;

constexpr qint64 kServoPage = 13;

QImage filled(Qt::GlobalColor color)
{
    QImage picture(8, 8, QImage::Format_RGB32);
    picture.fill(color);
    return picture;
}

// Counts the paints of the widgets it watches.
class PaintCounter : public QObject
{
public:
    int paints = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

class WindowMfxServoHandlers : public MfxSimulatedDecoderFixture
{
protected:
    void SetUp() override
    {
        MfxSimulatedDecoderFixture::SetUp();
        openWithDecoder(MfxDecoders::accessory());
        useShortWaits();
        m_app->gLanguage = 0;
        // Opening brings the window into its fresh state: it is shown before
        // the scan.
        window->show();
        ASSERT_TRUE(scanOnly({&MfxPageIdentify::CheckBoxReadSemaphoreKonfig}));
        ASSERT_GT(window->pSemaphoreServoStuetzProIntCV, 0);
        ASSERT_GT(window->pSemaphoreServoServoCV[0], 0);
        ASSERT_GT(window->pSemaphoreServoServoCV[1], 0);
        window->PagePanelCV->setCurrentIndex(int(kServoPage));
        ASSERT_TRUE(page().isVisible());
        sim.clearRequests();
    }

    MfxPageServo &page() const { return *window->pageServo; }
    ListBoxExt *list(qint64 servo) const { return page().ListboxCVServo(servo); }
    QLineEdit *supportPoints() const { return page().EditFieldSemaphoreServoCV(0); }
    QString status() const { return window->HinweisTextSchreibErfolg->text(); }
    int servoCV(qint64 servo) const { return int(window->pSemaphoreServoServoCV[size_t(servo)]); }
    QList<Request> requestsOf(Request::Kind kind) const
    {
        QList<Request> found;
        for (const Request &r : sim.requests()) {
            if (r.kind == kind)
                found << r;
        }
        return found;
    }
    void selectOnly(ListBoxExt *l, std::initializer_list<qint64> rows)
    {
        for (qint64 row = 0; row < l->ListCount(); ++row)
            l->SetSelected(row, false);
        for (qint64 row : rows)
            l->SetSelected(row, true);
    }
};

// Read shows 0 until the decoder's byte arrives; a write sends what a byte
// holds and refuses the rest (no 300 -> 44, no -1, no "abc" -> 0).
TEST_F(WindowMfxServoHandlers, SupportPointsAreReadAndWrittenThroughTheValueCheck)
{
    const int cv = int(window->pSemaphoreServoStuetzProIntCV);
    supportPoints()->setText(QStringLiteral("9"));
    page().PushButtonSemaphoreServoReadCV(0)->click();
    EXPECT_EQ(supportPoints()->text(), QStringLiteral("0"));
    ASSERT_TRUE(waitUntilIdle());
    EXPECT_EQ(supportPoints()->text(), QStringLiteral("4"));
    const QList<Request> reads = requestsOf(Request::Kind::Read);
    ASSERT_EQ(reads.size(), 1);
    EXPECT_EQ(reads.at(0).cv, cv);
    EXPECT_EQ(reads.at(0).index, 1);

    for (const char *typed : {"300", "256", "-1", "abc", "", "2.5"}) {
        SCOPED_TRACE(typed);
        sim.clearRequests();
        const int beeps = presenter->beeps;
        supportPoints()->setText(QString::fromLatin1(typed));
        page().PushButtonSemaphoreServoWriteCV(0)->click();
        EXPECT_TRUE(requestsOf(Request::Kind::Write).isEmpty());
        EXPECT_EQ(status(), MfxValueCheck::refusal(1));
        EXPECT_EQ(presenter->beeps, beeps + 1);
        EXPECT_EQ(supportPoints()->text(), QString::fromLatin1(typed));
    }

    supportPoints()->setText(QStringLiteral("255"));
    page().PushButtonSemaphoreServoWriteCV(0)->click();
    EXPECT_EQ(requestsOf(Request::Kind::Write).size(), 1);
    EXPECT_EQ(sim.byte(kDecoderUid, cv, 1).value_or(-1), 255);

    // Without the group both buttons only beep.
    window->pSemaphoreServoStuetzProIntCV = -1;
    sim.clearRequests();
    const int beeps = presenter->beeps;
    window->PushButtonSemaphoreServoReadCV_Action(0);
    window->PushButtonSemaphoreServoWriteCV_Action(0);
    EXPECT_EQ(presenter->beeps, beeps + 2);
    EXPECT_EQ(supportPoints()->text(), QStringLiteral("255"));
    EXPECT_TRUE(sim.requests().isEmpty());
}

// Rows 3 and 5 edited and selected go to indexes 4 and 6 and the decoder
// holds them; a selected empty row is skipped; a value no byte holds is
// refused with the message and nothing is sent.
TEST_F(WindowMfxServoHandlers, WriteSelectedSendsTheEditedRowsToTheirIndexes)
{
    const int cv = servoCV(0);
    ListBoxExt *l = list(0);
    l->SetCell(3, 1, QStringLiteral("17"));
    l->SetCell(4, 1, QString());
    l->SetCell(5, 1, QStringLiteral("33"));
    selectOnly(l, {3, 4, 5});
    page().PushButtonServoWriteSelectedServoCV(0)->click();
    const QList<Request> writes = requestsOf(Request::Kind::Write);
    ASSERT_EQ(writes.size(), 2);
    EXPECT_EQ(writes.at(0).index, 4);
    EXPECT_EQ(writes.at(1).index, 6);
    EXPECT_EQ(sim.byte(kDecoderUid, cv, 4).value_or(-1), 17);
    EXPECT_EQ(sim.byte(kDecoderUid, cv, 6).value_or(-1), 33);

    for (const char *typed : {"300", "abc"}) {
        SCOPED_TRACE(typed);
        sim.clearRequests();
        l->SetCell(3, 1, QString::fromLatin1(typed));
        selectOnly(l, {3});
        page().PushButtonServoWriteSelectedServoCV(0)->click();
        EXPECT_TRUE(requestsOf(Request::Kind::Write).isEmpty());
        EXPECT_TRUE(status().startsWith(MfxValueCheck::refusal(1))) << status().toStdString();
        EXPECT_EQ(sim.byte(kDecoderUid, cv, 4).value_or(-1), 17);
    }
}

// Read all of servo 2 empties its list first and asks for its 16 points in
// one request; without the servo's group the list is emptied and nothing is
// asked, without a beep.
TEST_F(WindowMfxServoHandlers, ReadAllEmptiesTheListAndAsksForSixteenPoints)
{
    ListBoxExt *l = list(1);
    for (qint64 row = 0; row < 16; ++row)
        l->SetCell(row, 1, QStringLiteral("x"));
    page().PushButtonServoReadAllServoCV(1)->click();
    for (qint64 row = 0; row < 16; ++row)
        EXPECT_TRUE(l->Cell(row, 1).isEmpty()) << row;
    ASSERT_TRUE(waitUntilIdle());
    const QList<Request> reads = requestsOf(Request::Kind::Read);
    ASSERT_EQ(reads.size(), 1);
    EXPECT_EQ(reads.at(0).cv, servoCV(1));
    EXPECT_EQ(reads.at(0).index, 1);
    EXPECT_EQ(reads.at(0).count, 16);
    for (qint64 row = 0; row < 16; ++row)
        EXPECT_EQ(l->Cell(row, 1), QString::number(248 - row * 8)) << row;

    window->pSemaphoreServoServoCV[1] = -1;
    sim.clearRequests();
    const int beeps = presenter->beeps;
    window->PushButtonServoReadAllServoCV_Action(1);
    EXPECT_TRUE(l->Cell(7, 1).isEmpty());
    EXPECT_TRUE(sim.requests().isEmpty());
    EXPECT_EQ(presenter->beeps, beeps);
}

// Each keystroke in a value cell redraws that servo's curve, and only it.
TEST_F(WindowMfxServoHandlers, TypingIntoAValueCellRedrawsItsCurve)
{
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    PaintCounter own;
    PaintCounter other;
    page().CanvasCVServo(0)->installEventFilter(&own);
    page().CanvasCVServo(1)->installEventFilter(&other);
    QCoreApplication::processEvents();

    ListBoxExt *l = list(0);
    l->EditCell(3, 1);
    QWidget *editor = l->indexWidget(l->model()->index(3, 1));
    ASSERT_NE(editor, nullptr);
    QCoreApplication::processEvents();
    for (const char *key : {"1", "2"}) {
        own.paints = 0;
        other.paints = 0;
        QTest::keyClicks(editor, QString::fromLatin1(key));
        ASSERT_TRUE(waitFor([&] { return own.paints > 0; }, 2000)) << key;
        EXPECT_EQ(other.paints, 0) << key;
    }
    EXPECT_EQ(l->Cell(3, 1), QStringLiteral("12"));
    EXPECT_TRUE(sim.requests().isEmpty());
}

// The menus' items in order: the list's by selection, an empty list's zoom
// items only, the curve's through the presenter; the curve's copy takes its
// own servo's picture, and the list's Clear its selected rows.
TEST_F(WindowMfxServoHandlers, MenusOfferTheirItemsInOrderAndActOnTheirServo)
{
    const QStringList zoom = zoomItems();
    const QString sequence = MfxTexts::LanguageTextCopyAsEnumeration();
    const QString copyGraphic = caption("EditCopy") + QLatin1Char(' ') + App::LanguageStringGraphic();

    selectOnly(list(0), {});
    EXPECT_EQ(menuOf([&](QMenu &m) { window->ListboxCVServo_ConstructContextualMenu(0, m); }),
              QStringList({caption("EditSelectAll"), sequence, QStringLiteral("-")}) + zoom);
    selectOnly(list(0), {2});
    EXPECT_EQ(menuOf([&](QMenu &m) { window->ListboxCVServo_ConstructContextualMenu(0, m); }),
              QStringList({caption("EditCopy"), caption("EditCopySpecial"), caption("EditClear"),
                           caption("EditSelectAll"), caption("EditDeselectAll"), sequence, QStringLiteral("-")}) +
                  zoom);
    EXPECT_EQ(menuOf([&](QMenu &m) { window->CanvasCVServo_ConstructContextualMenu(m); }),
              QStringList({copyGraphic, QStringLiteral("-")}) + zoom);

    // Clear chosen in servo 2's menu empties its selected rows only.
    for (qint64 row = 0; row < 16; ++row) {
        list(0)->SetCell(row, 1, QStringLiteral("5"));
        list(1)->SetCell(row, 1, QStringLiteral("6"));
    }
    selectOnly(list(1), {4, 9});
    QAction clear(caption("EditClear"));
    EXPECT_TRUE(window->ListboxCVServo_ContextualMenuAction(1, &clear));
    EXPECT_EQ(window->thisFocussedListBox, list(1));
    for (qint64 row = 0; row < 16; ++row) {
        EXPECT_EQ(list(1)->Cell(row, 1), row == 4 || row == 9 ? QString() : QStringLiteral("6")) << row;
        EXPECT_EQ(list(0)->Cell(row, 1), QStringLiteral("5")) << row;
    }
    EXPECT_FALSE(window->ListboxCVServo_ContextualMenuAction(1, nullptr));

    // A contextual click on servo 2's curve, copy chosen: its own picture,
    // though servo 1's list had the focus.
    page().CanvasCVServo(0)->SetBackdrop(filled(Qt::red));
    page().CanvasCVServo(1)->SetBackdrop(filled(Qt::blue));
    window->thisFocussedListBox = list(0);
    presenter->shownMenus.clear();
    presenter->menuChoices << copyGraphic;
    QTest::mousePress(page().CanvasCVServo(1), Qt::RightButton);
    ASSERT_EQ(presenter->shownMenus.size(), 1);
    EXPECT_EQ(presenter->shownMenus.at(0), QStringList({copyGraphic, QStringLiteral("-")}) + zoom);
    EXPECT_EQ(window->thisFocussedListBox, list(1));
    EXPECT_EQ(QGuiApplication::clipboard()->image().pixelColor(0, 0), QColor(Qt::blue));

    list(0)->DeleteAllRows();
    EXPECT_EQ(menuOf([&](QMenu &m) { window->ListboxCVServo_ConstructContextualMenu(0, m); }), zoom);
}

// A splitter shows the east-west cursor while the pointer is over it and
// keeps both sides of its servo at least 81 wide.
TEST_F(WindowMfxServoHandlers, TheSplitterKeepsBothSidesAtLeast81Wide)
{
    CVCanvas *curve = page().CanvasCVServo(1);
    Canvas *splitter = page().CanvasHorizontalSliderCVServo(1);
    ListBoxExt *l = list(1);
    curve->resize(330, curve->height());
    l->resize(330, l->height());
    const QPoint splitterAt = splitter->pos();
    const int listLeft = l->x();
    const QRect otherCurve = page().CanvasCVServo(0)->geometry();

    QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
    QCoreApplication::sendEvent(splitter, &enter);
    EXPECT_EQ(window->cursor().shape(), AdditionalColorCursors::SplitterEastWestCursor().shape());
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(splitter, &leave);
    EXPECT_EQ(window->cursor().shape(), AdditionalColorCursors::StandardCursor().shape());

    window->CanvasHorizontalSliderCVServo_MouseDrag(1, -250);
    EXPECT_EQ(curve->width(), 330);
    EXPECT_EQ(splitter->pos(), splitterAt);

    window->CanvasHorizontalSliderCVServo_MouseDrag(1, -249);
    EXPECT_EQ(curve->width(), 81);
    EXPECT_EQ(l->width(), 579);
    EXPECT_EQ(l->x(), listLeft - 249);
    EXPECT_EQ(splitter->x(), splitterAt.x() - 249);
    EXPECT_EQ(window->cursor().shape(), AdditionalColorCursors::SplitterEastWestCursor().shape());

    window->CanvasHorizontalSliderCVServo_MouseDrag(1, 499);
    EXPECT_EQ(l->width(), 579);
    window->CanvasHorizontalSliderCVServo_MouseDrag(1, 498);
    EXPECT_EQ(l->width(), 81);
    EXPECT_EQ(curve->width(), 579);
    EXPECT_EQ(page().CanvasCVServo(0)->geometry(), otherCurve);
}

// The bar places the page's 1010 points in the canvas's view.
TEST_F(WindowMfxServoHandlers, TheScrollBarMovesThePage)
{
    Canvas *canvas = page().CanvasSemaphoreServo;
    QGroupBox *first = page().GroupBoxSemaphoreServo(0);
    ASSERT_EQ(first->parentWidget(), canvas);
    canvas->resize(canvas->width(), 500);
    const int top = first->y();
    // 100 shows the bottom (1010 - 500); 33 of 510 is 168.3.
    for (const auto &[value, offset] : {std::pair{100, 510}, std::pair{33, 168}, std::pair{0, 0}}) {
        SCOPED_TRACE(value);
        page().ScrollBarSemaphoreServo->setValue(value);
        EXPECT_EQ(window->pM4SemaphoreServoLastScrollTop, offset);
        EXPECT_EQ(first->y(), top - offset);
    }
}

} // namespace
