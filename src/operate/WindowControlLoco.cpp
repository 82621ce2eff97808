/*
 * Builds the cab window and runs its life cycle. The constructor places every control at fixed
 * pixel positions inside a fixed-size content widget, wires each signal or press hook to the
 * window's handlers, and then adds the menu bar, records the link syntax and resets the properties
 * and controls. Closing goes through closeEvent to ClosingAction, which runs at most once. Each
 * activation refreshes the captions and the fuel display. FileClose is the only menu item the
 * window handles.
 */
#include "operate/WindowControlLoco.h"

#include "App.h"
#include "core/LayoutFont.h"
#include "core/MenuBar1.h"
#include "link/InterfaceCodes.h"
#include "operate/BevelButtonExt.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QLayout>
#include <QMouseEvent>
#include <QSlider>
#include <QTimer>
#include <QToolButton>

namespace {

// One caption per fuel row, in the same order as kFuelTops. Row 0 is hidden after it is built.
const char *const kFuelDescriptions[3] = {"Water / Diesel:", "Coal:", "Sand:"};
constexpr int kFuelTops[3] = {251, 271, 291};

// Sets the object name and geometry and returns the same pointer, so a control can be created,
// named and placed in one expression.
template <typename W>
W *placed(W *widget, const QString &name, int left, int top, int width, int height)
{
    widget->setObjectName(name);
    widget->setGeometry(left, top, width, height);
    return widget;
}

} // namespace

// Only left presses are offered to MouseDown. If the hook is unset or returns false, the press
// goes on to Canvas as usual.
void PressCanvas::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && MouseDown && MouseDown()) {
        event->accept();
        return;
    }
    Canvas::mousePressEvent(event);
}

