// The keyboard window's life cycle, its modes and key rows, the click rule and
// the switching through the active link.
#include "operate/WindowKeyboard.h"

#include "App.h"
#include "core/Canvas.h"
#include "core/ErrorReport.h"
#include "core/ListBoxExt.h"
#include "core/MenuBar1.h"
#include "core/PictureServices.h"
#include "core/Pictures.h"
#include "link/LinkApp.h"
#include "tools/WindowStopWatch.h"
#include "transport/BroadcastCU.h"
#include "transport/EthernetCU.h"
#include "transport/SerialCU.h"

#include <QCloseEvent>
#include <QEvent>
#include <QPointer>

namespace {

// The state vectors are indexed by article number minus the first number plus one, so index 0 is
// never written by a key, and this is the highest index a key may use.
constexpr qint64 kLastSlot = WindowKeyboard::kStateSlots - 1;

// One row per keyboard mode: the name matched against the mode string, the mode's code on each
// Ethernet protocol, and how many keys the mode shows.
struct ModeRow
{
    const char *name;
    qint64 udpCode; // also when no Ethernet protocol is chosen
    qint64 tcpCode;
    qint64 keys;
};

// MM2, DCC, memory routes, sensors.
constexpr ModeRow kModes[] = {
    {"MM2", 62, 52, 320},
    {"DCC", 63, 53, 2048},
    {"Memory-Routes", 65, 55, 416},
    {"Sensors", 66, 56, 65535},
};

} // namespace

// buildControls must come first: Event_Open fills the canvas backdrop and sizes the window around
// controls that must already exist.
WindowKeyboard::WindowKeyboard(QWidget *parent)
    : QMainWindow(parent)
{
    setObjectName(QStringLiteral("WindowKeyboard"));
    setWindowTitle(QStringLiteral("Keyboard"));
    buildControls();
    Event_Open();
}

void WindowKeyboard::Event_Open()
{
    // The menu bar is made before sizing, so that its height below can be measured and added.
    app().menuBar1().createMenuBarFor(this);
    thisUseCaptionMagnifier = app().gKeybFensterMagnifierVisible;
    thisGeraeteKenner = 0;
    thisLinkS88UID.clear();
    // -1 marks a key with no known state; a sensor counts as occupied only above 0.
    Weichenstellung.assign(size_t(kStateSlots), -1);
    App::gmFillCanvasBackdrop(ListBottomBack, Pictures::named(QStringLiteral("listbottombackground100")));
    RemoveAllDurations();
    thisMouseOverAddr = -1;

    // The window is 470 × 530 below its menu bar.
    const int menuHeight = menuWidget() ? menuWidget()->sizeHint().height() : 0;
    setMinimumSize(64, 64 + menuHeight);
    setMaximumSize(470, 32000);
    resize(470, 530 + menuHeight);
}

void WindowKeyboard::RemoveAllDurations()
{
    WeichenDuration.assign(size_t(kStateSlots), -1);
}

// --- modes and rows ---

void WindowKeyboard::SetKeyboardWindowActualSyntax(qint64 unused, const QString &mode)
{
    Q_UNUSED(unused);
    const bool tcp = app().gEthernetProtocol == 0;
    // Parallel to kModes: both must keep the same order.
    const Mode modes[] = {Mode::MM2, Mode::DCC, Mode::MemoryRoutes, Mode::Sensors};
    // An unknown mode name leaves the mode, code and key count as they were, but the rows are
    // still rebuilt.
    for (size_t i = 0; i < std::size(kModes); ++i) {
        if (mode != QLatin1String(kModes[i].name))
            continue;
        m_mode = modes[i];
        thisActualSyntax = tcp ? kModes[i].tcpCode : kModes[i].udpCode;
        thisWeichenMaxCount = kModes[i].keys;
        thisFirstArtikelNr = 1;
    }
    if (!thisUseCaptionMagnifier)
        CanvasWhereIAm->hide();
    AdjustSyntaxDependencies();
}

// The code is looked up for the protocol of the link that actually sends, so a change of protocol
// after the mode was set still gets that protocol's code; with no mode, the stored code is used.
qint64 WindowKeyboard::codeFor(bool tcp) const
{
    switch (m_mode) {
    case Mode::MM2: return tcp ? kModes[0].tcpCode : kModes[0].udpCode;
    case Mode::DCC: return tcp ? kModes[1].tcpCode : kModes[1].udpCode;
    case Mode::MemoryRoutes: return tcp ? kModes[2].tcpCode : kModes[2].udpCode;
    case Mode::Sensors: return tcp ? kModes[3].tcpCode : kModes[3].udpCode;
    case Mode::None: break;
    }
    return thisActualSyntax;
}

