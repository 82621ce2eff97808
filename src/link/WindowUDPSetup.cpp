/*
 * Builds and runs the single interface set-up window: a fixed pixel layout of controls for the
 * unit kind, protocol, adapter, ports, address and serial line, plus a ping-result list and an
 * icon-path list. The constructor lays out the controls and only then connects their handlers, so
 * filling the pop-ups at build time stores nothing. Event_Open runs once on first use and loads
 * the stored settings from App into the controls. After that, each handler writes its control's
 * value back into App's g fields, and the unit and protocol choices show either the network rows
 * or the serial rows in the same place. Closing only hides the window and saves the icon paths.
 */
#include "link/WindowUDPSetup.h"

#include "App.h"
#include "core/ErrorReport.h"
#include "core/LayoutFont.h"
#include "core/MenuBar1.h"
#include "core/SingleInstance.h"
#include "core/WindowMain.h"
#include "core/WindowOrder.h"
#include "core/WindowPreferences.h"
#include "tools/WindowCS2SuchFenster.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QSignalBlocker>
#include <QToolButton>

#include <algorithm>

namespace {

// The control sizes of the layout are in pixels, so the fonts are too: a
// point size would grow with the screen's resolution and overflow them.
enum FontSize { Large = 12, Small = 10, ListSize = 9 };

// The status line's place in the layout: one line above the Connect button.
const QRect kStatusLine(0, 200, 195, 26);

// Shorthand for placeControl with a Latin-1 control name; every control in layOutControls is made
// this way at its pixel rectangle.
template <class W>
W *make(QWidget *parent, const char *name, int x, int y, int width, int height)
{
    return placeControl<W>(parent, QString::fromLatin1(name), x, y, width, height);
}

// The network-search button has no caption; a magnifying glass tells what it does.
QIcon magnifierIcon()
{
    // A 16 x 16 transparent picture with a ring at the top left and a thicker, round-capped handle
    // running from its lower right towards the corner.
    QPixmap picture(16, 16);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(40, 40, 40), 1.6));
    painter.drawEllipse(QRectF(2, 2, 8.5, 8.5));
    painter.setPen(QPen(QColor(40, 40, 40), 2.6, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(10, 10), QPointF(14, 14));
    return QIcon(picture);
}

// Sets the text colour through the palette's WindowText role, the same role that SetStatusLine
// later recolours.
void setBlackText(QWidget *widget)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, Qt::black);
    widget->setPalette(palette);
}
}

WindowUDPSetup *WindowUDPSetup::instance()
{
    // Returns the window without opening it; openedInstance below also fills its controls.
    return singleInstance<WindowUDPSetup>();
}

WindowUDPSetup *WindowUDPSetup::openedInstance()
{
    WindowUDPSetup *window = instance();
    // m_opened gates Event_Open, so the stored settings are loaded into the controls once, not on
    // every call.
    if (!window->m_opened)
        window->Event_Open();
    return window;
}

WindowUDPSetup *WindowUDPSetup::existing()
{
    // Unlike instance, the result here is tested for null by the ping list code before use.
    return instanceSlot<WindowUDPSetup>();
}

WindowUDPSetup::WindowUDPSetup()
{
    setObjectName(QStringLiteral("WindowUDPSetup"));
    setWindowTitle(QStringLiteral("Interface setup"));
    // Close and minimise only: the window keeps the size the user gives it,
    // not the screen's.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    MenuPortsPortNumbers.fill(-1);

    auto *content = new QWidget(this);
    content->setObjectName(QStringLiteral("WindowUDPSetupContent"));
    setCentralWidget(content);
    // Controls are laid out and filled before connectHandlers runs. addItems on an empty pop-up
    // selects row 0 and emits currentIndexChanged, which would otherwise store row 0 into App's
    // settings.
    layOutControls(content);
    SetUpListboxIconPaths();
    connectHandlers();

    app().menuBar1().createMenuBarFor(this);
    content->setMinimumSize(64, 64);
    content->setMaximumSize(32000, 32000);
    // The content area is the window's 500 x 320; the menu bar sits above it.
    resize(500, 320 + (menuWidget() ? menuWidget()->sizeHint().height() : 0));
    // The filter lets eventFilter see the content area's resizes, which drive Event_Resizing.
    content->installEventFilter(this);
}

WindowUDPSetup::~WindowUDPSetup() = default;

