// Placeholder until the utility windows are built: the network search window, one
// instance, with its result list and the taking over of a found address into
// the set-up window. It scans nothing yet.
#pragma once

#include <QWidget>

class ListBox;

class WindowCS2SuchFenster : public QWidget
{
public:
    // The one instance, made hidden with an empty list on first use; it goes
    // when it closes.
    static WindowCS2SuchFenster *instance();
    // The one instance when it exists, without making it.
    static WindowCS2SuchFenster *existing();

    WindowCS2SuchFenster();

    // A click on a result row: while the set-up window is shown, its address
    // field takes the row's address and this window closes; otherwise nothing.
    void Listbox1_CellClick(qint64 row, qint64 column);

    // The search results: address, type, version.
    ListBox *Listbox1 = nullptr;
};
