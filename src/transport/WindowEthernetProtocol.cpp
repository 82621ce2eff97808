/*
 * Shows the traffic log in a window. Lines arrive through AddLine, are split at CR and LF into
 * time-stamped rows in a TrafficLogModel, and reach the table only when a short single-shot timer
 * runs updateList. updateList publishes the batch and selects the newest row. Copy, cut, clear and
 * select-all publish pending rows first, so they act on what is shown. Closing only hides the
 * window unless the app is quitting, and the title is translated again on each activation.
 */
#include "transport/WindowEthernetProtocol.h"

#include "App.h"
#include "core/CaptionFit.h"
#include "core/SingleInstance.h"
#include "transport/TrafficLogModel.h"

#include <QAction>
#include <QClipboard>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLocale>
#include <QPointer>
#include <QTableView>
#include <QVBoxLayout>

namespace {

// The row cap is the clearing-limit setting times this, so a limit of 2 keeps about 10,000 rows.
constexpr qint64 kRowsPerLimitStep = 5000;
// A setting above this turns trimming off; a setting below 1 makes addText take no lines at all.
constexpr qint64 kHighestTrimmingLimit = 4;

// Under a burst the list catches up this often: quick enough to read as live,
// rare enough that the view's work stays a small share of each second.
constexpr int kListUpdateMs = 25;

} // namespace

WindowEthernetProtocol::WindowEthernetProtocol(QWidget *parent)
    : QWidget(parent)
    , m_rows(new TrafficLogModel(this))
    , m_timeSource([] { return QTime::currentTime(); })
{
    setObjectName(QStringLiteral("WindowEthernetProtocol"));
    resize(521, 197);
    setMinimumSize(64, 64);
    setMaximumSize(32000, 32000);

    // A table with one stretched column and no headers reads as a plain list,
    // and unlike a list view it never lays out all its rows: the log stays as
    // cheap at a million rows as at a hundred.
    m_listBoxIncoming = new QTableView(this);
    m_listBoxIncoming->setObjectName(QStringLiteral("ListBoxIncoming"));
    m_listBoxIncoming->setModel(m_rows);
    m_listBoxIncoming->horizontalHeader()->hide();
    m_listBoxIncoming->horizontalHeader()->setStretchLastSection(true);
    m_listBoxIncoming->verticalHeader()->hide();
    m_listBoxIncoming->setShowGrid(false);
    m_listBoxIncoming->setWordWrap(false);
    m_listBoxIncoming->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_listBoxIncoming->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_listBoxIncoming->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_listBoxIncoming->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QFont font = m_listBoxIncoming->font();
    font.setPointSize(10);
    m_listBoxIncoming->setFont(font);
    // A fixed height taken from the font lets the table place rows without measuring each one.
    const int rowHeight = QFontMetrics(font).height() + 2;
    m_listBoxIncoming->verticalHeader()->setMinimumSectionSize(rowHeight);
    m_listBoxIncoming->verticalHeader()->setDefaultSectionSize(rowHeight);
    m_listBoxIncoming->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // eventFilter uses this to catch Backspace on the table.
    m_listBoxIncoming->installEventFilter(this);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->addWidget(m_listBoxIncoming);

    // The timer is only started when idle, so a burst is shown at most kListUpdateMs after its
    // first line instead of being pushed back by every new line.
    m_listUpdate.setSingleShot(true);
    m_listUpdate.setInterval(kListUpdateMs);
    connect(&m_listUpdate, &QTimer::timeout, this, &WindowEthernetProtocol::updateList);

    auto *close = new QAction(this);
    close->setShortcut(QKeySequence::Close);
    connect(close, &QAction::triggered, this, &WindowEthernetProtocol::FileClose_Action);
    m_copy = new QAction(this);
    m_copy->setShortcut(QKeySequence::Copy);
    connect(m_copy, &QAction::triggered, this, &WindowEthernetProtocol::EditCopy_Action);
    m_cut = new QAction(this);
    m_cut->setShortcut(QKeySequence::Cut);
    connect(m_cut, &QAction::triggered, this, &WindowEthernetProtocol::EditCut_Action);
    m_clear = new QAction(this);
    connect(m_clear, &QAction::triggered, this, &WindowEthernetProtocol::EditClear_Action);
    m_selectAll = new QAction(this);
    m_selectAll->setShortcut(QKeySequence::SelectAll);
    connect(m_selectAll, &QAction::triggered, this, &WindowEthernetProtocol::EditSelectAll_Action);
    // Added to the window so their shortcuts work in it. Clear has no shortcut.
    addActions({close, m_copy, m_cut, m_clear, m_selectAll});
    connect(m_listBoxIncoming->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &WindowEthernetProtocol::updateActions);
    // With no rows and no selection yet, all four editing actions start disabled.
    updateActions();

    AdjustToLanguage();
}