void WindowUDPSetup::FitStatusLine()
{
    QLabel *line = StaticTextEthernetStatus;
    if (!line)
        return;
    const QFontMetrics metrics(line->font());
    // Measures the wrapped text at the line's width with a tall limit, so every wrapped line is
    // counted.
    const QRect wrapped = metrics.boundingRect(QRect(0, 0, kStatusLine.width(), 4096),
                                               Qt::TextWordWrap | Qt::AlignHCenter, line->text());
    // The bottom edge stays at 226, so extra lines grow upward. Wrapped text 45 pixels high gives
    // height 49 and top 200 + 26 - 49 = 177; short text keeps the 26-pixel minimum at top 200.
    const int height = std::max(kStatusLine.height(), wrapped.height() + 4);
    line->setGeometry(kStatusLine.x(), kStatusLine.y() + kStatusLine.height() - height, kStatusLine.width(), height);
}

void WindowUDPSetup::layOutControls(QWidget *content)
{
    StaticTextUnit = make<QLabel>(content, "StaticTextUnit", 20, 14, 80, 20);
    PopupMenuUnit = make<QComboBox>(content, "PopupMenuUnit", 100, 14, 184, 20);
    // Row 0 is the CS2 unit and row 1 the serial one; PopupMenuUnit_Change maps them to gDevice 13
    // and 9.
    PopupMenuUnit->addItems({QStringLiteral("CS2 m60213/..14/..15"), QStringLiteral("Serial 500000baud")});
    StaticTextProtocol = make<QLabel>(content, "StaticTextProtocol", 20, 40, 80, 20);
    PopupMenuProtocol = make<QComboBox>(content, "PopupMenuProtocol", 100, 40, 184, 20);
    // The row order matches gEthernetProtocol: 0 is TCP/IP and 1 is UDP.
    PopupMenuProtocol->addItems({QStringLiteral("TCP/IP"), QStringLiteral("UDP")});
    StaticTextEthernetAdapter = make<QLabel>(content, "StaticTextEthernetAdapter", 20, 67, 80, 20);
    PopupMenuEthernetAdapter = make<QComboBox>(content, "PopupMenuEthernetAdapter", 100, 67, 184, 20);
    BevelButtonScanNetwork = make<QToolButton>(content, "BevelButtonScanNetwork", 300, 12, 34, 24);
    BevelButtonScanNetwork->setIcon(magnifierIcon());
    CheckBoxCCSchnitteBootloaderOnInit =
        make<QCheckBox>(content, "CheckBoxCCSchnitteBootloaderOnInit", 296, 62, 200, 30);
    // Made hidden; AdjustControlsToSelectedProtocol shows it only with the serial unit.
    CheckBoxCCSchnitteBootloaderOnInit->hide();

    StaticTextEthernetPort = make<QLabel>(content, "StaticTextEthernetPort", 20, 94, 130, 20);
    StaticTextEthernetOutgoing = make<QLabel>(content, "StaticTextEthernetOutgoing", 135, 94, 90, 20);
    StaticTextEthernetOutgoing->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    EditFieldBroadcastPortOut = make<QLineEdit>(content, "EditFieldBroadcastPortOut", 230, 94, 50, 22);
    // Default ports, 15731 out and 15730 in, which Event_Open replaces with the stored ones.
    EditFieldBroadcastPortOut->setText(QStringLiteral("15731"));
    StaticTextEthernetIncoming = make<QLabel>(content, "StaticTextEthernetIncoming", 285, 94, 90, 20);
    StaticTextEthernetIncoming->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    EditFieldBroadcastPortIn = make<QLineEdit>(content, "EditFieldBroadcastPortIn", 380, 94, 50, 22);
    EditFieldBroadcastPortIn->setText(QStringLiteral("15730"));
    StaticTextEthernetIP = make<QLabel>(content, "StaticTextEthernetIP", 20, 122, 174, 20);
    EditFieldServerIP = make<QLineEdit>(content, "EditFieldServerIP", 180, 121, 100, 22);
    StaticTextEthernetIPHint = make<QLabel>(content, "StaticTextEthernetIPHint", 292, 122, 188, 40);
    StaticTextEthernetIPHint->setWordWrap(true);

    // The serial controls wait below the window's content until the opening
    // places them where the network rows are.
    const int outOfView = 400;
    StaticTextBaudrate = make<QLabel>(content, "StaticTextBaudrate", 20, outOfView, 84, 20);
    StaticTextDatabits = make<QLabel>(content, "StaticTextDatabits", 20, outOfView + 25, 84, 20);
    StaticTextParity = make<QLabel>(content, "StaticTextParity", 20, outOfView + 50, 84, 20);
    StaticTextStoppbits = make<QLabel>(content, "StaticTextStoppbits", 20, outOfView + 75, 84, 20);
    PopupMenuBaud = make<QComboBox>(content, "PopupMenuBaud", 104, outOfView, 80, 20);
    // gComBaud stores the row index, not the rate, so the order of these 16 entries must not
    // change; Event_Open appends faster rates after them.
    PopupMenuBaud->addItems({QStringLiteral("300"), QStringLiteral("600"), QStringLiteral("1200"),
                             QStringLiteral("1800"), QStringLiteral("2400"), QStringLiteral("3600"),
                             QStringLiteral("4800"), QStringLiteral("7200"), QStringLiteral("9600"),
                             QStringLiteral("14400"), QStringLiteral("19200"), QStringLiteral("28800"),
                             QStringLiteral("38400"), QStringLiteral("57600"), QStringLiteral("115200"),
                             QStringLiteral("230400")});
    PopupMenuBaud->setToolTip(QStringLiteral("Baudrate"));
    PopupMenuData = make<QComboBox>(content, "PopupMenuData", 104, outOfView + 25, 80, 20);
    PopupMenuData->addItems({QStringLiteral("5"), QStringLiteral("6"), QStringLiteral("7"), QStringLiteral("8")});
    PopupMenuData->setToolTip(QStringLiteral("Data-Bits"));
    PopupMenuParity = make<QComboBox>(content, "PopupMenuParity", 104, outOfView + 50, 80, 20);
    PopupMenuParity->addItems({QStringLiteral("no"), QStringLiteral("odd"), QStringLiteral("even")});
    PopupMenuParity->setToolTip(QStringLiteral("Parity"));
    PopupMenuStop = make<QComboBox>(content, "PopupMenuStop", 104, outOfView + 75, 80, 20);
    PopupMenuStop->addItems({QStringLiteral("1"), QStringLiteral("1.5"), QStringLiteral("2")});
    PopupMenuStop->setToolTip(QStringLiteral("Stopp-Bits"));
    CheckBoxCTSon = make<QCheckBox>(content, "CheckBoxCTSon", 214, outOfView, 130, 20);
    CheckBoxInitByBreak = make<QCheckBox>(content, "CheckBoxInitByBreak", 214, outOfView + 21, 130, 30);
    CheckBoxDTRon = make<QCheckBox>(content, "CheckBoxDTRon", 214, outOfView + 52, 130, 20);
    CheckBoxLeaveDTRon = make<QCheckBox>(content, "CheckBoxLeaveDTRon", 214, outOfView + 73, 130, 30);
    // Hidden at first; only AdjustControlsToSelectedProtocol shows them, once a serial unit is
    // chosen.
    for (QWidget *serial : std::initializer_list<QWidget *>{
             StaticTextBaudrate, StaticTextDatabits, StaticTextParity, StaticTextStoppbits, PopupMenuBaud, PopupMenuData,
             PopupMenuParity, PopupMenuStop, CheckBoxCTSon, CheckBoxInitByBreak, CheckBoxDTRon, CheckBoxLeaveDTRon})
        serial->hide();

    StaticTextEthernetStatus = make<QLabel>(content, "StaticTextEthernetStatus", kStatusLine.x(), kStatusLine.y(),
                                            kStatusLine.width(), kStatusLine.height());
    StaticTextEthernetStatus->setAlignment(Qt::AlignCenter);
    StaticTextEthernetStatus->setWordWrap(true);
    // Grown over the serial rows, it must not take their clicks.
    StaticTextEthernetStatus->setAttribute(Qt::WA_TransparentForMouseEvents);
    StaticTextEthernetStatus->setText(QStringLiteral("no port selected"));
    setBlackText(StaticTextEthernetStatus);
    PushButtonEthernetConnect = make<QPushButton>(content, "PushButtonEthernetConnect", 20, 225, 155, 20);
    // Both buttons start disabled; CheckForValidInputData enables them when the fields are
    // complete.
    PushButtonEthernetConnect->setEnabled(false);
    PushButtonEthernetDisconnect = make<QPushButton>(content, "PushButtonEthernetDisconnect", 20, 255, 155, 20);
    PushButtonEthernetDisconnect->setEnabled(false);
    CheckBoxEthernetAutomaticStartup = make<QCheckBox>(content, "CheckBoxEthernetAutomaticStartup", 20, 280, 218, 26);

    GroupBoxIconPaths = make<QGroupBox>(content, "GroupBoxIconPaths", 250, 190, 230, 121);
    // Placed in the group box's own coordinates: 255, 206 in the window's.
    ListBoxIconPaths = make<ListBoxExt>(GroupBoxIconPaths, "ListBoxIconPaths", 5, 16, 220, 100);
    ListBoxIconPaths->setSelectionMode(QAbstractItemView::ExtendedSelection);

    // At x 513 it lies to the right of the content's starting width of 500 pixels, so it shows
    // only when the window is widened.
    ListBoxPingResults = make<ListBox>(content, "ListBoxPingResults", 513, 4, 220, 144);
    ListBoxPingResults->SetColumnCount(3);
    ListBoxPingResults->SetHeadings({QStringLiteral("Ping-UID"), QStringLiteral("Ping-Typ"), QStringLiteral("Gerätekenner")});
    ListBoxPingResults->setSelectionMode(QAbstractItemView::ExtendedSelection);
    ListBoxPingResults->setDragDropMode(QAbstractItemView::InternalMove);
    ListBoxPingResults->setDefaultDropAction(Qt::MoveAction);
    ListBoxPingResults->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ListBoxPingResults->setContextMenuPolicy(Qt::NoContextMenu);
    ListBoxPingResults->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    ListBoxPingResults->header()->setSectionResizeMode(QHeaderView::Interactive);
    // Rows move between rows only: a row dropped onto another would become its
    // child, and the flat list would lose it.
    ListBoxPingResults->invisibleRootItem()->setFlags(ListBoxPingResults->invisibleRootItem()->flags()
                                                      | Qt::ItemIsDropEnabled);
    // Applies the rule above to every row added later, including rows re-inserted by an internal
    // move.
    connect(ListBoxPingResults->model(), &QAbstractItemModel::rowsInserted, this,
            [this](const QModelIndex &parent, int first, int last) {
                // An insertion under a parent is not a top-level row and is left as it is.
                if (parent.isValid())
                    return;
                for (int row = first; row <= last; ++row) {
                    if (QTreeWidgetItem *item = ListBoxPingResults->topLevelItem(row))
                        item->setFlags(item->flags() & ~Qt::ItemIsDropEnabled);
                }
            });

    // The top pop-ups, their labels and the edit fields take the Large size.
    for (QWidget *large : std::initializer_list<QWidget *>{
             StaticTextUnit, PopupMenuUnit, StaticTextProtocol, PopupMenuProtocol, StaticTextEthernetAdapter,
             PopupMenuEthernetAdapter, PopupMenuBaud, PopupMenuData, PopupMenuParity, PopupMenuStop,
             EditFieldBroadcastPortOut, EditFieldBroadcastPortIn, EditFieldServerIP})
        setLayoutFont(large, Large);
    for (QWidget *small : std::initializer_list<QWidget *>{
             CheckBoxCCSchnitteBootloaderOnInit, StaticTextEthernetPort, StaticTextEthernetOutgoing,
             StaticTextEthernetIncoming, StaticTextEthernetIP, StaticTextEthernetIPHint, StaticTextBaudrate,
             StaticTextDatabits, StaticTextParity, StaticTextStoppbits, CheckBoxCTSon, CheckBoxInitByBreak, CheckBoxDTRon,
             CheckBoxLeaveDTRon, CheckBoxEthernetAutomaticStartup, GroupBoxIconPaths})
        setLayoutFont(small, Small);
    setLayoutFont(StaticTextEthernetStatus, Small, true);
    // The icon-path list takes the smaller list size of 9 pixels.
    setLayoutFont(ListBoxIconPaths, ListSize);
}

