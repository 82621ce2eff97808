// The stopwatch window: runs by its buttons on the fake tick clock, the rows
// they leave, sensor triggering and committing, the set-up kept across a
// close and a restart, the layout rule, hiding, the menus and the texts.
#include "support/AppFixture.h"

#include "core/ListBoxExt.h"
#include "core/MenuBar1.h"
#include "core/WindowOrder.h"
#include "tools/WindowStopWatch.h"
#include "tools/WindowStopWatchTiming.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimer>
#include <QtTest/QTest>

namespace {

// Each test gets the one stopwatch window from instance(). Time moves only when a test advances
// clock->now, so every run lasts an exact number of ticks and gives exact texts.
class StopWatchTest : public AppFixture
{
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        // Language 0 is set so the texts start in English, which TextsFollowTheLanguage checks
        // before it switches to language 2.
        App::SetLanguage(0);
        // w is a QPointer, so it goes null once the window is deleted after a close, and
        // SetUpSurvivesTheCloseBoxAndARestart relies on that.
        w = WindowStopWatch::instance();
    }

    ListBoxExt *list() const { return w->ListboxElapsedTimes; }
    QString cell(qint64 row, qint64 column) const { return list()->Cell(row, column); }
    // The caption is looked up from the menu item name, so UnifiedCMMAction receives the same text
    // the menu would pass in the current language.
    QString caption(const char *item) const { return m_app->menuBar1().item(QLatin1String(item))->text(); }

    // A run of the given ticks by the buttons.
    void run(qint64 ticks)
    {
        w->PushButtonStart->click();
        // With 60 ticks, the row's elapsed cell reads 0:00:01.000.
        clock->now += ticks;
        w->PushButtonStop->click();
    }

    // Role 0 is the start sensor and role 1 the stop sensor. Edge 0 ("ON") reacts to occupied
    // reports and edge 1 ("OFF") to free ones.
    void setSensorFields(qint64 role, const char *number, int edge)
    {
        w->EditFieldSensorStartStop[size_t(role)]->setText(QLatin1String(number));
        w->PopupMenuSensorStartStop[size_t(role)]->setCurrentIndex(edge);
    }

    // Resizes the window so that the area below its menu bar has this size.
    void resizeContent(int width, int height)
    {
        w->show();
        // Up to three tries are made because the menu bar and frame take part of the window size.
        // Each try corrects by the remaining difference, and processEvents lets the new layout
        // apply before the size is checked again.
        for (int attempt = 0; attempt < 3 && w->centralWidget()->size() != QSize(width, height); ++attempt) {
            const QSize now = w->centralWidget()->size();
            w->resize(w->width() + width - now.width(), w->height() + height - now.height());
            QCoreApplication::processEvents();
        }
        ASSERT_EQ(w->centralWidget()->size(), QSize(width, height));
    }

    void contextClick()
    {
        // A keyboard-reason event at (5, 5) inside the list opens the list's contextual menu. The
        // presenter records it in shownMenus and answers with the next queued entry of
        // menuChoices, if there is one.
        QContextMenuEvent event(QContextMenuEvent::Keyboard, QPoint(5, 5), list()->mapToGlobal(QPoint(5, 5)));
        QCoreApplication::sendEvent(list(), &event);
    }

    QPointer<WindowStopWatch> w;
};

// Start adds a row at once, holding only its start clock time in hh:mm:ss. At 30 ticks the display
// reads half a second. Stop at 60 ticks fills the row: 1000 mm × the default scale 87 in 1 s gives
// 313 km/h.
TEST_F(StopWatchTest, ARunLeavesItsStartTimeElapsedTimeAndSpeed)
{
    EXPECT_EQ(w->StaticTextZeit->text(), QStringLiteral("0:00:00.000"));
    EXPECT_FALSE(w->isRunning());
    EXPECT_FALSE(w->isVisible());

    w->EditFieldDistance->setText(QStringLiteral("1000"));
    const qint64 t0 = clock->now;
    w->PushButtonStart->click();
    EXPECT_TRUE(w->isRunning());
    EXPECT_EQ(w->TimerStoppUhr->interval(), 500);
    ASSERT_EQ(list()->ListCount(), 1);
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d\\d:\\d\\d:\\d\\d$")).match(cell(0, 0)).hasMatch())
        << cell(0, 0).toStdString();
    EXPECT_EQ(cell(0, 1), QString());

    clock->now = t0 + 30;
    w->TimerStoppUhr_Action();
    EXPECT_EQ(w->StaticTextZeit->text(), QStringLiteral("0:00:00.500"));

    clock->now = t0 + 60;
    w->PushButtonStop->click();
    EXPECT_FALSE(w->isRunning());
    EXPECT_EQ(w->StaticTextZeit->text(), QStringLiteral("0:00:01.000"));
    EXPECT_EQ(cell(0, 1), QStringLiteral("0:00:01.000"));
    EXPECT_EQ(cell(0, 2), QStringLiteral("313 km/h"));
}

