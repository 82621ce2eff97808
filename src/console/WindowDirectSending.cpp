/*
 * Builds the direct-sending console's window and runs its life cycle and menus. The constructor
 * creates fixed-position controls on a content widget, bounds that widget's size, watches its
 * resize events and then runs the opening steps: menu bar, window size, the central-unit presets
 * and the language texts. Resizes of the content stretch the reply list and input field and keep
 * the help button at the right edge. Menu items and the list's context menu both reach the edit
 * actions by passing an item's current caption to UnifiedCMMAction, and closing releases the
 * single-instance slot.
 */
#include "console/WindowDirectSending.h"

#include "App.h"
#include "core/ErrorReport.h"
#include "core/LayoutFont.h"
#include "core/ListBoxExt.h"
#include "core/MenuBar1.h"
#include "core/SingleInstance.h"
#include "help/WindowHelp.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>

namespace {

// Creates a W owned by parent, with its object name, a fixed geometry in content coordinates and a
// font of the given points, and returns it for the caller to keep.
template <class W>
W *makeConsoleControl(QWidget *parent, const QString &name, int x, int y, int width, int height, int points, bool bold = false)
{
    auto *widget = new W(parent);
    widget->setObjectName(name);
    widget->setGeometry(x, y, width, height);
    setLayoutFont(widget, points, bold);
    return widget;
}

// How far the controls that follow the window's size stay from its right and
// bottom edges.
constexpr int kListRightMargin = 31;
// At the design size of 373 by 360 the list comes out at 342 by 173, the size it is created with.
constexpr int kListBottomMargin = 187;
// 373 minus 115 gives 258, the input field's starting width.
constexpr int kFieldRightMargin = 115;
// 373 minus 50 gives 323, the help button's starting x.
constexpr int kHelpButtonFromRight = 50;
} // namespace

WindowDirectSending *WindowDirectSending::instance()
{
    return singleInstance<WindowDirectSending>();
}

WindowDirectSending *WindowDirectSending::existing()
{
    // This is the slot that closeEvent clears, so it returns null once the window has closed.
    return instanceSlot<WindowDirectSending>();
}

WindowDirectSending::WindowDirectSending()
{
    setObjectName(QStringLiteral("WindowDirectSending"));
    // The window deletes itself after closing, so pointers to it held elsewhere can dangle once it
    // is closed.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
    setWindowTitle(QStringLiteral("Direkteingabe"));
    auto *content = new QWidget(this);
    content->setObjectName(QStringLiteral("WindowDirectSendingContent"));
    setCentralWidget(content);
    layOutControls(content);
    // These bounds limit the sizes that AdjustControlsToWindowSize has to handle.
    content->setMinimumSize(kMinWidth, kMinHeight);
    content->setMaximumSize(kMaxWidth, kMaxHeight);
    // Resize events of the content reach eventFilter, which lays the controls out again.
    content->installEventFilter(this);
    guarded(QStringLiteral("WindowDirectSending.Open"), [this] { Event_Open(); });
}

