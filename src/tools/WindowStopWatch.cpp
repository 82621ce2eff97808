// The stopwatch's shell: its controls, the set-up it restores when made and
// saves when closed, the layout that follows the window size, its menus and
// contextual menu, and its texts.
#include "tools/WindowStopWatch.h"

#include "App.h"
#include "core/CaptionFit.h"
#include "core/ErrorReport.h"
#include "core/LayoutFont.h"
#include "core/ListBoxExt.h"
#include "core/ListEditActions.h"
#include "core/MenuBar1.h"
#include "core/SingleInstance.h"
#include "core/NumberText.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>

namespace {

// The list's built position; AdjustControlsToWindowSize takes its margins from the list's x, so
// the list keeps 20 pixels at left and right and 10 at the bottom.
constexpr int kListLeft = 20;
constexpr int kListTop = 315;
constexpr int kSensorFieldWidth = 50;
// One for each entry of PopupMenuDistance; Event_Open restores a saved unit only when it falls in
// 0 to 2.
constexpr int kDistanceUnits = 3;
constexpr int kBuiltWidth = 400;
constexpr int kBuiltHeight = 400;

// Makes a child of parent, so Qt's parent deletes it with the window; a points of 0 leaves the
// inherited font, any higher value sets its own font.
template <class W>
W *placeWatchControl(QWidget *parent, const QString &name, const QRect &at, int points = 0, bool bold = false)
{
    auto *widget = new W(parent);
    widget->setObjectName(name);
    widget->setGeometry(at);
    if (points > 0)
        setLayoutFont(widget, points, bold);
    return widget;
}

// Labels keep the inherited font; multiLine turns on word wrap for the longer texts.
QLabel *placeWatchLabel(QWidget *parent, const char *name, const QRect &at, bool multiLine = false)
{
    auto *label = placeWatchControl<QLabel>(parent, QLatin1String(name), at);
    label->setWordWrap(multiLine);
    return label;
}

// Empty for 0 and below, so an unset distance or the -1 of "no sensor" shows as an empty field; 5
// shows as "5".
QString numberOrEmpty(qint64 value)
{
    return value > 0 ? QString::number(value) : QString();
}

} // namespace

// instance() may make the window, while existing() only reads the slot and may give null.
WindowStopWatch *WindowStopWatch::instance()
{
    return singleInstance<WindowStopWatch>();
}

WindowStopWatch *WindowStopWatch::existing()
{
    return instanceSlot<WindowStopWatch>();
}

// No maximize button among the flags; the size comes only from dragging, and the content's minimum
// and maximum below bound it.
WindowStopWatch::WindowStopWatch()
    : QMainWindow(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                               | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint)
{
    setObjectName(QStringLiteral("WindowStopWatch"));
    // The close box therefore deletes the window after closeEvent has saved the set-up, while File
    // > Close only hides it.
    setAttribute(Qt::WA_DeleteOnClose);
    auto *content = new QWidget(this);
    content->setObjectName(QStringLiteral("WindowStopWatchContent"));
    content->setMinimumSize(64, 64);
    content->setMaximumSize(32000, 32000);
    setCentralWidget(content);
    // Controls must exist before Event_Open, which writes the restored values into them.
    buildControls(content);
    // Resizes of the content reach eventFilter, which records the size and lays the controls out
    // again.
    content->installEventFilter(this);
    guarded(QStringLiteral("WindowStopWatch.Open"), [this] { Event_Open(); });
    // The first activation applies them too; a window that stays hidden (made
    // by a sensor event) has them all the same.
    AdjustToLanguage();
}

