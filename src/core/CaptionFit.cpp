#include "core/CaptionFit.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QFont>
#include <QFontInfo>
#include <QGroupBox>
#include <QGlyphRun>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QRawFont>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QTabBar>
#include <QTextLayout>
#include <QToolButton>
#include <QVariant>

#include <cmath>
#include <optional>
#include <utility>

namespace CaptionFit {

TextBlock layOut(const QString &text, const QFont &font, int wrapWidth)
{
    QString shown = text;
    shown.replace(QLatin1Char('\r'), QLatin1Char(' '));
    shown.replace(QLatin1Char('\n'), QChar::LineSeparator);
    QTextLayout layout(shown, font);
    QTextOption option;
    option.setWrapMode(wrapWidth > 0 ? QTextOption::WordWrap : QTextOption::ManualWrap);
    layout.setTextOption(option);
    TextBlock block;
    qreal y = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(wrapWidth > 0 ? wrapWidth : 1.0e6);
        line.setPosition(QPointF(0, y));
        y += line.height();
        block.advance.setWidth(qMax(block.advance.width(), line.naturalTextWidth()));
    }
    layout.endLayout();
    block.advance.setHeight(y);
    for (const QGlyphRun &run : layout.glyphRuns()) {
        const QRawFont raw = run.rawFont();
        const QList<quint32> glyphs = run.glyphIndexes();
        const QList<QPointF> positions = run.positions();
        for (qsizetype i = 0; i < glyphs.size() && i < positions.size(); ++i)
            block.ink = block.ink.united(raw.boundingRect(glyphs.at(i)).translated(positions.at(i)));
    }
    return block;
}

QString withoutMnemonic(const QString &text)
{
    QString plain;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) == QLatin1Char('&') && i + 1 < text.size())
            ++i;
        plain += text.at(i);
    }
    return plain;
}

QRect buttonRoom(const QAbstractButton *button)
{
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    option.icon = button->icon();
    option.iconSize = button->iconSize();
    const QStyle *style = button->style();
    QRect room;
    if (qobject_cast<const QCheckBox *>(button)) {
        room = style->subElementRect(QStyle::SE_CheckBoxContents, &option, button);
    } else if (qobject_cast<const QRadioButton *>(button)) {
        room = style->subElementRect(QStyle::SE_RadioButtonContents, &option, button);
    } else if (const auto *push = qobject_cast<const QPushButton *>(button)) {
        if (push->isDefault())
            option.features |= QStyleOptionButton::DefaultButton;
        room = style->subElementRect(QStyle::SE_PushButtonContents, &option, button);
    } else {
        const int frame = style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button);
        return button->rect().adjusted(frame, frame, -frame, -frame);
    }
    if (!button->icon().isNull())
        room.setLeft(room.left() + option.iconSize.width() + 4);
    return room;
}

} // namespace CaptionFit