void WindowDirectSending::layOutControls(QWidget *content)
{
    StaticHinweis = makeConsoleControl<QLabel>(content, QStringLiteral("StaticHinweis"), 10, 3, 342, 33, 9);
    StaticHinweis->setWordWrap(true);
    StaticHinweis->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    PushButtonSende = makeConsoleControl<QPushButton>(content, QStringLiteral("PushButtonSende"), 10, 40, 69, 20, 12);
    QObject::connect(PushButtonSende, &QPushButton::clicked, this, [this] {
        guarded(QStringLiteral("WindowDirectSending.PushButtonSende"), [this] { PushButtonSende_Action(); });
    });
    EditFieldSending = makeConsoleControl<QLineEdit>(content, QStringLiteral("EditFieldSending"), 95, 39, 258, 32, 12);

    StaticTextModus = makeConsoleControl<QLabel>(content, QStringLiteral("StaticTextModus"), 10, 78, 220, 20, 10);
    // Each button's id in the group is its index, the same index as in RadioButtonHexASCII.
    auto *modes = new QButtonGroup(this);
    const int modeLefts[2] = {235, 295};
    const char *modeCaptions[2] = {"ASCII", "Hex"};
    const char *modeHelp[2] = {
        "enter as ASCII, sending will be done as ASCII, result will be shown as ASCII",
        "enter as hexadecimal values, sending will be done as binary data, results will be shown in hexadecimal "
        "encoding"};
    // Index 0 is ASCII and index 1 is Hex; asciiMode reads button 0 and the send path reads button
    // 1.
    for (int i = 0; i < 2; ++i) {
        RadioButtonHexASCII[i] = makeConsoleControl<QRadioButton>(content, QStringLiteral("RadioButtonHexASCII_%1").arg(i),
                                                    modeLefts[i], 78, 50, 20, 10);
        RadioButtonHexASCII[i]->setText(QLatin1String(modeCaptions[i]));
        RadioButtonHexASCII[i]->setToolTip(QLatin1String(modeHelp[i]));
        modes->addButton(RadioButtonHexASCII[i], i);
        // The index is captured by value, so each button's handler reports its own index.
        QObject::connect(RadioButtonHexASCII[i], &QRadioButton::clicked, this, [this, i] {
            guarded(QStringLiteral("WindowDirectSending.RadioButtonHexASCII"),
                    [this, i] { RadioButtonHexASCII_Action(i); });
        });
    }

    CheckBoxAppendCR = makeConsoleControl<QCheckBox>(content, QStringLiteral("CheckBoxAppendCR"), 14, 103, 308, 20, 10);
    PushButtonHelp = makeConsoleControl<QPushButton>(content, QStringLiteral("PushButtonHelp"), 323, 111, 26, 20, 12, true);
    PushButtonHelp->setText(QStringLiteral("?"));
    QObject::connect(PushButtonHelp, &QPushButton::clicked, this, [this] {
        guarded(QStringLiteral("WindowDirectSending.PushButtonHelp"), [this] { PushButtonHelp_Action(); });
    });
    CheckBoxAppendLF = makeConsoleControl<QCheckBox>(content, QStringLiteral("CheckBoxAppendLF"), 14, 123, 308, 20, 10);
    CheckBoxAppendXOR = makeConsoleControl<QCheckBox>(content, QStringLiteral("CheckBoxAppendXOR"), 14, 143, 330, 20, 10);

    // One column without a heading; extended selection lets several rows be copied or cleared
    // together.
    ListBoxAntwort = makeConsoleControl<ListBoxExt>(content, QStringLiteral("ListBoxAntwort"), 14, 175, 342, 173, 12);
    ListBoxExt *list = ListBoxAntwort;
    list->SetColumnCount(1);
    list->SetHasHeading(false);
    list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The list's context-menu hooks forward to the reply-list methods, which share the edit
    // actions with the menu bar.
    list->onConstructContextualMenu = [this](QMenu &base, int x, int y) {
        ListBoxAntwort_ConstructContextualMenu(base, x, y);
    };
    list->onContextualMenuAction = [this](QAction *item) { ListBoxAntwort_ContextualMenuAction(item); };
}

// The opening steps, in order.
void WindowDirectSending::Event_Open()
{
    // Each console gets its own menu bar, built by the application's menu bar for this window.
    setMenuBar(app().menuBar1().createMenuBarFor(this));
    // The menu bar wraps into more rows in a narrow window.
    const QWidget *bar = menuWidget();
    // A bar that supports height-for-width is measured at the design width; otherwise its size
    // hint gives the height, and with no bar it is 0.
    const int barHeight =
        !bar ? 0 : bar->hasHeightForWidth() ? bar->heightForWidth(kDesignWidth) : bar->sizeHint().height();
    // The bar's height is added, so the content keeps its design height of 360.
    resize(kDesignWidth, kDesignHeight + barHeight);
    // A hidden window lays out only when shown; its controls are in place now.
    centralWidget()->resize(kDesignWidth, kDesignHeight);
    // 0 when the application's Ethernet protocol is 0, otherwise 1.
    pProtocolType = app().gEthernetProtocol == 0 ? 0 : 1;
    pDeviceType = kDeviceCanCentralUnit;
    // For a central unit, CR and LF are not appended and input starts in hex mode.
    if (pDeviceType == kDeviceCanCentralUnit) {
        CheckBoxAppendCR->setChecked(false);
        CheckBoxAppendLF->setChecked(false);
        RadioButtonHexASCII[1]->setChecked(true);
    }
    // Starts with no reply expected, so no incoming frame is listed before the first send.
    SetWaitingForReply(false);
    // Texts come last because they depend on the mode that was just preset.
    AdjustToLanguage();
}

void WindowDirectSending::Event_Activate()
{
    app().SetMenuFensterSchliessenStandardText();
    // Runs on every activation, so the texts match the current language whenever the window is
    // activated.
    AdjustToLanguage();
}

void WindowDirectSending::AdjustControlsToWindowSize()
{
    const QWidget *content = centralWidget();
    const int width = content->width();
    const int height = content->height();
    // Example: with content 500 by 400, the list becomes 469 by 213.
    ListBoxAntwort->resize(width - kListRightMargin, height - kListBottomMargin);
    EditFieldSending->resize(width - kFieldRightMargin, EditFieldSending->height());
    PushButtonHelp->move(width - kHelpButtonFromRight, PushButtonHelp->y());
}

void WindowDirectSending::RadioButtonHexASCII_Action(int index)
{
    // The mode is read back from the buttons, so the index is not needed.
    Q_UNUSED(index);
    // Hint, captions and help text change with the mode, so they are composed again.
    AdjustToLanguage();
}

