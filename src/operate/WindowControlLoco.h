// Placeholder until the locomotive-control issue: the cab window of one
// locomotive, with only what the registry and the reply routing call on it.
// The setters record what they were told (last values), so tests can read them.
#pragma once

#include "i18n/LanguageClient.h"

#include <QAction>
#include <QMainWindow>
#include <QPointer>
#include <QString>

class QTimer;

class WindowControlLoco : public QMainWindow, public LanguageClient
{
    Q_OBJECT

public:
    explicit WindowControlLoco(QWidget *parent = nullptr);

    void AdjustToLanguage() override;

    qint64 GetUID() const { return m_uid; }
    void SetUID(qint64 uid) { m_uid = uid; }
    // The title and, when registered, the registry entry's text.
    void SetName(const QString &name);

    void SetSpeed(qint64 percent, bool send);
    void SetDirection(bool forward, bool send);
    void ToggleDirection(bool send);
    void SetFunc(qint64 function, bool on, bool send);
    void SetStop(bool send);
    void SetGo(bool send);
    void SetUeberlast(const QString &text);
    void SetFuelActual(qint64 fuel, qint64 level);
    void SetFuelCapacity(qint64 pair, qint64 capacity, qint64 index);
    void CheckForFuncMemoryRouteCallOff(qint64 route);

    // Frees the registry entry and counts the window out; run once, on close.
    void ClosingAction();

    // The registry entry that holds this window; null until registered.
    QPointer<QAction> pMenuItemEntry;

    // What the window was last told.
    qint64 lastSpeed = -1;
    bool lastForward = true;
    bool lastStop = false;
    bool lastGo = false;
    QString lastUeberlast;
    qint64 lastFunction = -1;
    bool lastFunctionOn = false;
    qint64 lastFuel = -1;
    qint64 lastFuelLevel = -1;
    qint64 lastFuelCapacity = -1;
    qint64 lastMemoryRouteCallOff = -1;
    bool lastSend = false;

    // Asks the central unit for the fuel levels; its period follows
    // app().gSyntaxTimerLookingForCS2FuelActual (seconds).
    QTimer *TimerFuelPoll = nullptr;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    qint64 m_uid = -1;
    bool m_closed = false;
};
