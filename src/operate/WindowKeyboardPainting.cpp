// The keyboard window's controls and layout, the painting of the key rows,
// the tracking of the key under the pointer and the magnifier that shows it.
#include "operate/WindowKeyboard.h"

#include "App.h"
#include "core/Canvas.h"
#include "core/ListBoxExt.h"
#include "core/PictureServices.h"
#include "core/Pictures.h"

#include <QEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QToolButton>

#include <array>

namespace {

// Every row is 54 pixels high and has no content of its own: the keys are
// painted as the cell background.
class KeyRowDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // The row height is fixed at 54 pixels whatever the font, so the row arithmetic in
    // repaintKeyRow and ListboxModule_MouseMove holds; the width simply follows the cell.
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &) const override
    {
        return {option.rect.width(), WindowKeyboard::kRowHeight};
    }
    // Draws nothing, so nothing covers the keys the cell-background hook has already painted.
    void paint(QPainter *, const QStyleOptionViewItem &, const QModelIndex &) const override {}
};

// The order of these names is the order of the pictures in lamps(), and LampCount sizes that
// array; a new lamp needs its picture at the same position.
enum Lamp { DarkRed, LightRed, DarkGreen, LightGreen, LightYellow, LightBlue, Black, LampCount };

// The pictures are loaded once, on the first call, and every later paint shares them.
const std::array<QImage, LampCount> &lamps()
{
    static const std::array<QImage, LampCount> pictures = {
        Pictures::named(QStringLiteral("RadioButtonDarkRed")),
        Pictures::named(QStringLiteral("RadioButtonLightRed")),
        Pictures::named(QStringLiteral("RadioButtonDarkGreen")),
        Pictures::named(QStringLiteral("RadioButtonLightGreen")),
        Pictures::named(QStringLiteral("RadioButtonLightYellow")),
        Pictures::named(QStringLiteral("RadioButtonLightBlue")),
        Pictures::named(QStringLiteral("RadioButtonBlack")),
    };
    return pictures;
}

// The upper and lower lamp of a keyboard key in each state; anything but
// 0 … 3 is drawn as undefined.
std::pair<Lamp, Lamp> keyboardLamps(qint64 state)
{
    // For example, state 1 lights the upper lamp red and leaves the lower one dark green; state 2
    // lights only the lower lamp, in yellow.
    switch (state) {
    case 0: return {DarkRed, LightGreen};
    case 1: return {LightRed, DarkGreen};
    case 2: return {DarkRed, LightYellow};
    case 3: return {LightBlue, DarkGreen};
    default: return {DarkRed, DarkGreen};
    }
}

// A sensor has one lamp: 0 gives green and 2 (occupied) gives yellow; −1 (free) and every other
// value give black.
Lamp sensorLamp(qint64 state)
{
    switch (state) {
    case 0: return LightGreen;
    case 2: return LightYellow;
    default: return Black;
    }
}

// The upper lamp starts 20 pixels down and the lower one at kLowerHalfTop (36); the number label's
// baseline sits above both, at 15.
constexpr int kUpperLampTop = 20;
constexpr int kLabelBaseline = 15;

} // namespace