TEST_F(StopWatchTest, StartWhileRunningEndsTheRunAndBeginsTheNext)
{
    w->EditFieldDistance->setText(QStringLiteral("1000"));
    w->PushButtonStart->click();
    clock->now += 60;
    // A second Start closes the first row at 1 s and 313 km/h, then opens a new row. The next 120
    // ticks are 2 s, so 43.5 m/s gives 156.6 km/h, cut to 156.
    w->PushButtonStart->click();
    clock->now += 120;
    w->PushButtonStop->click();
    ASSERT_EQ(list()->ListCount(), 2);
    EXPECT_EQ(cell(0, 1), QStringLiteral("0:00:01.000"));
    EXPECT_EQ(cell(0, 2), QStringLiteral("313 km/h"));
    EXPECT_EQ(cell(1, 1), QStringLiteral("0:00:02.000"));
    EXPECT_EQ(cell(1, 2), QStringLiteral("156 km/h"));
}

TEST_F(StopWatchTest, StopWhileStoppedRetakesTheLastRunsTime)
{
    w->EditFieldDistance->setText(QStringLiteral("1000"));
    run(60);
    clock->now += 60;
    // Stop again after a stop measures from the same start, 60 + 60 = 120 ticks or 2 s. It
    // rewrites the one row instead of adding a second row.
    w->PushButtonStop->click();
    EXPECT_FALSE(w->isRunning());
    ASSERT_EQ(list()->ListCount(), 1);
    EXPECT_EQ(cell(0, 1), QStringLiteral("0:00:02.000"));
    EXPECT_EQ(cell(0, 2), QStringLiteral("156 km/h"));
}

TEST_F(StopWatchTest, StopFindsItsOwnRowAndNeverWritesOutsideTheList)
{
    // Before any start the display shows the whole tick count; no row exists.
    w->PushButtonStop->click();
    EXPECT_EQ(w->StaticTextZeit->text(), StopWatchTiming::elapsedTimeText(clock->now));
    EXPECT_EQ(list()->ListCount(), 0);

    w->PushButtonStart->click();
    clock->now += 60;
    w->PushButtonStart->click();
    // The first run's row goes while the second run is under way.
    list()->SetListIndex(0);
    // Clearing row 0 moves the running run's row to index 0. The stop below still finds that row
    // and writes 2 s into it.
    ASSERT_TRUE(w->UnifiedCMMAction(caption("EditClear"), list()));
    ASSERT_EQ(list()->ListCount(), 1);
    clock->now += 120;
    w->PushButtonStop->click();
    EXPECT_EQ(cell(0, 1), QStringLiteral("0:00:02.000"));

    // Its own row gone too: the display still follows, the list stays empty.
    list()->SetListIndex(0);
    w->UnifiedCMMAction(caption("EditClear"), list());
    clock->now += 60;
    w->PushButtonStop->click();
    // After the row is gone, the display still counts from the second start: 120 + 60 = 180 ticks,
    // or 3 s.
    EXPECT_EQ(w->StaticTextZeit->text(), QStringLiteral("0:00:03.000"));
    EXPECT_EQ(list()->ListCount(), 0);
    // The three columns are unchanged, so the stop wrote neither a row nor a column past the list.
    EXPECT_EQ(list()->ColumnCount(), 3);
}

