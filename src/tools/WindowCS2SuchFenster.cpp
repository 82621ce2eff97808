/*
 * Scans the local /24 network for hosts that serve a device description at a fixed path, and lists
 * the host that is found with its device and version. Scan, or Return, builds the host addresses
 * from the chosen card's address. It then runs a HostSearch that keeps the event loop turning, and
 * binds the search's predicate, stop and progress callbacks to this window. A click on a row
 * copies its address into the visible set-up window and closes this one. One instance lives in the
 * instance slot. Closing deletes the window, clears the slot and makes a running search stop at
 * its next step.
 */
#include "tools/WindowCS2SuchFenster.h"

#include "App.h"
#include "backup/BackupFormat.h"
#include "core/CaptionFit.h"
#include "core/ErrorReport.h"
#include "core/LayoutFont.h"
#include "core/ListBox.h"
#include "core/MenuBar1.h"
#include "core/SingleInstance.h"
#include "i18n/TextMethod.h"
#include "link/WindowUDPSetup.h"
#include "tools/DeviceDescription.h"
#include "tools/HostSearch.h"
#include "tools/ProgressWheel.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QShortcut>

namespace {

// The content area's designed size. The constructor sizes the window to fit it, and the event
// filter uses it to tell the first layout from a real resize.
constexpr int kSearchWidth = 334;
constexpr int kSearchHeight = 186;
// Host numbers run from 1 to 254; 0 and 255, the network and broadcast addresses of a /24, are
// left out.
constexpr int kHosts = 254;
// Hosts asked at the same time: a whole /24 network takes about four waits of
// a second where nobody answers, and no more questions are open at once than
// a small home router takes in its stride.
constexpr int kConcurrentHosts = 64;
// Each host is asked for this path. An answer counts when DeviceDescription::isCentralUnitAnswer
// accepts its status and body.
const QString kDescriptionPath = QStringLiteral("/config/geraet.vrs");
const QString kFileClose = QStringLiteral("FileClose");

// How far a search has got, in the info text while it runs. Ours.
// clang-format off
constexpr LanguageTexts kHostsAsked{
    .en = u"%1 of %2 addresses asked ...",
    .fr = u"%1 adresses sur %2 interrogées ...",
    .de = u"%1 von %2 Adressen abgefragt ...",
    .it = u"%1 indirizzi su %2 interrogati ...",
    .nl = u"%1 van %2 adressen gevraagd ...",
    .sv = u"%1 av %2 adresser tillfrågade ...",
    .es = u"%1 de %2 direcciones consultadas ...",
    .da = u"%1 af %2 adresser forespurgt ...",
    .pt = u"%1 de %2 endereços consultados ...",
    .no = u"%1 av %2 adresser forespurt ...",
    .ja = u"%2 件中 %1 件のアドレスを照会しました ...",
};
// clang-format on

} // namespace

WindowCS2SuchFenster *WindowCS2SuchFenster::instance()
{
    return singleInstance<WindowCS2SuchFenster>();
}

WindowCS2SuchFenster *WindowCS2SuchFenster::existing()
{
    return instanceSlot<WindowCS2SuchFenster>();
}

