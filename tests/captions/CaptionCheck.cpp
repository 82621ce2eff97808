/*
 * Finds captions that do not fit their controls: for every widget under a window that stays shown
 * while its page is shown, it picks a measuring routine by the widget's class. Each routine
 * compares the room the control gives with the size the text needs, which comes from
 * CaptionFit::layOut, or QTextDocument for rich-text labels. Any caption that overflows is
 * appended to the Collector's list as a CutCaption. Each public function builds a new Collector,
 * so results never carry over from one call to the next. cutCaptions walks the whole window;
 * cutCaptionsOf measures one control, without the visibility test.
 */
#include "CaptionCheck.h"

#include "core/CaptionFit.h"
#include "operate/BevelButtonExt.h"

#include <QAbstractItemModel>
#include <QCheckBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QTabBar>
#include <QTextDocument>
#include <QToolButton>

#include <cmath>

namespace {

using CaptionFit::layOut;
using CaptionFit::TextBlock;
using CaptionFit::withoutMnemonic;

// Prefers the widget's own objectName. Otherwise it gives the class name plus the nearest named
// ancestor, e.g. an unnamed QLabel inside "panel" becomes "QLabel in panel", or "QLabel in ?" when
// no ancestor has a name.
QString nameOf(const QWidget *widget)
{
    if (!widget->objectName().isEmpty())
        return widget->objectName();
    const QWidget *owner = widget->parentWidget();
    while (owner && owner->objectName().isEmpty())
        owner = owner->parentWidget();
    return QString::fromLatin1(widget->metaObject()->className()) + QStringLiteral(" in ")
        + (owner ? owner->objectName() : QStringLiteral("?"));
}

// Hidden by the program, not merely not shown yet: before its window is
// first shown every control counts as hidden.
bool hiddenByCode(const QWidget *widget)
{
    // isHidden alone is also true before the first show; the attribute additionally requires an
    // explicit show or hide call.
    return widget->isHidden() && widget->testAttribute(Qt::WA_WState_ExplicitShowHide);
}

// Shown while its page is: hidden only by a hidden control or group on the way
// up, not by being a page of a stack that shows another page now.
bool shownWithItsPage(const QWidget *widget, const QWidget *window)
{
    // Walks up from the widget itself to just below the window, so a hidden window never hides its
    // controls here. A stack's other pages are skipped because their parent is a QStackedWidget.
    for (const QWidget *at = widget; at && at != window; at = at->parentWidget()) {
        if (hiddenByCode(at) && !qobject_cast<const QStackedWidget *>(at->parentWidget()))
            return false;
    }
    return true;
}

// Holds the window and its name, read at construction, and gathers every cut caption found by the
// measuring routines into m_cut.
class Collector
{
public:
    explicit Collector(QWidget *window)
        : m_window(window)
        , m_windowName(window->objectName())
    {
    }

    // A caption drawn into room (horizontal advance) inside the control's
    // rect (where the painter clips its ink), aligned vertically as given.
    void check(const QWidget *control, const QString &kind, const QString &text, const QRect &room, Qt::Alignment align,
               int wrapWidth = -1, const QString &name = QString())
    {
        // An empty caption cannot be cut.
        if (text.isEmpty())
            return;
        // wrapWidth is passed through unchanged: labels with word wrap give their room width, and
        // every other caller leaves the default -1.
        const TextBlock block = layOut(text, control->font(), wrapWidth);
        // Rounds up, so an advance of 80.2 needs 81 pixels and a fraction of a pixel of overflow
        // still counts.
        const QSize needed(int(std::ceil(block.advance.width())), int(std::ceil(block.advance.height())));
        // Places the layout block as the control aligns it. With room top 2, room height 20 and
        // block height 14, centring gives top 5.
        qreal top = room.top();
        if (align & Qt::AlignVCenter)
            top += (room.height() - block.advance.height()) / 2.0;
        else if (align & Qt::AlignBottom)
            top += room.height() - block.advance.height();
        const qreal inkTop = top + block.ink.top();
        const qreal inkBottom = top + block.ink.bottom();
        // A pixel of anti-aliased edge may fall outside.
        const bool cutInHeight = !block.ink.isEmpty() && (inkTop < -1.0 || inkBottom > control->height() + 1.0);
        // Text that already contains the ellipsis character U+2026 is reported whatever its size.
        const bool elided = text.contains(QChar(0x2026));
        // Width is compared on the advance and height on the ink, so a tall line box alone does
        // not count as cut.
        if (needed.width() > room.width() || cutInHeight || elided)
            add(control, kind, text, needed, room.size(), name);
    }

    void add(const QWidget *control, const QString &kind, const QString &text, QSize needed, QSize room,
             const QString &name = QString())
    {
        // The window name is the one read at construction; an explicit name replaces the one
        // nameOf would give.
        m_cut.append({m_windowName, name.isEmpty() ? nameOf(control) : name, kind, text, needed, room});
    }

