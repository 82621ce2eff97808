// The cab window of one locomotive: speed, direction, Go and Stop, its 64
// function buttons, its identity lines and picture and, for a game-world mfx
// locomotive, its fuel. Bound to one UID and registered in one ControlLocoItem
// entry of the Communicate menu; the reply dispatch finds it there and calls
// its setters with sending off.
//
// The code is split by topic: life cycle and layout (WindowControlLoco.cpp),
// driving (WindowControlLocoDriving.cpp), function buttons and their icons
// (WindowControlLocoFunctions.cpp), identity, captions, picture and overload
// (WindowControlLocoIdentity.cpp), fuel (WindowControlLocoFuel.cpp).
#pragma once

#include "core/Canvas.h"
#include "core/MenuClient.h"
#include "i18n/LanguageClient.h"

#include <QAction>
#include <QImage>
#include <QMainWindow>
#include <QPointer>
#include <QString>

#include <array>
#include <functional>

class BevelButtonExt;
class QComboBox;
class QLabel;
class QSlider;
class QTimer;
class QToolButton;

// A canvas that hands left presses to its owner (the direction arrows).
class PressCanvas : public Canvas
{
public:
    using Canvas::Canvas;
    // Its result says whether the press is claimed; the arrows claim none.
    std::function<bool()> MouseDown;

protected:
    void mousePressEvent(QMouseEvent *event) override;
};

class WindowControlLoco : public QMainWindow, public LanguageClient, public MenuClient
{
    Q_OBJECT

public:
    static constexpr int kFunctionCount = 64;
    static constexpr int kWidth = 314;
    static constexpr int kHeight = 256;

    explicit WindowControlLoco(QWidget *parent = nullptr);
    ~WindowControlLoco() override;

    // --- properties ---
    // True while the window's own code moves the slider and the pop-up.
    bool WeAreSettingSpeed = false;
    qint64 pUID = -1;
    // Speed steps 0 to 126.
    qint64 pSpeed = 0;
    qint64 pFuncCount = 0;
    // 0 forward, 1 backward.
    qint64 pDirection = 0;
    QString pName;
    bool WeAreSettingDirection = false;
    // The registry entry that holds this window; null until registered.
    QPointer<QAction> pMenuItemEntry;
    // The syntax code of the link chosen when the window opened: 61 UDP,
    // 51 TCP, 201 serial, 0 none. Sending passes the code of the link chosen
    // at send time, so switching links does not silence an open window.
    qint64 pSyntax = 0;
    bool WeAreSettingFunc = false;
    bool WeAreSettingStopOrGo = false;
    qint64 pSID = -1;
    bool pFuncContainsMemoryRouteCall = false;
    bool pShowFuel = false;
    std::array<qint64, 3> pFuelActual{0, 0, 0};
    std::array<qint64, 3> pFuelCapacity{-1, -1, -1};
    bool pCanHandleFuel = false;

    // --- controls (objectName as named here; arrays Name_N) ---
    QToolButton *ButtonGo = nullptr;
    QToolButton *ButtonStop = nullptr;
    QLabel *StaticTextUID = nullptr;
    QLabel *StaticTextSID = nullptr;
    Canvas *CanvasLokIcon = nullptr;
    QComboBox *PopupMenuSpeed = nullptr;
    QToolButton *ButtonPollFuel = nullptr;
    PressCanvas *ButtonBackW = nullptr;
    PressCanvas *ButtonForW = nullptr;
    QSlider *SliderSpeed = nullptr;
    std::array<BevelButtonExt *, kFunctionCount> ButtonFunc{};
    std::array<QLabel *, 3> StaticTextFuelDesc{};
    std::array<QLabel *, 3> StaticTextFuelActual{};
    std::array<QLabel *, 3> StaticTextFuelCapacity{};
    BevelButtonExt *ButtonFuncTanken = nullptr;
    // Asks the central unit for the fuel levels; its period follows
    // app().gSyntaxTimerLookingForCS2FuelActual (seconds).
    QTimer *TimerFuelPoll = nullptr;
    // The fixed-size widget that holds the controls, kWidth x kHeight at
    // open; the fuel rows make it taller.
    QWidget *content() const { return m_content; }

    // --- life cycle ---
    void InitControlsBasic();
    void InitLocoProperties();
    // Frees the registry entry and counts the window out; runs once, on close.
    void ClosingAction();
    qint64 GetUID() const { return pUID; }

    // --- speed, direction, Go and Stop ---
    void SetSpeed(qint64 percent, bool send);
    // A speed the central unit reported: shown as the percent it reads as,
    // kept as the steps themselves, so a turn restores exactly those.
    void SetReportedSpeed(qint64 steps);
    void SetDirection(bool forward, bool send);
    void ToggleDirection(bool send);
    void SetGo(bool send);
    void SetStop(bool send);
    void SetStopAndGoToUndefined();

    void SliderSpeed_ValueChanged();
    void PopupMenuSpeed_Change();
    bool ButtonBackW_MouseDown();
    bool ButtonForW_MouseDown();
    void ButtonGo_Action();
    void ButtonStop_Action();

    // --- function buttons ---
    void SetFunc(qint64 function, bool on, bool send);
    void CheckForFuncMemoryRouteCallOff(qint64 route);
    void SetFuncIcon(qint64 function, qint64 iconType, qint64 duration, qint64 routeCall);
    void SetFuncButtonGraphics(qint64 function);

    bool ButtonFunc_MouseDown(qint64 index);
    bool ButtonFunc_MouseUp(qint64 index);
    void ButtonFunc_Action(qint64 index);

    // --- menus ---
    bool handlesMenuItem(const QString &name) const override;
    void menuAction(const QString &name) override;
    void enableMenuItems(MenuBar1 &menus) override;
    bool _FileClose_Action();

protected:
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void buildControls();
    // The syntax code the interface settings give when the window opens.
    static qint64 syntaxAtOpen();

    QWidget *m_content = nullptr;
    bool m_closed = false;

public:
    // Identity, picture and fuel
    void SetUID(qint64 uid);
    void SetSID(qint64 sid);
    // The title and, when registered, the registry entry's text.
    void SetName(const QString &name);
    void AdjustToLanguage() override;
    void SetLokIcon(const QString &iconName);
    void AdjustLokPicture(const QImage &picture);
    void SetUeberlast(const QString &text);
    void AdjustFuel();
    void SetFuelCapacity(qint64 slot, qint64 value, qint64 index);
    void RequestFuelCapacity(qint64 slot);
    void SetFuelActual(qint64 slot, qint64 value);
    void RequestFuelRefillAll();
    void RequestFuelActual();
    void SetFuelHandling(bool on);
    void SetFuelPolling(bool on);
    void ButtonFuncTanken_Action();
    void ButtonPollFuel_Action();
    void TimerFuelPoll_Action();

private:
    // The capacity label of a slot: amount and capacity in the slot's unit.
    void showFuelCapacity(int slot);
    // A refill is writing and waiting; another press meanwhile does nothing.
    bool m_refilling = false;
};