namespace {

using CaptionFit::buttonRoom;
using CaptionFit::layOut;
using CaptionFit::TextBlock;
using CaptionFit::withoutMnemonic;

// What a fit changed is kept on the control, so the next fit can undo it.
const char *const kFittedFont = "zelmCaptionFitFont";
const char *const kDesignFont = "zelmCaptionDesignFont";
const char *const kDesignFontSet = "zelmCaptionDesignFontSet";
const char *const kFittedRect = "zelmCaptionFitRect";
const char *const kDesignRect = "zelmCaptionDesignRect";
const char *const kFittedWrap = "zelmCaptionFitWrap";
const char *const kFittedText = "zelmCaptionFitText";
const char *const kDesignText = "zelmCaptionDesignText";
const char *const kFittedSheet = "zelmCaptionFitSheet";

// Free room kept between a widened control and its neighbour.
constexpr int kGap = 2;

enum class Kind { None, Label, Choice, Button, Tabs, Group };

// Hidden by the program, not merely not shown yet: before its window is
// first shown every control counts as hidden.
bool hiddenByCode(const QWidget *widget)
{
    return widget->isHidden() && widget->testAttribute(Qt::WA_WState_ExplicitShowHide);
}

Kind kindOf(const QWidget *control)
{
    if (const auto *label = qobject_cast<const QLabel *>(control)) {
        const bool rich = label->textFormat() == Qt::RichText
            || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()));
        return label->text().isEmpty() || rich || !label->pixmap().isNull() ? Kind::None : Kind::Label;
    }
    if (qobject_cast<const QCheckBox *>(control) || qobject_cast<const QRadioButton *>(control))
        return Kind::Choice;
    if (qobject_cast<const QPushButton *>(control))
        return Kind::Button;
    if (const auto *tool = qobject_cast<const QToolButton *>(control)) {
        // Only a tool button without a picture, or one that shows its text
        // beside the picture, draws its caption in its own place.
        const bool textShown = tool->icon().isNull() || tool->toolButtonStyle() != Qt::ToolButtonIconOnly;
        return textShown && !tool->text().isEmpty() ? Kind::Button : Kind::None;
    }
    if (qobject_cast<const QTabBar *>(control))
        return Kind::Tabs;
    if (const auto *box = qobject_cast<const QGroupBox *>(control)) {
        // A smaller font of the box would reach every control in it that has
        // none of its own; such a box keeps its title as it is.
        for (const QObject *child : box->children()) {
            const auto *inside = qobject_cast<const QWidget *>(child);
            if (inside && !inside->testAttribute(Qt::WA_SetFont))
                return Kind::None;
        }
        return box->title().isEmpty() ? Kind::None : Kind::Group;
    }
    return Kind::None;
}

// The text fits its room in width, and its ink stays inside the control.
bool blockFits(const QWidget *control, const TextBlock &block, const QRect &room, Qt::Alignment align)
{
    if (std::ceil(block.advance.width()) > room.width())
        return false;
    if (block.ink.isEmpty())
        return true;
    qreal top = room.top();
    if (align & Qt::AlignVCenter)
        top += (room.height() - block.advance.height()) / 2.0;
    else if (align & Qt::AlignBottom)
        top += room.height() - block.advance.height();
    // A pixel of anti-aliased edge may fall outside.
    return top + block.ink.top() >= -1.0 && top + block.ink.bottom() <= control->height() + 1.0;
}

bool tabsFit(const QTabBar *bar)
{
    const int space = bar->style()->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, bar);
    int right = bar->width();
    for (const QToolButton *arrow : bar->findChildren<QToolButton *>(Qt::FindDirectChildrenOnly)) {
        if (arrow->isVisibleTo(bar))
            right = qMin(right, arrow->x());
    }
    for (int i = 0; i < bar->count(); ++i) {
        if (!bar->isTabVisible(i))
            continue;
        const QRect tab = bar->tabRect(i);
        const TextBlock block = layOut(withoutMnemonic(bar->tabText(i)), bar->font(), -1);
        if (std::ceil(block.advance.width()) + space > tab.width() || tab.left() < 0 || tab.right() >= right)
            return false;
    }
    return true;
}

bool fits(const QWidget *control, Kind kind)
{
    switch (kind) {
    case Kind::None:
        return true;
    case Kind::Label: {
        const auto *label = static_cast<const QLabel *>(control);
        const int margin = label->margin();
        const QRect room = label->contentsRect().adjusted(margin, margin, -margin, -margin);
        const TextBlock block = layOut(label->text(), label->font(), label->wordWrap() ? room.width() : -1);
        return blockFits(label, block, room, label->alignment());
    }
    case Kind::Choice:
    case Kind::Button: {
        const auto *button = static_cast<const QAbstractButton *>(control);
        const TextBlock block = layOut(withoutMnemonic(button->text()), button->font(), -1);
        return blockFits(button, block, buttonRoom(button), Qt::AlignVCenter);
    }
    case Kind::Tabs:
        return tabsFit(static_cast<const QTabBar *>(control));
    case Kind::Group: {
        const auto *box = static_cast<const QGroupBox *>(control);
        QStyleOptionGroupBox option;
        option.initFrom(box);
        option.text = box->title();
        option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
        const QRect label = box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, box);
        const TextBlock block = layOut(withoutMnemonic(box->title()), box->font(), -1);
        return label.left() + std::ceil(block.advance.width()) <= box->width();
    }
    }
    return true;
}

