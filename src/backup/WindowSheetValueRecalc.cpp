#include "backup/WindowSheetValueRecalc.h"

#include "backup/WindowMetaInfos.h"
#include "core/SingleInstance.h"

#include <QAbstractItemView>

namespace {
QPointer<WindowSheetValueRecalc> s_instance;
}

WindowSheetValueRecalc *WindowSheetValueRecalc::instance()
{
    return singleInstance(s_instance);
}

WindowSheetValueRecalc::WindowSheetValueRecalc()
{
    setObjectName(QStringLiteral("WindowSheetValueRecalc"));
    setWindowTitle(QStringLiteral("Recalculate the addresses of the sensors"));
}

void WindowSheetValueRecalc::ShowOver(WindowMetaInfos *window)
{
    // A sheet belongs to the window it is shown over; without one it stands alone.
    if (window && parentWidget() != window)
        setParent(window, Qt::Sheet);
    setWindowModality(Qt::NonModal);
    show();
    raise();
}

void WindowSheetValueRecalc::InitMe(WindowMetaInfos *window, QAbstractItemView *list, qint64 typeColumn,
                                    qint64 addressColumn)
{
    pWindow = window;
    pList = list;
    pTypeColumn = typeColumn;
    pAddressColumn = addressColumn;
    ++pInitCount;
}
