// The stopwatch's runs on the tick clock, and the sensor triggering that
// starts and stops them by pushing the buttons.
#include "tools/WindowStopWatch.h"

#include "App.h"
#include "core/ListBoxExt.h"
#include "core/NumberText.h"
#include "tools/WindowStopWatchTiming.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTime>
#include <QTimer>

namespace {

// Slot 0 is the start sensor and slot 1 the stop sensor, as SetSensorAction reads them; setters
// ignore any other index and getters return -1 for it.
bool isSensorIndex(qint64 index)
{
    return index == 0 || index == 1;
}

} // namespace

// --- runs ---

bool WindowStopWatch::isRunning() const
{
    return TimerStoppUhr->isActive();
}

void WindowStopWatch::StartingTheStoppWatch()
{
    const QTime now = QTime::currentTime();
    ListBoxExt *list = ListboxElapsedTimes;
    // The row gets the run number as its tag, so StoppingTheStoppWatch finds this run's row
    // through runRow even after other rows are added or removed.
    list->AddingRow(QString());
    ++m_runNumber;
    const qint64 row = list->LastIndex();
    // Only a row that really exists is filled; the run still starts without it.
    if (row >= 0 && row < list->ListCount()) {
        list->SetCell(row, 0, now.toString(QStringLiteral("HH:mm:ss")));
        list->SetRowTag(row, m_runNumber);
    }
    // Read after the row is added; refreshing with the starting tick itself shows "0:00:00.000".
    myStartingTick = app().tickClock().ticks();
    TimerStoppUhr->start();
    RefreshTimeDisplay(myStartingTick);
}

void WindowStopWatch::StoppingTheStoppWatch()
{
    // The stopping tick is taken before anything else, so the displayed time copied into column 1
    // and the speed in column 2 use the same tick difference.
    myStoppingTick = app().tickClock().ticks();
    TimerStoppUhr->stop();
    RefreshTimeDisplay(myStoppingTick);
    const qint64 row = runRow();
    // No run ever started, or its row is gone: only the display is updated.
    if (row < 0)
        return;
    ListBoxExt *list = ListboxElapsedTimes;
    list->SetCell(row, 1, StaticTextZeit->text());
    const qint64 distance = NumberText::ValWhole(EditFieldDistance->text());
    const qint64 scale = NumberText::ValWhole(EditFieldScale->text());
    // Speed is written only when both fields are whole numbers of at least 1; otherwise column 2
    // stays as it was.
    if (distance >= 1 && scale >= 1) {
        list->SetCell(row, 2,
                      StopWatchTiming::speedText(distance, scale, PopupMenuDistance->currentIndex(),
                                                 myStoppingTick - myStartingTick));
    }
}

qint64 WindowStopWatch::runRow() const
{
    // m_runNumber 0 means no run has been started yet.
    if (m_runNumber == 0)
        return -1;
    const ListBoxExt *list = ListboxElapsedTimes;
    // Searched from the end, where the newest run's row usually is.
    for (qint64 row = list->ListCount() - 1; row >= 0; --row) {
        const QVariant tag = list->RowTag(row);
        if (tag.isValid() && tag.toLongLong() == m_runNumber)
            return row;
    }
    return -1;
}

void WindowStopWatch::RefreshTimeDisplay(qint64 tick)
{
    StaticTextZeit->setText(StopWatchTiming::elapsedTimeText(tick - myStartingTick));
}

void WindowStopWatch::PushButtonStart_Action()
{
    // Start during a run ends that run first, so each push begins a new row and a new run number.
    if (isRunning())
        StoppingTheStoppWatch();
    StartingTheStoppWatch();
}

void WindowStopWatch::PushButtonStop_Action()
{
    StoppingTheStoppWatch();
}

void WindowStopWatch::TimerStoppUhr_Action()
{
    RefreshTimeDisplay(app().tickClock().ticks());
    repaint();
    app().tickClock().processEvents();
}

// --- sensors ---

void WindowStopWatch::RegisterSingleSensorAddr(qint64 index, qint64 number, bool doRegister)
{
    // Unregistering stores -1, the same value the getters return for a bad index.
    if (isSensorIndex(index))
        mySensorAddr[size_t(index)] = doRegister ? number : -1;
}

