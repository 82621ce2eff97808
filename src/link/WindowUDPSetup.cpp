#include "link/WindowUDPSetup.h"

#include "App.h"
#include "core/MenuBar1.h"
#include "core/SingleInstance.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

namespace {
QPointer<WindowUDPSetup> s_instance;

template <class W>
W *make(QWidget *parent, const char *name)
{
    auto *widget = new W(parent);
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}
}

WindowUDPSetup *WindowUDPSetup::instance()
{
    return singleInstance(s_instance);
}

WindowUDPSetup *WindowUDPSetup::existing()
{
    return s_instance;
}

WindowUDPSetup::WindowUDPSetup()
{
    setObjectName(QStringLiteral("WindowUDPSetup"));
    auto *content = new QWidget(this);
    setCentralWidget(content);

    StaticTextUnit = make<QLabel>(content, "StaticTextUnit");
    PopupMenuUnit = make<QComboBox>(content, "PopupMenuUnit");
    StaticTextProtocol = make<QLabel>(content, "StaticTextProtocol");
    PopupMenuProtocol = make<QComboBox>(content, "PopupMenuProtocol");
    StaticTextEthernetAdapter = make<QLabel>(content, "StaticTextEthernetAdapter");
    PopupMenuEthernetAdapter = make<QComboBox>(content, "PopupMenuEthernetAdapter");
    BevelButtonScanNetwork = make<QToolButton>(content, "BevelButtonScanNetwork");
    CheckBoxCCSchnitteBootloaderOnInit = make<QCheckBox>(content, "CheckBoxCCSchnitteBootloaderOnInit");
    StaticTextEthernetPort = make<QLabel>(content, "StaticTextEthernetPort");
    StaticTextEthernetOutgoing = make<QLabel>(content, "StaticTextEthernetOutgoing");
    EditFieldBroadcastPortOut = make<QLineEdit>(content, "EditFieldBroadcastPortOut");
    StaticTextEthernetIncoming = make<QLabel>(content, "StaticTextEthernetIncoming");
    EditFieldBroadcastPortIn = make<QLineEdit>(content, "EditFieldBroadcastPortIn");
    StaticTextEthernetIP = make<QLabel>(content, "StaticTextEthernetIP");
    EditFieldServerIP = make<QLineEdit>(content, "EditFieldServerIP");
    StaticTextEthernetIPHint = make<QLabel>(content, "StaticTextEthernetIPHint");
    StaticTextBaudrate = make<QLabel>(content, "StaticTextBaudrate");
    StaticTextDatabits = make<QLabel>(content, "StaticTextDatabits");
    StaticTextParity = make<QLabel>(content, "StaticTextParity");
    StaticTextStoppbits = make<QLabel>(content, "StaticTextStoppbits");
    PopupMenuBaud = make<QComboBox>(content, "PopupMenuBaud");
    PopupMenuData = make<QComboBox>(content, "PopupMenuData");
    PopupMenuParity = make<QComboBox>(content, "PopupMenuParity");
    PopupMenuStop = make<QComboBox>(content, "PopupMenuStop");
    CheckBoxCTSon = make<QCheckBox>(content, "CheckBoxCTSon");
    CheckBoxInitByBreak = make<QCheckBox>(content, "CheckBoxInitByBreak");
    CheckBoxDTRon = make<QCheckBox>(content, "CheckBoxDTRon");
    CheckBoxLeaveDTRon = make<QCheckBox>(content, "CheckBoxLeaveDTRon");
    StaticTextEthernetStatus = make<QLabel>(content, "StaticTextEthernetStatus");
    PushButtonEthernetConnect = make<QPushButton>(content, "PushButtonEthernetConnect");
    PushButtonEthernetDisconnect = make<QPushButton>(content, "PushButtonEthernetDisconnect");
    CheckBoxEthernetAutomaticStartup = make<QCheckBox>(content, "CheckBoxEthernetAutomaticStartup");
    GroupBoxIconPaths = make<QGroupBox>(content, "GroupBoxIconPaths");
    ListBoxIconPaths = make<ListBoxExt>(GroupBoxIconPaths, "ListBoxIconPaths");
    ListBoxPingResults = make<ListBox>(content, "ListBoxPingResults");
    ListBoxPingResults->SetColumnCount(3);
    ListBoxPingResults->SetHeadings({QStringLiteral("Ping-UID"), QStringLiteral("Ping-Typ"), QStringLiteral("Gerätekenner")});
    SetUpListboxIconPaths();

    connect(PushButtonEthernetConnect, &QPushButton::clicked, this, [this] {
        guarded(QStringLiteral("WindowUDPSetup.PushButtonEthernetConnect.Action"), [this] { PushButtonEthernetConnect_Action(); });
    });
    connect(PushButtonEthernetDisconnect, &QPushButton::clicked, this, [this] {
        guarded(QStringLiteral("WindowUDPSetup.PushButtonEthernetDisconnect.Action"),
                [this] { PushButtonEthernetDisconnect_Action(); });
    });
    app().menuBar1().createMenuBarFor(this);
    resize(500, 320);
}

WindowUDPSetup::~WindowUDPSetup() = default;

void WindowUDPSetup::Event_Open()
{
    AdjustControlsToLanguage();
    EditFieldBroadcastPortIn->setText(QString::number(app().gBroadcastPortIn));
    EditFieldBroadcastPortOut->setText(QString::number(app().gBroadcastPortOut));
    EditFieldServerIP->setText(app().gEthernetAddr);
}

bool WindowUDPSetup::Event_CancelClose(bool appQuitting)
{
    hide();
    return !appQuitting;
}

bool WindowUDPSetup::handlesMenuItem(const QString &name) const
{
    return name == QLatin1String("FileClose");
}

void WindowUDPSetup::menuAction(const QString &name)
{
    if (name == QLatin1String("FileClose"))
        hide();
}

void WindowUDPSetup::enableMenuItems(MenuBar1 &menus)
{
    Q_UNUSED(menus);
}

void WindowUDPSetup::PopupMenuUnit_Change() {}
void WindowUDPSetup::PopupMenuProtocol_Change() {}
void WindowUDPSetup::AdjustControlsToSelectedProtocol() {}
void WindowUDPSetup::CheckForValidInputData() {}
void WindowUDPSetup::BevelButtonScanNetwork_Action() {}

bool WindowUDPSetup::event(QEvent *event)
{
    return QMainWindow::event(event);
}

void WindowUDPSetup::closeEvent(QCloseEvent *event)
{
    if (Event_CancelClose(app().gAppIsQuitting))
        event->ignore();
    else
        event->accept();
}

void WindowUDPSetup::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
}