void WindowUDPSetup::connectHandlers()
{
    // Wraps a member handler in a lambda that runs it through guarded, passing the name
    // "WindowUDPSetup.<place>", so each control's handler runs under its own place name.
    const auto on = [this](const char *place, void (WindowUDPSetup::*handler)()) {
        const QString where = QStringLiteral("WindowUDPSetup.") + QString::fromLatin1(place);
        return [this, where, handler] { guarded(where, [this, handler] { (this->*handler)(); }); };
    };
    connect(PopupMenuUnit, &QComboBox::currentIndexChanged, this,
            on("PopupMenuUnit.Change", &WindowUDPSetup::PopupMenuUnit_Change));
    connect(PopupMenuProtocol, &QComboBox::currentIndexChanged, this,
            on("PopupMenuProtocol.Change", &WindowUDPSetup::PopupMenuProtocol_Change));
    connect(PopupMenuEthernetAdapter, &QComboBox::currentIndexChanged, this,
            on("PopupMenuEthernetAdapter.Change", &WindowUDPSetup::PopupMenuEthernetAdapter_Change));
    connect(PopupMenuBaud, &QComboBox::currentIndexChanged, this,
            on("PopupMenuBaud.Change", &WindowUDPSetup::PopupMenuBaud_Change));
    connect(PopupMenuData, &QComboBox::currentIndexChanged, this,
            on("PopupMenuData.Change", &WindowUDPSetup::PopupMenuData_Change));
    connect(PopupMenuParity, &QComboBox::currentIndexChanged, this,
            on("PopupMenuParity.Change", &WindowUDPSetup::PopupMenuParity_Change));
    connect(PopupMenuStop, &QComboBox::currentIndexChanged, this,
            on("PopupMenuStop.Change", &WindowUDPSetup::PopupMenuStop_Change));

    connect(CheckBoxCTSon, &QCheckBox::toggled, this, on("CheckBoxCTSon.Action", &WindowUDPSetup::CheckBoxCTSon_Action));
    connect(CheckBoxDTRon, &QCheckBox::toggled, this, on("CheckBoxDTRon.Action", &WindowUDPSetup::CheckBoxDTRon_Action));
    connect(CheckBoxLeaveDTRon, &QCheckBox::toggled, this,
            on("CheckBoxLeaveDTRon.Action", &WindowUDPSetup::CheckBoxLeaveDTRon_Action));
    connect(CheckBoxInitByBreak, &QCheckBox::toggled, this,
            on("CheckBoxInitByBreak.Action", &WindowUDPSetup::CheckBoxInitByBreak_Action));
    connect(CheckBoxCCSchnitteBootloaderOnInit, &QCheckBox::toggled, this,
            on("CheckBoxCCSchnitteBootloaderOnInit.Action", &WindowUDPSetup::CheckBoxCCSchnitteBootloaderOnInit_Action));
    connect(CheckBoxEthernetAutomaticStartup, &QCheckBox::toggled, this,
            on("CheckBoxEthernetAutomaticStartup.Action", &WindowUDPSetup::CheckBoxEthernetAutomaticStartup_Action));

    // Each of the three fields reruns CheckForValidInputData on every keystroke, so the Connect
    // button follows what is typed.
    connect(EditFieldServerIP, &QLineEdit::textChanged, this,
            on("EditFieldServerIP.TextChange", &WindowUDPSetup::CheckForValidInputData));
    connect(EditFieldBroadcastPortOut, &QLineEdit::textChanged, this,
            on("EditFieldBroadcastPortOut.TextChange", &WindowUDPSetup::CheckForValidInputData));
    connect(EditFieldBroadcastPortIn, &QLineEdit::textChanged, this,
            on("EditFieldBroadcastPortIn.TextChange", &WindowUDPSetup::CheckForValidInputData));
    // A note of missing settings follows the fields as they are typed too.
    for (QLineEdit *field : {EditFieldServerIP, EditFieldBroadcastPortOut, EditFieldBroadcastPortIn})
        connect(field, &QLineEdit::textChanged, this, &WindowUDPSetup::FollowMissingSettingsNote);

    connect(BevelButtonScanNetwork, &QToolButton::clicked, this,
            on("BevelButtonScanNetwork.Action", &WindowUDPSetup::BevelButtonScanNetwork_Action));
    connect(PushButtonEthernetConnect, &QPushButton::clicked, this,
            on("PushButtonEthernetConnect.Action", &WindowUDPSetup::PushButtonEthernetConnect_Action));
    connect(PushButtonEthernetDisconnect, &QPushButton::clicked, this,
            on("PushButtonEthernetDisconnect.Action", &WindowUDPSetup::PushButtonEthernetDisconnect_Action));
}