void WindowStopWatch::buildControls(QWidget *content)
{
    // Built at 40 points for the 400-pixel width; the layout then scales the font to 4w/30+1,
    // which is 54 at w = 400.
    StaticTextZeit = placeWatchControl<QLabel>(content, QStringLiteral("StaticTextZeit"), QRect(0, 0, kBuiltWidth, 120), 40, true);
    StaticTextZeit->setAlignment(Qt::AlignCenter);
    StaticTextZeit->setText(QStringLiteral("0:00:00.000"));

    StaticTextManuell = placeWatchLabel(content, "StaticTextManuell", QRect(20, 124, 148, 36), true);
    PushButtonStart = placeWatchControl<QPushButton>(content, QStringLiteral("PushButtonStart"), QRect(172, 135, 80, 20));
    PushButtonStart->setText(QStringLiteral("Start"));
    PushButtonStop = placeWatchControl<QPushButton>(content, QStringLiteral("PushButtonStop"), QRect(301, 135, 80, 20));
    PushButtonStop->setText(QStringLiteral("Stop"));
    connect(PushButtonStart, &QPushButton::clicked, this, [this] {
        guarded(QStringLiteral("WindowStopWatch.PushButtonStart"), [this] { PushButtonStart_Action(); });
    });
    connect(PushButtonStop, &QPushButton::clicked, this, [this] {
        guarded(QStringLiteral("WindowStopWatch.PushButtonStop"), [this] { PushButtonStop_Action(); });
    });

    StaticTextOderSensor = placeWatchLabel(content, "StaticTextOderSensor", QRect(20, 173, 360, 21), true);
    StaticTextGeraetekenner = placeWatchLabel(content, "StaticTextGeraetekenner", QRect(20, 198, 100, 20));
    StaticTextSensorkennung = placeWatchLabel(content, "StaticTextSensorkennung", QRect(20, 223, 100, 20));
    // Left edges of the start (0) and stop (1) fields; the ON/OFF box sits 5 pixels right of each
    // 50-pixel field, at 192 and 321.
    const int columns[2] = {137, 266};
    for (int i = 0; i < 2; ++i) {
        EditFieldGeraetekennerStartStop[i] =
            placeWatchControl<QLineEdit>(content, QStringLiteral("EditFieldGeraetekennerStartStop_%1").arg(i),
                             QRect(columns[i], 196, kSensorFieldWidth, 22));
        EditFieldSensorStartStop[i] = placeWatchControl<QLineEdit>(content, QStringLiteral("EditFieldSensorStartStop_%1").arg(i),
                                                       QRect(columns[i], 221, kSensorFieldWidth, 22));
        PopupMenuSensorStartStop[i] =
            placeWatchControl<QComboBox>(content, QStringLiteral("PopupMenuSensorStartStop_%1").arg(i),
                             QRect(columns[i] + kSensorFieldWidth + 5, 221, 60, 22), 12);
        // ON is index 0 and OFF index 1; Event_Open picks OFF only for a saved mode of 1, ON for
        // any other value.
        PopupMenuSensorStartStop[i]->addItems({QStringLiteral("ON"), QStringLiteral("OFF")});
        // Lets eventFilter see the key presses and the pointer leaving these four fields, which
        // commit their text.
        EditFieldGeraetekennerStartStop[i]->installEventFilter(this);
        EditFieldSensorStartStop[i]->installEventFilter(this);
    }

    StaticTextDistance = placeWatchLabel(content, "StaticTextDistance", QRect(20, 256, 100, 20));
    EditFieldDistance = placeWatchControl<QLineEdit>(content, QStringLiteral("EditFieldDistance"), QRect(124, 256, 57, 22));
    PopupMenuDistance = placeWatchControl<QComboBox>(content, QStringLiteral("PopupMenuDistance"), QRect(187, 256, 82, 20));
    // The saved unit is this index: 0 mm, 1 cm, 2 inch.
    PopupMenuDistance->addItems({QStringLiteral("[mm]"), QStringLiteral("[cm]"), QStringLiteral("[inch]")});
    StaticTextScale = placeWatchLabel(content, "StaticTextScale", QRect(20, 282, 100, 20));
    StaticTextPrefix = placeWatchLabel(content, "StaticTextPrefix", QRect(126, 283, 23, 20));
    StaticTextPrefix->setText(QStringLiteral("1/"));
    EditFieldScale = placeWatchControl<QLineEdit>(content, QStringLiteral("EditFieldScale"), QRect(144, 282, 37, 22));
    // Shown as "1/87" with the prefix label; a saved scale replaces it only when above 0.
    EditFieldScale->setText(QStringLiteral("87"));

    // Uses m_textSize at its start value; Event_Open then applies the saved size through
    // setListTextSize.
    ListboxElapsedTimes = placeWatchControl<ListBoxExt>(content, QStringLiteral("ListboxElapsedTimes"),
                                            QRect(kListLeft, kListTop, 360, 75), int(m_textSize));
    ListBoxExt *list = ListboxElapsedTimes;
    list->SetColumnCount(3);
    list->SetHasHeading(true);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->header()->setSectionResizeMode(QHeaderView::Stretch);
    // The contextual menu is built from current captions, and the chosen item's text goes through
    // the same dispatcher as the menu bar.
    list->onConstructContextualMenu = [this](QMenu &base, int, int) {
        ListboxElapsedTimes_ConstructContextualMenu(base);
    };
    list->onContextualMenuAction = [this](QAction *item) { ListboxElapsedTimes_ContextualMenuAction(item); };

    TimerStoppUhr = new QTimer(this);
    TimerStoppUhr->setObjectName(QStringLiteral("TimerStoppUhr"));
    // Refreshes the time display every half second while a run is under way.
    TimerStoppUhr->setInterval(500);
    connect(TimerStoppUhr, &QTimer::timeout, this, [this] {
        guarded(QStringLiteral("WindowStopWatch.TimerStoppUhr"), [this] { TimerStoppUhr_Action(); });
    });
}

