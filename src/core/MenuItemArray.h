// A menu-item array: items of one name created at run time and told apart by
// their index (the Window menu's entries, the cab-window and sensor-list
// registries, the recent files). Every item is a QAction, so it shows in the
// menu bar of every window; a Tag of any kind rides along, and one handler
// receives the index of the item chosen.
#pragma once

#include <QAction>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QVariant>

#include <functional>

class QMenu;

class MenuItemArray : public QObject
{
public:
    // name: the items' objectName stem (item i is named name_i).
    MenuItemArray(const QString &name, QObject *parent = nullptr);

    // The menu the items are shown in, after `before` (or at the end).
    void attach(QMenu *menu, QAction *before = nullptr);

    qsizetype count() const { return m_items.size(); }
    // Item i, or nullptr when it does not exist.
    QAction *item(qsizetype index) const;

    // Appends a new item and returns it.
    QAction *append(const QString &caption, const QVariant &tag = {});
    // Removes item i (the later ones move down by one).
    void remove(qsizetype index);

    // The Tag of item i; an empty QVariant for a missing item.
    QVariant tag(qsizetype index) const;
    void setTag(qsizetype index, const QVariant &tag);

    // Called with the index of the item the user chose.
    void setHandler(std::function<void(qsizetype)> handler) { m_handler = std::move(handler); }

    const QString &name() const { return m_name; }

private:
    void renumber();

    QString m_name;
    QList<QAction *> m_items;
    QPointer<QMenu> m_menu;
    QPointer<QAction> m_before;
    std::function<void(qsizetype)> m_handler;
};
