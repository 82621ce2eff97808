#include "link/WindowUDPSetup.h"

#include "core/SingleInstance.h"
#include "transport/BroadcastCU.h"
#include "transport/EthernetCU.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {
QPointer<WindowUDPSetup> s_instance;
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
    AdjustControlsToLanguage();

    TextFieldEthernetAddr = new QLineEdit(app().gEthernetAddr, this);
    TextFieldEthernetAddr->setObjectName(QStringLiteral("TextFieldEthernetAddr"));
    PushButtonEthernetConnect = new QPushButton(QStringLiteral("Connect"), this);
    PushButtonEthernetConnect->setObjectName(QStringLiteral("PushButtonEthernetConnect"));
    ListBoxPingResults = new QTreeWidget(this);
    ListBoxPingResults->setObjectName(QStringLiteral("ListBoxPingResults"));
    ListBoxPingResults->setColumnCount(3);
    ListBoxPingResults->setHeaderLabels({QStringLiteral("UID"), QStringLiteral("Type"), QStringLiteral("ID")});
    ListBoxPingResults->setRootIsDecorated(false);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(TextFieldEthernetAddr);
    layout->addWidget(PushButtonEthernetConnect);
    layout->addWidget(ListBoxPingResults);

    connect(PushButtonEthernetConnect, &QPushButton::clicked, this,
            [this] { guarded(QStringLiteral("WindowUDPSetup.PushButtonEthernetConnect.Action"), [this] { ConnectAction(); }); });
}

void WindowUDPSetup::ConnectAction()
{
    App &a = app();
    if (a.gDevice == 9) {
        a.gSyntax = 201;
        a.gUseEthernet = false;
        a.SetTheSerialPortAccordingToGlobalProperties();
        return;
    }
    if (a.gEthernetProtocol == 0) {
        a.gSyntax = 51;
        a.gEthernetAddr = TextFieldEthernetAddr->text().trimmed();
        if (!a.gEthernetDevice)
            return;
        a.gEthernetDevice->InitEthernet();
        a.gEthernetDevice->ConnectToHost(a.gEthernetAddr, a.gEthernetPort);
        App::gmWaitMilliseconds(500);
    } else if (a.gEthernetProtocol == 1) {
        a.gSyntax = 61;
        a.gEthernetAddr = TextFieldEthernetAddr->text().trimmed();
        if (BroadcastCU *out = a.gBroadcastOutDevice) {
            out->pAddress = a.gEthernetAddr;
            out->SetPort(a.gBroadcastPortOut);
            out->DoConnection();
        }
        if (BroadcastCU *in = a.gBroadcastInDevice) {
            in->pAddress = a.gEthernetAddr;
            in->SetPort(a.gBroadcastPortIn);
            in->DoConnection();
        }
    }
}

QString WindowUDPSetup::uidText(qint64 uid)
{
    return QString::number(quint32(uid), 16).rightJustified(8, u'0').toUpper();
}

bool WindowUDPSetup::AddPingRow(qint64 uid, qint64 deviceType)
{
    const QString text = uidText(uid);
    for (int row = 0; row < ListBoxPingResults->topLevelItemCount(); ++row) {
        if (ListBoxPingResults->topLevelItem(row)->text(0).compare(text, Qt::CaseInsensitive) == 0)
            return false;
    }
    ListBoxPingResults->addTopLevelItem(new QTreeWidgetItem({text, QString::number(deviceType)}));
    return true;
}

void WindowUDPSetup::SetGeraeteKenner(qint64 uid, qint64 identifier)
{
    const QString text = uidText(uid);
    for (int row = 0; row < ListBoxPingResults->topLevelItemCount(); ++row) {
        QTreeWidgetItem *item = ListBoxPingResults->topLevelItem(row);
        if (item->text(0).compare(text, Qt::CaseInsensitive) == 0)
            item->setText(2, QString::number(identifier));
    }
}

void WindowUDPSetup::AdjustControlsToLanguage()
{
    setWindowTitle(QStringLiteral("Interface setup"));
}
