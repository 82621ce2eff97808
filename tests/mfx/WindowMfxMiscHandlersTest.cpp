// The misc page's handlers against a simulated decoder: fields mirrored into
// their bit boxes, a box changing only its own bit, reads and writes with the
// value check, the covered decoder reset, and the page scroll bars of the
// misc, timer, energy and SUSI pages.
#include "core/Canvas.h"
#include "core/Pictures.h"
#include "core/WindowSheetYesNoCancel.h"
#include "decoder/ScrollBarExtVertically.h"
#include "mfx/MfxPageEnergy.h"
#include "mfx/MfxPageIdentify.h"
#include "mfx/MfxPageMisc.h"
#include "mfx/MfxPageSusi.h"
#include "mfx/MfxPageTimer.h"
#include "mfx/MfxValueCheck.h"
#include "mfx/WindowMfxProgramming.h"
#include "support/MfxSimulatedDecoderFixture.h"

#include <QCheckBox>
#include <QEnterEvent>
#include <QLineEdit>
#include <QPushButton>

#include <vector>

namespace {

using CV = qint64 MfxConfigModel::*;
using Request = MfxDecoderSimulator::Request;

// A misc block with every group the page shows.
MfxDecoderTable miscDecoder()
{
    // Several expectations below rest on these bytes. The four threshold bytes 10, 20, 30, 40 make
    // the third threshold read back as 30. The 128 in the first ports entry sets only bit 7, which
    // has no box. The 50 in the overcurrent entry is the byte a refused write must leave in place.
    return MfxDecoderLayout()
        .rootElement(MfxCodes::Product, bytes({0, 0, 0x12, 0x34, 2, 5, 0, 0x0B}))
        .rootElement(MfxCodes::Blocks)
        .block(MfxCodes::MiscBlock, 1,
               {
                   {16, bytes({1})},              // persistence
                   {17, bytes({4})},              // direction preserve
                   {18, bytes({128})},            // ports v1
                   {19, bytes({10, 20, 30, 40})}, // current thresholds
                   {20, bytes({0})},              // ports v2
                   {21, bytes({50})},             // overcurrent threshold
                   {22, bytes({0})},              // error information
                   {23, bytes({0})},              // ports v3
                   {24, bytes({0})},              // ports v4
               })
        .build();
}

// Every test starts from a window that has scanned only the misc elements of this decoder, so the
// misc group CVs are known.
class WindowMfxMiscHandlersTest : public MfxSimulatedDecoderFixture
{
protected:
    void SetUp() override
    {
        MfxSimulatedDecoderFixture::SetUp();
        openWithDecoder(miscDecoder());
        // The expected texts, such as the reset question, are those of language 0.
        m_app->gLanguage = 0;
        useShortWaits();
        // The scan must succeed before the log is cleared, or its own read frames would count in
        // the request checks below.
        ASSERT_TRUE(scanOnly({&MfxPageIdentify::CheckBoxReadMiscElements}));
        sim.clearRequests();
    }

    MfxPageMisc &page() const { return *window->pageMisc; }
    QLineEdit &field(qint64 i) const { return *page().EditFieldMiscCV(i); }
    int decoderByte(CV group, int index) const
    {
        // The group's CV comes from the window's model as the scan filled it. A byte the simulator
        // does not hold reads as -1, which differs from every expected byte here.
        return sim.byte(kDecoderUid, int(window.data()->*group), index).value_or(-1);
    }
    // Keeps the simulator's log order, filtered to one kind of frame.
    QList<Request> sent(Request::Kind kind) const
    {
        QList<Request> out;
        for (const Request &r : sim.requests()) {
            if (r.kind == kind)
                out << r;
        }
        return out;
    }
    QString status() const { return window->HinweisTextSchreibErfolg->text(); }

