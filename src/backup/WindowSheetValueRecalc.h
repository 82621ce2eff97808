// Placeholder until the address recalculation is built: the sheet that
// shifts the sensor addresses of a track-diagram page, one instance made on
// first use. It only keeps what it was set up with; its fields, texts and the
// recalculation itself come later.
#pragma once

#include <QDialog>
#include <QPointer>

class QAbstractItemView;
class WindowMetaInfos;

class WindowSheetValueRecalc : public QDialog
{
    Q_OBJECT

public:
    static WindowSheetValueRecalc *instance();

    WindowSheetValueRecalc();

    // Shows the sheet over the editor window without waiting for the user.
    void ShowOver(WindowMetaInfos *window);

    // The editor window, its list and the list's type and address columns the
    // recalculation will work on (-1: no such column).
    void InitMe(WindowMetaInfos *window, QAbstractItemView *list, qint64 typeColumn, qint64 addressColumn);

    QPointer<WindowMetaInfos> pWindow;
    QPointer<QAbstractItemView> pList;
    qint64 pTypeColumn = -1;
    qint64 pAddressColumn = -1;
    // How often InitMe ran, so a caller can tell a set-up from a mere showing.
    int pInitCount = 0;
};