WindowCS2SuchFenster::WindowCS2SuchFenster()
{
    setObjectName(QStringLiteral("WindowCS2SuchFenster"));
    // The window is deleted on close, and closeEvent clears the instance slot, so the next
    // instance() builds a new one.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
    setWindowTitle(QStringLiteral("Scanning for CS2"));
    m_content = new QWidget(this);
    m_content->setObjectName(QStringLiteral("WindowCS2SuchFensterContent"));
    m_content->setMinimumSize(250, 180);
    m_content->setMaximumSize(1024, 800);
    setCentralWidget(m_content);

    // Three columns with a heading: address, device and version. RespondToGeraeteVRS and
    // RespondToECoSImage fill them.
    Listbox1 = placeControl<ListBox>(m_content, QStringLiteral("Listbox1"), 20, 12, 294, 116);
    Listbox1->SetColumnCount(3);
    Listbox1->SetHasHeading(true);
    Listbox1->setSelectionMode(QAbstractItemView::SingleSelection);
    Listbox1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    PushButtonScan = placeControl<QPushButton>(m_content, QStringLiteral("PushButtonScan"), 216, 146, 98, 20);
    PushButtonScan->setText(QStringLiteral("Scan"));
    PushButtonScan->setDefault(true);
    ProgressWheelScanningNet =
        placeControl<ProgressWheel>(m_content, QStringLiteral("ProgressWheelScanningNet"), 186, 148, 16, 16);
    // The wheel and the info text stay hidden until a scan starts.
    ProgressWheelScanningNet->hide();
    StaticTextInfoText = placeControl<QLabel>(m_content, QStringLiteral("StaticTextInfoText"), 20, 136, 154, 38);
    setLayoutFont(StaticTextInfoText, 10);
    StaticTextInfoText->setWordWrap(true);
    StaticTextInfoText->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    StaticTextInfoText->hide();

    connect(PushButtonScan, &QPushButton::clicked, this, [this] {
        guarded(QStringLiteral("WindowCS2SuchFenster.PushButtonScan"), [this] { PushButtonScan_Action(); });
    });
    // A main window has no default button of its own: Return presses Scan.
    for (const QKeySequence &key : {QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)}) {
        auto *shortcut = new QShortcut(key, this);
        connect(shortcut, &QShortcut::activated, PushButtonScan, &QPushButton::click);
    }
    // Only the row of the clicked item is used; Listbox1_CellClick ignores the column.
    connect(Listbox1, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem *item, int column) {
        guarded(QStringLiteral("WindowCS2SuchFenster.Listbox1.CellClick"),
                [this, item, column] { Listbox1_CellClick(Listbox1->rowOf(item), column); });
    });

    setMenuBar(app().menuBar1().createMenuBarFor(this));
    // The menu bar's height is added so that the content area itself gets 334 by 186, which the
    // event filter takes as no change of size.
    resize(kSearchWidth, kSearchHeight + (menuWidget() ? menuWidget()->sizeHint().height() : 0));
    // Resizes of the content area reach eventFilter, which lays the controls out again.
    m_content->installEventFilter(this);
    AdjustToLanguage();
}

QString WindowCS2SuchFenster::ownAddress()
{
    const qint64 card = app().gEthernetCard;
    // A card index outside 0 to the card count gives no address.
    if (card < 0 || card >= App::AnzahlNetworkCards())
        return {};
    const QString address = App::GetEthernetCardIPAddr(card);
    // Only an address that splits into exactly four dot-separated fields is returned, so
    // ScanNetworkForCS2 can take its first three fields.
    return address.split(QLatin1Char('.')).size() == 4 ? address : QString();
}

void WindowCS2SuchFenster::PushButtonScan_Action()
{
    ScanNetworkForCS2();
}

