/*
 * The shared calculator shell. The constructor builds a fixed-size content widget and asks the
 * application's menu bar for a bar of its own. Menu dispatch handles only the FileClose item,
 * which calls close(). Activation and close events add their work after the base class has handled
 * the event. A subclass supplies forgetInstance, which runs only when the close was accepted.
 */
#include "tools/CalculatorWindow.h"

#include "App.h"
#include "core/ErrorReport.h"
#include "core/MenuBar1.h"

#include <QCloseEvent>
#include <QEvent>
#include <QLayout>

namespace {
const QString kCalculatorFileClose = QStringLiteral("FileClose");
}

CalculatorWindow::CalculatorWindow(const QString &name, int width, int height)
{
    setObjectName(name);
    // With this attribute close() also deletes the window, so forgetInstance has to drop any
    // pointer to it first.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    m_content = new QWidget(this);
    m_content->setObjectName(name + QStringLiteral("Content"));
    m_content->setFixedSize(width, height);
    setCentralWidget(m_content);
    setMenuBar(app().menuBar1().createMenuBarFor(this));
    // The window takes the size of the content and the menu bar, and keeps it.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

bool CalculatorWindow::handlesMenuItem(const QString &name) const
{
    return name == kCalculatorFileClose;
}

void CalculatorWindow::menuAction(const QString &name)
{
    if (name == kCalculatorFileClose)
        _FileClose_Action();
}

bool CalculatorWindow::_FileClose_Action()
{
    close();
    return true;
}

bool CalculatorWindow::event(QEvent *event)
{
    // The base class handles the event first, and its result is returned unchanged; activation
    // work only adds to it.
    const bool handled = QMainWindow::event(event);
    if (event->type() == QEvent::WindowActivate)
        guarded(objectName() + QStringLiteral(".Activate"), [this] { Event_Activate(); });
    return handled;
}

void CalculatorWindow::Event_Activate()
{
    // Texts are applied before the menu's close caption is set.
    AdjustToLanguage();
    app().SetMenuFensterSchliessenStandardText();
}

void CalculatorWindow::closeEvent(QCloseEvent *event)
{
    QMainWindow::closeEvent(event);
    // A refused close keeps the window, so its instance is only forgotten when the close goes
    // through.
    if (event->isAccepted())
        forgetInstance();
}
