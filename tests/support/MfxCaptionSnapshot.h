// Everything a language refresh may change in a window, and what it must leave
// alone, read off its controls by object name: the title, every label, field,
// caption, group title, check, help tag, pop-up's rows and selection, list
// heading and list row (the page names are the rows of ListBoxMainLeft).
// Two snapshots compare as maps, so a test names the lines that differ.
//
// Keys:  "window.title"
//        "<name>.text"      label or field text
//        "<name>.caption"   button or check box caption
//        "<name>.checked"   "1"/"0" for a checkable button
//        "<name>.title"     group box title
//        "<name>.tip"       help tag (only when not empty)
//        "<name>.rows"      pop-up rows, one per line
//        "<name>.selected"  pop-up's selected row index
//        "<name>.heading.<c>", "<name>.row.<r>" (cells joined by " | ")
#pragma once

#include "core/ListBox.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QStringList>
#include <QWidget>

#include <gtest/gtest.h>

namespace MfxCaptionSnapshot {

using Snapshot = QMap<QString, QString>;

inline void addControl(Snapshot &out, const QWidget *w)
{
    const QString name = w->objectName();
    if (name.isEmpty() || name.startsWith(QLatin1String("qt_")))
        return;
    if (!w->toolTip().isEmpty())
        out.insert(name + QStringLiteral(".tip"), w->toolTip());

    if (const auto *label = qobject_cast<const QLabel *>(w)) {
        out.insert(name + QStringLiteral(".text"), label->text());
    } else if (const auto *field = qobject_cast<const QLineEdit *>(w)) {
        out.insert(name + QStringLiteral(".text"), field->text());
    } else if (const auto *group = qobject_cast<const QGroupBox *>(w)) {
        out.insert(name + QStringLiteral(".title"), group->title());
        if (group->isCheckable())
            out.insert(name + QStringLiteral(".checked"), group->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
    } else if (const auto *button = qobject_cast<const QAbstractButton *>(w)) {
        out.insert(name + QStringLiteral(".caption"), button->text());
        if (button->isCheckable())
            out.insert(name + QStringLiteral(".checked"), button->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
    } else if (const auto *popup = qobject_cast<const QComboBox *>(w)) {
        QStringList rows;
        for (int i = 0; i < popup->count(); ++i)
            rows << popup->itemText(i);
        out.insert(name + QStringLiteral(".rows"), rows.join(QLatin1Char('\n')));
        out.insert(name + QStringLiteral(".selected"), QString::number(popup->currentIndex()));
    } else if (const auto *list = qobject_cast<const ListBox *>(w)) {
        const qint64 columns = list->ColumnCount();
        if (list->HasHeading()) {
            for (qint64 c = 0; c < columns; ++c)
                out.insert(name + QStringLiteral(".heading.") + QString::number(c), list->Heading(c));
        }
        for (qint64 r = 0; r < list->ListCount(); ++r) {
            QStringList cells;
            for (qint64 c = 0; c < columns; ++c)
                cells << list->Cell(r, c);
            out.insert(name + QStringLiteral(".row.") + QString::number(r), cells.join(QStringLiteral(" | ")));
        }
    }
}

inline Snapshot take(const QWidget *window)
{
    Snapshot out;
    out.insert(QStringLiteral("window.title"), window->windowTitle());
    const auto controls = window->findChildren<QWidget *>();
    for (const QWidget *w : controls)
        addControl(out, w);
    return out;
}

// One line per key whose value differs or which only one side has, as
// "key: <a> -> <b>"; at most limit lines, so a failure stays readable.
inline QStringList differences(const Snapshot &a, const Snapshot &b, int limit = 40)
{
    QStringList out;
    auto line = [](const QString &key, const QString &x, const QString &y) {
        return key + QStringLiteral(": <") + x + QStringLiteral("> -> <") + y + QStringLiteral(">");
    };
    for (auto it = a.cbegin(); it != a.cend() && out.size() < limit; ++it) {
        const auto other = b.constFind(it.key());
        if (other == b.cend())
            out << line(it.key(), it.value(), QStringLiteral("(missing)"));
        else if (other.value() != it.value())
            out << line(it.key(), it.value(), other.value());
    }
    for (auto it = b.cbegin(); it != b.cend() && out.size() < limit; ++it) {
        if (!a.contains(it.key()))
            out << line(it.key(), QStringLiteral("(missing)"), it.value());
    }
    return out;
}

// The value at key, or "(missing)" when the snapshot has no such line.
inline QString at(const Snapshot &s, const QString &key)
{
    return s.value(key, QStringLiteral("(missing)"));
}

// The name of page n as the page list shows it.
inline QString pageName(const Snapshot &s, qint64 page)
{
    return at(s, QStringLiteral("ListBoxMainLeft.row.") + QString::number(page));
}

} // namespace MfxCaptionSnapshot

// EXPECT_SNAPSHOTS_EQ(a, b): fails listing the differing lines.
#define EXPECT_SNAPSHOTS_EQ(a, b)                                                                                       \
    do {                                                                                                               \
        const QStringList mfxSnapshotDiff = MfxCaptionSnapshot::differences((a), (b));                                 \
        EXPECT_TRUE(mfxSnapshotDiff.isEmpty()) << mfxSnapshotDiff.join(QLatin1Char('\n')).toStdString();               \
    } while (false)
