#include "help/WindowHelp.h"

#include "core/SingleInstance.h"

#include <QTabWidget>
#include <QVBoxLayout>

namespace {
QPointer<WindowHelp> s_instance;
constexpr int kNewsPage = 5;
}

WindowHelp *WindowHelp::instance()
{
    return singleInstance(s_instance);
}

WindowHelp::WindowHelp()
{
    setObjectName(QStringLiteral("WindowHelp"));
    AdjustToLanguage();
    TabPanelHelp = new QTabWidget(this);
    TabPanelHelp->setObjectName(QStringLiteral("TabPanelHelp"));
    const char *pages[] = {"Task", "Connection", "Locos", "Keyboards", "Files", "News"};
    for (const char *page : pages)
        TabPanelHelp->addTab(new QWidget, QString::fromLatin1(page));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(TabPanelHelp);
}

void WindowHelp::ShowMeNow()
{
    WindowHelp *window = instance();
    window->show();
    window->raise();
    window->activateWindow();
}

void WindowHelp::ShowNews()
{
    instance()->TabPanelHelp->setCurrentIndex(kNewsPage);
}

void WindowHelp::AdjustToLanguage()
{
    setWindowTitle(QStringLiteral("Help"));
}
