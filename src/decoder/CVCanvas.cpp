#include "decoder/CVCanvas.h"

#include "App.h"
#include "core/AdditionalColorCursors.h"
#include "core/ContextualClick.h"
#include "core/LeadingNumber.h"
#include "core/ListBoxExt.h"
#include "core/PictureServices.h"

#include <QAbstractItemModel>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include <new>

namespace {

const QColor kBackground(223, 223, 223);
const QColor kGrid(180, 180, 180);
const QColor kCurve(240, 0, 0);

constexpr qint64 kDefaultRadius = 6;

// Cell values far outside the byte range still draw off the canvas; the bound
// only keeps the arithmetic of the height in range.
constexpr qint64 kValueBound = qint64(1) << 24;

// Linux has no Command key: Ctrl stands for it (Qt reports the Command key
// as Ctrl on the Mac, too).
bool commandKey(Qt::KeyboardModifiers modifiers)
{
    return modifiers.testFlag(Qt::ControlModifier);
}

// The outline of a square drawn with a 2-pixel pen that stays inside it.
void drawSquareOutline(QPainter &g, int left, int top, int side)
{
    if (side <= 0)
        return;
    const int pen = qMin(2, side);
    g.fillRect(left, top, side, pen, Qt::black);
    g.fillRect(left, top + side - pen, side, pen, Qt::black);
    g.fillRect(left, top, pen, side, Qt::black);
    g.fillRect(left + side - pen, top, pen, side, Qt::black);
}

} // namespace

CVCanvas::CVCanvas(QWidget *parent)
    : Canvas(parent)
{
}

void CVCanvas::InitCVCanvas(ListBoxExt *list, qint64 column, qint64 radius)
{
    myAssociatedListbox = list;
    myAssociatedListColumn = (list && column >= 0 && column < list->ColumnCount()) ? column : -1;
    myAsterixRadius = radius;
    myAsterixDiameter = 2 * radius;
    HasGrid = false;
    followList(list);
}

void CVCanvas::followList(ListBoxExt *list)
{
    for (const QMetaObject::Connection &connection : std::as_const(m_listConnections))
        disconnect(connection);
    m_listConnections.clear();
    if (!list)
        return;
    // Whoever changes the list (a read from the decoder, a clear, a template),
    // the curve shows it at the next paint.
    QAbstractItemModel *model = list->model();
    auto repaint = [this] { update(); };
    m_listConnections << connect(model, &QAbstractItemModel::dataChanged, this, repaint)
                      << connect(model, &QAbstractItemModel::rowsInserted, this, repaint)
                      << connect(model, &QAbstractItemModel::rowsRemoved, this, repaint)
                      << connect(model, &QAbstractItemModel::modelReset, this, repaint)
                      << connect(model, &QAbstractItemModel::layoutChanged, this, repaint);
}

void CVCanvas::SetAsterixSize(qint64 radius)
{
    if (radius == myAsterixRadius)
        return;
    myAsterixRadius = radius <= 0 ? kDefaultRadius : radius;
    myAsterixDiameter = 2 * myAsterixRadius;
    update();
}

void CVCanvas::SetGrid(bool on)
{
    if (on == HasGrid)
        return;
    HasGrid = on;
    update();
}

qint64 CVCanvas::GetXAsterix(qint64 row) const
{
    if (!myAssociatedListbox)
        return 0;
    return (qint64(width()) * (row + 1)) / (myAssociatedListbox->ListCount() + 1);
}

qint64 CVCanvas::GetYAsterix(qint64 value) const
{
    const qint64 h = height();
    return h - (value * h) / 256;
}

void CVCanvas::SetListIndexToValue(qint64 y)
{
    ListBoxExt *list = myAssociatedListbox;
    if (!list)
        return;
    const qint64 row = list->ListIndex();
    if (row < 0 || row >= list->ListCount())
        return;
    const qint64 h = height();
    const qint64 value = h == 0 ? 0 : qBound(qint64(0), ((h - y) * 256) / h, qint64(255));
    const qint64 column = myAssociatedListColumn;
    if (column < 0 || column >= list->ColumnCount()) {
        update();
        return;
    }
    list->SetCell(row, column, QString::number(value));
    // The italic tells the user which values came from the curve.
    if (QTreeWidgetItem *item = list->rowItem(row)) {
        QFont font = item->font(int(column));
        font.setItalic(true);
        item->setFont(int(column), font);
    }
    list->viewport()->update();
    update();
}