// The fields are read as numbers with the fraction dropped. "12.9" counts as 12 mm, and 12 × 87 mm
// in 1 s gives 3.76 km/h, shown as 3. "0.5", text, an empty scale or a negative scale leave the
// speed empty. "1e30" ends at the saturated maximum, and no unit chosen counts as millimetres.
TEST_F(StopWatchTest, SpeedIsReadFromTheFieldsAtTheStop)
{
    const struct
    {
        const char *distance;
        int unit;
        const char *scale;
        const char *speed;
    } rows[] = {
        {"1000", 0, "87", "313 km/h"},
        {"100", 1, "87", "313 km/h"},
        {"40", 2, "87", "198 mph"},
        {"1000", -1, "87", "313 km/h"},
        {"12.9", 0, "87", "3 km/h"}, // 12 mm
        {"0.5", 0, "87", ""},
        {"abc", 0, "87", ""},
        {"1000", 0, "", ""},
        {"1000", 0, "-87", ""},
        {"1e30", 0, "1e30", "9223372036854775807 km/h"},
    };
    for (const auto &row : rows) {
        w->PushButtonStart->click();
        // Typed while the run is under way: only the stop reads them.
        w->EditFieldDistance->setText(QLatin1String(row.distance));
        w->PopupMenuDistance->setCurrentIndex(row.unit);
        w->EditFieldScale->setText(QLatin1String(row.scale));
        clock->now += 60;
        w->PushButtonStop->click();
        // Each row of the table adds one list row, so the last list row is the one this pass
        // wrote.
        EXPECT_EQ(cell(list()->ListCount() - 1, 2), QLatin1String(row.speed)) << row.distance << " " << row.scale;
    }
}

// Each step passes a sensor number and its occupied flag straight to SetSensorAction. The cases
// are: an empty stop field (the start sensor's next occupied report stops the run), a start while
// running (a new row opens), the same sensor for both roles (start and stop take turns), and a
// fractional field that matches no whole sensor.
TEST_F(StopWatchTest, SensorEventsStartAndStopByTheFieldsAsTheyReadNow)
{
    struct Step
    {
        qint64 sensor;
        bool occupied;
        bool running;
        qint64 rows;
    };
    const struct
    {
        const char *name;
        const char *start;
        int startEdge;
        const char *stop;
        int stopEdge;
        QList<Step> steps;
    } rows[] = {
        {"one sensor times a lap", "5", 0, "", 0, {{5, true, true, 1}, {5, false, true, 1}, {5, true, false, 1}}},
        {"start ON, stop OFF", "5", 0, "9", 1,
         {{9, false, false, 0}, {5, true, true, 1}, {9, true, true, 1}, {5, false, true, 1}, {9, false, false, 1}}},
        {"start again ends the run", "5", 0, "9", 0, {{5, true, true, 1}, {5, true, true, 2}, {9, true, false, 2}}},
        {"stop while stopped", "5", 0, "9", 0, {{9, true, false, 0}}},
        {"same sensor for both", "5", 0, "5", 0, {{5, true, true, 1}, {5, true, false, 1}, {5, true, true, 2}}},
        {"a fraction matches no sensor", "12.5", 0, "", 0, {{12, true, false, 0}, {13, true, false, 0}}},
        {"free edge starts", "5", 1, "", 1, {{5, true, false, 0}, {5, false, true, 1}, {5, false, false, 1}}},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        // Restarting gives each case a fresh window with no run and no rows. w must be fetched
        // again because the old window is gone.
        restartApp();
        w = WindowStopWatch::instance();
        setSensorFields(0, row.start, row.startEdge);
        setSensorFields(1, row.stop, row.stopEdge);
        for (const Step &step : row.steps) {
            w->SetSensorAction(step.sensor, step.occupied);
            EXPECT_EQ(w->isRunning(), step.running) << step.sensor << " " << step.occupied;
            EXPECT_EQ(list()->ListCount(), step.rows) << step.sensor << " " << step.occupied;
        }
    }
}