// The caption's horizontal side: a control grows away from it.
Qt::Alignment sideOf(const QWidget *control, Kind kind)
{
    if (kind == Kind::Label)
        return static_cast<const QLabel *>(control)->alignment() & Qt::AlignHorizontal_Mask;
    if (kind == Kind::Choice)
        return Qt::AlignLeft;
    return Qt::AlignHCenter;
}

// How much the control can grow to each side without covering a neighbour
// in its band or leaving its parent.
std::pair<int, int> freeRoom(const QWidget *control)
{
    const QWidget *parent = control->parentWidget();
    if (!parent)
        return {0, 0};
    const QRect place = control->geometry();
    int leftLimit = 0;
    int rightLimit = parent->width();
    for (const QObject *child : parent->children()) {
        const auto *neighbour = qobject_cast<const QWidget *>(child);
        if (!neighbour || neighbour == control || hiddenByCode(neighbour) || neighbour->isWindow())
            continue;
        const QRect other = neighbour->geometry();
        // Frames and backdrops the control already lies on are no neighbours.
        if (other.bottom() < place.top() || other.top() > place.bottom() || other.intersects(place))
            continue;
        if (other.left() > place.right())
            rightLimit = qMin(rightLimit, other.left() - kGap);
        else
            leftLimit = qMax(leftLimit, other.right() + 1 + kGap);
    }
    return {qMax(0, place.left() - leftLimit), qMax(0, rightLimit - (place.right() + 1))};
}

// The width the caption needs beyond what its room gives it now.
int missingWidth(const QWidget *control, Kind kind)
{
    QRect room;
    QString text;
    if (kind == Kind::Label) {
        const auto *label = static_cast<const QLabel *>(control);
        const int margin = label->margin();
        room = label->contentsRect().adjusted(margin, margin, -margin, -margin);
        text = label->text();
    } else {
        const auto *button = static_cast<const QAbstractButton *>(control);
        room = buttonRoom(button);
        text = withoutMnemonic(button->text());
    }
    const TextBlock block = layOut(text, control->font(), -1);
    return qMax(0, int(std::ceil(block.advance.width())) - room.width());
}

// Grows the control by the width its caption misses: away from the side the
// caption keeps, and where that side has too little room, on the other side
// too.
bool widen(QWidget *control, Kind kind)
{
    const int missing = missingWidth(control, kind);
    if (missing <= 0)
        return false;
    const auto [left, right] = freeRoom(control);
    if (missing > left + right)
        return false;
    const Qt::Alignment side = sideOf(control, kind);
    int toLeft = 0;
    if (side & (Qt::AlignRight | Qt::AlignTrailing))
        toLeft = qMin(missing, left);
    else if (side & Qt::AlignHCenter)
        toLeft = qMin(missing / 2, left);
    else
        toLeft = qMax(0, missing - right);
    const int toRight = missing - toLeft;
    if (toRight > right)
        return false;
    control->setGeometry(control->geometry().adjusted(-toLeft, 0, toRight, 0));
    return true;
}

// One step down the layouts' scale of sizes, in pixels: 12 pixels and more
// go down by two (12 to 10, as the windows' large and small captions differ),
// smaller sizes by one (10 to 9, the lists' size).
QFont oneStepSmaller(const QFont &font)
{
    const int pixels = font.pixelSize() > 0 ? font.pixelSize() : QFontInfo(font).pixelSize();
    QFont smaller = font;
    smaller.setPixelSize(qMax(1, pixels - (pixels >= 12 ? 2 : 1)));
    return smaller;
}