// Lays the controls out for a 470-pixel-wide content area; AdjustControlsToWindowSize later
// stretches the list and moves the bottom strip to fit the real size.
void WindowKeyboard::buildControls()
{
    auto *central = new QWidget(this);
    central->setObjectName(QStringLiteral("WindowKeyboardContent"));
    setCentralWidget(central);
    // The filter receives the content area's Resize, so the layout is redone even when the
    // window's own resize event does not come.
    central->installEventFilter(this);

    ListboxModule = new ListBoxExt(central);
    ListboxModule->setObjectName(QStringLiteral("ListboxModule"));
    // The list begins 37 pixels down, below the row that holds the link UID and the device
    // identifier.
    ListboxModule->setGeometry(0, 37, 470, 470);
    // Only column 0 is visible; hidden columns 1 and 2 carry each row's first key number and its
    // key count as user data, which painting and hovering read.
    ListboxModule->SetColumnCount(3);
    ListboxModule->SetHasHeading(false);
    ListboxModule->header()->setStretchLastSection(false);
    // Column 0 takes the whole width, so every key position lies in the one visible cell.
    ListboxModule->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    ListboxModule->setColumnHidden(1, true);
    ListboxModule->setColumnHidden(2, true);
    ListboxModule->setItemDelegate(new KeyRowDelegate(ListboxModule));
    // Without horizontal scrolling, the x that keyColumnAt gets is measured from the row's left
    // edge.
    ListboxModule->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ListboxModule->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    ListboxModule->setSelectionMode(QAbstractItemView::SingleSelection);
    ListboxModule->RowBackColorAlternating = false;
    // The size handed to the hook is not used; the keys are placed at fixed offsets.
    ListboxModule->onCellBackgroundPaint = [this](QPainter &g, qint64 row, qint64 column, QSize) {
        ListboxModule_CellBackgroundPaint(g, row, column);
    };
    // The click handler's return value tells the list whether the click was handled.
    ListboxModule->onCellClick = [this](qint64 row, qint64 column, int x, int y) {
        return ListboxModule_CellClick(row, column, x, y);
    };
    // Mouse tracking sends moves even when no button is pressed, which is what drives the
    // magnifier.
    ListboxModule->viewport()->setMouseTracking(true);
    ListboxModule->viewport()->installEventFilter(this);

    ListBottomBack = new Canvas(central);
    ListBottomBack->setObjectName(QStringLiteral("ListBottomBack"));
    // The strip is 23 pixels high; AdjustControlsToWindowSize keeps it at the bottom edge.
    ListBottomBack->setGeometry(0, 507, 470, 23);

    QFont labelFont = font();
    labelFont.setPointSize(11);
    StaticTextLinkS88UID = new QLabel(central);
    StaticTextLinkS88UID->setObjectName(QStringLiteral("StaticTextLinkS88UID"));
    StaticTextLinkS88UID->setGeometry(5, 7, 147, 20);
    StaticTextLinkS88UID->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    StaticTextLinkS88UID->setFont(labelFont);
    // The UID label and the identifier label stay hidden until SetLinkS88UID or SetGeraeteKenner
    // shows them.
    StaticTextLinkS88UID->hide();

    // This text is replaced by the first SetGeraeteKenner call.
    StaticTextGeraetekenner = new QLabel(QStringLiteral("ID = 0 (Gerätekenner)"), central);
    StaticTextGeraetekenner->setObjectName(QStringLiteral("StaticTextGeraetekenner"));
    StaticTextGeraetekenner->setGeometry(185, 7, 245, 20);
    StaticTextGeraetekenner->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    StaticTextGeraetekenner->setFont(labelFont);
    StaticTextGeraetekenner->hide();

    EditFieldGeraetekenner = new QLineEdit(central);
    EditFieldGeraetekenner->setObjectName(QStringLiteral("EditFieldGeraetekenner"));
    // The field sits at the right end of the identifier label; while the field is open,
    // MakeEditFieldGeraetekennerVisible moves the label left to make room.
    EditFieldGeraetekenner->setGeometry(387, 5, 45, 22);
    // Key presses in the field go through eventFilter, which turns Return into the character that
    // closes the field.
    EditFieldGeraetekenner->installEventFilter(this);
    EditFieldGeraetekenner->hide();

    BevelButtonEditGeraetekenner = new QToolButton(central);
    BevelButtonEditGeraetekenner->setObjectName(QStringLiteral("BevelButtonEditGeraetekenner"));
    BevelButtonEditGeraetekenner->setGeometry(436, 6, 22, 22);
    // The checked state is set to follow the field's visibility in
    // MakeEditFieldGeraetekennerVisible.
    BevelButtonEditGeraetekenner->setCheckable(true);
    connect(BevelButtonEditGeraetekenner, &QToolButton::clicked, this, [this] { BevelButtonEditGeraetekenner_Action(); });
    BevelButtonEditGeraetekenner->hide();

    // Created last, so it lies over the list; the pointer passes through it to
    // the key below.
    CanvasWhereIAm = new Canvas(central);
    CanvasWhereIAm->setObjectName(QStringLiteral("CanvasWhereIAm"));
    // This is only a starting geometry; ListboxModule_MouseMove moves the magnifier and sizes it.
    CanvasWhereIAm->setGeometry(282, 188, 105, 53);
    CanvasWhereIAm->setAttribute(Qt::WA_TransparentForMouseEvents);
    CanvasWhereIAm->setPaintHandler([this](QPainter &g) { CanvasWhereIAm_Paint(g); });
    CanvasWhereIAm->hide();
}

// The list gets the full width, and its height is what is left below its top and above the bottom
// strip, never less than 0; for example, an area 600 high gives 600 − 37 − 23 = 540, and the strip
// moves to y 577.
void WindowKeyboard::AdjustControlsToWindowSize()
{
    const QWidget *area = centralWidget();
    const int height = area->height();
    ListboxModule->resize(area->width(),
                          std::max(0, height - ListboxModule->y() - ListBottomBack->height()));
    ListBottomBack->move(ListBottomBack->x(), height - ListBottomBack->height());
}

