// The stopwatch: times a model train over a stretch of known length, started
// and stopped by its buttons or by two S88 sensors, and lists each run with its
// start time, elapsed time and full-size speed. One window, made hidden on
// first use with its set-up restored; File > Close only hides it, so runs and
// sensors go on, while its close box ends it and saves the set-up.
//
// The code is split by topic: the shell (this file's .cpp: controls, set-up,
// layout, menus, texts) and the runs with their sensor triggering
// (WindowStopWatchRuns.cpp); the arithmetic is widget-free in
// WindowStopWatchTiming.
#pragma once

#include "core/MenuClient.h"
#include "i18n/LanguageClient.h"

#include <QMainWindow>

#include <array>

class ListBoxExt;
class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QTimer;

class WindowStopWatch : public QMainWindow, public LanguageClient, public MenuClient
{
public:
    // The one window, made hidden (with its set-up restored) when none exists.
    static WindowStopWatch *instance();
    // The window if one exists, without making one.
    static WindowStopWatch *existing();

    WindowStopWatch();

    // --- runs ---
    void StartingTheStoppWatch();
    // Ends the run, or takes the stop time of the last run again when none is
    // under way.
    void StoppingTheStoppWatch();
    void RefreshTimeDisplay(qint64 tick);
    void PushButtonStart_Action();
    void PushButtonStop_Action();
    // The display's refresh while a run is under way.
    void TimerStoppUhr_Action();
    // A run is under way exactly while the display timer runs.
    bool isRunning() const;

    // --- sensors: index 0 starts, 1 stops; other indexes are ignored ---
    // The committed sensor number and device identifier (-1 for none).
    void RegisterSingleSensorAddr(qint64 index, qint64 number, bool doRegister);
    void RegisterSingleSensorGeraetekenner(qint64 index, qint64 identifier, bool doRegister);
    qint64 GetSensorAddr(qint64 index) const;
    qint64 GetGeraetekennerID(qint64 index) const;
    // A sensor the sensor lists let through became occupied or free; the
    // fields' current texts and edges decide whether it starts or stops a run.
    void SetSensorAction(qint64 number, bool occupied);
    // Return (13) and the pointer leaving a field commit its text; the key
    // still goes into the field.
    bool EditFieldSensorStartStop_KeyDown(qint64 index, int key);
    void EditFieldSensorStartStop_MouseExit(qint64 index);
    bool EditFieldGeraetekennerStartStop_KeyDown(qint64 index, int key);
    void EditFieldGeraetekennerStartStop_MouseExit(qint64 index);
    // What a field's text commits: a sensor number above 0 (cut toward zero),
    // else -1; a device identifier above 0, 0 for an empty text or one that
    // reads 0, else -1.
    static qint64 sensorNumberFromText(const QString &text);
    static qint64 identifierFromText(const QString &text);

    // --- shell ---
    void Event_Open();
    // Writes the set-up into the settings (the close box, and quitting).
    void Event_Close();
    void Event_Activate();
    void AdjustToLanguage() override;
    void AdjustControlsToWindowSize();
    // The Edit or zoom command whose current menu caption is text, on list;
    // false when none matched or there is no list.
    bool UnifiedCMMAction(const QString &text, ListBoxExt *list);
    void ListboxElapsedTimes_ConstructContextualMenu(QMenu &base);
    bool ListboxElapsedTimes_ContextualMenuAction(const QAction *item);
    bool _FileClose_Action();
    // The list's text size in points as zoomed, which may fall to 0 or below.
    qint64 listTextSize() const { return m_textSize; }

    bool handlesMenuItem(const QString &name) const override;
    void menuAction(const QString &name) override;
    void enableMenuItems(MenuBar1 &menus) override;

    QLabel *StaticTextZeit = nullptr;
    QLabel *StaticTextManuell = nullptr;
    QPushButton *PushButtonStart = nullptr;
    QPushButton *PushButtonStop = nullptr;
    QLabel *StaticTextOderSensor = nullptr;
    QLabel *StaticTextGeraetekenner = nullptr;
    std::array<QLineEdit *, 2> EditFieldGeraetekennerStartStop{};
    QLabel *StaticTextSensorkennung = nullptr;
    std::array<QLineEdit *, 2> EditFieldSensorStartStop{};
    std::array<QComboBox *, 2> PopupMenuSensorStartStop{};
    QLabel *StaticTextDistance = nullptr;
    QLineEdit *EditFieldDistance = nullptr;
    QComboBox *PopupMenuDistance = nullptr;
    QLabel *StaticTextScale = nullptr;
    QLabel *StaticTextPrefix = nullptr;
    QLineEdit *EditFieldScale = nullptr;
    ListBoxExt *ListboxElapsedTimes = nullptr;
    QTimer *TimerStoppUhr = nullptr;

    qint64 myStartingTick = 0;
    qint64 myStoppingTick = 0;
    std::array<qint64, 2> mySensorAddr{-1, -1};
    std::array<qint64, 2> myGeraetekennerID{-1, -1};

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void buildControls(QWidget *content);
    void setListTextSize(qint64 size);
    void commitSensorField(qint64 index);
    void commitGeraetekennerField(qint64 index);
    // The row of the run under way or last stopped, -1 once the user removed it.
    qint64 runRow() const;

    qint64 m_textSize = 10;
    // The size below the menu bar as last laid out, or as restored while the
    // window has not been laid out yet.
    QSize m_contentSize;
    // Rows carry the number of their run, so a stop finds its own row however
    // the rows around it were removed.
    qint64 m_runNumber = 0;
};