void WindowCS2SuchFenster::ScanNetworkForCS2()
{
    // Events run between the requests, so Scan can be pressed again; the scan
    // already running goes on.
    if (m_scanning)
        return;
    // The list is emptied and the info hidden before the address check, so without a usable card
    // the window ends up empty and the wheel never shows.
    Listbox1->DeleteAllRows();
    StaticTextInfoText->hide();

    const QString own = ownAddress();
    if (own.isEmpty())
        return;
    const QStringList fields = own.split(QLatin1Char('.'));
    // For an own address a.b.c.d the prefix is "a.b.c.", and the hosts below run from a.b.c.1 to
    // a.b.c.254, the own address among them.
    const QString prefix = fields.at(0) + QLatin1Char('.') + fields.at(1) + QLatin1Char('.') + fields.at(2)
        + QLatin1Char('.');

    // m_scanning blocks a second press while run() turns the event loop. m_stopScan is cleared so
    // that a stop left from an earlier scan does not end this one.
    m_scanning = true;
    m_stopScan = false;
    ProgressWheelScanningNet->show();
    QStringList hosts;
    for (int host = 1; host <= kHosts; ++host)
        hosts << prefix + QString::number(host);
    // Shows "0 of 254" at once, before the first answer arrives.
    ShowScanProgress(0, hosts.size());

    // The host timeout is read here, so setHostTimeoutMs affects only scans started later.
    HostSearch search(hosts, {kDescriptionPath, s_hostTimeoutMs, kConcurrentHosts}, [](const Http::Result &got) {
        return DeviceDescription::isCentralUnitAnswer(got.status, got.body);
    });
    // The events of the wait may close this window for good: it is asked
    // first whether the window still exists.
    const QPointer<WindowCS2SuchFenster> self(this);
    // The search asks this between its steps. A deleted window, a close (which sets m_stopScan) or
    // the application quitting each end it.
    search.shouldStop = [self] { return !self || self->m_stopScan || app().gAppIsQuitting; };
    // Progress is shown only while the window still exists.
    search.onProgress = [self](qsizetype asked, qsizetype total) {
        if (self)
            self->ShowScanProgress(asked, total);
    };
    // run() returns after a hit, a stop or the last host. Events, closing this window among them,
    // run inside it.
    const HostSearch::Found found = search.run();
    if (!self)
        return;
    // Both flags are reset so that the next press of Scan starts a new search.
    m_scanning = false;
    m_stopScan = false;
    ProgressWheelScanningNet->hide();
    // found.index indexes hosts, so the row gets that host's address. The body is decoded to text
    // before the description is read from it.
    if (found.index >= 0)
        RespondToGeraeteVRS(hosts.at(found.index), BackupFormat::decodeFileText(found.result.body));
    else if (Listbox1->ListCount() > 0)
        showInfoText(); // a row the received-file dispatch added meanwhile
    else
        StaticTextInfoText->hide();
}

void WindowCS2SuchFenster::ShowScanProgress(qsizetype asked, qsizetype total)
{
    // The counts are stored so that AdjustToLanguage can redraw the progress in another language.
    // For asked 64 and total 254 the English text reads "64 of 254 addresses asked ...". The
    // Japanese text puts %2 first, but the arguments still fill by number.
    m_asked = asked;
    m_total = total;
    StaticTextInfoText->setText(pick(kHostsAsked).arg(asked).arg(total));
    StaticTextInfoText->show();
}

void WindowCS2SuchFenster::RespondToGeraeteVRS(const QString &ip, const QString &text)
{
    Listbox1->AddRow(ip);
    // The row has just been appended, so LastIndex is its index; cells 1 and 2 take the device and
    // the version.
    const qint64 row = Listbox1->LastIndex();
    const DeviceDescription::Row found = DeviceDescription::read(text);
    Listbox1->SetCell(row, 1, found.device);
    Listbox1->SetCell(row, 2, found.version);
    showInfoText();
}

void WindowCS2SuchFenster::RespondToECoSImage(const QString &ip, const QByteArray &data)
{
    Listbox1->AddRow(ip);
    // Without data the row holds only the address.
    if (!data.isEmpty())
        Listbox1->SetCell(Listbox1->LastIndex(), 1, QStringLiteral("ECoS"));
    showInfoText();
}

bool WindowCS2SuchFenster::Listbox1_CellClick(qint64 row, qint64 column)
{
    Q_UNUSED(column);
    WindowUDPSetup *setup = WindowUDPSetup::existing();
    // A row out of range, no set-up window or a hidden one leaves everything as it is. The method
    // returns false in every case.
    if (row < 0 || row >= Listbox1->ListCount() || !setup || !setup->isVisible())
        return false;
    // Column 0 holds the address.
    setup->EditFieldServerIP->setText(Listbox1->Cell(row, 0));
    // With WA_DeleteOnClose set, the close deletes this window once control is back in the event
    // loop.
    close();
    return false;
}

