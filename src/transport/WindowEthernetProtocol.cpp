#include "transport/WindowEthernetProtocol.h"

#include <QPointer>

namespace {
QPointer<WindowEthernetProtocol> s_instance;
}

WindowEthernetProtocol::WindowEthernetProtocol(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("WindowEthernetProtocol"));
}

WindowEthernetProtocol *WindowEthernetProtocol::instance()
{
    if (!s_instance)
        s_instance = new WindowEthernetProtocol;
    return s_instance;
}

void WindowEthernetProtocol::AddLine(const QString &text)
{
    Q_UNUSED(text);
}