// --- life cycle ---

void WindowUDPSetup::Event_Open()
{
    App &a = app();
    // Set first, so an openedInstance call made while the handlers below run does not start a
    // second opening.
    m_opened = true;
    AdjustControlsToLanguage();
    placeSerialControls();

    // A count of 16 means only the base rates are listed, so the five high rates are appended
    // once, even if this code runs again.
    if (App::highBaudRatesOffered() && PopupMenuBaud->count() == 16) {
        PopupMenuBaud->addItems({QStringLiteral("460800"), QStringLiteral("500000"), QStringLiteral("921600"),
                                 QStringLiteral("1250000"), QStringLiteral("1843200")});
    }
    // The stored values are row indices into these pop-ups.
    selectStoredRow(PopupMenuBaud, a.gComBaud);
    selectStoredRow(PopupMenuData, a.gComBits);
    selectStoredRow(PopupMenuParity, a.gComParity);
    selectStoredRow(PopupMenuStop, a.gComStop);

    // setChecked can fire the toggle handlers, which write the same value back unless
    // WeAreInitialisingPopupMenus is set.
    CheckBoxCTSon->setChecked(a.gComCTS);
    CheckBoxDTRon->setChecked(a.gComDTR);
    CheckBoxInitByBreak->setChecked(a.gComInitByBreak);
    CheckBoxLeaveDTRon->setChecked(a.gComLeaveDTROnClose);
    CheckBoxCCSchnitteBootloaderOnInit->setChecked(a.gSyntaxCS2AutomaticBootAfterInit);

    InitListboxIconPaths();

    // A stored port of 0 becomes the default, 15730 in or 15731 out, in App as well as in the
    // field.
    if (a.gBroadcastPortIn == 0)
        a.gBroadcastPortIn = 15730;
    if (a.gBroadcastPortOut == 0)
        a.gBroadcastPortOut = 15731;
    EditFieldBroadcastPortIn->setText(QString::number(a.gBroadcastPortIn));
    EditFieldBroadcastPortOut->setText(QString::number(a.gBroadcastPortOut));
    EditFieldServerIP->setText(a.gEthernetAddr);

    // Any value above 0 counts as on; the check box handler stores 1 or 0.
    CheckBoxEthernetAutomaticStartup->setChecked(a.gEthernetTryToStartup > 0);

    // Filled here as well, because the unit handler refills it only for rows 0 and 1.
    InitPopupMenuEthernetAdapaterToPortType();

    // The protocol is set before the unit because PopupMenuUnit_Change calls
    // AdjustControlsToSelectedProtocol, which reads gEthernetProtocol. A value other than 0 or 1
    // selects no row.
    const qint64 protocolRow = (a.gEthernetProtocol == 0 || a.gEthernetProtocol == 1) ? a.gEthernetProtocol : -1;
    selectRowAndRun(PopupMenuProtocol, protocolRow, &WindowUDPSetup::PopupMenuProtocol_Change);
    // gDevice 13 selects row 0, 9 selects row 1, and any other device selects no row.
    const qint64 unitRow = a.gDevice == 13 ? 0 : a.gDevice == 9 ? 1 : -1;
    selectRowAndRun(PopupMenuUnit, unitRow, &WindowUDPSetup::PopupMenuUnit_Change);
}

