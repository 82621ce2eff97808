#include "core/MenuBar1.h"

#include <QMenuBar>

MenuBar1::MenuBar1(QObject *parent)
    : QObject(parent)
{
}

MenuBar1::~MenuBar1() = default;

QAction *MenuBar1::item(const QString &name) const
{
    Q_UNUSED(name);
    return nullptr;
}

QMenu *MenuBar1::menu(const QString &name) const
{
    Q_UNUSED(name);
    return nullptr;
}

MenuItemArray *MenuBar1::array(const QString &name) const
{
    Q_UNUSED(name);
    return nullptr;
}

QMenuBar *MenuBar1::createMenuBarFor(QWidget *window)
{
    return new QMenuBar(window);
}