// A check box or radio button whose caption stands closer to its box.
const QString kTightSheet = QStringLiteral("QCheckBox, QRadioButton { spacing: 1px; }");

// The caption with its line broken at the last blank that still fits the
// room on the first line; none when it has no such blank or breaks already.
std::optional<QString> brokenCaption(const QAbstractButton *button)
{
    const QString text = button->text();
    if (text.contains(QLatin1Char('\n')))
        return std::nullopt;
    const int room = buttonRoom(button).width();
    qsizetype cut = -1;
    for (qsizetype at = text.indexOf(QLatin1Char(' ')); at > 0; at = text.indexOf(QLatin1Char(' '), at + 1)) {
        if (std::ceil(layOut(withoutMnemonic(text.left(at)), button->font(), -1).advance.width()) > room)
            break;
        cut = at;
    }
    if (cut <= 0)
        return std::nullopt;
    QString broken = text;
    broken[cut] = QLatin1Char('\n');
    return broken;
}

// Undoes the previous fit where nothing else changed the control since.
void restoreDesign(QWidget *control)
{
    const QVariant fittedFont = control->property(kFittedFont);
    if (fittedFont.isValid()) {
        if (control->font() == fittedFont.value<QFont>())
            control->setFont(control->property(kDesignFontSet).toBool() ? control->property(kDesignFont).value<QFont>()
                                                                        : QFont());
        control->setProperty(kFittedFont, QVariant());
    }
    const QVariant fittedRect = control->property(kFittedRect);
    if (fittedRect.isValid()) {
        if (control->geometry() == fittedRect.toRect())
            control->setGeometry(control->property(kDesignRect).toRect());
        control->setProperty(kFittedRect, QVariant());
    }
    if (control->property(kFittedWrap).toBool()) {
        if (auto *label = qobject_cast<QLabel *>(control))
            label->setWordWrap(false);
        control->setProperty(kFittedWrap, QVariant());
    }
    if (control->property(kFittedSheet).toBool()) {
        if (control->styleSheet() == kTightSheet)
            control->setStyleSheet(QString());
        control->setProperty(kFittedSheet, QVariant());
    }
    const QVariant fittedText = control->property(kFittedText);
    if (fittedText.isValid()) {
        auto *button = qobject_cast<QAbstractButton *>(control);
        if (button && button->text() == fittedText.toString())
            button->setText(control->property(kDesignText).toString());
        control->setProperty(kFittedText, QVariant());
    }
}

// One way to fit: a second line, a smaller font, a wider control, or some of
// them together.
struct Means
{
    bool secondLine = false;
    bool smaller = false;
    bool wider = false;
    bool tighter = false; // check boxes and radio buttons: caption closer to the box
    bool smallerTwice = false;
    bool smallerThrice = false;
};