    void label(const QLabel *label)
    {
        const QString text = label->text();
        // A label showing a pixmap draws no text.
        if (text.isEmpty() || !label->pixmap().isNull())
            return;
        const int margin = label->margin();
        // The margin is taken off every side of the contents rect.
        const QRect room = label->contentsRect().adjusted(margin, margin, -margin, -margin);
        // AutoText counts as rich only when Qt::mightBeRichText accepts the text, the same test
        // QLabel applies.
        const bool rich = label->textFormat() == Qt::RichText
            || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(text));
        if (rich) {
            QTextDocument document;
            document.setDefaultFont(label->font());
            // A zero document margin makes the measured size that of the text alone.
            document.setDocumentMargin(0);
            document.setHtml(text);
            if (label->wordWrap())
                document.setTextWidth(room.width());
            const QSize needed(int(std::ceil(document.idealWidth())), int(std::ceil(document.size().height())));
            // Rich labels are compared on both dimensions against the room, with neither the ink
            // nor the ellipsis test of check.
            if (needed.width() > room.width() || needed.height() > room.height())
                add(label, QStringLiteral("label"), document.toPlainText(), needed, room.size());
            return;
        }
        check(label, QStringLiteral("label"), text, room, label->alignment(), label->wordWrap() ? room.width() : -1);
    }

    void button(QAbstractButton *button)
    {
        // Only the four listed button classes are measured; any other QAbstractButton is skipped.
        QString kind;
        if (qobject_cast<QCheckBox *>(button)) {
            kind = QStringLiteral("check box");
        } else if (qobject_cast<QRadioButton *>(button)) {
            kind = QStringLiteral("radio button");
        } else if (qobject_cast<QPushButton *>(button)) {
            kind = QStringLiteral("push button");
        } else if (auto *tool = qobject_cast<QToolButton *>(button)) {
            // A tool button shows its text when it has no picture, when its
            // style says so, or when it is a bevel button, which writes the
            // caption over its picture.
            const bool textShown = tool->icon().isNull() || tool->toolButtonStyle() != Qt::ToolButtonIconOnly
                || dynamic_cast<BevelButtonExt *>(tool);
            if (!textShown)
                return;
            kind = QStringLiteral("button");
        } else {
            return;
        }
        // Every button caption is taken as vertically centred in the room CaptionFit::buttonRoom
        // gives.
        check(button, kind, withoutMnemonic(button->text()), CaptionFit::buttonRoom(button), Qt::AlignVCenter);
    }

