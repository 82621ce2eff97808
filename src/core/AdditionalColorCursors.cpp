/*
 * Keeps one static CursorSet behind accessor functions. InitAdditionalCursors fills in the system
 * cursors and clears the picture ones, and MoveCursor and MenuCursor build their picture cursors
 * on their first call. A post routine empties the set when the application object goes away.
 * Callers get references into the set.
 */
#include "core/AdditionalColorCursors.h"

#include "core/Exceptions.h"
#include "core/Pictures.h"

#include <QCoreApplication>
#include <QPixmap>

#include <optional>

namespace {

struct CursorSet
{
    QCursor standard;
    QCursor splitterEastWest;
    // Stays empty until first use. A throw in pictureCursor leaves it empty, so the next call
    // tries again.
    std::optional<QCursor> move;
    std::optional<QCursor> menu;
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
    // The hot spot is (1, 1), one pixel in from the picture's top left corner.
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
    CursorSet &set = cursors();
    if (!set.move)
        set.move = pictureCursor(QStringLiteral("colorMoveCursor.PNG"));
    return *set.move;
}

const QCursor &MenuCursor()
{
    CursorSet &set = cursors();
    if (!set.menu)
        set.menu = pictureCursor(QStringLiteral("colorMenuCursor.PNG"));
    return *set.menu;
}

void InitAdditionalCursors()
{
    static bool cleanupRegistered = false;
    // Registers releaseCursors only once, however often the cursors are set up again.
    if (!cleanupRegistered) {
        qAddPostRoutine(releaseCursors);
        cleanupRegistered = true;
    }
    CursorSet &set = cursors();
    set.standard = QCursor(Qt::ArrowCursor);
    set.splitterEastWest = QCursor(Qt::SplitHCursor);
    // The picture cursors are drawn where a window first sets them.
    set.move.reset();
    set.menu.reset();
}

} // namespace AdditionalColorCursors