void WindowDirectSending::PushButtonHelp_Action()
{
    WindowHelp::ShowSendingHelp();
}

bool WindowDirectSending::asciiMode() const
{
    return RadioButtonHexASCII[0]->isChecked();
}

// --- menus ---

bool WindowDirectSending::_EditCut_Action()
{
    // Each edit action passes the item's current caption to UnifiedCMMAction and returns false if
    // the item does not exist.
    const QAction *item = app().menuBar1().item(QStringLiteral("EditCut"));
    return item && UnifiedCMMAction(item->text());
}

bool WindowDirectSending::_EditCopy_Action()
{
    const QAction *item = app().menuBar1().item(QStringLiteral("EditCopy"));
    return item && UnifiedCMMAction(item->text());
}

bool WindowDirectSending::_EditClear_Action()
{
    const QAction *item = app().menuBar1().item(QStringLiteral("EditClear"));
    return item && UnifiedCMMAction(item->text());
}

bool WindowDirectSending::_EditSelectAll_Action()
{
    const QAction *item = app().menuBar1().item(QStringLiteral("EditSelectAll"));
    return item && UnifiedCMMAction(item->text());
}

bool WindowDirectSending::_FileClose_Action()
{
    close();
    return true;
}

bool WindowDirectSending::_AboutMenuItem_Action()
{
    app().handleMenuItem(QStringLiteral("AboutMenuItem"));
    return true;
}

bool WindowDirectSending::_PreferencesMenuItem_Action()
{
    app().handleMenuItem(QStringLiteral("PreferencesMenuItem"));
    return true;
}

bool WindowDirectSending::handlesMenuItem(const QString &name) const
{
    // The names here match menuAction's branches one to one.
    static const QStringList handled = {
        QStringLiteral("FileClose"),     QStringLiteral("EditCut"),       QStringLiteral("EditCopy"),
        QStringLiteral("EditClear"),     QStringLiteral("EditSelectAll"), QStringLiteral("AboutMenuItem"),
        QStringLiteral("PreferencesMenuItem")};
    return handled.contains(name);
}

void WindowDirectSending::menuAction(const QString &name)
{
    // The actions' return values are not used here.
    if (name == QLatin1String("FileClose"))
        _FileClose_Action();
    else if (name == QLatin1String("EditCut"))
        _EditCut_Action();
    else if (name == QLatin1String("EditCopy"))
        _EditCopy_Action();
    else if (name == QLatin1String("EditClear"))
        _EditClear_Action();
    else if (name == QLatin1String("EditSelectAll"))
        _EditSelectAll_Action();
    else if (name == QLatin1String("AboutMenuItem"))
        _AboutMenuItem_Action();
    else if (name == QLatin1String("PreferencesMenuItem"))
        _PreferencesMenuItem_Action();
}

void WindowDirectSending::enableMenuItems(MenuBar1 &menus)
{
    const auto enable = [&menus](const char *name, bool on) {
        if (QAction *item = menus.item(QLatin1String(name)))
            item->setEnabled(on);
    };
    // Text in the input field counts too, so these items stay enabled while the reply list is
    // empty.
    const bool typed = !EditFieldSending->text().isEmpty();
    enable("FileClose", true);
    // Example: an empty list and an empty field disable Select All, Copy, Clear and Cut, but never
    // Close.
    enable("EditSelectAll", ListBoxAntwort->ListCount() > 0 || typed);
    const bool selection = ListBoxAntwort->SelCount() > 0 || typed;
    enable("EditCopy", selection);
    enable("EditClear", selection);
    enable("EditCut", selection);
}

// --- events ---

bool WindowDirectSending::event(QEvent *event)
{
    // Activation is handled only while the application object exists; the event still goes on to
    // the base class.
    if (event->type() == QEvent::WindowActivate && App::exists())
        guarded(QStringLiteral("WindowDirectSending.Activate"), [this] { Event_Activate(); });
    return QMainWindow::event(event);
}

bool WindowDirectSending::eventFilter(QObject *watched, QEvent *event)
{
    // Only resizes of the content widget re-lay the controls out, followed by a repaint.
    if (watched == centralWidget() && event->type() == QEvent::Resize) {
        AdjustControlsToWindowSize();
        update();
    }
    return QMainWindow::eventFilter(watched, event);
}

void WindowDirectSending::closeEvent(QCloseEvent *event)
{
    // The base handler runs first, so isAccepted shows whether the close goes ahead.
    QMainWindow::closeEvent(event);
    // Closed for good: the next reference makes a fresh console even before
    // this one is deleted.
    if (event->isAccepted() && instanceSlot<WindowDirectSending>() == this)
        instanceSlot<WindowDirectSending>() = nullptr;
}
