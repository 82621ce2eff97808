/*
 * Builds the device monitor window and runs its life: fixed-position controls, opening and
 * closing, menu routing, and the device records behind the table rows. Every control's signal goes
 * through guarded() with a name, so a failing handler is caught under that name instead of
 * escaping into the event loop. The constructor lays out the controls first and then runs
 * Event_Open, which needs them. m_devices holds one shared DeviceRecord per list row, and
 * appendDeviceRow adds both together so that row indices line up.
 */
#include "monitor/WindowCS2Specials.h"

#include "App.h"
#include "core/ErrorReport.h"
#include "core/LayoutFont.h"
#include "core/ListBoxExt.h"
#include "core/MenuBar1.h"
#include "core/SingleInstance.h"
#include "link/LinkApp.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>

namespace {

// Places a control of type W at fixed coordinates inside parent, then applies the given text size.
template <class W>
W *makeSpecialsControl(QWidget *parent, const QString &name, int x, int y, int width, int height, int textSize)
{
    auto *widget = placeControl<W>(parent, name, x, y, width, height);
    setLayoutFont(widget, textSize);
    return widget;
}

// Serves as the table's left, right and bottom margin in AdjustControlsToWindowSize.
constexpr int kTableLeft = 6;
constexpr int kTableTop = 98;
// A width of 0 hides the column. Only columns 2 to 5 show, at 140, 60, 40 and 280 pixels, so the
// shown table is 520 wide.
const int kSpecialsColumnWidths[WindowCS2Specials::kColumns] = {0, 0, 140, 60, 40, 280, 0, 0, 0, 0, 0, 0, 0, 0, 0};
} // namespace

WindowCS2Specials *WindowCS2Specials::instance()
{
    return singleInstance<WindowCS2Specials>();
}

WindowCS2Specials *WindowCS2Specials::existing()
{
    return instanceSlot<WindowCS2Specials>();
}

// When no window exists and the app is quitting, this answers false without making one. In every
// other case instance() may create a hidden window just to report whether it is visible.
bool WindowCS2Specials::isShown()
{
    if (!instanceSlot<WindowCS2Specials>() && app().gAppIsQuitting)
        return false;
    return instance()->isVisible();
}

WindowCS2Specials::WindowCS2Specials()
{
    setObjectName(QStringLiteral("WindowCS2Specials"));
    // Closing destroys the window, so each showing after a close builds a new one with a fresh
    // Event_Open.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
    setWindowTitle(QStringLiteral("CS2 / CC-Schnitte-2"));
    auto *content = new QWidget(this);
    content->setObjectName(QStringLiteral("WindowCS2SpecialsContent"));
    setCentralWidget(content);
    // Controls must exist before Event_Open, because its steps set their state.
    layOutControls(content);
    content->setMinimumSize(64, 64);
    content->setMaximumSize(1024, 32000);
    // Central-widget resizes reach eventFilter, which keeps the table filling the window.
    content->installEventFilter(this);
    guarded(QStringLiteral("WindowCS2Specials.Open"), [this] { Event_Open(); });
}

WindowCS2Specials::~WindowCS2Specials()
{
    // Lets stopped() report true while the window is being destroyed, even when closeEvent did not
    // run first.
    WeAreClosing = true;
}

