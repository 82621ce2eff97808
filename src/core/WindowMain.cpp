#include "core/WindowMain.h"

#include "App.h"

WindowMain::WindowMain(QWidget *parent)
    : QMainWindow(parent)
{
    setObjectName(QStringLiteral("WindowMain"));
    setWindowTitle(app().gAppName);
    resize(int(app().gWindowMainWidth), int(app().gWindowMainHeight));
}
