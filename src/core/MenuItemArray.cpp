/*
 * Keeps an ordered list of QActions that the array itself owns, and shows them in at most one
 * menu. attach() points the array at that menu and inserts the items made so far; append() creates
 * an item, names it name_i, inserts it when attached, and routes its trigger to the handler.
 * remove() deletes an item and renames the later ones, so item i is always named name_i.
 */
#include "core/MenuItemArray.h"

#include <QMenu>

MenuItemArray::MenuItemArray(const QString &name, QObject *parent)
    : QObject(parent)
    , m_name(name)
{
}

void MenuItemArray::attach(QMenu *menu, QAction *before)
{
    m_menu = menu;
    m_before = before;
    for (QAction *action : std::as_const(m_items))
        menu->insertAction(before, action);
}

QAction *MenuItemArray::item(qsizetype index) const
{
    return index >= 0 && index < m_items.size() ? m_items.at(index) : nullptr;
}

QAction *MenuItemArray::append(const QString &caption, const QVariant &tag)
{
    auto *action = new QAction(caption, this);
    action->setData(tag);
    m_items.append(action);
    action->setObjectName(m_name + QLatin1Char('_') + QString::number(m_items.size() - 1));
    // The index is looked up when the item fires rather than captured now, so the handler still
    // gets the right index after earlier items were removed.
    connect(action, &QAction::triggered, this, [this, action] {
        const qsizetype index = m_items.indexOf(action);
        if (index >= 0 && m_handler)
            m_handler(index);
    });
    // m_before is a QPointer, so a deleted anchor leaves it null, and QMenu::insertAction with a
    // null before appends at the end.
    if (m_menu)
        m_menu->insertAction(m_before, action);
    return action;
}

void MenuItemArray::remove(qsizetype index)
{
    if (index < 0 || index >= m_items.size())
        return;
    QAction *action = m_items.takeAt(index);
    delete action; // also takes it out of every menu
    // The later items moved down by one in m_items, so their names are rebuilt to match their new
    // index.
    renumber();
}

QVariant MenuItemArray::tag(qsizetype index) const
{
    const QAction *action = item(index);
    return action ? action->data() : QVariant();
}

void MenuItemArray::setTag(qsizetype index, const QVariant &tag)
{
    if (QAction *action = item(index))
        action->setData(tag);
}

void MenuItemArray::renumber()
{
    for (qsizetype i = 0; i < m_items.size(); ++i)
        m_items.at(i)->setObjectName(m_name + QLatin1Char('_') + QString::number(i));
}