void WindowUDPSetup::placeSerialControls()
{
    const int left = 20;
    // The serial rows take the network rows' place from y 94: labels 20 pixels high with 5-pixel
    // gaps land at 94, 119, 144 and 169.
    int top = 94;
    for (QLabel *label : {StaticTextBaudrate, StaticTextDatabits, StaticTextParity, StaticTextStoppbits}) {
        label->move(left, top);
        top += label->height() + 5;
    }
    // The pop-ups start where the baud label ends, at 20 + 84 = 104, one pixel above their label.
    const int popupLeft = StaticTextBaudrate->x() + StaticTextBaudrate->width();
    const std::pair<QComboBox *, QLabel *> popups[] = {{PopupMenuBaud, StaticTextBaudrate},
                                                       {PopupMenuData, StaticTextDatabits},
                                                       {PopupMenuParity, StaticTextParity},
                                                       {PopupMenuStop, StaticTextStoppbits}};
    for (const auto &[popup, label] : popups)
        popup->move(popupLeft, label->y() - 1);
    // The check boxes start 30 pixels right of the baud pop-up, at 104 + 80 + 30 = 214. Stacked
    // with 1-pixel gaps, their heights of 20, 30, 20 and 30 put them at 94, 115, 146 and 167.
    const int boxLeft = PopupMenuBaud->x() + PopupMenuBaud->width() + 30;
    top = StaticTextBaudrate->y();
    for (QCheckBox *box : {CheckBoxCTSon, CheckBoxInitByBreak, CheckBoxDTRon, CheckBoxLeaveDTRon}) {
        box->move(boxLeft, top);
        top += box->height() + 1;
    }
}