void WindowKeyboard::AdjustSyntaxDependencies()
{
    ListboxModule->DeleteAllRows();
    // Made apart and added at once: a sensor list has 4,096 rows, and the view
    // need not hear of each one.
    QList<QTreeWidgetItem *> rows;
    // With 16 keys a row, 2048 keys make 128 full rows and no rest; 65535 make 4095 full rows plus
    // a row of 15, so 4096 rows.
    const qint64 full = thisWeichenMaxCount / kKeysPerRow;
    const qint64 rest = thisWeichenMaxCount - full * kKeysPerRow;
    rows.reserve(full + 1);
    for (qint64 r = 0; r < full + (rest > 0 ? 1 : 0); ++r) {
        auto *row = new ListBoxRow;
        // Column 1 holds the row's first article number, which the click adds to the key column;
        // column 2 holds the row's key count.
        row->setData(1, Qt::UserRole, thisFirstArtikelNr + kKeysPerRow * r);
        row->setData(2, Qt::UserRole, r < full ? qint64(kKeysPerRow) : rest);
        rows.append(row);
    }
    ListboxModule->addTopLevelItems(rows);
}

// --- the click ---

int WindowKeyboard::keyLeft(int column)
{
    // Keys are 26 pixels apart, with an extra 8 pixels after every fourth: column 5 starts at 10 +
    // 130 + 8 = 148.
    return 10 + 26 * column + 8 * (column / 4);
}

int WindowKeyboard::keyColumnAt(int x)
{
    // Each group's gap belongs to the first key of the next group; the
    // division truncates toward zero, so x 0 to 9 is still key 0.
    int column = 0;
    // The bounds 122, 234 and 346 are keyLeft(4), keyLeft(8) and keyLeft(12). For example, x = 150
    // gives (150 - 122) / 26 + 4 = 5, and x = 450 gives 16, which is no key.
    if (x >= 346)
        column = (x - 346) / 26 + 12;
    else if (x >= 234)
        column = (x - 234) / 26 + 8;
    else if (x < 122)
        column = (x - 10) / 26;
    else
        column = (x - 122) / 26 + 4;
    // Right of the sixteenth key is no key (not the first of the next row).
    return column < kKeysPerRow ? column : -1;
}

// Returns true for every click in column 0 of an existing row, even off the keys; false leaves the
// click to the caller.
bool WindowKeyboard::ListboxModule_CellClick(qint64 row, qint64 column, int x, int y)
{
    if (row < 0 || row >= ListboxModule->ListCount() || column != 0)
        return false;
    const int k = keyColumnAt(x);
    if (k < 0)
        return true;
    const qint64 n = k + ListboxModule->CellTag(row, 1).toLongLong();
    // Stops clicks on the empty places of a partial last row: with keys 1 to 2048, number 2049
    // gives 2048, which is not below the count.
    if (n < 0 || n - thisFirstArtikelNr >= thisWeichenMaxCount)
        return true;
    // The upper half gives 0 and the lower half gives 1. A plain click gives kind 1 above and 0
    // below, a contextual click gives 3 and 2, and a y of twice kLowerHalfTop or more gives a
    // negative kind that is then rejected.
    const qint64 part = y / kLowerHalfTop;
    const bool keyboard = m_mode != Mode::MemoryRoutes && m_mode != Mode::Sensors;
    if (App::gmIsContextualClick()) {
        if (keyboard)
            SetWeichenstellungOfArtikel(n, 3 - part, true);
    } else if (keyboard) {
        SetWeichenstellungOfArtikel(n, 1 - part, true);
    } else if (part == 1) {
        SetWeichenstellungOfArtikel(n, 0, true);
    }
    return true;
}

// --- switching ---

void WindowKeyboard::SetWeichenstellungOfArtikel(qint64 number, qint64 kind, bool flag)
{
    Q_UNUSED(flag);
    // Number 1 with the first article 1 gives slot 1.
    const qint64 m = number - thisFirstArtikelNr + 1;
    if (m < 1 || m > kLastSlot || kind < 0 || kind > 3)
        return;
    const qint64 duration = WeichenDuration[size_t(m)];
    // Read before sending: the link's waits let reports change it meanwhile.
    const bool occupied = Weichenstellung[size_t(m)] > 0;
    // In sensor mode a kind-0 key flips the contact instead of setting a colour.
    const bool toggle = m_mode == Mode::Sensors && kind == 0;
    qint64 shown = kind;
    bool toggled = false;

    // UDP and TCP have the same command methods; each gets the mode's code of
    // its own protocol, whichever was chosen when the window was made.
    const auto overEthernet = [&](auto &link, qint64 code) {
        if (m_mode == Mode::MemoryRoutes || m_mode == Mode::Sensors) {
            // Memory routes and sensors act only on kind 0, which is a plain click in the lower
            // half.
            if (kind != 0)
                return;
            if (m_mode == Mode::MemoryRoutes) {
                link.MemoryFahrstrasseAktivieren(m, code);
            } else {
                // An occupied contact is sent as going free and shown as -1; a free one is sent as
                // becoming occupied and shown as 2.
                link.S88KontaktSetzen(thisGeraeteKenner, m, occupied ? 1 : 0, occupied ? 0 : 1, code);
                shown = occupied ? -1 : 2;
                toggled = true;
            }
            return;
        }
        // The kind picks the colour command, sent with the slot's duration.
        switch (kind) {
        case 0: link.MagnetGruen(m, code, duration); break;
        case 1: link.MagnetRot(m, code, duration); break;
        case 2: link.MagnetGelb(m, code, duration); break;
        case 3: link.MagnetBlau(m, code, duration); break;
        }
    };
    const bool keyboard = m_mode != Mode::MemoryRoutes && m_mode != Mode::Sensors;
    const QPointer<WindowKeyboard> self(this);
    // Over serial only the keyboard modes send anything, always with the stored code.
    LinkApp::dispatchToActiveLink([&](BroadcastCU &udp, qint64) { overEthernet(udp, codeFor(false)); },
                                  [&](EthernetCU &tcp, qint64) { overEthernet(tcp, codeFor(true)); },
                                  [&](SerialCU &serial) {
                                      if (!keyboard)
                                          return;
                                      switch (kind) {
                                      case 0: serial.MagnetGruenCCSchnitte2(m, thisActualSyntax, duration); break;
                                      case 1: serial.MagnetRotCCSchnitte2(m, thisActualSyntax, duration); break;
                                      case 2: serial.MagnetGelbCCSchnitte2(m, thisActualSyntax, duration); break;
                                      case 3: serial.MagnetBlauCCSchnitte2(m, thisActualSyntax, duration); break;
                                      }
                                  });
    if (!self)
        return;
    // A contact event that never went out would show a state no sensor has
    // and feed the stopwatch an event that did not happen.
    if (toggle && !toggled)
        return;
    // Shows the kind that was asked for, or the flipped sensor state.
    SetWeichenstellungOfButtons(number, shown);
}