WindowEthernetProtocol *WindowEthernetProtocol::instance()
{
    // The log lives as long as the App it belongs to; a new App (a test)
    // starts with an empty one.
    return singleInstance<WindowEthernetProtocol>();
}

// Without an App this does nothing, so callers from anywhere need not check.
void WindowEthernetProtocol::AddLine(const QString &text)
{
    if (!App::exists())
        return;
    instance()->addText(text);
}

// "A\r\nB" gives the rows "stamp - A" and "stamp - B". The empty piece between CR and LF is
// dropped, and empty text adds no row.
void WindowEthernetProtocol::addText(const QString &text)
{
    const QString stamp = timeStamp();
    const qint64 limit = app().gEtherProtFensterClearingLimit;
    if (limit < 1)
        return;

    bool added = false;
    const auto addPiece = [&](qsizetype begin, qsizetype end) {
        if (end <= begin)
            return;
        QString row;
        row.reserve(stamp.size() + 3 + (end - begin));
        row.append(stamp).append(u" - ").append(QStringView(text).sliced(begin, end - begin));
        m_rows->append(row);
        added = true;
    };
    qsizetype begin = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == u'\r' || c == u'\n') {
            addPiece(begin, i);
            begin = i + 1;
        }
    }
    addPiece(begin, text.size());

    // One row at most per call, however many it added: the log may run a few
    // rows over its size for a while.
    if (limit <= kHighestTrimmingLimit && m_rows->count() > limit * kRowsPerLimitStep)
        m_rows->removeFirst();

    // Only a call that added rows moves the selection to the end. A call that only trimmed still
    // starts the timer, so the views lose the trimmed row.
    if (added)
        m_selectLastAdded = true;
    if ((added || m_rows->hasUnpublished()) && !m_listUpdate.isActive())
        m_listUpdate.start();
}

// Formats once per whole second and locale, so a burst within one second reuses the same text. An
// empty m_stamp forces a rebuild.
QString WindowEthernetProtocol::timeStamp()
{
    const QTime now = m_timeSource();
    // Dropping the milliseconds makes the comparison below per second.
    const QTime second(now.hour(), now.minute(), now.second());
    const QLocale locale;
    if (m_stamp.isEmpty() || second != m_stampTime || locale != m_stampLocale) {
        m_stamp = TimeOfDayText(second, locale);
        m_stampTime = second;
        m_stampLocale = locale;
    }
    return m_stamp;
}

// A long format "HH:mm:ss t" loses its t, and trimming removes the space left behind, giving
// "HH:mm:ss". A t inside single quotes is literal text and stays.
QString WindowEthernetProtocol::TimeOfDayText(QTime time, const QLocale &locale)
{
    // Qt has no medium style; it is the long one without the time zone ("t").
    const QString longFormat = locale.timeFormat(QLocale::LongFormat);
    QString format;
    bool quoted = false;
    for (const QChar c : longFormat) {
        if (c == u'\'')
            quoted = !quoted;
        if (quoted || c != u't')
            format.append(c);
    }
    return locale.toString(time, format.trimmed());
}

void WindowEthernetProtocol::setTimeSource(std::function<QTime()> source)
{
    m_timeSource = std::move(source);
    // Without this, rows in the same second would keep the stamp from the old source.
    m_stamp.clear();
}

