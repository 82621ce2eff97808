#include "core/AdditionalColorCursors.h"

#include "core/Exceptions.h"
#include "core/Pictures.h"

#include <QCoreApplication>
#include <QPixmap>

namespace {

struct CursorSet
{
    QCursor standard;
    QCursor splitterEastWest;
    QCursor move;
    QCursor menu;
};

CursorSet &cursors()
{
    static CursorSet set;
    return set;
}

// Picture cursors hold pixmaps, which must go before the application does,
// not at the end of the process.
void releaseCursors()
{
    cursors() = CursorSet();
}

QCursor pictureCursor(const QString &name)
{
    const QImage picture = Pictures::named(name);
    if (picture.isNull())
        throw NilObjectException(QStringLiteral("The cursor picture %1 is missing.").arg(name));
    return QCursor(QPixmap::fromImage(picture), 1, 1);
}

} // namespace

namespace AdditionalColorCursors {

const QCursor &StandardCursor()
{
    return cursors().standard;
}

const QCursor &SplitterEastWestCursor()
{
    return cursors().splitterEastWest;
}

const QCursor &MoveCursor()
{
    return cursors().move;
}

const QCursor &MenuCursor()
{
    return cursors().menu;
}

void InitAdditionalCursors()
{
    static bool cleanupRegistered = false;
    if (!cleanupRegistered) {
        qAddPostRoutine(releaseCursors);
        cleanupRegistered = true;
    }
    CursorSet &set = cursors();
    set.standard = QCursor(Qt::ArrowCursor);
    set.splitterEastWest = QCursor(Qt::SplitHCursor);
    set.move = pictureCursor(QStringLiteral("colorMoveCursor.PNG"));
    set.menu = pictureCursor(QStringLiteral("colorMenuCursor.PNG"));
}

} // namespace AdditionalColorCursors