// The expected values are the committed readings. A whole number is kept, "7.9" commits as 7, and
// "-3" reads -1 in both roles. An empty field commits the sensor as -1 but the device identifier
// as 0.
TEST_F(StopWatchTest, FieldsCommitOnReturnAndWhenThePointerLeaves)
{
    const struct
    {
        const char *text;
        qint64 sensor;
        qint64 identifier;
    } rows[] = {
        {"", -1, 0},   {"0", -1, 0},   {"x", -1, 0},   {"-3", -1, -1},
        {"0.5", 0, 0}, {"7.9", 7, 7}, {"12", 12, 12},
    };
    for (const auto &row : rows) {
        for (qint64 role : {0, 1}) {
            QLineEdit *sensor = w->EditFieldSensorStartStop[size_t(role)];
            QLineEdit *identifier = w->EditFieldGeraetekennerStartStop[size_t(role)];
            sensor->setText(QLatin1String(row.text));
            identifier->setText(QLatin1String(row.text));
            // Through the real events: Return in one field, the pointer leaving the other.
            QTest::keyClick(role == 0 ? sensor : identifier, Qt::Key_Return);
            QEvent leave(QEvent::Leave);
            QCoreApplication::sendEvent(role == 0 ? identifier : sensor, &leave);
            EXPECT_EQ(w->GetSensorAddr(role), row.sensor) << row.text << " role " << role;
            EXPECT_EQ(w->GetGeraetekennerID(role), row.identifier) << row.text << " role " << role;
            // Committing leaves the typed text as it was; only the read number is cut.
            EXPECT_EQ(sensor->text(), QLatin1String(row.text));
        }
    }

    // Typed but not committed: the committed number stays for the sensor lists.
    w->EditFieldSensorStartStop[0]->setText(QStringLiteral("44"));
    // The keystroke appends to "44", giving "444", without committing it. GetSensorAddr still
    // reports the 12 committed by the last table row.
    QTest::keyClick(w->EditFieldSensorStartStop[0], Qt::Key_4);
    EXPECT_EQ(w->GetSensorAddr(0), 12);
    EXPECT_EQ(w->EditFieldSensorStartStop[0]->text(), QStringLiteral("444"));

    // Roles outside 0 and 1 read -1. Registering into them changes neither real role, which still
    // holds the 12 committed earlier.
    EXPECT_EQ(w->GetSensorAddr(2), -1);
    EXPECT_EQ(w->GetGeraetekennerID(-1), -1);
    w->RegisterSingleSensorAddr(2, 5, true);
    w->RegisterSingleSensorGeraetekenner(-1, 5, true);
    EXPECT_EQ(w->GetSensorAddr(0), 12);
    EXPECT_EQ(w->GetGeraetekennerID(1), 12);
}

// A fresh window's empty fields read 0, whereas committing an empty field gives -1, as
// FieldsCommitOnReturnAndWhenThePointerLeaves shows.
TEST_F(StopWatchTest, FirstCreationShowsTheDefaults)
{
    EXPECT_EQ(w->pos(), QPoint(580, 40));
    w->show();
    EXPECT_EQ(w->centralWidget()->size(), QSize(400, 360));
    EXPECT_EQ(list()->font().pixelSize(), 10);
    EXPECT_EQ(w->EditFieldDistance->text(), QString());
    EXPECT_EQ(w->PopupMenuDistance->currentText(), QStringLiteral("[mm]"));
    EXPECT_EQ(w->EditFieldScale->text(), QStringLiteral("87"));
    for (qint64 role : {0, 1}) {
        EXPECT_EQ(w->PopupMenuSensorStartStop[size_t(role)]->currentText(), QStringLiteral("ON"));
        EXPECT_EQ(w->EditFieldSensorStartStop[size_t(role)]->text(), QString());
        EXPECT_EQ(w->EditFieldGeraetekennerStartStop[size_t(role)]->text(), QString());
        EXPECT_EQ(w->GetSensorAddr(role), 0);
        EXPECT_EQ(w->GetGeraetekennerID(role), 0);
    }
}