WindowControlLoco::WindowControlLoco(QWidget *parent)
    : QMainWindow(parent)
{
    setObjectName(QStringLiteral("WindowControlLoco"));
    setWindowTitle(QStringLiteral("Locomotive"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint
                   | Qt::CustomizeWindowHint);
    // A cab window is really closed, not hidden.
    setAttribute(Qt::WA_DeleteOnClose);
    setMinimumSize(64, 64);
    // Must run first: it creates TimerFuelPoll and every control that the steps below use.
    buildControls();

    // The open steps.
    app().menuBar1().createMenuBarFor(this);
    // Not resizable: the window follows its content's fixed size.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    pMenuItemEntry = nullptr;
    pSyntax = syntaxAtOpen();
    pFuncContainsMemoryRouteCall = false;
    pShowFuel = false;
    pCanHandleFuel = false;
    // The setting is in seconds and is converted to milliseconds here. This replaces the 2000 ms
    // set in buildControls.
    TimerFuelPoll->setInterval(int(app().gSyntaxTimerLookingForCS2FuelActual * 1000));
    // Properties are reset before controls, because InitControlsBasic reads pCanHandleFuel.
    InitLocoProperties();
    InitControlsBasic();
    App::CheckDeviceStatus();
}

WindowControlLoco::~WindowControlLoco() = default;

qint64 WindowControlLoco::syntaxAtOpen()
{
    const App &a = app();
    // Ethernet gives the TCP or UDP code depending on the chosen protocol, serial gives the serial
    // code, and any other device gives 0.
    if (a.gDevice == kEthernetDevice)
        return a.gEthernetProtocol == kProtocolTcp ? kSyntaxTcp : kSyntaxUdp;
    if (a.gDevice == kSerialDevice)
        return kSyntaxSerial;
    return 0;
}

void WindowControlLoco::buildControls()
{
    m_content = new QWidget(this);
    m_content->setObjectName(QStringLiteral("CabContent"));
    m_content->setFixedSize(kWidth, kHeight);
    setCentralWidget(m_content);
    QWidget *c = m_content;

    // Bevel buttons, so the lamp picture lies under the caption.
    ButtonGo = placed(new BevelButtonExt(c), QStringLiteral("ButtonGo"), 9, 6, 30, 22);
    ButtonStop = placed(new BevelButtonExt(c), QStringLiteral("ButtonStop"), 44, 6, 30, 22);
    ButtonGo->setText(QStringLiteral("Go"));
    ButtonStop->setText(QStringLiteral("Stop"));
    // No focus policy, so clicking Go or Stop does not take keyboard focus.
    for (QToolButton *button : {ButtonGo, ButtonStop}) {
        button->setCheckable(true);
        button->setFocusPolicy(Qt::NoFocus);
        setLayoutFont(button, 10);
    }
    connect(ButtonGo, &QToolButton::clicked, this, [this] { ButtonGo_Action(); });
    connect(ButtonStop, &QToolButton::clicked, this, [this] { ButtonStop_Action(); });

    StaticTextUID = placed(new QLabel(c), QStringLiteral("StaticTextUID"), 79, 7, 191, 18);
    StaticTextSID = placed(new QLabel(c), QStringLiteral("StaticTextSID"), 81, 20, 191, 18);
    for (QLabel *label : {StaticTextUID, StaticTextSID}) {
        label->setAlignment(Qt::AlignCenter);
        setLayoutFont(label, 10);
    }

    // Stays hidden until a locomotive picture is set.
    CanvasLokIcon = placed(new Canvas(c), QStringLiteral("CanvasLokIcon"), 9, 30, 130, 40);
    CanvasLokIcon->hide();

    PopupMenuSpeed = placed(new QComboBox(c), QStringLiteral("PopupMenuSpeed"), 156, 40, 80, 20);
    setLayoutFont(PopupMenuSpeed, 10);
    // This signal also fires while the list is filled, which is why InitControlsBasic sets
    // WeAreSettingSpeed before filling it.
    connect(PopupMenuSpeed, &QComboBox::currentIndexChanged, this, [this] { PopupMenuSpeed_Change(); });

    ButtonPollFuel = placed(new QToolButton(c), QStringLiteral("ButtonPollFuel"), 250, 39, 32, 26);
    ButtonPollFuel->setCheckable(true);
    ButtonPollFuel->setFocusPolicy(Qt::NoFocus);
    connect(ButtonPollFuel, &QToolButton::clicked, this, [this] { ButtonPollFuel_Action(); });

    // Their MouseDown hooks return false, so each press still reaches Canvas after the direction
    // has been set.
    ButtonBackW = placed(new PressCanvas(c), QStringLiteral("ButtonBackW"), 9, 72, 36, 26);
    ButtonForW = placed(new PressCanvas(c), QStringLiteral("ButtonForW"), 48, 72, 36, 26);
    ButtonBackW->setToolTip(QStringLiteral("backward"));
    ButtonForW->setToolTip(QStringLiteral("forward"));
    ButtonBackW->MouseDown = [this] { return ButtonBackW_MouseDown(); };
    ButtonForW->MouseDown = [this] { return ButtonForW_MouseDown(); };

    SliderSpeed = placed(new QSlider(Qt::Horizontal, c), QStringLiteral("SliderSpeed"), 90, 75, 212, 16);
    SliderSpeed->setRange(0, 100);
    SliderSpeed->setValue(0);
    SliderSpeed->setSingleStep(1);
    SliderSpeed->setPageStep(20);
    SliderSpeed->setTickPosition(QSlider::NoTicks);
    // The value is reported when the user lets go, so a drag sends one command.
    SliderSpeed->setTracking(false);
    connect(SliderSpeed, &QSlider::valueChanged, this, [this] { SliderSpeed_ValueChanged(); });

    // Eight buttons per row, 37 px apart across and 19 px apart down. For example, F9 (n = 9) sits
    // at left 9 + 37·1 = 46 and top 101 + 19·1 = 120. The eighth row starts at top 234 and ends at
    // 252, inside kHeight.
    for (int n = 0; n < kFunctionCount; ++n) {
        auto *button = placed(new BevelButtonExt(c), QStringLiteral("ButtonFunc_%1").arg(n), 9 + 37 * (n % 8),
                              101 + 19 * (n / 8), 36, 18);
        button->setText(QStringLiteral("F%1").arg(n));
        button->setCheckable(true);
        // Type 1 is latching. The press and release hooks still get the first say on each left
        // press.
        button->SetButtonType(1);
        button->setFocusPolicy(Qt::NoFocus);
        button->MouseDown = [this, n] { return ButtonFunc_MouseDown(n); };
        button->MouseUp = [this, n] { return ButtonFunc_MouseUp(n); };
        connect(button, &QToolButton::clicked, this, [this, n] { ButtonFunc_Action(n); });
        ButtonFunc[n] = button;
    }

    // The fuel rows start at top 251, below the function grid.
    for (int row = 0; row < 3; ++row) {
        const int top = kFuelTops[row];
        StaticTextFuelDesc[row] =
            placed(new QLabel(c), QStringLiteral("StaticTextFuelDesc_%1").arg(row), 8, top, 100, 18);
        StaticTextFuelDesc[row]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        StaticTextFuelDesc[row]->setText(QString::fromLatin1(kFuelDescriptions[row]));
        StaticTextFuelActual[row] =
            placed(new QLabel(c), QStringLiteral("StaticTextFuelActual_%1").arg(row), 112, top, 40, 18);
        StaticTextFuelActual[row]->setText(QStringLiteral("100%"));
        StaticTextFuelCapacity[row] =
            placed(new QLabel(c), QStringLiteral("StaticTextFuelCapacity_%1").arg(row), 156, top, 114, 18);
        for (QLabel *label : {StaticTextFuelDesc[row], StaticTextFuelActual[row]})
            setLayoutFont(label, 12);
        setLayoutFont(StaticTextFuelCapacity[row], 10);
    }
    for (QLabel *label : {StaticTextFuelDesc[0], StaticTextFuelActual[0], StaticTextFuelCapacity[0]})
        label->hide();

    ButtonFuncTanken = placed(new BevelButtonExt(c), QStringLiteral("ButtonFuncTanken"), 240, 276, 32, 32);
    ButtonFuncTanken->setCheckable(true);
    ButtonFuncTanken->setFocusPolicy(Qt::NoFocus);
    connect(ButtonFuncTanken, &QToolButton::clicked, this, [this] { ButtonFuncTanken_Action(); });

    // The interval set here is a default; the constructor replaces it from the settings.
    TimerFuelPoll = new QTimer(this);
    TimerFuelPoll->setObjectName(QStringLiteral("TimerFuelPoll"));
    TimerFuelPoll->setInterval(2000);
    connect(TimerFuelPoll, &QTimer::timeout, this, [this] { TimerFuelPoll_Action(); });
}

void WindowControlLoco::InitLocoProperties()
{
    // A value of -1 means unknown, for UID, SID and every fuel capacity.
    pUID = -1;
    pSID = -1;
    pName.clear();
    pDirection = 0;
    pFuncCount = 0;
    pSpeed = 0;
    pFuelActual.fill(0);
    pFuelCapacity.fill(-1);
}

void WindowControlLoco::InitControlsBasic()
{
    SetStopAndGoToUndefined();

    // Clearing and filling the pop-up and setting the slider all emit change signals; the guard
    // keeps those from sending speed commands.
    WeAreSettingSpeed = true;
    PopupMenuSpeed->clear();
    // This adds 21 rows, 0 % to 100 % in steps of 5, so row i means 5·i percent, the same mapping
    // PopupMenuSpeed_Change uses.
    for (int row = 0; row <= 20; ++row)
        PopupMenuSpeed->addItem(QStringLiteral("%1 %").arg(5 * row));
    PopupMenuSpeed->setCurrentIndex(0);
    SliderSpeed->setMaximum(100);
    SliderSpeed->setMinimum(0);
    SliderSpeed->setValue(0);
    WeAreSettingSpeed = false;

    WeAreSettingDirection = true;
    // Shows forward without sending anything. The guard makes the arrow press handlers ignore any
    // press in the meantime.
    SetDirection(true, false);
    WeAreSettingDirection = false;

    StaticTextUID->setText(QString());
    // The poll button is visible only for a locomotive that can handle fuel, which is false at
    // open.
    ButtonPollFuel->setVisible(pCanHandleFuel);
    SetFuelPolling(false);
}

void WindowControlLoco::ClosingAction()
{
    // The guard keeps a second call from counting the window out twice.
    if (m_closed)
        return;
    m_closed = true;
    // The QPointer is null if the window was never registered or if the entry has been deleted.
    // Otherwise the entry is emptied and hidden so it can be reused.
    if (pMenuItemEntry) {
        pMenuItemEntry->setText(QStringLiteral("empty window"));
        pMenuItemEntry->setData(QVariant());
        pMenuItemEntry->setVisible(false);
    }
    // Only decrements the count while the application object still exists.
    if (App::exists())
        --app().gControlFensterCount;
}

void WindowControlLoco::closeEvent(QCloseEvent *event)
{
    // Calls the base handler first, then checks whether the close was accepted, so a refused close
    // leaves the registry and the count untouched.
    QMainWindow::closeEvent(event);
    if (event->isAccepted())
        ClosingAction();
}

void WindowControlLoco::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    // Runs only when the window gains activation, not when it loses it.
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
        AdjustToLanguage();
        AdjustFuel();
    }
}

// --- menus ---

bool WindowControlLoco::handlesMenuItem(const QString &name) const
{
    return name == QLatin1String("FileClose");
}

void WindowControlLoco::menuAction(const QString &name)
{
    if (name == QLatin1String("FileClose"))
        _FileClose_Action();
}

void WindowControlLoco::enableMenuItems(MenuBar1 &menus)
{
    // item() may return null when the menu bar has no FileClose entry.
    if (QAction *close = menus.item(QStringLiteral("FileClose")))
        close->setEnabled(true);
}

bool WindowControlLoco::_FileClose_Action()
{
    // Goes through closeEvent, and so through ClosingAction. Because of WA_DeleteOnClose, the
    // window is then deleted.
    close();
    return true;
}
