/*
 * Snapshots the values shown by controls below a root widget, runs an emptying step, and reports
 * which values it changed. look walks every child widget, keys each value by control and list
 * cell, and reads it through valueOf. changesOf compares the snapshot taken before the emptying
 * with the one taken after, in the first snapshot's order. putBack writes the old values through
 * setValue in three passes by Kind. stillEmptied tells whether a control still shows what the
 * emptying left.
 */
#include "mfx/MfxShownValues.h"

#include "core/ListBox.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QTreeWidgetItem>

#include <map>
#include <tuple>

namespace MfxShownValues {

namespace {

using Key = std::tuple<const QWidget *, qint64, qint64>;

// The QPointer lets later steps notice a control deleted after the snapshot.
struct Shown
{
    QPointer<QWidget> control;
    qint64 row;
    qint64 column;
    QVariant value;
};

// The order in which values go back: list cells, the controls that follow
// fields, then the fields.
enum class Kind { None, ListCell, Follower, Field };

// The tests run in this order so that scroll bars are left out of the sliders and only checkable
// buttons count, leaving push buttons out.
Kind kindOf(const QWidget *control)
{
    if (qobject_cast<const ListBox *>(control))
        return Kind::ListCell;
    if (qobject_cast<const QLineEdit *>(control))
        return Kind::Field;
    if (qobject_cast<const QLabel *>(control) || qobject_cast<const QComboBox *>(control))
        return Kind::Follower;
    if (qobject_cast<const QAbstractSlider *>(control) && !qobject_cast<const QScrollBar *>(control))
        return Kind::Follower;
    if (const auto *button = qobject_cast<const QAbstractButton *>(control); button && button->isCheckable())
        return Kind::Follower;
    return Kind::None;
}

QVariant cellValue(const ListBox &list, qint64 row, qint64 column)
{
    // Text, tag and check state form one value, so a change in any of them counts as a change.
    const QTreeWidgetItem *item = list.rowItem(row);
    return QVariantList{list.Cell(row, column), list.CellTag(row, column),
                        item ? item->data(int(column), Qt::CheckStateRole) : QVariant()};
}

QVariant valueOf(const QWidget *control, qint64 row, qint64 column)
{
    // A cell outside the list reads as an invalid QVariant.
    if (const auto *list = qobject_cast<const ListBox *>(control))
        return row < list->ListCount() && column < list->ColumnCount() ? cellValue(*list, row, column) : QVariant();
    if (const auto *field = qobject_cast<const QLineEdit *>(control))
        return field->text();
    if (const auto *label = qobject_cast<const QLabel *>(control))
        return label->text();
    if (const auto *popup = qobject_cast<const QComboBox *>(control))
        return popup->currentIndex();
    if (const auto *slider = qobject_cast<const QAbstractSlider *>(control))
        return slider->value();
    if (const auto *button = qobject_cast<const QAbstractButton *>(control))
        return button->isChecked();
    return {};
}

void setCell(ListBox &list, qint64 row, qint64 column, const QVariant &value)
{
    // Anything other than the three-part list from cellValue is ignored, as is a row past the
    // list's end; the check state is written only when it differs.
    const QVariantList parts = value.toList();
    if (parts.size() != 3 || row >= list.ListCount())
        return;
    list.SetCell(row, column, parts.at(0).toString());
    list.SetCellTag(row, column, parts.at(1));
    QTreeWidgetItem *item = list.rowItem(row);
    if (item && item->data(int(column), Qt::CheckStateRole) != parts.at(2))
        item->setData(int(column), Qt::CheckStateRole, parts.at(2));
}

void setValue(QWidget *control, qint64 row, qint64 column, const QVariant &value)
{
    if (auto *list = qobject_cast<ListBox *>(control)) {
        setCell(*list, row, column, value);
    } else if (auto *field = qobject_cast<QLineEdit *>(control)) {
        field->setText(value.toString());
    } else if (auto *label = qobject_cast<QLabel *>(control)) {
        label->setText(value.toString());
    } else if (auto *popup = qobject_cast<QComboBox *>(control)) {
        popup->setCurrentIndex(value.toInt());
    } else if (auto *slider = qobject_cast<QAbstractSlider *>(control)) {
        slider->setValue(value.toInt());
    } else if (auto *button = qobject_cast<QAbstractButton *>(control)) {
        // A radio button of a group could not be switched off otherwise.
        const bool exclusive = button->autoExclusive();
        button->setAutoExclusive(false);
        button->setChecked(value.toBool());
        button->setAutoExclusive(exclusive);
    }
}

// Lists add one entry per cell; other controls add one entry with row and column -1. When order is
// given, it records the walk order.
std::map<Key, Shown> look(QWidget *root, QList<Key> *order)
{
    std::map<Key, Shown> shown;
    const auto add = [&](QWidget *control, qint64 row, qint64 column) {
        const Key key{control, row, column};
        shown[key] = Shown{control, row, column, valueOf(control, row, column)};
        if (order)
            order->append(key);
    };
    // findChildren searches recursively, so controls inside nested group boxes and canvases are
    // included.
    for (QWidget *control : root->findChildren<QWidget *>()) {
        if (kindOf(control) == Kind::None)
            continue;
        if (const auto *list = qobject_cast<const ListBox *>(control)) {
            for (qint64 row = 0; row < list->ListCount(); ++row) {
                for (qint64 column = 0; column < list->ColumnCount(); ++column)
                    add(control, row, column);
            }
        } else {
            add(control, -1, -1);
        }
    }
    return shown;
}

} // namespace

QList<Change> changesOf(QWidget *root, const std::function<void()> &emptying)
{
    // With no root, the emptying still runs and no changes are given.
    if (!root) {
        if (emptying)
            emptying();
        return {};
    }
    QList<Key> order;
    const std::map<Key, Shown> before = look(root, &order);
    // Guarded because the emptying may delete the root; then nothing is compared.
    const QPointer<QWidget> guardedRoot(root);
    if (emptying)
        emptying();
    if (!guardedRoot)
        return {};
    const std::map<Key, Shown> after = look(root, nullptr);
    QList<Change> changes;
    // Walks the first snapshot's order, so keys that appear only after the emptying, such as new
    // list rows, are never reported.
    for (const Key &key : std::as_const(order)) {
        const Shown &was = before.at(key);
        const auto now = after.find(key);
        // Skipped: a control deleted meanwhile, a cell whose row is gone, and any value the
        // emptying left unchanged.
        if (!was.control || now == after.end() || now->second.value == was.value)
            continue;
        changes.append(Change{was.control, was.row, was.column, was.value, now->second.value});
    }
    return changes;
}

bool stillEmptied(const Change &change)
{
    // A deleted control never counts as still emptied.
    return change.control && valueOf(change.control, change.row, change.column) == change.emptied;
}

void putBack(const QList<Change> &changes)
{
    // Each change is visited once per pass, and its kind is taken from the control as it is now.
    for (const Kind kind : {Kind::ListCell, Kind::Follower, Kind::Field}) {
        for (const Change &change : changes) {
            if (change.control && kindOf(change.control) == kind)
                setValue(change.control, change.row, change.column, change.before);
        }
    }
}

} // namespace MfxShownValues