void WindowCS2Specials::layOutControls(QWidget *content)
{
    StaticTextGFPactive = makeSpecialsControl<QLabel>(content, QStringLiteral("StaticTextGFPactive"), 9, 7, 204, 20, 12);
    StaticTextGFPactive->setText(QStringLiteral("Freigeschaltete Gleisprotokolle:"));
    const char *protocols[3] = {"MM2", "MFX", "DCC"};
    const int lefts[3] = {229, 299, 370};
    // Each box captures its own index, so clicks report 0, 1 or 2 to CheckBoxGFP_Action. All three
    // start checked.
    for (int i = 0; i < 3; ++i) {
        CheckBoxGFP[i] = makeSpecialsControl<QCheckBox>(content, QStringLiteral("CheckBoxGFP_%1").arg(i), lefts[i], 7, 70, 20, 12);
        CheckBoxGFP[i]->setText(QLatin1String(protocols[i]));
        CheckBoxGFP[i]->setChecked(true);
        QObject::connect(CheckBoxGFP[i], &QCheckBox::clicked, this, [this, i] {
            guarded(QStringLiteral("WindowCS2Specials.CheckBoxGFP"), [this, i] { CheckBoxGFP_Action(i); });
        });
    }
    ButtonGo = makeSpecialsControl<QToolButton>(content, QStringLiteral("ButtonGo"), 448, 7, 30, 22, 10);
    ButtonGo->setText(QStringLiteral("Go"));
    ButtonStop = makeSpecialsControl<QToolButton>(content, QStringLiteral("ButtonStop"), 483, 7, 30, 22, 10);
    ButtonStop->setText(QStringLiteral("Stop"));
    // Checkable, so Go and Stop can each show a pressed state.
    for (QToolButton *button : {ButtonGo, ButtonStop}) {
        button->setCheckable(true);
        button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    }
    QObject::connect(ButtonGo, &QToolButton::clicked, this,
                     [this] { guarded(QStringLiteral("WindowCS2Specials.ButtonGo"), [this] { ButtonGo_Action(); }); });
    QObject::connect(ButtonStop, &QToolButton::clicked, this, [this] {
        guarded(QStringLiteral("WindowCS2Specials.ButtonStop"), [this] { ButtonStop_Action(); });
    });
    StaticTextBoosterMessage = makeSpecialsControl<QLabel>(content, QStringLiteral("StaticTextBoosterMessage"), 448, 33, 100, 18, 10);
    StaticTextBoosterMessage->setAlignment(Qt::AlignCenter);
    StaticTextBoosterMessage->setStyleSheet(QStringLiteral("color: red;"));

    StaticTextCANdevices = makeSpecialsControl<QLabel>(content, QStringLiteral("StaticTextCANdevices"), 9, 38, 204, 20, 12);
    StaticTextCANdevices->setText(QStringLiteral("Angeschlossene Geräte:"));
    PushButtonPingAll = makeSpecialsControl<QPushButton>(content, QStringLiteral("PushButtonPingAll"), 229, 37, 90, 20, 10);
    PushButtonPingAll->setText(QStringLiteral("Ping"));
    QObject::connect(PushButtonPingAll, &QPushButton::clicked, this, [this] {
        guarded(QStringLiteral("WindowCS2Specials.PushButtonPingAll"), [this] { PushButtonPingAll_Action(); });
    });
    PushButtonRequestAllMesswerte =
        makeSpecialsControl<QPushButton>(content, QStringLiteral("PushButtonRequestAllMesswerte"), 337, 37, 90, 20, 10);
    PushButtonRequestAllMesswerte->setText(QStringLiteral("Messung"));
    QObject::connect(PushButtonRequestAllMesswerte, &QPushButton::clicked, this, [this] {
        guarded(QStringLiteral("WindowCS2Specials.PushButtonRequestAllMesswerte"),
                [this] { PushButtonRequestAllMesswerte_Action(); });
    });
    CheckBoxSendAutoPing = makeSpecialsControl<QCheckBox>(content, QStringLiteral("CheckBoxSendAutoPing"), 9, 62, 325, 32, 10);
    CheckBoxSendAutoPing->setText(QStringLiteral("send 'Ping' automatically when opening this window"));
    // Not wrapped in guarded(), because it only copies the box's state into the app setting.
    QObject::connect(CheckBoxSendAutoPing, &QCheckBox::clicked, this, [this] { CheckBoxSendAutoPing_Action(); });
    PopupMenuPollRate = makeSpecialsControl<QComboBox>(content, QStringLiteral("PopupMenuPollRate"), 337, 66, 90, 20, 12);
    // activated fires only on a user choice, so setting the selection in code, as
    // PopupMenuPollRate_Open may do, does not call PopupMenuPollRate_Change.
    QObject::connect(PopupMenuPollRate, &QComboBox::activated, this, [this] {
        guarded(QStringLiteral("WindowCS2Specials.PopupMenuPollRate"), [this] { PopupMenuPollRate_Change(); });
    });

    ListboxConnectedDevices =
        makeSpecialsControl<ListBoxExt>(content, QStringLiteral("ListboxConnectedDevices"), kTableLeft, kTableTop, 544, 186, 11);
    ListBoxExt *list = ListboxConnectedDevices;
    list->SetColumnCount(kColumns);
    list->SetHasHeading(true);
    list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    list->setUniformRowHeights(true);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    list->onCellBackgroundPaint = [this](QPainter &g, qint64 row, qint64 column, QSize) {
        paintCellBackground(g, row, column);
    };
    list->onConstructContextualMenu = [this](QMenu &base, int, int) { ConstructContextualMenu(base); };
    list->onContextualMenuAction = [this](QAction *item) { ContextualMenuAction(item); };

    TimerRequestMesswerte = new QTimer(this);
    TimerRequestMesswerte->setObjectName(QStringLiteral("TimerRequestMesswerte"));
    // Only the interval is set here; starting and stopping belong to the polling code and to
    // Event_Close.
    TimerRequestMesswerte->setInterval(4000);
    QObject::connect(TimerRequestMesswerte, &QTimer::timeout, this, [this] {
        guarded(QStringLiteral("WindowCS2Specials.TimerRequestMesswerte"), [this] { TimerRequestMesswerte_Action(); });
    });
}