    void groupBox(const QGroupBox *box)
    {
        if (box->title().isEmpty())
            return;
        // The option is filled as for drawing the box, so the style returns the label rect the
        // title is actually painted in.
        QStyleOptionGroupBox option;
        option.initFrom(box);
        option.text = box->title();
        option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
        // A checkable box includes its check box sub-control, which can move the label.
        if (box->isCheckable())
            option.subControls |= QStyle::SC_GroupBoxCheckBox;
        const QRect label = box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, box);
        // The title is laid out as wide as it needs; what lies beyond the box
        // is not drawn.
        const QRect room(label.left(), label.top(), box->width() - label.left(), label.height());
        check(box, QStringLiteral("group box"), withoutMnemonic(box->title()), room, Qt::AlignVCenter);
    }

    void tabBar(const QTabBar *bar)
    {
        // Scroll arrows cover the end of the bar when the tabs do not fit.
        int right = bar->width();
        // Only direct QToolButton children count here, taken as the scroll arrows; the leftmost
        // visible one sets where the bar stops showing tabs.
        for (const QToolButton *arrow : bar->findChildren<QToolButton *>(Qt::FindDirectChildrenOnly)) {
            if (arrow->isVisibleTo(bar))
                right = qMin(right, arrow->x());
        }
        // The style's horizontal tab padding is added to the text width to get what a tab needs.
        const int space = bar->style()->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, bar);
        const QString owner = nameOf(bar->parentWidget() ? bar->parentWidget() : bar);
        for (int i = 0; i < bar->count(); ++i) {
            if (!bar->isTabVisible(i))
                continue;
            const QString text = withoutMnemonic(bar->tabText(i));
            const QRect tab = bar->tabRect(i);
            const TextBlock block = layOut(text, bar->font(), -1);
            const int needed = int(std::ceil(block.advance.width())) + space;
            // The visible part of the tab: for left -10, right 89 and arrows at 60, it is min(90,
            // 60) - max(-10, 0) = 60. A tab lying wholly under the arrows comes out as 0, not a
            // negative number.
            const int shown = qMax(0, qMin(tab.right() + 1, right) - qMax(tab.left(), 0));
            if (needed > shown || text.contains(QChar(0x2026)))
                add(bar, QStringLiteral("tab"), text, QSize(needed, tab.height()), QSize(shown, tab.height()),
                    owner + QStringLiteral(" tab %1").arg(i));
        }
    }

    // A heading too narrow for its text passes when it starts at the left and
    // its tool tip gives the whole text.
    void headings(const QHeaderView *header)
    {
        const QAbstractItemModel *model = header->model();
        // Vertical headers and headers without a model are not checked.
        if (!model || header->orientation() != Qt::Horizontal)
            return;
        const int margin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
        const QString owner = nameOf(header->parentWidget() ? header->parentWidget() : header);
        for (int section = 0; section < header->count(); ++section) {
            if (header->isSectionHidden(section) || header->sectionSize(section) <= 0)
                continue;
            const QString text = model->headerData(section, Qt::Horizontal, Qt::DisplayRole).toString();
            if (text.isEmpty())
                continue;
            QFont font = header->font();
            const QVariant fontData = model->headerData(section, Qt::Horizontal, Qt::FontRole);
            // resolve fills in every font property the model leaves unset from the header's font.
            if (fontData.canConvert<QFont>())
                font = fontData.value<QFont>().resolve(font);
            const TextBlock block = layOut(text, font, -1);
            // The header margin is counted on both sides of the text.
            const int needed = int(std::ceil(block.advance.width())) + 2 * margin;
            const int room = header->sectionSize(section);
            if (needed <= room)
                continue;
            const QVariant alignData = model->headerData(section, Qt::Horizontal, Qt::TextAlignmentRole);
            // The model's alignment takes priority; the header's default applies only when the
            // model gives none.
            const Qt::Alignment align =
                alignData.isValid() ? Qt::Alignment(alignData.toInt()) : header->defaultAlignment();
            const bool startsLeft = (align & Qt::AlignHorizontal_Mask) == Qt::AlignLeft
                || (align & Qt::AlignHorizontal_Mask) == Qt::AlignLeading;
            // The tool tip must equal the heading text exactly; a shortened or extended tip does
            // not excuse it.
            const bool tipGivesAll = model->headerData(section, Qt::Horizontal, Qt::ToolTipRole).toString() == text;
            if (!startsLeft || !tipGivesAll)
                add(header, QStringLiteral("heading"), text, QSize(needed, header->height()),
                    QSize(room, header->height()), owner + QStringLiteral(" heading %1").arg(section));
        }
    }

    void menuBar(QMenuBar *bar)
    {
        const QList<QAction *> titles = bar->actions();
        if (titles.isEmpty())
            return;
        // Asking for a geometry lays the bar out anew after a re-captioning.
        bar->actionGeometry(titles.constFirst());
        // The bar's overflow button, looked up by that object name; while it is missing or hidden,
        // every title fits.
        const QToolButton *overflow = bar->findChild<QToolButton *>(QStringLiteral("qt_menubar_ext_button"));
        if (!overflow || overflow->isHidden())
            return;
        QStringList pushedOut;
        int needed = 0;
        // needed sums the widths of the visible titles. A title counts as pushed out when its
        // place leaves the bar or overlaps the overflow button.
        for (QAction *title : titles) {
            if (!title->isVisible())
                continue;
            const QRect place = bar->actionGeometry(title);
            needed += place.width();
            if (!bar->rect().contains(place) || place.intersects(overflow->geometry()))
                pushedOut << withoutMnemonic(title->text());
        }
        // Reported whenever the overflow button is shown, even if no title was found pushed out.
        add(bar, QStringLiteral("menu bar"), QStringLiteral("pushed out: ") + pushedOut.join(QStringLiteral(", ")),
            QSize(needed, bar->height()), bar->size(), nameOf(bar));
    }

    QList<CutCaption> run()
    {
        // findChildren searches recursively, so controls nested at any depth are reached.
        for (QWidget *widget : m_window->findChildren<QWidget *>()) {
            if (shownWithItsPage(widget, m_window))
                measure(widget);
        }
        return m_cut;
    }

    QList<CutCaption> runOn(QWidget *control)
    {
        // No visibility test here; the caller decides whether the control is being shown.
        measure(control);
        return m_cut;
    }

private:
    // The first class that matches chooses the routine; widgets of any other class are not
    // measured.
    void measure(QWidget *widget)
    {
        if (auto *label = qobject_cast<QLabel *>(widget))
            this->label(label);
        else if (auto *button = qobject_cast<QAbstractButton *>(widget))
            this->button(button);
        else if (auto *box = qobject_cast<QGroupBox *>(widget))
            groupBox(box);
        else if (auto *tabs = qobject_cast<QTabBar *>(widget))
            tabBar(tabs);
        else if (auto *header = qobject_cast<QHeaderView *>(widget))
            headings(header);
        else if (auto *menus = qobject_cast<QMenuBar *>(widget))
            menuBar(menus);
    }

    QWidget *m_window;
    QString m_windowName;
    // Filled by add, in the order the controls are measured.
    QList<CutCaption> m_cut;
};

} // namespace

namespace CaptionCheck {

QList<CutCaption> cutCaptions(QWidget *window)
{
    // A new Collector per call, so results from an earlier call never appear again.
    return Collector(window).run();
}

QList<CutCaption> cutCaptionsOf(QWidget *control, QWidget *window)
{
    // The window only supplies the name recorded in each entry; only the control itself is
    // measured.
    return Collector(window).runOn(control);
}

} // namespace CaptionCheck
