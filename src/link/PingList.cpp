// The ping list (the set-up window's list of every CAN device heard answering a
// ping or a bootloader query this run) and the entries it gives the
// feedback-sensor-lists submenu, one per LinkS88.
#include "link/LinkApp.h"

#include "App.h"
#include "core/MenuItemArray.h"
#include "link/WindowUDPSetup.h"

#include <QAction>

namespace {

// UIDs of LinkS88 modules count up from here; the entry's "#" number is the
// distance from it, which the sensor-list lookup compares with identifiers.
constexpr qint64 kLinkS88UidBase = 0x53383800;

const QString kLinkS88Type = QStringLiteral("64");

ListBox *pingList()
{
    WindowUDPSetup *setup = WindowUDPSetup::existing();
    return setup ? setup->ListBoxPingResults : nullptr;
}

} // namespace

void LinkApp::PingListAdd(qint64 uid, qint64 deviceType)
{
    if (uid < 0)
        return;
    // Answers come over a link, and a link is connected only after the set-up
    // window was made (its Connect button, or a start that connects or opens
    // the serial port). Without the window the program is quitting, and the
    // device is not recorded.
    WindowUDPSetup *setup = WindowUDPSetup::existing();
    if (!setup || !setup->ListBoxPingResults)
        return;
    // The row is there before the request goes out: the request's wait lets
    // further answers in, and a second answer of this device must find it.
    if (setup->AddPingRow(uid, deviceType))
        CheckCS2RequestGeraetekenner(uid);
}

QString LinkApp::GetLinkS88FromPingList()
{
    QString result;
    const ListBox *list = pingList();
    if (!list)
        return result;
    for (qint64 row = 0; row < list->ListCount(); ++row) {
        if (list->Cell(row, 1) != kLinkS88Type)
            continue;
        if (!result.isEmpty())
            result += QLatin1Char('|');
        result += list->Cell(row, 0) + QLatin1Char('|') + list->Cell(row, 2);
    }
    return result;
}

void LinkApp::CreateLinkS88ListMenuItem()
{
    MenuItemArray *items = app().registryArray(QStringLiteral("ComSensorListMenuItem"));
    if (!items)
        return;
    // An entry that holds its sensor-list window keeps its place and text;
    // the others are made anew from the ping list below.
    for (qsizetype i = items->count() - 1; i >= 1; --i) {
        if (!App::tagWindow(items->tag(i)))
            items->remove(i);
    }

    const QString s = GetLinkS88FromPingList();
    if (s.isEmpty())
        return;
    const QStringList fields = s.split(QLatin1Char('|'));
    for (qsizetype pair = 0; pair + 1 < fields.size(); pair += 2) {
        const QString &uidText = fields.at(pair);
        const QString &identifier = fields.at(pair + 1);
        if (uidText.isEmpty())
            continue;
        const QString text = QStringLiteral("LinkS88 0x") + uidText + QStringLiteral(" #")
            + QString::number(App::HexToInt(uidText) - kLinkS88UidBase) + QStringLiteral(" (") + identifier
            + QLatin1Char(')');
        bool listed = false;
        for (qsizetype i = 0; i < items->count() && !listed; ++i)
            listed = items->item(i) && items->item(i)->text() == text;
        if (!listed)
            items->append(text)->setEnabled(true);
    }
}