// The central widget's Resize, caught in eventFilter, also runs the same layout step; running it
// twice gives the same geometry.
void WindowKeyboard::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    AdjustControlsToWindowSize();
    update();
}

// Three sources arrive here: the list viewport (moves and leaving), the content area (resizes) and
// the identifier field (key presses).
bool WindowKeyboard::eventFilter(QObject *watched, QEvent *event)
{
    if (ListboxModule && watched == ListboxModule->viewport()) {
        if (event->type() == QEvent::MouseMove) {
            // The position is in viewport coordinates, the same ones RowFromXY and keyColumnAt
            // expect.
            const QPoint at = static_cast<QMouseEvent *>(event)->position().toPoint();
            ListboxModule_MouseMove(at.x(), at.y());
        } else if (event->type() == QEvent::Leave) {
            ListboxModule_MouseExit();
        }
    } else if (watched == centralWidget() && event->type() == QEvent::Resize) {
        AdjustControlsToWindowSize();
    } else if (watched == EditFieldGeraetekenner && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        // Return closes the field; Enter, which types the same text, does not.
        QString typed = key->text();
        if (key->key() == Qt::Key_Return)
            typed = QStringLiteral("\r");
        else if (key->key() == Qt::Key_Enter)
            typed = QString(QChar(3));
        // EditFieldGeraetekenner_KeyDown always returns false, so the key still reaches the field
        // and is typed.
        return EditFieldGeraetekenner_KeyDown(typed);
    }
    return QMainWindow::eventFilter(watched, event);
}

// --- the key rows ---

bool WindowKeyboard::ListboxModule_CellBackgroundPaint(QPainter &g, qint64 row, qint64 column)
{
    // Only column 0 of a real row is painted; the hidden columns and rows that do not exist draw
    // nothing.
    const QTreeWidgetItem *item = ListboxModule->rowItem(row);
    if (!item || column != 0)
        return false;
    // These are the first key number and the key count for this row, read from the hidden columns'
    // user data.
    const qint64 first = item->data(1, Qt::UserRole).toLongLong();
    const qint64 count = item->data(2, Qt::UserRole).toLongLong();

    static const QFont labelFont(QStringLiteral("Courier"), 10);
    g.setFont(labelFont);
    // A selected row's labels turn white only while the list or one of its cells has focus;
    // otherwise they stay black.
    const bool focused = ListboxModule->HasFocus || ListboxModule->HasCellFocus;
    g.setPen(item->isSelected() && focused ? QColor(Qt::white) : QColor(Qt::black));

    const auto &pictures = lamps();
    const bool sensors = isSensorMode();
    // A full row has 16 keys; the last row can have fewer, taken from its stored count.
    for (qint64 j = 0; j < count && j < kKeysPerRow; ++j) {
        const qint64 number = first + j;
        const int x = keyLeft(int(j));
        // A number is padded with zeros to three digits, so 7 becomes "007"; numbers above 999
        // keep all their digits.
        g.drawText(QPoint(x - 3, kLabelBaseline), QString::number(number).rightJustified(3, QLatin1Char('0')));
        // A number outside the state arrays comes back as −1 and is drawn as undefined.
        const qint64 state = keyState(number);
        if (sensors) {
            g.drawImage(x, kLowerHalfTop, pictures[sensorLamp(state)]);
        } else {
            const auto [upper, lower] = keyboardLamps(state);
            g.drawImage(x, kUpperLampTop, pictures[upper]);
            g.drawImage(x, kLowerHalfTop, pictures[lower]);
        }
    }
    // The hook set in buildControls ignores this return value.
    return false;
}

void WindowKeyboard::repaintKeyRow(qint64 keyIndex)
{
    // Each row holds 16 keys, so for example key index 37 lies in row 2.
    const qint64 row = keyIndex / kKeysPerRow;
    if (row >= ListboxModule->ListCount())
        return;
    // The row's cell text stays empty, and setting an unchanged text repaints
    // nothing, so the row's rectangle is repainted; rows out of sight need none.
    QWidget *viewport = ListboxModule->viewport();
    // With fixed 54-pixel rows, a row's top is its distance from the first visible row times 54;
    // for example, row 5 with scroll position 3 starts at y 108.
    const qint64 top = (row - ListboxModule->ScrollPosition()) * kRowHeight;
    if (top + kRowHeight <= 0 || top >= viewport->height())
        return;
    // Only that row's rectangle is invalidated, not the whole list.
    viewport->update(ListboxModule->visualItemRect(ListboxModule->rowItem(row)));
}