// --- set-up ---

void WindowStopWatch::Event_Open()
{
    App &a = app();
    // The menu bar comes first so its height can be added below: the saved size is that of the
    // content. A saved 400 by 400 with a 22-pixel bar gives a 400 by 422 window.
    setMenuBar(a.menuBar1().createMenuBarFor(this));
    move(int(a.gStoppuhrFensterX0), int(a.gStoppuhrFensterY0));
    // Same bounds as the content's minimum and maximum, so a damaged setting cannot make an
    // unusable window.
    const QSize content(int(qBound(qint64(64), a.gStoppuhrFensterWidth, qint64(32000))),
                        int(qBound(qint64(64), a.gStoppuhrFensterHeight, qint64(32000))));
    // Set here because the window may stay hidden and never get a resize; Event_Close then still
    // saves a sensible size.
    m_contentSize = content;
    resize(content.width(), content.height() + (menuWidget() ? menuWidget()->sizeHint().height() : 0));
    setListTextSize(a.gStoppuhrFensterTextSize);

    EditFieldDistance->setText(numberOrEmpty(a.gStoppuhrFensterDistance));
    // Units out of range keep the first entry, mm.
    if (a.gStoppuhrFensterUnit >= 0 && a.gStoppuhrFensterUnit < kDistanceUnits)
        PopupMenuDistance->setCurrentIndex(int(a.gStoppuhrFensterUnit));
    if (a.gStoppuhrFensterScale > 0)
        EditFieldScale->setText(QString::number(a.gStoppuhrFensterScale));
    PopupMenuSensorStartStop[0]->setCurrentIndex(a.gStoppuhrFensterStartSenseMode == 1 ? 1 : 0);
    PopupMenuSensorStartStop[1]->setCurrentIndex(a.gStoppuhrFensterStopSenseMode == 1 ? 1 : 0);

    // The saved values are committed first; the fields then show what was committed, empty for -1
    // or 0.
    RegisterSingleSensorGeraetekenner(0, a.gStoppuhrFensterStartGeraetekenner, true);
    RegisterSingleSensorGeraetekenner(1, a.gStoppuhrFensterStopGeraetekenner, true);
    RegisterSingleSensorAddr(0, a.gStoppuhrFensterStartSensor, true);
    RegisterSingleSensorAddr(1, a.gStoppuhrFensterStopSensor, true);
    for (int i = 0; i < 2; ++i) {
        EditFieldGeraetekennerStartStop[i]->setText(numberOrEmpty(myGeraetekennerID[i]));
        EditFieldSensorStartStop[i]->setText(numberOrEmpty(mySensorAddr[i]));
    }
}