void WindowUDPSetup::selectStoredRow(QComboBox *popup, qint64 row)
{
    // An in-range row is selected normally, and its handler stores the same row back.
    if (row >= 0 && row < popup->count()) {
        popup->setCurrentIndex(int(row));
        return;
    }
    // The pop-up's handler would store -1 for the missing row.
    const QSignalBlocker quiet(popup);
    popup->setCurrentIndex(-1);
}

void WindowUDPSetup::selectRowAndRun(QComboBox *popup, qint64 row, void (WindowUDPSetup::*handler)())
{
    // A row outside the pop-up's range selects none (index -1), and the handler still runs with
    // that.
    const int target = (row >= 0 && row < popup->count()) ? int(row) : -1;
    // Qt stays silent when the row is already selected; the opening needs the
    // handler's effect either way.
    if (popup->currentIndex() == target)
        (this->*handler)();
    else
        popup->setCurrentIndex(target);
}

void WindowUDPSetup::Event_Activate()
{
    // Each activation re-applies the language texts, so a language change made elsewhere shows
    // here the next time the window comes to the front.
    AdjustControlsToLanguage();
}

bool WindowUDPSetup::Event_CancelClose(bool appQuitting)
{
    // The window is hidden in every case; the return value decides whether it is closed.
    hide();
    App &a = app();
    // Ten slots are written from the first ten rows of the icon-path list. A slot whose row is
    // past the list's end, or whose column-2 tag is empty, is cleared and turned off, and rows
    // beyond ten are not saved. For example, a list of three rows fills slots 0 to 2 and clears
    // slots 3 to 9.
    for (qint64 slot = 0; slot < 10; ++slot) {
        const std::size_t i = std::size_t(slot);
        const QString key = slot < ListBoxIconPaths->ListCount() ? ListBoxIconPaths->CellTag(slot, 2).toString() : QString();
        if (key.isEmpty()) {
            a.gCS3IconPathsPaths[i].clear();
            a.gCS3IconPathsNames[i].clear();
            a.gCS3IconPathsUseIt[i] = false;
        } else {
            a.gCS3IconPathsPaths[i] = key;
            a.gCS3IconPathsNames[i] = ListBoxIconPaths->Cell(slot, 1);
            a.gCS3IconPathsUseIt[i] = ListBoxIconPaths->CellCheck(slot, 0);
        }
    }
    // True keeps the window alive but hidden; the close is allowed only when the application is
    // quitting.
    return !appQuitting;
}