bool tryMeans(QWidget *control, Kind kind, const Means &means)
{
    const QFont design = control->font();
    const bool designSet = control->testAttribute(Qt::WA_SetFont);
    const QRect designPlace = control->geometry();
    QString designText;
    if (auto *button = qobject_cast<QAbstractButton *>(control))
        designText = button->text();

    bool applied = true;
    bool wrapped = false;
    if (means.tighter) {
        applied = control->styleSheet().isEmpty();
        if (applied)
            control->setStyleSheet(kTightSheet);
    }
    if (means.smallerThrice)
        control->setFont(oneStepSmaller(oneStepSmaller(oneStepSmaller(design))));
    else if (means.smallerTwice)
        control->setFont(oneStepSmaller(oneStepSmaller(design)));
    else if (means.smaller)
        control->setFont(oneStepSmaller(design));
    if (means.secondLine) {
        if (auto *label = qobject_cast<QLabel *>(control)) {
            applied = !label->wordWrap();
            wrapped = applied;
            label->setWordWrap(true);
        } else if (const std::optional<QString> broken = brokenCaption(static_cast<QAbstractButton *>(control))) {
            static_cast<QAbstractButton *>(control)->setText(*broken);
        } else {
            applied = false;
        }
    }
    if (applied && means.wider)
        applied = widen(control, kind);

    if (applied && fits(control, kind)) {
        if (means.smaller || means.smallerTwice || means.smallerThrice) {
            control->setProperty(kDesignFont, design);
            control->setProperty(kDesignFontSet, designSet);
            control->setProperty(kFittedFont, control->font());
        }
        if (means.tighter)
            control->setProperty(kFittedSheet, true);
        if (means.wider) {
            control->setProperty(kDesignRect, designPlace);
            control->setProperty(kFittedRect, control->geometry());
        }
        if (means.secondLine) {
            if (qobject_cast<QLabel *>(control)) {
                control->setProperty(kFittedWrap, true);
            } else {
                control->setProperty(kDesignText, designText);
                control->setProperty(kFittedText, static_cast<QAbstractButton *>(control)->text());
            }
        }
        return true;
    }

    // Back to the design.
    if (means.tighter && control->styleSheet() == kTightSheet)
        control->setStyleSheet(QString());
    if (means.smaller || means.smallerTwice || means.smallerThrice)
        control->setFont(designSet ? design : QFont());
    if (wrapped)
        static_cast<QLabel *>(control)->setWordWrap(false);
    else if (means.secondLine && kind == Kind::Choice)
        static_cast<QAbstractButton *>(control)->setText(designText);
    if (control->geometry() != designPlace)
        control->setGeometry(designPlace);
    return false;
}

// Shown while its page is: hidden only by a hidden control or group on the way
// up, not by being a page of a stack that shows another page now.
bool shownWithItsPage(const QWidget *widget, const QWidget *window)
{
    for (const QWidget *at = widget; at && at != window; at = at->parentWidget()) {
        if (hiddenByCode(at) && !qobject_cast<const QStackedWidget *>(at->parentWidget()))
            return false;
    }
    return true;
}

} // namespace

namespace CaptionFit {

bool fitControl(QWidget *control)
{
    const Kind kind = kindOf(control);
    restoreDesign(control);
    if (fits(control, kind))
        return true;
    // The smallest change first: a second line keeps the font, a smaller font
    // keeps the place.
    const Means order[] = {
        {.secondLine = true}, {.tighter = true},   {.smaller = true},     {.smaller = true, .tighter = true},
        {.secondLine = true, .smaller = true},      {.wider = true},       {.smaller = true, .wider = true},
        // The last resorts: the next sizes down the scale, with the free
        // room beside the control where it helps (long design texts in a
        // narrow two-line label).
        {.smallerTwice = true}, {.tighter = true, .smallerTwice = true}, {.wider = true, .smallerTwice = true},
        {.smallerThrice = true}, {.wider = true, .smallerThrice = true},
    };
    for (const Means &means : order) {
        const bool lineBreaks = kind == Kind::Label || kind == Kind::Choice;
        const bool grows = kind == Kind::Label || kind == Kind::Choice || kind == Kind::Button;
        if ((means.secondLine && !lineBreaks) || (means.wider && !grows) || (means.tighter && kind != Kind::Choice))
            continue;
        if (tryMeans(control, kind, means))
            return true;
    }
    return false;
}

void fitWindow(QWidget *window)
{
    if (!window)
        return;
    for (QWidget *control : window->findChildren<QWidget *>()) {
        if (kindOf(control) != Kind::None && shownWithItsPage(control, window))
            fitControl(control);
    }
}

QSize textSize(const QString &text, const QFont &font, int wrapWidth)
{
    const TextBlock block = layOut(text, font, wrapWidth);
    return QSize(int(std::ceil(block.advance.width())), int(std::ceil(block.advance.height())));
}

} // namespace CaptionFit