void WindowStopWatch::Event_Close()
{
    App &a = app();
    // The content size is saved, not the window's, matching Event_Open, which adds the menu bar's
    // height again.
    a.gStoppuhrFensterY0 = y();
    a.gStoppuhrFensterX0 = x();
    a.gStoppuhrFensterWidth = m_contentSize.width();
    a.gStoppuhrFensterHeight = m_contentSize.height();
    a.gStoppuhrFensterTextSize = m_textSize;
    a.gStoppuhrFensterDistance = NumberText::ValWhole(EditFieldDistance->text());
    a.gStoppuhrFensterUnit = PopupMenuDistance->currentIndex();
    a.gStoppuhrFensterScale = NumberText::ValWhole(EditFieldScale->text());
    a.gStoppuhrFensterStartSenseMode = PopupMenuSensorStartStop[0]->currentIndex();
    a.gStoppuhrFensterStopSenseMode = PopupMenuSensorStartStop[1]->currentIndex();
    // Read from the fields as they stand, so text typed but not yet committed is saved too; an
    // empty identifier becomes 0, an unreadable sensor number -1.
    a.gStoppuhrFensterStartGeraetekenner = identifierFromText(EditFieldGeraetekennerStartStop[0]->text());
    a.gStoppuhrFensterStopGeraetekenner = identifierFromText(EditFieldGeraetekennerStartStop[1]->text());
    a.gStoppuhrFensterStartSensor = sensorNumberFromText(EditFieldSensorStartStop[0]->text());
    a.gStoppuhrFensterStopSensor = sensorNumberFromText(EditFieldSensorStartStop[1]->text());
}

void WindowStopWatch::Event_Activate()
{
    // Texts are set again on each activation, so a language change elsewhere shows up the next
    // time the window comes to the front.
    AdjustToLanguage();
    app().SetMenuFensterSchliessenStandardText();
}

// --- layout ---

void WindowStopWatch::AdjustControlsToWindowSize()
{
    const int w = centralWidget()->width();
    const int h = centralWidget()->height();
    StaticTextZeit->resize(w, StaticTextZeit->height());
    setLayoutFont(StaticTextZeit, (4 * w) / 30 + 1, true);

    // Up to 400 pixels wide the buttons keep a fixed distance from the right edge; at 400 they
    // land on their built positions 172 and 301, and wider windows keep those. At w = 300: 72 and
    // 201.
    const int startLeft = w <= 400 ? w - 228 : 172;
    const int stopLeft = w <= 400 ? w - 99 : 301;
    PushButtonStart->move(startLeft, PushButtonStart->y());
    PushButtonStop->move(stopLeft, PushButtonStop->y());
    const int buttonLefts[2] = {startLeft, stopLeft};
    for (int i = 0; i < 2; ++i) {
        QLineEdit *sensor = EditFieldSensorStartStop[i];
        // The sensor field starts 35 pixels left of its button, the ON/OFF box 5 pixels right of
        // that field, and the identifier field straight above it.
        sensor->move(buttonLefts[i] - 35, sensor->y());
        PopupMenuSensorStartStop[i]->move(sensor->x() + sensor->width() + 5, PopupMenuSensorStartStop[i]->y());
        EditFieldGeraetekennerStartStop[i]->move(sensor->x(), EditFieldGeraetekennerStartStop[i]->y());
    }

    ListBoxExt *list = ListboxElapsedTimes;
    // At the built 400 by 400 content this gives 360 by 75, the list's built size.
    list->resize(w - 2 * list->x(), h - list->y() - list->x() / 2);
}