void CVCanvas::DrawMyContents(QPainter &g) const
{
    const int w = width();
    const int h = height();
    g.fillRect(0, 0, w, h, kBackground);
    g.setPen(QPen(Qt::black, 1));
    g.drawLine(0, 0, 0, h - 1);
    g.drawLine(0, h - 1, w - 1, h - 1);

    if (HasGrid) {
        g.setPen(QPen(kGrid, 1));
        g.drawLine(0, 0, w - 1, 0);
        g.drawLine(0, h / 2, w - 1, h / 2);
        // Tenths only where they stand apart from each other.
        if (h >= 61) {
            for (int i = 1; i <= 4; ++i) {
                const int y = (i * h) / 10;
                g.drawLine(0, y, w - 1, y);
            }
            for (int j = 1; j <= 4; ++j) {
                const int y = (j * h) / 10 + h / 2;
                g.drawLine(0, y, w - 1, y);
            }
        }
        QFont font = g.font();
        font.setPointSize(int(qMax<qint64>(1, myAsterixDiameter - 2)));
        g.setFont(font);
        const int textHeight = QFontMetrics(font, g.device()).height();
        g.drawText(2, textHeight + 2, QStringLiteral("100%"));
        g.drawText(2, h / 2 + 2 + textHeight, QStringLiteral(" 50%"));
    }

    const ListBoxExt *list = myAssociatedListbox;
    const qint64 column = myAssociatedListColumn;
    if (!list || column < 0 || list->ListCount() < 1)
        return;
    const int radius = int(myAsterixRadius);
    const int side = int(myAsterixDiameter);
    QPoint previous;
    for (qint64 row = 0; row < list->ListCount(); ++row) {
        const qint64 value = qBound(-kValueBound, leadingNumber(list->Cell(row, column)), kValueBound);
        const QPoint point(int(GetXAsterix(row)), int(GetYAsterix(value)));
        drawSquareOutline(g, point.x() - radius, point.y() - radius, side);
        if (row > 0) {
            g.setPen(QPen(kCurve, 1));
            g.drawLine(previous, point);
        }
        previous = point;
    }
}

void CVCanvas::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    painter.setClipRegion(event->region());
    QImage picture = PictureServices::gmNewPicture(width(), height(), 32, false);
    if (picture.isNull()) {
        DrawMyContents(painter);
    } else {
        {
            QPainter g(&picture);
            DrawMyContents(g);
        }
        // The backdrop is what the picture drag and the copy command hand on.
        // Storing a new one asks for one more paint, which finds it unchanged.
        if (picture != Backdrop())
            SetBackdrop(picture);
        painter.drawImage(0, 0, picture);
    }
    Paint(painter);
}

bool CVCanvas::MouseDown(int x, int y)
{
    Q_UNUSED(y);
    if (m_commandKeyHeld)
        return true;
    if (App::gmIsContextualClick())
        return false;
    ListBoxExt *list = myAssociatedListbox;
    if (!list || myAssociatedListColumn < 0)
        return false;
    // Neighbouring zones share a pixel or two; the lower row wins them.
    for (qint64 row = 0; row < list->ListCount(); ++row) {
        const qint64 pointX = GetXAsterix(row);
        if (pointX - myAsterixRadius <= x && x <= pointX + myAsterixRadius) {
            list->SetListIndex(row);
            return true;
        }
    }
    return false;
}

void CVCanvas::MouseDrag(int x, int y)
{
    if (m_commandKeyHeld)
        startPictureDrag(x, y);
    else
        SetListIndexToValue(y);
}

void CVCanvas::MouseUp(int x, int y)
{
    Q_UNUSED(x);
    // The release that ends a picture drag is no value.
    if (m_pictureDragged)
        return;
    SetListIndexToValue(y);
}

void CVCanvas::startPictureDrag(int x, int y)
{
    const QImage picture = Backdrop();
    if (picture.isNull())
        return;
    // The drag ends the gesture: the moves and the release after it set no value.
    m_pictureDragged = true;
    try {
        app().presenter().dragPicture(this, picture, QPoint(x, y), AdditionalColorCursors::MoveCursor());
    } catch (const std::bad_alloc &) {
        App::ErrorMsgBox(QStringLiteral("Error: not enough memory for image dragging."));
    }
}

void CVCanvas::mousePressEvent(QMouseEvent *event)
{
    const QPoint at = event->position().toPoint();
    const ContextualClick::Scope scope(*event);
    m_commandKeyHeld = commandKey(event->modifiers());
    m_pictureDragged = false;
    m_takesDrag = MouseDown(at.x(), at.y());
    // Refused, the press goes on to the window (a contextual click opens its
    // menu there).
    event->setAccepted(m_takesDrag);
}

void CVCanvas::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_takesDrag || m_pictureDragged || event->buttons() == Qt::NoButton)
        return;
    const QPoint at = event->position().toPoint();
    // The key may be pressed or let go in the middle of a drag.
    m_commandKeyHeld = commandKey(event->modifiers());
    const QPointer<CVCanvas> self(this);
    MouseDrag(at.x(), at.y());
    if (self)
        event->accept();
}

void CVCanvas::mouseReleaseEvent(QMouseEvent *event)
{
    if (!m_takesDrag)
        return;
    m_takesDrag = false;
    const QPoint at = event->position().toPoint();
    MouseUp(at.x(), at.y());
    m_pictureDragged = false;
    event->accept();
}