// The opening steps, in order. The automatic ping runs once the caller that
// made the window is done: made by a reply dispatch, the window must not ping
// (and wait) inside that dispatch.
void WindowCS2Specials::Event_Open()
{
    // The menu bar goes in before resize, so its height can be added to the 290-pixel content
    // height. A 22-pixel menu, for example, gives a window 312 pixels tall.
    setMenuBar(app().menuBar1().createMenuBarFor(this));
    resize(556, 290 + (menuWidget() ? menuWidget()->sizeHint().height() : 0));
    // Clears the request flags first, so that later steps start with no request marked as running.
    InitMe();
    InitListBoxColumns();
    CheckBoxSendAutoPing_Open();
    PopupMenuPollRate_Open();
    SetStopAndGoToUndefined();
    LinkApp::CheckDeviceStatus();
    if (app().gSyntaxSendAutomaticCS2Ping) {
        // A zero-delay timer runs the ping once control returns to the event loop. Because the
        // context is this, the ping is dropped if the window is destroyed first.
        QTimer::singleShot(0, this, [this] {
            guarded(QStringLiteral("WindowCS2Specials.AutomaticPing"), [this] { ActionPingAllDevices(); });
        });
    }
}

void WindowCS2Specials::InitMe()
{
    WeAreClosing = false;
    WeAreRequestingChannelZero = false;
    WeAreRequestingChannelStatus = false;
    WeAreWaitingForAddPingReplyFollowOnAction = false;
    WeAreRequestingDeviceListIdx = -1;
    // Starts with the English caption of the copy item.
    thisTextMenuCopyGraphic = QStringLiteral("Copy graphic");
}

void WindowCS2Specials::InitListBoxColumns()
{
    ListBoxExt *list = ListboxConnectedDevices;
    // The gauge column keeps its width; the table scrolls instead.
    list->header()->setStretchLastSection(false);
    // SetColumnCount(kColumns) ran in layout, so both loops cover the same 15 columns.
    for (qint64 column = 0; column < list->ColumnCount(); ++column)
        list->SetColumnType(column, ListBox::ColumnType::Editable);
    for (int column = 0; column < kColumns; ++column) {
        list->setColumnWidth(column, kSpecialsColumnWidths[column]);
        // Qt draws a column of width 0 as one it may still resize to its text.
        list->setColumnHidden(column, kSpecialsColumnWidths[column] == 0);
    }
}

void WindowCS2Specials::AdjustControlsToWindowSize()
{
    const QWidget *content = centralWidget();
    // The table keeps a 6-pixel margin on the left, right and bottom. A 556 x 290 content area
    // gives a 544 x 186 table.
    ListboxConnectedDevices->resize(content->width() - 2 * kTableLeft, content->height() - kTableTop - kTableLeft);
}

void WindowCS2Specials::Event_Activate()
{
    // Texts are re-applied on each activation, so a language change made elsewhere shows the next
    // time the window comes to the front.
    AdjustToLanguage();
}

void WindowCS2Specials::Event_Close()
{
    WeAreClosing = true;
    // Stopping the timer prevents a poll tick from starting requests after the window begins
    // closing.
    TimerRequestMesswerte->stop();
}

void WindowCS2Specials::CheckBoxSendAutoPing_Open()
{
    CheckBoxSendAutoPing->setChecked(app().gSyntaxSendAutomaticCS2Ping);
}

void WindowCS2Specials::CheckBoxSendAutoPing_Action()
{
    // Saved in the app setting, which the next Event_Open reads to decide whether to ping
    // automatically.
    app().gSyntaxSendAutomaticCS2Ping = CheckBoxSendAutoPing->isChecked();
}

bool WindowCS2Specials::handlesMenuItem(const QString &name) const
{
    // These four items are the only ones the menu bar sends to this window.
    return name == QLatin1String("FileClose") || name == QLatin1String("ViewZoomIn")
        || name == QLatin1String("ViewZoomOut") || name == QLatin1String("ViewZoomDefault");
}

void WindowCS2Specials::menuAction(const QString &name)
{
    if (name == QLatin1String("FileClose")) {
        close();
        return;
    }
    // Other items are found by name and dispatched by their visible text, the same route the
    // contextual menu uses. A name with no item does nothing.
    if (QAction *item = app().menuBar1().item(name))
        UnifiedCMMAction(item->text());
}

void WindowCS2Specials::enableMenuItems(MenuBar1 &menus)
{
    // Nothing here changes which menu items are enabled.
    Q_UNUSED(menus);
}