void WindowUDPSetup::Event_Resizing()
{
    const int top = ListBoxPingResults->y();
    // The ping list keeps a margin below it equal to its 4-pixel top: a content area 320 pixels
    // high gives 312, and the height never goes negative.
    ListBoxPingResults->resize(ListBoxPingResults->width(), std::max(0, centralWidget()->height() - 2 * top));
}

// --- menus ---

bool WindowUDPSetup::handlesMenuItem(const QString &name) const
{
    return name == QLatin1String("FileClose") || name == QLatin1String("PreferencesMenuItem")
        || name == QLatin1String("AboutMenuItem");
}

void WindowUDPSetup::menuAction(const QString &name)
{
    // File Close only hides the window. Unlike the close box it does not run Event_CancelClose, so
    // the icon paths are not saved here.
    if (name == QLatin1String("FileClose"))
        hide();
    else if (name == QLatin1String("PreferencesMenuItem"))
        app().windowOrder().bringToFront(WindowPreferences::instance());
    else if (name == QLatin1String("AboutMenuItem"))
        WindowMain::About();
}

void WindowUDPSetup::enableMenuItems(MenuBar1 &menus)
{
    // Items the menu bar does not have are skipped.
    for (const char *name : {"FileClose", "PreferencesMenuItem", "AboutMenuItem"}) {
        if (QAction *item = menus.item(QString::fromLatin1(name)))
            item->setEnabled(true);
    }
}

// --- interface kind and protocol ---

void WindowUDPSetup::PopupMenuUnit_Change()
{
    App &a = app();
    const int row = PopupMenuUnit->currentIndex();
    // Row -1 (no unit) leaves gDevice as it is but still refreshes the labels and the visibility.
    if (row == 0 || row == 1) {
        a.gDevice = row == 0 ? 13 : 9;
        InitPopupMenuEthernetAdapaterToPortType();
    }
    AdjustPortLabelToLanguage();
    AdjustControlsToSelectedProtocol();
}

void WindowUDPSetup::PopupMenuProtocol_Change()
{
    // Stores the row as the protocol, or -1 when no row is selected.
    app().gEthernetProtocol = PopupMenuProtocol->currentIndex();
    AdjustControlsToSelectedProtocol();
    FollowMissingSettingsNote();
}

void WindowUDPSetup::AdjustControlsToSelectedProtocol()
{
    const App &a = app();
    // gDevice 9 is the serial unit: the network controls hide, and the serial rows and the
    // bootloader check box show. The incoming-port row shows only for a network unit using UDP.
    const bool serial = a.gDevice == 9;
    const bool udpPorts = !serial && a.gEthernetProtocol == 1;
    for (QWidget *network : std::initializer_list<QWidget *>{
             StaticTextProtocol, PopupMenuProtocol, StaticTextEthernetPort, EditFieldBroadcastPortOut,
             StaticTextEthernetIP, EditFieldServerIP, StaticTextEthernetIPHint, BevelButtonScanNetwork,
             GroupBoxIconPaths, ListBoxIconPaths})
        network->setVisible(!serial);
    for (QWidget *incoming :
         std::initializer_list<QWidget *>{StaticTextEthernetOutgoing, StaticTextEthernetIncoming, EditFieldBroadcastPortIn})
        incoming->setVisible(udpPorts);
    for (QWidget *line : std::initializer_list<QWidget *>{
             StaticTextBaudrate, StaticTextDatabits, StaticTextParity, StaticTextStoppbits, PopupMenuBaud, PopupMenuData,
             PopupMenuParity, PopupMenuStop, CheckBoxCTSon, CheckBoxDTRon, CheckBoxInitByBreak, CheckBoxLeaveDTRon,
             CheckBoxCCSchnitteBootloaderOnInit})
        line->setVisible(serial);
}

// --- fields and validation ---

