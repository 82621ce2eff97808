// Placeholder until the connection set-up issue: the connection set-up window,
// one shared instance, with its address field, its Connect button and the ping
// list (column 0 the UID as 8 hexadecimal digits, 1 the device type, 2 the
// device identifier).
#pragma once

#include "i18n/LanguageClient.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QWidget>

class WindowUDPSetup : public QWidget, public LanguageClient
{
public:
    static WindowUDPSetup *instance();
    // The one instance when it exists, without making it.
    static WindowUDPSetup *existing();

    WindowUDPSetup();

    // Sets the window's texts for app().gLanguage.
    void AdjustControlsToLanguage();
    void AdjustToLanguage() override { AdjustControlsToLanguage(); }

    // The Connect button's action: connects the link the settings choose.
    void ConnectAction();

    // Adds a row for the device unless its UID is listed; true when added.
    bool AddPingRow(qint64 uid, qint64 deviceType);
    // Column 2 of the rows of that UID.
    void SetGeraeteKenner(qint64 uid, qint64 identifier);

    static QString uidText(qint64 uid);

    QLineEdit *TextFieldEthernetAddr = nullptr;
    QPushButton *PushButtonEthernetConnect = nullptr;
    QTreeWidget *ListBoxPingResults = nullptr;
};
