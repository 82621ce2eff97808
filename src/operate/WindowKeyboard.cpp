#include "operate/WindowKeyboard.h"

#include "App.h"
#include "core/MenuBar1.h"

namespace {
constexpr qint64 kFirstKey = 1;
}

WindowKeyboard::WindowKeyboard(QWidget *parent)
    : QMainWindow(parent)
{
    setObjectName(QStringLiteral("WindowKeyboard"));
    app().menuBar1().createMenuBarFor(this);
    resize(400, 300);
}

void WindowKeyboard::SetKeyboardWindowActualSyntax(qint64 unused, const QString &mode)
{
    Q_UNUSED(unused);
    const bool ethernet = app().gEthernetProtocol != 0;
    if (mode == QLatin1String("MM2")) {
        thisActualSyntax = ethernet ? 62 : 52;
        m_keyCount = 320;
    } else if (mode == QLatin1String("DCC")) {
        thisActualSyntax = ethernet ? 63 : 53;
        m_keyCount = 2048;
    } else if (mode == QLatin1String("Memory-Routes")) {
        thisActualSyntax = ethernet ? 65 : 55;
        m_keyCount = 416;
    } else if (mode == QLatin1String("Sensors")) {
        thisActualSyntax = ethernet ? 66 : 56;
        m_keyCount = 65535;
    }
}

void WindowKeyboard::SetGeraeteKenner(qint64 identifier)
{
    m_geraeteKenner = identifier < 0 ? 0 : identifier;
}

void WindowKeyboard::SetLinkS88UID(const QString &uid)
{
    m_linkS88UID = uid;
    m_linkS88Label = uid.isEmpty() ? QString() : QStringLiteral("LinkS88: 0x") + uid;
}

qint64 WindowKeyboard::GetLinkS88UIDInteger() const
{
    return App::HexToInt(m_linkS88UID);
}

void WindowKeyboard::RequestRealGeraetekenner()
{
    if (!m_linkS88UID.isEmpty() && GetLinkS88UIDInteger() >= 1)
        ++realGeraetekennerRequests;
}

void WindowKeyboard::setKeyState(qint64 key, int state)
{
    if (key < kFirstKey || key > kFirstKey + 65535)
        return;
    m_keyStates.insert(key, state);
}

void WindowKeyboard::AdjustMenusToLanguage()
{
    // The placeholder shows no texts of its own yet.
}
