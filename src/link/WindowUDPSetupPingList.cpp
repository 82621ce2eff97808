/*
 * Keeps one row per device uid in the ping results list. AddPingRow adds a uid and its device type
 * once. SetGeraeteKenner writes an identifier into the rows whose uid matches.
 */
#include "link/WindowUDPSetup.h"

#include "App.h"

bool WindowUDPSetup::AddPingRow(qint64 uid, qint64 deviceType)
{
    const QString key = App::HexFormat(uid, 8);
    for (qint64 row = 0; row < ListBoxPingResults->ListCount(); ++row) {
        // Rows are compared as text in column 0, so a uid that is already listed adds nothing and
        // gives false.
        if (ListBoxPingResults->Cell(row, 0) == key)
            return false;
    }
    ListBoxPingResults->AddRow(key);
    ListBoxPingResults->SetCell(ListBoxPingResults->LastIndex(), 1, QString::number(deviceType));
    return true;
}

void WindowUDPSetup::SetGeraeteKenner(qint64 uid, qint64 identifier)
{
    for (qint64 row = 0; row < ListBoxPingResults->ListCount(); ++row) {
        if (App::HexToInt(ListBoxPingResults->Cell(row, 0)) == uid)
            ListBoxPingResults->SetCell(row, 2, QString::number(identifier));
    }
}