TEST_F(StopWatchTest, SetUpSurvivesTheCloseBoxAndARestart)
{
    w->show();
    w->EditFieldDistance->setText(QStringLiteral("1000"));
    w->PopupMenuDistance->setCurrentIndex(2);
    w->EditFieldScale->setText(QStringLiteral("160"));
    w->PopupMenuSensorStartStop[0]->setCurrentIndex(1);
    w->EditFieldGeraetekennerStartStop[1]->setText(QStringLiteral("5"));
    w->EditFieldSensorStartStop[1]->setText(QStringLiteral("9.7"));
    for (int i = 0; i < 12; ++i)
        w->UnifiedCMMAction(caption("ViewZoomOut"), list());
    // The text size starts at 10, so twelve zoom-out steps give 10 − 12 = -2. After the restart
    // the font pixel size still comes out as 1.
    EXPECT_EQ(w->listTextSize(), -2);

    // The close box: saved, and the window is gone for good.
    w->close();
    // The close box deletes the window later, so the posted DeferredDelete events must be sent
    // before the QPointer goes null. The save itself has already happened by this point.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(w.isNull());
    EXPECT_EQ(m_app->gStoppuhrFensterStartSensor, -1); // empty field
    EXPECT_EQ(m_app->gStoppuhrFensterStartGeraetekenner, 0);
    // "9.7" is saved as 9, the same cut that committing a field applies.
    EXPECT_EQ(m_app->gStoppuhrFensterStopSensor, 9);
    EXPECT_EQ(m_app->gStoppuhrFensterTextSize, -2);

    // Made again, changed again, and carried through quitting and the file.
    w = WindowStopWatch::instance();
    EXPECT_EQ(w->GetSensorAddr(0), -1);
    EXPECT_EQ(w->GetSensorAddr(1), 9);
    EXPECT_EQ(w->GetGeraetekennerID(1), 5);
    w->EditFieldGeraetekennerStartStop[0]->setText(QStringLiteral("-3"));
    w->EditFieldDistance->setText(QStringLiteral("metres"));
    w->move(120, 90);
    // Event_Close saves the values for quitting. The restart and ReadPreferencesFileAsPList then
    // bring them back through the preferences file, not through the app globals.
    m_app->Event_Close();
    restartApp();
    m_app->ReadPreferencesFileAsPList();
    w = WindowStopWatch::instance();

    EXPECT_EQ(w->pos(), QPoint(120, 90));
    EXPECT_EQ(w->EditFieldDistance->text(), QString()); // saved as 0
    EXPECT_EQ(w->PopupMenuDistance->currentText(), QStringLiteral("[inch]"));
    EXPECT_EQ(w->EditFieldScale->text(), QStringLiteral("160"));
    EXPECT_EQ(w->PopupMenuSensorStartStop[0]->currentText(), QStringLiteral("OFF"));
    EXPECT_EQ(w->PopupMenuSensorStartStop[1]->currentText(), QStringLiteral("ON"));
    EXPECT_EQ(w->EditFieldSensorStartStop[0]->text(), QString());
    EXPECT_EQ(w->EditFieldSensorStartStop[1]->text(), QStringLiteral("9"));
    // "-3" is saved as -1, shown as an empty field, and read back as -1.
    EXPECT_EQ(w->EditFieldGeraetekennerStartStop[0]->text(), QString());
    EXPECT_EQ(w->EditFieldGeraetekennerStartStop[1]->text(), QStringLiteral("5"));
    EXPECT_EQ(w->GetGeraetekennerID(0), -1);
    EXPECT_EQ(w->GetSensorAddr(0), -1);
    EXPECT_EQ(w->listTextSize(), -2);
    EXPECT_EQ(list()->font().pixelSize(), 1);
}

TEST_F(StopWatchTest, StoredValuesOutsideTheirRangeKeepTheBuiltInContent)
{
    w->close();
    // These are set after the close has already saved, so the next window reads them. Unit 3 and
    // start mode 2 lie past the popups' entries and scale 0 is not used, so those controls keep
    // their built-in content, while stop mode 1 is valid and is applied.
    m_app->gStoppuhrFensterUnit = 3;
    m_app->gStoppuhrFensterScale = 0;
    m_app->gStoppuhrFensterStartSenseMode = 2;
    m_app->gStoppuhrFensterStopSenseMode = 1;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    w = WindowStopWatch::instance();
    EXPECT_EQ(w->PopupMenuDistance->currentIndex(), 0);
    EXPECT_EQ(w->EditFieldScale->text(), QStringLiteral("87"));
    EXPECT_EQ(w->PopupMenuSensorStartStop[0]->currentIndex(), 0);
    EXPECT_EQ(w->PopupMenuSensorStartStop[1]->currentIndex(), 1);
}