// --- menus ---

bool WindowStopWatch::handlesMenuItem(const QString &name) const
{
    // All but FileClose are carried out by caption through UnifiedCMMAction.
    static const QStringList handled = {
        QStringLiteral("FileClose"), QStringLiteral("EditCut"),    QStringLiteral("EditCopy"),
        QStringLiteral("EditClear"), QStringLiteral("EditSelectAll"), QStringLiteral("ViewZoomIn"),
        QStringLiteral("ViewZoomOut"),
    };
    return handled.contains(name);
}

void WindowStopWatch::menuAction(const QString &name)
{
    if (name == QLatin1String("FileClose")) {
        _FileClose_Action();
        return;
    }
    // The item's current caption is what UnifiedCMMAction compares; a name with no menu item does
    // nothing.
    if (const QAction *item = app().menuBar1().item(name))
        UnifiedCMMAction(item->text(), ListboxElapsedTimes);
}

void WindowStopWatch::enableMenuItems(MenuBar1 &menus)
{
    // Cut, Copy and Clear need a selected row, Select All any row; the zoom items are left as the
    // menu bar has them.
    const bool selected = ListboxElapsedTimes->SelCount() > 0;
    for (const char *name : {"EditCopy", "EditClear", "EditCut"}) {
        if (QAction *item = menus.item(QLatin1String(name)))
            item->setEnabled(selected);
    }
    if (QAction *item = menus.item(QStringLiteral("EditSelectAll")))
        item->setEnabled(ListboxElapsedTimes->ListCount() > 0);
}

bool WindowStopWatch::_FileClose_Action()
{
    // Only hidden: a run under way and the sensors go on.
    hide();
    return true;
}

bool WindowStopWatch::UnifiedCMMAction(const QString &text, ListBoxExt *list)
{
    if (!list || text.isEmpty())
        return false;
    // Captions are compared as the menus show them now, so a language change keeps matching. The
    // two flags are copy and remove: Clear removes only, Copy copies only, Cut does both.
    if (text == menuItemCaption("EditClear"))
        ListEditActions::gmEditCutCopyClearAction(list, false, true);
    else if (text == menuItemCaption("EditCopy"))
        ListEditActions::gmEditCutCopyClearAction(list, true, false);
    else if (text == menuItemCaption("EditCut"))
        ListEditActions::gmEditCutCopyClearAction(list, true, true);
    else if (text == menuItemCaption("EditSelectAll"))
        ListEditActions::gmSelectAllAction(list);
    else if (text == menuItemCaption("ViewZoomIn"))
        setListTextSize(m_textSize + 1);
    else if (text == menuItemCaption("ViewZoomOut"))
        setListTextSize(m_textSize - 1);
    else
        return false;
    return true;
}

void WindowStopWatch::ListboxElapsedTimes_ConstructContextualMenu(QMenu &base)
{
    if (ListboxElapsedTimes->SelCount() > 0) {
        base.addAction(menuItemCaption("EditCut"));
        base.addAction(menuItemCaption("EditCopy"));
        base.addAction(menuItemCaption("EditClear"));
    }
    // The separator follows only Select All, so an empty list offers just the two zoom items.
    if (ListboxElapsedTimes->ListCount() > 0) {
        base.addAction(menuItemCaption("EditSelectAll"));
        base.addSeparator();
    }
    base.addAction(menuItemCaption("ViewZoomIn"));
    base.addAction(menuItemCaption("ViewZoomOut"));
}

bool WindowStopWatch::ListboxElapsedTimes_ContextualMenuAction(const QAction *item)
{
    // A null item is no action and gives false.
    return item && UnifiedCMMAction(item->text(), ListboxElapsedTimes);
}

void WindowStopWatch::setListTextSize(qint64 size)
{
    m_textSize = size;
    // The zoom has no lower limit, but a font needs at least one pixel: below
    // that the list stays at its smallest text while the count goes on.
    setLayoutFont(ListboxElapsedTimes, int(qBound(qint64(1), size, qint64(32000))));
}

