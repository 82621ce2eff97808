#include "link/WindowUDPSetup.h"

#include "App.h"

void WindowUDPSetup::InitPopupMenuEthernetAdapaterToPortType() {}
void WindowUDPSetup::PopupMenuEthernetAdapterAddingRow(const QString &text) { Q_UNUSED(text); }
void WindowUDPSetup::PopupMenuEthernetAdapter_Change() {}
void WindowUDPSetup::AdjustMenuEthernetAdapterToLanguage() {}
void WindowUDPSetup::AdjustPortLabelToLanguage() {}
