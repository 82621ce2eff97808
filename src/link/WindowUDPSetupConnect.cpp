#include "link/WindowUDPSetup.h"

#include "App.h"
#include "transport/BroadcastCU.h"
#include "transport/EthernetCU.h"

#include <QLineEdit>

void WindowUDPSetup::PushButtonEthernetConnect_Action()
{
    App &a = app();
    if (a.gDevice == 9) {
        a.gSyntax = 201;
        a.gUseEthernet = false;
        App::SetTheSerialPortAccordingToGlobalProperties();
        return;
    }
    a.gUseEthernet = true;
    if (a.gEthernetProtocol == 0) {
        a.gSyntax = 51;
        if (!a.gEthernetDevice)
            return;
        a.gEthernetAddr = EditFieldServerIP->text();
        a.gEthernetDevice->InitEthernet();
        a.gEthernetDevice->ConnectToHost(a.gEthernetAddr, EditFieldBroadcastPortOut->text().toLongLong());
        App::gmWaitMilliseconds(500);
    } else if (a.gEthernetProtocol == 1) {
        a.gSyntax = 61;
        if (!a.gBroadcastOutDevice)
            return;
        a.gEthernetAddr = EditFieldServerIP->text();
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

void WindowUDPSetup::PushButtonEthernetDisconnect_Action()
{
}