// The display spans the full width, and its font grows with the width. The buttons keep their
// places from 400 px up and shift left by the shortfall below that: at 300 px, 172 − 100 = 72. The
// sensor fields sit 35 px left of their button, and each sense popup sits 50 + 5 px to the field's
// right.
TEST_F(StopWatchTest, ControlsFollowTheWindowWidth)
{
    const struct
    {
        int width;
        int startLeft, stopLeft;
        int displayPoints;
    } rows[] = {
        {300, 72, 201, 41},
        {400, 172, 301, 54},
        {800, 172, 301, 107},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.width);
        resizeContent(row.width, 400);
        EXPECT_EQ(w->StaticTextZeit->width(), row.width);
        EXPECT_EQ(w->StaticTextZeit->font().pixelSize(), row.displayPoints);
        EXPECT_EQ(w->PushButtonStart->x(), row.startLeft);
        EXPECT_EQ(w->PushButtonStop->x(), row.stopLeft);
        const int buttons[2] = {row.startLeft, row.stopLeft};
        for (size_t i = 0; i < 2; ++i) {
            EXPECT_EQ(w->EditFieldSensorStartStop[i]->x(), buttons[i] - 35);
            EXPECT_EQ(w->EditFieldGeraetekennerStartStop[i]->x(), buttons[i] - 35);
            EXPECT_EQ(w->PopupMenuSensorStartStop[i]->x(), buttons[i] - 35 + 50 + 5);
        }
        EXPECT_EQ(list()->geometry(), QRect(20, 315, row.width - 40, 75));
        EXPECT_EQ(w->EditFieldDistance->x(), 124);
    }
}

TEST_F(StopWatchTest, FileCloseOnlyHidesSoTheRunGoesOn)
{
    m_app->menuBar1().item(QStringLiteral("ExtrasStoppuhr"))->trigger();
    ASSERT_TRUE(w->isVisible());
    w->PushButtonStart->click();
    // FileClose acts on the front window, so the menu bar is told that the stopwatch is the front
    // window before the item is dispatched.
    m_app->menuBar1().setFrontWindowSource([this]() -> QWidget * { return w; });
    m_app->menuBar1().dispatch(QStringLiteral("FileClose"));
    EXPECT_FALSE(w->isVisible());
    EXPECT_TRUE(w->isRunning());

    clock->now += 120;
    m_app->menuBar1().item(QStringLiteral("ExtrasStoppuhr"))->trigger();
    EXPECT_EQ(WindowStopWatch::instance(), w.data());
    EXPECT_TRUE(w->isVisible());
    w->PushButtonStop->click();
    // The 120 ticks that passed while the window was hidden count, so the run reads 2 s.
    EXPECT_EQ(cell(0, 1), QStringLiteral("0:00:02.000"));
}

