#pragma once

// What menus and popups show, read the way the window tests compare them.

#include "App.h"
#include "core/MenuBar1.h"
#include "support/RecordingPresenter.h"

#include <QAction>
#include <QComboBox>
#include <QMenu>
#include <QString>
#include <QStringList>

#include <functional>

// The caption of a menu-bar item; a missing item names itself so the
// comparison fails readably instead of crashing.
inline QString caption(const char *item)
{
    const QAction *action = app().menuBar1().item(QString::fromLatin1(item));
    return action ? action->text() : QStringLiteral("missing ") + QString::fromLatin1(item);
}

// The caption of a menu-bar item, empty when there is none.
inline QString menuCaption(const char *item)
{
    const QAction *action = app().menuBar1().item(QString::fromLatin1(item));
    return action ? action->text() : QString();
}

// The captions of the View menu's zoom items, in menu order.
inline QStringList zoomItems()
{
    return {caption("ViewZoomIn"), caption("ViewZoomOut"), caption("ViewZoomDefault")};
}

// The entries a context menu gets from build, "-" for a separator.
inline QStringList menuOf(const std::function<void(QMenu &)> &build)
{
    QMenu menu;
    build(menu);
    QStringList items;
    for (const QAction *a : menu.actions())
        items << (a->isSeparator() ? QStringLiteral("-") : a->text());
    return items;
}

// The rows of a popup, top to bottom.
inline QStringList rowsOf(const QComboBox *popup)
{
    QStringList rows;
    for (int row = 0; row < popup->count(); ++row)
        rows << popup->itemText(row);
    return rows;
}

// The captions of the ticked entries of a pop-up menu the presenter was shown.
inline QStringList checkedCaptions(const QList<RecordingPresenter::MenuEntry> &entries)
{
    QStringList captions;
    for (const RecordingPresenter::MenuEntry &entry : entries) {
        if (entry.checked)
            captions << entry.caption;
    }
    return captions;
}