    // The ticks of a field's boxes, box 0 first, as "1" and "0".
    QString ticks(qint64 i) const
    {
        std::vector<QCheckBox *> boxes;
        const auto add = [&](const auto &array) {
            for (qint64 n = 0; n < array.size(); ++n)
                boxes.push_back(array(n));
        };
        // Fields 6 to 10, the thresholds, fall to the default and give an empty string, and field
        // 1 has a single box. A missing box reads as 0, so field 0 holding 5 reads 101.
        switch (i) {
        case 0: add(page().CheckBoxMiscPersistenceBit); break;
        case 1: boxes.push_back(page().CheckBoxMiscPreserveDirection); break;
        case 2: add(page().CheckBoxMiscPorts1Bit); break;
        case 3: add(page().CheckBoxMiscPorts2Bit); break;
        case 4: add(page().CheckBoxMiscPorts3Bit); break;
        case 5: add(page().CheckBoxMiscPorts4Bit); break;
        case 11: add(page().CheckBoxMiscErrorInfoBit); break;
        default: break;
        }
        QString out;
        for (const QCheckBox *box : boxes)
            out += box && box->isChecked() ? QLatin1Char('1') : QLatin1Char('0');
        return out;
    }
    QString allTicks() const
    {
        QString out;
        // The separator keeps a tick that moves from one field to the next from leaving the joined
        // string unchanged.
        for (qint64 i : {0, 1, 2, 3, 4, 5, 11})
            out += ticks(i) + QLatin1Char('|');
        return out;
    }
};

TEST_F(WindowMfxMiscHandlersTest, AFieldShowsItsByteInItsBitBoxes)
{
    // The text is typed and the boxes are read back. 12abc ticks boxes 2 and 3 because its leading
    // 12 is 1100 in binary. 2 leaves the single preserve box clear, since only bit 0 shows there.
    // An empty field clears all seven boxes.
    const struct
    {
        qint64 field;
        const char *text;
        const char *ticks;
    } cases[] = {
        {0, "5", "101"},      {1, "1", "1"},         {1, "2", "0"}, {4, "255", "1111111"},
        {2, "12abc", "0011000"}, {11, "7", "111"}, // the hidden third box too
        {5, "", "0000000"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::to_string(c.field) + " " + c.text);
        field(c.field).setText(QString::fromLatin1(c.text));
        EXPECT_EQ(ticks(c.field), QString::fromLatin1(c.ticks));
        // The filling flag must be down again after each update.
        EXPECT_FALSE(window->WeAreFillingEditField);
    }
    // The thresholds have no boxes: typing into them ticks none.
    const QString before = allTicks();
    // Fields 6 to 10 have no boxes, so 255 in each must leave every tick as it was.
    for (qint64 i = 6; i <= 10; ++i)
        field(i).setText(QStringLiteral("255"));
    EXPECT_EQ(allTicks(), before);
}

// A box sets or clears its own bit; the bits without a box stay as the
// decoder sent them.
TEST_F(WindowMfxMiscHandlersTest, AClickedBoxChangesOnlyItsOwnBit)
{
    // Box n stands for bit n. Box 1 of persistence 9 (1001) adds 2 to give 11. Box 2 of 13 (1101)
    // removes 4 to give 9. Box 0 of ports 128 adds 1 and keeps bit 7, giving 129.
    const struct
    {
        const char *name;
        qint64 field;
        const char *start;
        QCheckBox *box;
        const char *after;
    } cases[] = {
        {"ports v1 bit 7 kept", 2, "128", page().CheckBoxMiscPorts1Bit(0), "129"},
        {"persistence bit 3 kept", 0, "9", page().CheckBoxMiscPersistenceBit(1), "11"},
        {"persistence box cleared", 0, "13", page().CheckBoxMiscPersistenceBit(2), "9"},
        {"preserve ticked", 1, "4", page().CheckBoxMiscPreserveDirection, "5"},
        {"preserve cleared", 1, "5", page().CheckBoxMiscPreserveDirection, "4"},
        {"error information", 11, "240", page().CheckBoxMiscErrorInfoBit(1), "242"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NE(c.box, nullptr);
        field(c.field).setText(QString::fromLatin1(c.start));
        // A click toggles the state the start text gave the box, so the start value decides
        // whether the bit is set or cleared.
        c.box->click();
        EXPECT_EQ(field(c.field).text(), QString::fromLatin1(c.after));
    }
    EXPECT_TRUE(sim.requests().isEmpty()) << "a box only edits its field";
}

TEST_F(WindowMfxMiscHandlersTest, WrittenFieldsLandAtTheirGroupsIndex)
{
    // Fields 6 to 9 are the four bytes of the thresholds group, so field 8 lands at index 3. The
    // other cases are one-byte groups written at index 1.
    const struct
    {
        const char *name;
        qint64 field;
        const char *text;
        CV group;
        int index;
        int expected;
    } cases[] = {
        {"ports v4", 5, "3", &MfxConfigModel::pMiscPorts4CV, 1, 3},
        {"third current threshold", 8, "77", &MfxConfigModel::pMiscOCinfoCV, 3, 77},
        {"overcurrent threshold", 10, "255", &MfxConfigModel::pMiscOCTresholdCV, 1, 255},
        {"persistence", 0, "6", &MfxConfigModel::pMiscPersistenceCV, 1, 6},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared per case, so the count of one write frame checks only this case's click.
        sim.clearRequests();
        field(c.field).setText(QString::fromLatin1(c.text));
        page().PushButtonMiscWriteCV(c.field)->click();
        EXPECT_EQ(decoderByte(c.group, c.index), c.expected);
        EXPECT_EQ(sent(Request::Kind::Write).size(), 1);
    }
}

TEST_F(WindowMfxMiscHandlersTest, AValueThatIsNoByteIsRefusedAndNothingIsSent)
{
    // 300 and -1 fall outside 0 to 255, and abc, the empty text and 2.5 are no whole number. Each
    // is refused with the one-byte message, and the typed text stays.
    for (const char *text : {"300", "-1", "abc", "", "2.5"}) {
        SCOPED_TRACE(text);
        field(10).setText(QString::fromLatin1(text));
        page().PushButtonMiscWriteCV(10)->click();
        EXPECT_EQ(status(), MfxValueCheck::refusal(1));
        EXPECT_EQ(field(10).text(), QString::fromLatin1(text));
    }
    EXPECT_TRUE(sent(Request::Kind::Write).isEmpty());
    // Still the 50 that miscDecoder put there.
    EXPECT_EQ(decoderByte(&MfxConfigModel::pMiscOCTresholdCV, 1), 50);
}

TEST_F(WindowMfxMiscHandlersTest, AReadClearsTheFieldAndShowsTheDecodersByte)
{
    field(8).setText(QStringLiteral("99"));
    page().PushButtonMiscReadCV(8)->click();
    // The field shows 0 as soon as the click is handled, before any reply arrives.
    EXPECT_EQ(field(8).text(), QStringLiteral("0"));
    ASSERT_TRUE(waitUntilIdle());
    const QList<Request> reads = sent(Request::Kind::Read);
    ASSERT_EQ(reads.size(), 1);
    // The third threshold is index 3 of its group, whose decoder bytes are 10, 20, 30, 40, hence
    // 30.
    EXPECT_EQ(reads[0].cv, window->pMiscOCinfoCV);
    EXPECT_EQ(reads[0].index, 3);
    EXPECT_EQ(field(8).text(), QStringLiteral("30"));

    page().PushButtonMiscReadCV(2)->click();
    ASSERT_TRUE(waitUntilIdle());
    EXPECT_EQ(field(2).text(), QStringLiteral("128"));
    EXPECT_EQ(ticks(2), QStringLiteral("0000000")); // bit 7 has no box

    // A group the decoder lacks: a beep, the field as it was, no request.
    sim.clearRequests();
    // A negative CV marks the group as absent. Each of the two clicks must beep once, hence beeps
    // + 2.
    window->pMiscOCinfoCV = -1;
    const int beeps = presenter->beeps;
    page().PushButtonMiscReadCV(8)->click();
    page().PushButtonMiscWriteCV(8)->click();
    EXPECT_EQ(presenter->beeps, beeps + 2);
    EXPECT_EQ(field(8).text(), QStringLiteral("30"));
    EXPECT_TRUE(sim.requests().isEmpty());
}

TEST_F(WindowMfxMiscHandlersTest, OnlyAConfirmedResetGoesOutAsTheResetCommand)
{
    QPushButton *reset = page().PushButtonM4DecoderReset;
    ASSERT_NE(reset, nullptr);
    QStringList asked;
    const auto answer = [&](bool confirm) {
        // confirm is captured by value because the parameter of answer is gone by the time the
        // sheet opens. asked lives for the whole test and is captured by reference.
        presenter->sheetAnswers << [&asked, confirm](QDialog &dialog) {
            auto &sheet = static_cast<WindowSheetYesNoCancel &>(dialog);
            asked << sheet.StaticText1->text() + QStringLiteral(" / ") + sheet.PushButtonYes->text();
            (confirm ? sheet.PushButtonYes : sheet.PushButtonNo)->click();
        };
    };

    // The first sheet is declined, and no frame may leave.
    answer(false);
    window->PushButtonM4DecoderReset_Action();
    EXPECT_TRUE(sim.requests().isEmpty());

    answer(true);
    window->PushButtonM4DecoderReset_Action();
    const QList<Request> writes = sent(Request::Kind::Write);
    ASSERT_EQ(writes.size(), 1);
    // The confirmed reset is one write to CV 0 at index 4 with the byte 198. asked must hold the
    // same question twice, once for each sheet shown.
    EXPECT_EQ(writes[0].cv, 0);
    EXPECT_EQ(writes[0].index, 4);
    EXPECT_EQ(writes[0].value, 198);
    EXPECT_EQ(asked, QStringList(2, QStringLiteral("Perform the reset of the decoder ? / Reset")));
}

TEST_F(WindowMfxMiscHandlersTest, TheCoverOpensWhileThePointerIsOverIt)
{
    Canvas *cover = page().CanvasCoveringDecoderReset;
    QPushButton *reset = page().PushButtonM4DecoderReset;
    ASSERT_TRUE(cover && reset);
    const QImage closed = Pictures::named(QStringLiteral("redbuttoncoverstage1.png"));
    const QImage open = Pictures::named(QStringLiteral("redbuttoncoverstage2.png"));
    ASSERT_FALSE(closed.isNull());
    ASSERT_FALSE(open.isNull());
    ASSERT_NE(closed, open);
    EXPECT_EQ(cover->Backdrop(), closed);
    // isVisibleTo judges against the cover itself, so the button's state is checked without the
    // window being shown.
    EXPECT_FALSE(reset->isVisibleTo(cover));

    // An enter event over the cover shows the button and switches to the second picture; a leave
    // event undoes both.
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QCoreApplication::sendEvent(cover, &enter);
    EXPECT_TRUE(reset->isVisibleTo(cover));
    EXPECT_EQ(cover->Backdrop(), open);

    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(cover, &leave);
    EXPECT_FALSE(reset->isVisibleTo(cover));
    EXPECT_EQ(cover->Backdrop(), closed);
}

TEST_F(WindowMfxMiscHandlersTest, EachPageBarScrollsItsOwnCanvasByItsOwnHeight)
{
    WindowMfxProgramming *w = window;
    const struct
    {
        const char *name;
        Canvas *canvas;
        QScrollBar *bar;
        const qint64 *offset;
        qint64 contentHeight;
    } cases[] = {
        {"misc", w->pageMisc->CanvasMisc, w->pageMisc->ScrollBarMisc, &w->pM4MiscLastScrollTop, 1280},
        {"timer", w->pageTimer->CanvasTimer1, w->pageTimer->ScrollBarTimer1, &w->pM4Timer1LastScrollTop, 800},
        {"energy", w->pageEnergy->CanvasEnergy, w->pageEnergy->ScrollBarEnergy, &w->pM4EnergyLastScrollTop, 1288},
        {"SUSI", w->pageSusi->CanvasSUSI, w->pageSusi->ScrollBarSUSI, &w->pM4SUSILastScrollTop, 1288},
    };
    // The window is shown so the canvases have real geometry before they are resized and scrolled.
    w->show();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(c.canvas && c.bar);
        w->PagePanelCV->setCurrentWidget(c.canvas->parentWidget());
        // The first direct child of the canvas serves as the probe whose y follows the scroll.
        QWidget *child = c.canvas->findChild<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
        ASSERT_NE(child, nullptr);
        // With a canvas 500 high, the bar's maximum is the content height less 500. For misc that
        // is 1280 - 500 = 780, stored in the page's last-scroll field and moving the child up by
        // 780.
        c.canvas->resize(c.canvas->width(), 500);
        const int top = child->y();
        c.bar->setValue(c.bar->maximum());
        EXPECT_EQ(*c.offset, c.contentHeight - 500);
        EXPECT_EQ(child->y(), top - (c.contentHeight - 500));
        // Back at 0, the stored offset is 0 and the child returns to its first position.
        c.bar->setValue(0);
        EXPECT_EQ(*c.offset, 0);
        EXPECT_EQ(child->y(), top);
    }
}

} // namespace