TEST_F(StopWatchTest, ContextualMenuAndEditItemsFollowTheList)
{
    const QString zoomIn = caption("ViewZoomIn");
    const QString zoomOut = caption("ViewZoomOut");
    const QString selectAll = caption("EditSelectAll");
    MenuBar1 &menus = m_app->menuBar1();
    // Enabling is refreshed for w before each item is read, so the answer reflects the list as it
    // is at that moment.
    const auto enabled = [&menus, this](const char *item) {
        menus.enableMenuItems(w);
        return menus.item(QLatin1String(item))->isEnabled();
    };

    contextClick();
    EXPECT_EQ(presenter->shownMenus.last(), (QStringList{zoomIn, zoomOut}));
    EXPECT_FALSE(enabled("EditSelectAll"));
    EXPECT_FALSE(enabled("EditCopy"));
    EXPECT_TRUE(enabled("ViewZoomIn"));
    EXPECT_TRUE(enabled("FileClose"));

    run(60);
    run(60);
    list()->SetListIndex(-1);
    contextClick();
    // With rows present but none selected, only Select All and a separator join the zoom items.
    EXPECT_EQ(presenter->shownMenus.last(), (QStringList{selectAll, QStringLiteral("-"), zoomIn, zoomOut}));
    EXPECT_TRUE(enabled("EditSelectAll"));
    EXPECT_FALSE(enabled("EditCut"));

    list()->SetListIndex(1);
    presenter->menuChoices << caption("EditCopy");
    contextClick();
    EXPECT_EQ(presenter->shownMenus.last(), (QStringList{caption("EditCut"), caption("EditCopy"), caption("EditClear"),
                                                         selectAll, QStringLiteral("-"), zoomIn, zoomOut}));
    EXPECT_TRUE(enabled("EditCopy"));
    EXPECT_TRUE(enabled("EditClear"));
    const QString copied = QGuiApplication::clipboard()->text();
    // The copy is the selected row's cells joined by tabs. The speed cell is empty because the
    // distance field is empty, which leaves the trailing tab.
    EXPECT_EQ(copied, cell(1, 0) + QStringLiteral("\t0:00:01.000\t"));

    // Clear takes the row without touching the clipboard; Cut puts it there.
    presenter->menuChoices << caption("EditClear");
    contextClick();
    EXPECT_EQ(list()->ListCount(), 1);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), copied);
    list()->SetListIndex(0);
    const QString first = cell(0, 0);
    presenter->menuChoices << caption("EditCut");
    contextClick();
    EXPECT_EQ(list()->ListCount(), 0);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), first + QStringLiteral("\t0:00:01.000\t"));

    presenter->menuChoices << zoomIn;
    contextClick();
    // One zoom-in step from the default 10 gives 11, both as the stored size and as the list
    // font's pixel size.
    EXPECT_EQ(w->listTextSize(), 11);
    EXPECT_EQ(list()->font().pixelSize(), 11);
    // A caption that matches no action, or a null list, returns false and leaves the text size as
    // it was.
    EXPECT_FALSE(w->UnifiedCMMAction(QStringLiteral("Paste"), list()));
    EXPECT_FALSE(w->UnifiedCMMAction(zoomIn, nullptr));
    EXPECT_EQ(w->listTextSize(), 11);
}

TEST_F(StopWatchTest, TextsFollowTheLanguage)
{
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Stopwatch"));
    EXPECT_EQ(w->StaticTextManuell->text(), QStringLiteral("Manually start stopwatch:"));
    EXPECT_EQ(w->StaticTextOderSensor->text(), QStringLiteral("... or triggering by sensors:"));
    EXPECT_EQ(w->StaticTextDistance->text(), QStringLiteral("Distance:"));
    EXPECT_EQ(w->StaticTextScale->text(), QStringLiteral("Scale:"));
    EXPECT_EQ(w->StaticTextGeraetekenner->text(), QStringLiteral("Device-ID:"));
    EXPECT_EQ(w->StaticTextSensorkennung->text(), QStringLiteral("Sensor no.:"));
    EXPECT_EQ(list()->Heading(1), QStringLiteral("Elapsed time"));
    EXPECT_EQ(list()->Heading(2), QStringLiteral("Speed"));
    EXPECT_EQ(w->EditFieldSensorStartStop[0]->toolTip(), QStringLiteral("triggering sensor for: Start"));
    EXPECT_EQ(w->EditFieldSensorStartStop[1]->toolTip(), QStringLiteral("triggering sensor for: Stop"));

    w->show();
    App::SetLanguage(2);
    EXPECT_EQ(w->windowTitle(), App::LanguageStringStopWatch());
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Stoppuhr"));
    EXPECT_EQ(w->StaticTextDistance->text(), App::LanguageStringDistance() + QStringLiteral(":"));
    EXPECT_EQ(w->PushButtonStart->text(), QStringLiteral("Start"));

    // A caption of three characters or fewer leaves no title.
    m_app->menuBar1().item(QStringLiteral("ExtrasStoppuhr"))->setText(QStringLiteral("..."));
    // AdjustToLanguage takes the title from the menu item's caption again, so the three-character
    // caption set above takes effect.
    w->AdjustToLanguage();
    EXPECT_EQ(w->windowTitle(), QString());
}

} // namespace
