// The application's menus: one set of menus, actions and menu-item arrays that
// App owns, shown by every window in a menu bar of its own (Linux has no single
// global menu bar), so enabling, checking and re-captioning happen once.
#pragma once

#include "core/MenuItemArray.h"

#include <QAction>
#include <QHash>
#include <QMenu>
#include <QObject>
#include <QString>

class QMenuBar;
class QWidget;

class MenuBar1 : public QObject
{
    Q_OBJECT

public:
    explicit MenuBar1(QObject *parent = nullptr);
    ~MenuBar1() override;

    // An item or menu by its name (FileOpen, HelpLanguageFrench, WindowListMenu ...);
    // nullptr for a name that does not exist.
    QAction *item(const QString &name) const;
    QMenu *menu(const QString &name) const;
    // A menu-item array by name (WindowListMenuItem, ControlLocoItem,
    // ComSensorListMenuItem, FileOpenRecentFileItem ...); nullptr when unknown.
    MenuItemArray *array(const QString &name) const;

    // A menu bar for a window, showing the shared menus.
    QMenuBar *createMenuBarFor(QWidget *window);
};