void WindowStopWatch::RegisterSingleSensorGeraetekenner(qint64 index, qint64 identifier, bool doRegister)
{
    if (isSensorIndex(index))
        myGeraetekennerID[size_t(index)] = doRegister ? identifier : -1;
}

qint64 WindowStopWatch::GetSensorAddr(qint64 index) const
{
    return isSensorIndex(index) ? mySensorAddr[size_t(index)] : -1;
}

qint64 WindowStopWatch::GetGeraetekennerID(qint64 index) const
{
    return isSensorIndex(index) ? myGeraetekennerID[size_t(index)] : -1;
}

qint64 WindowStopWatch::sensorNumberFromText(const QString &text)
{
    const double value = NumberText::Val(text);
    // Only positive values count: "0", "-3" or text Val reads as 0 all give -1.
    return !text.isEmpty() && value > 0 ? NumberText::Whole(value) : -1;
}

qint64 WindowStopWatch::identifierFromText(const QString &text)
{
    const double value = NumberText::Val(text);
    // Positive values give their whole number, empty text or zero gives device 0, and negative
    // values give -1, which commitGeraetekennerField does not register.
    if (!text.isEmpty() && value > 0)
        return NumberText::Whole(value);
    // An empty field stands for the central unit's own bus, device 0.
    return text.isEmpty() || value == 0 ? 0 : -1;
}

void WindowStopWatch::commitSensorField(qint64 index)
{
    // Cleared first, so an invalid entry leaves the slot unregistered instead of keeping the
    // previous number.
    RegisterSingleSensorAddr(index, 0, false);
    const qint64 number = sensorNumberFromText(EditFieldSensorStartStop[size_t(index)]->text());
    if (number != -1)
        RegisterSingleSensorAddr(index, number, true);
}

void WindowStopWatch::commitGeraetekennerField(qint64 index)
{
    RegisterSingleSensorGeraetekenner(index, 0, false);
    const qint64 identifier = identifierFromText(EditFieldGeraetekennerStartStop[size_t(index)]->text());
    if (identifier != -1)
        RegisterSingleSensorGeraetekenner(index, identifier, true);
}

bool WindowStopWatch::EditFieldSensorStartStop_KeyDown(qint64 index, int key)
{
    // Key code 13 is carriage return, so the field is committed on Return.
    if (isSensorIndex(index) && key == 13)
        commitSensorField(index);
    return false;
}

void WindowStopWatch::EditFieldSensorStartStop_MouseExit(qint64 index)
{
    if (isSensorIndex(index))
        commitSensorField(index);
}

bool WindowStopWatch::EditFieldGeraetekennerStartStop_KeyDown(qint64 index, int key)
{
    if (isSensorIndex(index) && key == 13)
        commitGeraetekennerField(index);
    return false;
}

void WindowStopWatch::EditFieldGeraetekennerStartStop_MouseExit(qint64 index)
{
    if (isSensorIndex(index))
        commitGeraetekennerField(index);
}

void WindowStopWatch::SetSensorAction(qint64 number, bool occupied)
{
    // The fields as they read now, not the committed numbers: the sensor lists
    // checked those already. 12.5 matches no sensor.
    const double start = NumberText::Val(EditFieldSensorStartStop[0]->text());
    const double stop = NumberText::Val(EditFieldSensorStartStop[1]->text());
    const auto edgeMatches = [this, occupied](int index) {
        // Pop-up row 0 triggers on a sensor becoming occupied; any other row triggers on it
        // becoming free.
        const bool onEdge = PopupMenuSensorStartStop[size_t(index)]->currentIndex() == 0;
        return occupied == onEdge;
    };
    const double sensor = double(number);
    // The stop sensor is checked first; with the stop field at 0 the start sensor also stops a
    // running watch, and otherwise the start sensor clicks Start, which restarts a run already
    // going. Example: start 5, stop 0, running, sensor 5 occupied with row 0 selected gives Stop.
    if (isRunning() && stop == sensor && edgeMatches(1))
        PushButtonStop->click();
    else if (isRunning() && stop == 0 && start == sensor && edgeMatches(0))
        PushButtonStop->click();
    else if (start == sensor && edgeMatches(0))
        PushButtonStart->click();
}