void WindowCS2SuchFenster::AdjustControlsToWindowSize()
{
    const int width = m_content->width();
    const int height = m_content->height();
    const int listLeft = Listbox1->x();
    const int listTop = Listbox1->y();
    // The margins come from the list's own place: 20 below the button, and listLeft on the right
    // as on the left. At 334 by 186 with a 98 by 20 button this gives top 186 − 20 − 20 = 146 and
    // left 334 − 98 − 20 = 216, the button's designed place.
    const int buttonTop = height - PushButtonScan->height() - 20;
    const int buttonLeft = width - PushButtonScan->width() - listLeft;
    PushButtonScan->move(buttonLeft, buttonTop);
    // The wheel sits 30 left of the button and 2 lower, which is its designed place of 186, 148.
    ProgressWheelScanningNet->move(buttonLeft - 30, buttonTop + 2);
    // The list spans the width less both side margins and ends listTop above the button. At the
    // designed size that is 294 wide and 146 − 24 = 122 high.
    Listbox1->resize(width - 2 * listLeft, buttonTop - 2 * listTop);
    // The info text keeps its left edge and sits 8 below the list.
    StaticTextInfoText->move(StaticTextInfoText->x(), listTop + Listbox1->height() + 8);
}

void WindowCS2SuchFenster::AdjustToLanguage()
{
    setWindowTitle(App::LanguageStringSearchForNetworkDevices());
    if (Listbox1->HasHeading()) {
        Listbox1->SetHeading(0, QStringLiteral("IP-") + App::LanguageStringAdresse());
        Listbox1->SetHeading(1, App::LanguageStringDevice());
        Listbox1->SetHeading(2, App::LanguageStringVersion());
    }
    PushButtonScan->setText(App::LanguageStringScan());
    // During a scan the progress text is rebuilt from the stored counts. Otherwise the hint text
    // is set, but a hidden label stays hidden.
    if (m_scanning)
        ShowScanProgress(m_asked, m_total);
    else
        StaticTextInfoText->setText(App::LanguageStringSelectElementFound());
    CaptionFit::fitWindow(this);
}

void WindowCS2SuchFenster::showInfoText()
{
    // The text may still tell a running search's progress.
    StaticTextInfoText->setText(App::LanguageStringSelectElementFound());
    StaticTextInfoText->show();
}

bool WindowCS2SuchFenster::handlesMenuItem(const QString &name) const
{
    // File Close is the only menu item this window takes.
    return name == kFileClose;
}

void WindowCS2SuchFenster::menuAction(const QString &name)
{
    if (name == kFileClose)
        close();
}

bool WindowCS2SuchFenster::event(QEvent *event)
{
    // The base handles the event first. On each activation the texts are renewed, so a language
    // changed elsewhere shows the next time this window is activated.
    const bool handled = QMainWindow::event(event);
    if (event->type() == QEvent::WindowActivate)
        guarded(QStringLiteral("WindowCS2SuchFenster.Activate"), [this] { AdjustToLanguage(); });
    return handled;
}

bool WindowCS2SuchFenster::eventFilter(QObject *watched, QEvent *event)
{
    // The controls keep their designed places until the size first changes.
    if (watched == m_content && event->type() == QEvent::Resize
        && (m_resized || m_content->size() != QSize(kSearchWidth, kSearchHeight))) {
        // Once set, m_resized makes every later resize lay the controls out again, even a resize
        // back to the designed size.
        m_resized = true;
        guarded(QStringLiteral("WindowCS2SuchFenster.Resized"), [this] { AdjustControlsToWindowSize(); });
        update();
    }
    return QMainWindow::eventFilter(watched, event);
}

void WindowCS2SuchFenster::closeEvent(QCloseEvent *event)
{
    // The base decides whether the close is accepted. An ignored close leaves the scan and the
    // slot as they are.
    QMainWindow::closeEvent(event);
    if (!event->isAccepted())
        return;
    // A scan in progress ends at its next step without touching the window.
    m_stopScan = true;
    // The slot is cleared only while it still names this window.
    if (instanceSlot<WindowCS2SuchFenster>() == this)
        instanceSlot<WindowCS2SuchFenster>().clear();
}