void WindowKeyboard::SetWeichenstellungOfButtons(qint64 number, qint64 kind)
{
    // d counts from 0, and its state lives at d + 1.
    const qint64 d = number - thisFirstArtikelNr;
    if (d < 0 || d > kLastSlot - 1)
        return;
    Weichenstellung[size_t(d + 1)] = int(kind);
    repaintKeyRow(d);
    // Only sensor contacts can start or stop the stopwatch.
    if (m_mode == Mode::Sensors)
        feedStopWatch(d + 1, kind);
}

qint64 WindowKeyboard::keyState(qint64 number) const
{
    const qint64 index = number - thisFirstArtikelNr + 1;
    return index < 0 || index > kLastSlot ? -1 : Weichenstellung[size_t(index)];
}

void WindowKeyboard::feedStopWatch(qint64 contact, qint64 kind)
{
    WindowStopWatch *stopWatch = WindowStopWatch::instance();
    const qint64 identifier = GetGeraeteKenner();
    // A contact counts only when both its address and the device identifier match the stopwatch's
    // start or stop sensor.
    const bool start = contact == stopWatch->GetSensorAddr(0) && identifier == stopWatch->GetGeraetekennerID(0);
    const bool stop = contact == stopWatch->GetSensorAddr(1) && identifier == stopWatch->GetGeraetekennerID(1);
    // Any state of 0 or above counts as active; -1 counts as free.
    if (start || stop)
        stopWatch->SetSensorAction(contact, kind >= 0);
}

// No command is handled here; false tells the caller so.
bool WindowKeyboard::UnifiedCMMAction(const QString &command)
{
    Q_UNUSED(command);
    return false;
}

// --- window events ---

bool WindowKeyboard::handlesMenuItem(const QString &name) const
{
    return name == QLatin1String("FileClose");
}

void WindowKeyboard::menuAction(const QString &name)
{
    if (name == QLatin1String("FileClose"))
        _FileClose_Action();
}

bool WindowKeyboard::_FileClose_Action()
{
    hide();
    return false;
}

bool WindowKeyboard::Event_CancelClose(bool appQuitting)
{
    // When the application quits, the window really closes; otherwise it only hides and reports
    // the close as cancelled.
    if (appQuitting)
        return false;
    hide();
    return true;
}

void WindowKeyboard::Event_Close()
{
    // Keeps the magnifier choice for the next keyboard window.
    app().gKeybFensterMagnifierVisible = thisUseCaptionMagnifier;
}

bool WindowKeyboard::event(QEvent *event)
{
    // Menus are retitled on every activation, so a language change made elsewhere shows up here.
    if (event->type() == QEvent::WindowActivate && App::exists())
        guarded(QStringLiteral("WindowKeyboard.Activate"), [this] { AdjustMenusToLanguage(); });
    return QMainWindow::event(event);
}

void WindowKeyboard::closeEvent(QCloseEvent *event)
{
    // Without the application, nothing in it may be touched, so the close just goes ahead.
    if (!App::exists()) {
        event->accept();
        return;
    }
    // Starts as true, so the window stays unless Event_CancelClose returns false.
    bool stays = true;
    guarded(QStringLiteral("WindowKeyboard.CancelClose"),
            [this, &stays] { stays = Event_CancelClose(app().gAppIsQuitting); });
    // Event_Close runs only when the close really happens.
    if (!stays)
        Event_Close();
    event->setAccepted(!stays);
}