bool WindowCS2Specials::event(QEvent *event)
{
    // Runs before the base handler and does not consume the event.
    if (event->type() == QEvent::WindowActivate)
        guarded(QStringLiteral("WindowCS2Specials.Activate"), [this] { Event_Activate(); });
    return QMainWindow::event(event);
}

bool WindowCS2Specials::eventFilter(QObject *watched, QEvent *event)
{
    // Only resizes of the central widget matter; all events still go on to the base filter.
    if (watched == centralWidget() && event->type() == QEvent::Resize) {
        AdjustControlsToWindowSize();
        update();
    }
    return QMainWindow::eventFilter(watched, event);
}

void WindowCS2Specials::closeEvent(QCloseEvent *event)
{
    // Marks the window closing and stops polling before the base class accepts the close.
    Event_Close();
    QMainWindow::closeEvent(event);
}

bool WindowCS2Specials::stopped() const
{
    // App::exists() is checked before app(), so this is callable during shutdown.
    return WeAreClosing || !App::exists() || app().gAppIsQuitting;
}

bool WindowCS2Specials::sendThroughActiveLink(const std::function<void(BroadcastCU &, qint64)> &udp,
                                              const std::function<void(EthernetCU &, qint64)> &tcp,
                                              const std::function<void(SerialCU &)> &serial)
{
    // Forwards the three per-link senders unchanged to App::dispatchToActiveLink.
    return App::dispatchToActiveLink(udp, tcp, serial, true);
}

// --- the device records ---

qint64 WindowCS2Specials::rowCount() const
{
    // Counted from the list widget, not from m_devices.
    return ListboxConnectedDevices->ListCount();
}

std::shared_ptr<WindowCS2Specials::DeviceRecord> WindowCS2Specials::record(qint64 row) const
{
    // Bounds-checked against both stores, so a row present in only one of them yields an empty
    // pointer.
    if (row < 0 || row >= qint64(m_devices.size()) || row >= rowCount())
        return {};
    // A copy of the shared pointer keeps the record alive for its holder even if the row is
    // removed meanwhile.
    return m_devices[size_t(row)];
}

qint64 WindowCS2Specials::rowOfReply(qint64 uid) const
{
    // Two devices may share the low 16 bits; only a UID no row has falls back
    // to them, so neither overwrites the other.
    for (size_t row = 0; row < m_devices.size(); ++row) {
        if (m_devices[row]->uid == uid)
            return qint64(row);
    }
    for (size_t row = 0; row < m_devices.size(); ++row) {
        // For example, a reply from 0x9ABC5678 with no exact row falls back to the row of
        // 0x12345678, since both end in 0x5678. The first such row wins.
        if ((quint64(m_devices[row]->uid) & 0xFFFF) == (quint64(uid) & 0xFFFF))
            return qint64(row);
    }
    return -1;
}

qint64 WindowCS2Specials::rowOfRecord(const DeviceRecord *device) const
{
    for (size_t row = 0; row < m_devices.size(); ++row) {
        // Compared by identity, which lets code holding a record from before a wait find its
        // current row, or -1 once it is gone.
        if (m_devices[row].get() == device)
            return qint64(row);
    }
    return -1;
}

void WindowCS2Specials::appendDeviceRow(qint64 uid)
{
    // channelCount stays -1 until a description arrives.
    auto device = std::make_shared<DeviceRecord>();
    device->uid = uid;
    m_devices.push_back(device);
    ListboxConnectedDevices->AddingRow(QString());
    // The new row is the last one, so it receives the current default height.
    setRowHeight(rowCount() - 1, m_defaultRowHeight);
}

void WindowCS2Specials::setRowHeight(qint64 row, qint64 height)
{
    QTreeWidgetItem *item = ListboxConnectedDevices->rowItem(row);
    // A row the list does not have is skipped.
    if (!item)
        return;
    // Qt takes a row's height from the cells it shows, so every cell carries
    // it: the first columns are hidden. The explicit height also spares the
    // list measuring the row's texts whenever a cell of it changes.
    const qint64 columns = ListboxConnectedDevices->ColumnCount();
    for (int column = 0; column < columns; ++column)
        item->setSizeHint(column, QSize(0, int(height)));
}

void WindowCS2Specials::SetDefaultRowHeight(qint64 height)
{
    // Stored so that rows added later through appendDeviceRow get the same height.
    m_defaultRowHeight = height;
    for (qint64 row = 0; row < rowCount(); ++row)
        setRowHeight(row, height);
    // Forces a fresh layout, so the new size hints apply at once.
    ListboxConnectedDevices->doItemsLayout();
}