void WindowUDPSetup::CheckForValidInputData()
{
    const App &a = app();
    const QString address = EditFieldServerIP->text();
    // Only the shape is checked: four dot-separated pieces, empty ones counted.
    const bool addressShaped = !address.isEmpty() && address.split(QLatin1Char('.')).size() == 4;
    const bool outgoing = !EditFieldBroadcastPortOut->text().isEmpty();
    // Unit 13 needs an address and the outgoing port, plus the incoming port under UDP. With any
    // other protocol value the button keeps its state.
    if (a.gDevice == 13) {
        if (a.gEthernetProtocol == 1)
            PushButtonEthernetConnect->setEnabled(addressShaped && outgoing && !EditFieldBroadcastPortIn->text().isEmpty());
        else if (a.gEthernetProtocol == 0)
            PushButtonEthernetConnect->setEnabled(addressShaped && outgoing);
    } else {
        // The serial unit needs no fields, and any other device disables Connect.
        PushButtonEthernetConnect->setEnabled(a.gDevice == 9);
    }
    // Disconnect is enabled and disabled together with Connect.
    PushButtonEthernetDisconnect->setEnabled(PushButtonEthernetConnect->isEnabled());
}

void WindowUDPSetup::PopupMenuBaud_Change()
{
    // Stores the row index, not the rate, and only while WeAreInitialisingPopupMenus is clear, so
    // filling done by code does not overwrite the setting.
    if (!WeAreInitialisingPopupMenus)
        app().gComBaud = PopupMenuBaud->currentIndex();
}

void WindowUDPSetup::PopupMenuData_Change()
{
    if (!WeAreInitialisingPopupMenus)
        app().gComBits = PopupMenuData->currentIndex();
}

void WindowUDPSetup::PopupMenuParity_Change()
{
    if (!WeAreInitialisingPopupMenus)
        app().gComParity = PopupMenuParity->currentIndex();
}

void WindowUDPSetup::PopupMenuStop_Change()
{
    if (!WeAreInitialisingPopupMenus)
        app().gComStop = PopupMenuStop->currentIndex();
}

void WindowUDPSetup::CheckBoxCTSon_Action()
{
    if (!WeAreInitialisingPopupMenus)
        app().gComCTS = CheckBoxCTSon->isChecked();
}

void WindowUDPSetup::CheckBoxDTRon_Action()
{
    if (!WeAreInitialisingPopupMenus)
        app().gComDTR = CheckBoxDTRon->isChecked();
}

void WindowUDPSetup::CheckBoxLeaveDTRon_Action()
{
    if (!WeAreInitialisingPopupMenus)
        app().gComLeaveDTROnClose = CheckBoxLeaveDTRon->isChecked();
}

void WindowUDPSetup::CheckBoxInitByBreak_Action()
{
    if (!WeAreInitialisingPopupMenus)
        app().gComInitByBreak = CheckBoxInitByBreak->isChecked();
}

void WindowUDPSetup::CheckBoxCCSchnitteBootloaderOnInit_Action()
{
    if (!WeAreInitialisingPopupMenus)
        app().gSyntaxCS2AutomaticBootAfterInit = CheckBoxCCSchnitteBootloaderOnInit->isChecked();
}

void WindowUDPSetup::CheckBoxEthernetAutomaticStartup_Action()
{
    // Unlike the other boxes, it stores its value even while WeAreInitialisingPopupMenus is set.
    app().gEthernetTryToStartup = CheckBoxEthernetAutomaticStartup->isChecked() ? 1 : 0;
}

void WindowUDPSetup::BevelButtonScanNetwork_Action()
{
    // The scan button only brings the network search window to the front.
    app().windowOrder().bringToFront(WindowCS2SuchFenster::instance());
}

// --- events ---

bool WindowUDPSetup::event(QEvent *event)
{
    // Runs Event_Activate first, then lets QMainWindow handle the event as usual.
    if (event->type() == QEvent::WindowActivate)
        guarded(QStringLiteral("WindowUDPSetup.Activate"), [this] { Event_Activate(); });
    return QMainWindow::event(event);
}

bool WindowUDPSetup::eventFilter(QObject *watched, QEvent *event)
{
    // The content area, not the frame, is the window's height of the layout.
    if (watched == centralWidget() && event->type() == QEvent::Resize)
        Event_Resizing();
    return QMainWindow::eventFilter(watched, event);
}

void WindowUDPSetup::closeEvent(QCloseEvent *event)
{
    // Without App, Event_CancelClose has nowhere to store its settings, so the close is accepted
    // at once.
    if (!App::exists()) {
        event->accept();
        return;
    }
    // Starts as staying, so the close is refused unless Event_CancelClose runs and returns false.
    bool stays = true;
    guarded(QStringLiteral("WindowUDPSetup.CancelClose"),
            [this, &stays] { stays = Event_CancelClose(app().gAppIsQuitting); });
    event->setAccepted(!stays);
}

void WindowUDPSetup::resizeEvent(QResizeEvent *event)
{
    // Only passes the event on to QMainWindow; the layout's resizing is handled through the event
    // filter on the content area.
    QMainWindow::resizeEvent(event);
}