void WindowEthernetProtocol::updateList()
{
    // Copy, cut, clear and select-all call this directly. Stopping the timer keeps it from firing
    // afterwards with nothing left to publish.
    m_listUpdate.stop();
    m_rows->publish();
    // ClearAndSelect drops whatever the user had selected, so new traffic replaces the selection.
    if (m_selectLastAdded && m_rows->rowCount() > 0) {
        const QModelIndex last = m_rows->index(m_rows->rowCount() - 1);
        m_listBoxIncoming->selectionModel()->setCurrentIndex(
            last, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        m_listBoxIncoming->scrollTo(last);
    }
    m_selectLastAdded = false;
    updateActions();
}

void WindowEthernetProtocol::AdjustToLanguage()
{
    // The traffic-log menu item's caption without its "...".
    QString title;
    // Without an App, and for any index not listed (10 among them), the title is English.
    switch (App::exists() ? app().gLanguage : 0) {
    case 1:
        title = QStringLiteral("Montre le flux de données");
        break;
    case 2:
        title = QStringLiteral("Datenverkehr anzeigen");
        break;
    case 3:
        title = QStringLiteral("Mostra il flusso di dati");
        break;
    case 4:
        title = QStringLiteral("Toon het gegevensverkeer");
        break;
    case 5:
        title = QStringLiteral("Utställning datan trafik");
        break;
    case 6:
        title = QStringLiteral("Muestra el flujo de datos");
        break;
    case 7:
        title = QStringLiteral("Røbe sig den data trafik");
        break;
    case 8:
        title = QStringLiteral("Mostra o fluxo de dados");
        break;
    case 9:
        title = QStringLiteral("Forråde databasen trafikk");
        break;
    case 11:
        title = QStringLiteral("データトラヒックを示しなさい");
        break;
    default:
        title = QStringLiteral("Show the data traffic");
        break;
    }
    setWindowTitle(title);
    CaptionFit::fitWindow(this);
}

bool WindowEthernetProtocol::event(QEvent *event)
{
    // A language switch reaches the title at the next activation.
    if (event->type() == QEvent::WindowActivate)
        AdjustToLanguage();
    return QWidget::event(event);
}

void WindowEthernetProtocol::closeEvent(QCloseEvent *event)
{
    // The window disappears either way. The close event is accepted, and the widget closed, only
    // while the app is quitting.
    hide();
    // Only hidden while the program runs, so its rows survive.
    event->setAccepted(App::exists() && app().gAppIsQuitting);
}

bool WindowEthernetProtocol::eventFilter(QObject *watched, QEvent *event)
{
    // Backspace removes the selected rows as Clear does, and is consumed so the table does not
    // also handle it.
    if (watched == m_listBoxIncoming && event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Backspace) {
        removeSelection();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void WindowEthernetProtocol::FileClose_Action()
{
    hide();
}

void WindowEthernetProtocol::EditCopy_Action()
{
    copySelection();
}

void WindowEthernetProtocol::EditCut_Action()
{
    copySelection();
    removeSelection();
}

void WindowEthernetProtocol::EditClear_Action()
{
    removeSelection();
}

void WindowEthernetProtocol::EditSelectAll_Action()
{
    // Publishing first lets select-all cover rows added since the last timer tick.
    updateList();
    m_listBoxIncoming->selectAll();
}

void WindowEthernetProtocol::copySelection()
{
    updateList();
    QModelIndexList selected = m_listBoxIncoming->selectionModel()->selectedRows();
    if (selected.isEmpty())
        return;
    // selectedRows need not come in row order; sorting puts the clipboard text in log order.
    std::sort(selected.begin(), selected.end());
    // The list boxes' clipboard form: one row alone as it is, several rows each
    // ended by CR.
    QString text;
    // Rows "a" and "b" give "a\rb\r"; "a" alone gives "a".
    if (selected.size() == 1) {
        text = selected.first().data().toString();
    } else {
        for (const QModelIndex &index : std::as_const(selected))
            text += index.data().toString() + u'\r';
    }
    QGuiApplication::clipboard()->setText(text);
}

void WindowEthernetProtocol::removeSelection()
{
    // Publishing first makes the view's row indices match the model's published rows before they
    // are removed.
    updateList();
    const QModelIndexList selected = m_listBoxIncoming->selectionModel()->selectedRows();
    QList<int> rows;
    rows.reserve(selected.size());
    for (const QModelIndex &index : selected)
        rows.append(index.row());
    m_rows->removeRowsAt(rows);
}

void WindowEthernetProtocol::updateActions()
{
    const bool selection = m_listBoxIncoming->selectionModel()->hasSelection();
    m_copy->setEnabled(selection);
    m_cut->setEnabled(selection);
    m_clear->setEnabled(selection);
    // Select All needs rows; the other three need a selection.
    m_selectAll->setEnabled(m_rows->rowCount() > 0);
}