// --- texts ---

void WindowStopWatch::AdjustToLanguage()
{
    // The window's title is the Extras menu caption without its last three characters.
    QString title = menuItemCaption("ExtrasStoppuhr");
    title.chop(3);
    setWindowTitle(title);
    const QString start = App::LanguageStringStart();
    const QString stop = App::LanguageStringStop();
    const QString colon = QStringLiteral(":");
    PushButtonStart->setText(start);
    PushButtonStop->setText(stop);
    StaticTextManuell->setText(App::LanguageStringStoppuhrStartenManuell() + colon);
    StaticTextOderSensor->setText(QStringLiteral("... ") + App::LanguageStringOderDurchRueckmelder() + colon);
    StaticTextDistance->setText(App::LanguageStringDistance() + colon);
    StaticTextScale->setText(App::LanguageStringScale() + colon);
    StaticTextGeraetekenner->setText(App::LanguageStringGeraetekenner() + colon);
    StaticTextSensorkennung->setText(App::LanguageStringSensorNumber() + colon);
    // The first heading uses the same word as the Start button.
    ListboxElapsedTimes->SetHeadings({start, App::LanguageStringElapsedTime(), App::LanguageStringSpeed()});
    const QString tag = App::LanguageStringAusloesenderSensorFuer() + QStringLiteral(": ");
    EditFieldSensorStartStop[0]->setToolTip(tag + start);
    EditFieldSensorStartStop[1]->setToolTip(tag + stop);
    CaptionFit::fitWindow(this);
}

// --- window events ---

bool WindowStopWatch::event(QEvent *event)
{
    // The activation is handled before the base class processes the event, and the base's result
    // is returned unchanged.
    if (event->type() == QEvent::WindowActivate)
        guarded(QStringLiteral("WindowStopWatch.Activate"), [this] { Event_Activate(); });
    return QMainWindow::event(event);
}

bool WindowStopWatch::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == centralWidget()) {
        if (event->type() == QEvent::Resize) {
            // Keeps m_contentSize current, so Event_Close saves the size last laid out.
            m_contentSize = centralWidget()->size();
            AdjustControlsToWindowSize();
            update();
        }
        return QMainWindow::eventFilter(watched, event);
    }
    // Finds which of the four fields sent the event; i is 0 for start, 1 for stop, and other
    // objects fall through to the base filter.
    for (qint64 i = 0; i < 2; ++i) {
        const bool sensor = watched == EditFieldSensorStartStop[size_t(i)];
        if (!sensor && watched != EditFieldGeraetekennerStartStop[size_t(i)])
            continue;
        if (event->type() == QEvent::KeyPress) {
            const auto *key = static_cast<QKeyEvent *>(event);
            const bool isReturn = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
            // Return and Enter both become 13; a key with no text, such as an arrow, becomes 0,
            // otherwise the code of its first character.
            const int code = isReturn ? 13 : (key->text().isEmpty() ? 0 : key->text().at(0).unicode());
            if (sensor)
                EditFieldSensorStartStop_KeyDown(i, code);
            else
                EditFieldGeraetekennerStartStop_KeyDown(i, code);
        } else if (event->type() == QEvent::Leave) {
            if (sensor)
                EditFieldSensorStartStop_MouseExit(i);
            else
                EditFieldGeraetekennerStartStop_MouseExit(i);
        }
        break;
    }
    // The base filter's answer is returned, so the key still goes into the field after it was
    // looked at.
    return QMainWindow::eventFilter(watched, event);
}

void WindowStopWatch::closeEvent(QCloseEvent *event)
{
    // The set-up is saved before the base class closes, and with WA_DeleteOnClose the window is
    // deleted afterwards; File > Close hides it without coming here.
    guarded(QStringLiteral("WindowStopWatch.Close"), [this] { Event_Close(); });
    QMainWindow::closeEvent(event);
}