// --- hover and magnifier ---

void WindowKeyboard::ListboxModule_MouseMove(int x, int y)
{
    // A position below the last row leaves the hover state and the magnifier as they are.
    const qint64 row = ListboxModule->RowFromXY(x, y);
    if (row < 0 || row >= ListboxModule->ListCount())
        return;
    const int k = keyColumnAt(x);
    // The key number is the row's first number plus the column; for example, a row starting at 17
    // with the pointer over column 5 gives 22.
    const qint64 n = k < 0 ? -1 : ListboxModule->CellTag(row, 1).toLongLong() + k;
    // Keys past the last valid one hide the magnifier; for example, with first number 1 and 100
    // keys, number 101 gives 100 ≥ 100 and is hidden.
    if (n < 0 || n - thisFirstArtikelNr >= thisWeichenMaxCount) {
        thisMouseOverAddr = -1;
        CanvasWhereIAm->hide();
        return;
    }
    // Moving within the same key changes nothing and triggers no repaint.
    if (n == thisMouseOverAddr)
        return;
    thisMouseOverAddr = n;
    // The row is counted from the viewport's top, so the magnifier lands on the visible row even
    // after the list has scrolled.
    const int visibleRow = y / kRowHeight;
    // Each key takes 26 pixels and each group of four adds 8 more; for example, column 5 lies 5·26
    // + 8 + 2 = 140 pixels from the list's left edge.
    CanvasWhereIAm->move(ListboxModule->x() + 26 * k + 8 * (k / 4) + 2, ListboxModule->y() + visibleRow * kRowHeight);
    // The position is tracked even when the magnifier is switched off; it is only shown when the
    // option is on.
    if (!thisUseCaptionMagnifier)
        return;
    // The size follows the number's text, so a longer number gets a wider box.
    CanvasWhereIAm->resize(magnifierSize());
    CanvasWhereIAm->show();
    CanvasWhereIAm->raise();
    // The box is painted at once instead of waiting for the next paint cycle, so it keeps up with
    // the pointer.
    CanvasWhereIAm->repaint();
}

void WindowKeyboard::ListboxModule_MouseExit()
{
    thisMouseOverAddr = -1;
    CanvasWhereIAm->hide();
}

namespace {

// The magnifier uses the list's font in bold, both when measuring and when drawing, so the box
// fits the text.
QFont magnifierFont(const QFont &listFont)
{
    QFont font = listFont;
    font.setBold(true);
    return font;
}

} // namespace

// The width is the text's advance plus 20, which leaves 10 pixels on each side because the text
// starts at x 10; the height is the font's line height. An address of −1 is measured as 0.
QSize WindowKeyboard::magnifierSize() const
{
    const QFontMetrics metrics(magnifierFont(ListboxModule->font()));
    const QString text = QString::number(std::max<qint64>(thisMouseOverAddr, 0));
    return {metrics.horizontalAdvance(text) + 20, metrics.height()};
}

void WindowKeyboard::CanvasWhereIAm_Paint(QPainter &g)
{
    if (thisMouseOverAddr < 0) {
        // With no key under the pointer, the hide is queued so that it runs after the current
        // paint has finished.
        QMetaObject::invokeMethod(CanvasWhereIAm, [canvas = CanvasWhereIAm] { canvas->hide(); }, Qt::QueuedConnection);
        return;
    }
    const QSize size = CanvasWhereIAm->size();
    const QString text = QString::number(thisMouseOverAddr);
    const auto draw = [&](QPainter &p) {
        // The box is filled with the magnifier background colour, and a one-pixel frame in the
        // text colour is drawn just inside its edges.
        p.fillRect(QRect(QPoint(0, 0), size), app().gKeybFensterMagnifierBackColor);
        p.setPen(app().gKeybFensterMagnifierTextColor);
        p.setBrush(Qt::NoBrush);
        p.drawRect(0, 0, size.width() - 1, size.height() - 1);
        p.setFont(magnifierFont(ListboxModule->font()));
        // The baseline sits 3 pixels above the bottom edge.
        p.drawText(QPoint(10, size.height() - 3), text);
    };
    // The box is drawn into an off-screen picture first and then copied; if no picture can be
    // made, it is drawn straight onto the canvas.
    QImage picture = App::gmNewPicture(size.width(), size.height(), 32, false);
    if (picture.isNull()) {
        draw(g);
        return;
    }
    {
        QPainter p(&picture);
        draw(p);
    }
    g.drawImage(0, 0, picture);
}
