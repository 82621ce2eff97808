/*
 * Tests the start window: its named labels, texts and pictures, and their horizontal centring in
 * the area under the menu bar. It also checks the size kept in App's gWindowMainWidth and
 * gWindowMainHeight, which is stored on resize, on destruction and across a restart, and is
 * clamped to limits. The helpers show the window and wait for its layout, resize the area under
 * the menu bar rather than the whole window, and check every label in kControls against a left
 * edge recomputed from the current width. Closing only hides the window, About brings the same one
 * back, and the window lives and dies with the App.
 */
#include "support/AppFixture.h"
#include "support/WaitFor.h"

#include "core/MenuBar1.h"
#include "core/WindowMain.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QLabel>
#include <QMenuBar>
#include <QPointer>

#include <functional>

namespace {

// Top, width and height are fixed, and only the left edge follows the window width, as (width -
// control width) / 2. CanvasIcon at width 400 sits at (400-62)/2 = 169.
struct ControlPlace
{
    const char *name;
    QRect laidOut; // the left edge moves: the window centres the control
};

const ControlPlace kControls[] = {
    {"CanvasIcon", QRect(111, 9, 62, 62)},
    {"CanvasJapaneseText", QRect(59, 78, 167, 29)},
    {"StaticTextBackupFiles", QRect(0, 109, 284, 18)},
    {"StaticTextVersion", QRect(39, 167, 207, 16)},
};

// Stops at the first pixel with any alpha, so only a picture that is transparent everywhere gives
// false.
bool hasPaint(const QImage &image)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) != 0)
                return true;
    return false;
}

} // namespace

class WindowMainTest : public AppFixture
{
protected:
    QLabel *control(const char *name) const
    {
        // Looks the label up by object name among the window's children and gives nullptr when
        // none matches.
        return WindowMain::instance()->findChild<QLabel *>(QLatin1String(name));
    }

    WindowMain *shownStartWindow()
    {
        WindowMain *window = WindowMain::instance();
        window->show();
        // Hands the window back only once it is visible and the area under the menu bar has a
        // width, so geometry checks see a laid-out window. A timeout is recorded as a failure, but
        // the window is still returned.
        EXPECT_TRUE(waitFor([window] { return window->isVisible() && window->content()->width() > 0; }));
        return window;
    }

    // Asks for a size of the area under the menu bar; true once it has the size
    // expected (the one asked unless given).
    static bool resizeContent(WindowMain *window, const QSize &asked, QSize expected = {})
    {
        // A default QSize is invalid, so a call without expected waits for the size asked.
        if (!expected.isValid())
            expected = asked;
        // The frame is everything outside the content area, such as the menu bar. Adding it makes
        // `asked` the size of the content area, not of the whole window.
        const QSize frame = window->size() - window->content()->size();
        window->resize(asked + frame);
        return waitFor([window, expected] { return window->content()->size() == expected; });
    }

    static void expectCentred(WindowMain *window, const QString &where)
    {
        const int width = window->content()->width();
        for (const ControlPlace &place : kControls) {
            SCOPED_TRACE(where.toStdString() + " " + place.name);
            const QLabel *label = window->findChild<QLabel *>(QLatin1String(place.name));
            ASSERT_NE(label, nullptr);
            // At width 285 the icon's left edge is (285-62)/2 = 111, because integer division
            // truncates.
            EXPECT_EQ(label->geometry(),
                      QRect((width - place.laidOut.width()) / 2, place.laidOut.top(),
                            place.laidOut.width(), place.laidOut.height()));
        }
    }
};

TEST_F(WindowMainTest, ShowsItsNamedControlsTextsAndPicturesInTheirPlaces)
{
    // The version is set before the window is first fetched, and the version line is expected to
    // show it.
    app().gMyVersion = QStringLiteral("9.8.7");
    WindowMain *window = shownStartWindow();

    EXPECT_EQ(window->objectName(), QStringLiteral("WindowMain"));
    EXPECT_FALSE(window->isWindowModified());
    QString shownTitle = window->windowTitle();
    // The window title carries Qt's modified placeholder, which is removed before comparing.
    shownTitle.remove(QStringLiteral("[*]"));
    EXPECT_EQ(shownTitle, QStringLiteral("Zelm-Aide"));
    EXPECT_EQ(window->content()->size(), QSize(284, 197));
    expectCentred(window, QStringLiteral("default size"));
    for (const ControlPlace &place : kControls) {
        SCOPED_TRACE(place.name);
        QLabel *label = control(place.name);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->focusPolicy(), Qt::NoFocus);
        EXPECT_TRUE(label->isVisible());
    }

    EXPECT_EQ(control("StaticTextBackupFiles")->text(), QStringLiteral("editing 60213/60214/60215's backup-files"));
    // The version line is the running program's, followed by the release date.
    const QString version = control("StaticTextVersion")->text();
    EXPECT_TRUE(version.startsWith(QStringLiteral("9.8.7   -   "))) << version.toStdString();
    EXPECT_GT(version.size(), QStringLiteral("9.8.7   -   ").size());
    EXPECT_EQ(control("StaticTextVersion")->palette().color(QPalette::WindowText), QColor(0x00, 0x00, 0xBD));
    EXPECT_EQ(control("StaticTextBackupFiles")->palette().color(QPalette::WindowText), QColor(Qt::black));
    for (const char *name : {"StaticTextBackupFiles", "StaticTextVersion"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(control(name)->font().pixelSize(), 10);
        EXPECT_TRUE(control(name)->alignment() & Qt::AlignHCenter);
    }

    for (const char *name : {"CanvasIcon", "CanvasJapaneseText"}) {
        SCOPED_TRACE(name);
        const QPixmap picture = control(name)->pixmap();
        ASSERT_FALSE(picture.isNull());
        // The device-independent size divides out the pixel ratio, so on a high-density screen the
        // picture still matches the label it fills.
        EXPECT_EQ(picture.deviceIndependentSize().toSize(), control(name)->size());
        EXPECT_TRUE(hasPaint(picture.toImage()));
    }
}

TEST_F(WindowMainTest, ShowsTheSharedMenuBar)
{
    WindowMain *window = shownStartWindow();
    ASSERT_NE(window->menuBar(), nullptr);
    QAction *fileMenu = app().menuBar1().item(QStringLiteral("FileMenu"));
    ASSERT_NE(fileMenu, nullptr);
    // The window's bar is expected to hold the very QAction object of the shared menu bar, not a
    // copy.
    EXPECT_TRUE(window->menuBar()->actions().contains(fileMenu));
}

TEST_F(WindowMainTest, ResizingCentresTheControlsAndStoresTheSize)
{
    struct Case
    {
        const char *name;
        QSize asked;
        QSize expected;
    };
    // 284 by 64 is the smallest content size. A smaller request, such as 200 by 30, is expected to
    // stop there.
    const Case cases[] = {
        {"wider and taller", QSize(400, 300), QSize(400, 300)},
        {"odd width truncates", QSize(285, 150), QSize(285, 150)},
        {"large", QSize(1001, 700), QSize(1001, 700)},
        {"minimum", QSize(284, 64), QSize(284, 64)},
        {"below the minimum", QSize(200, 30), QSize(284, 64)},
    };
    WindowMain *window = shownStartWindow();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(resizeContent(window, c.asked, c.expected));
        expectCentred(window, QLatin1String(c.name));
        // The size is expected to be stored on every resize, even without closing the window.
        EXPECT_EQ(app().gWindowMainWidth, c.expected.width());
        EXPECT_EQ(app().gWindowMainHeight, c.expected.height());
    }
    // After the last case the width is 284, the backup-files line's own width, so it starts at 0.
    EXPECT_EQ(control("StaticTextBackupFiles")->x(), 0);
}

TEST_F(WindowMainTest, StoredSizeComesBackAtTheNextStartWithCentredControls)
{
    m_app->Event_Open();
    ASSERT_TRUE(resizeContent(shownStartWindow(), QSize(400, 300)));
    // Event_Close is expected to keep the size, and the new App's Event_Open to restore it before
    // the window is made.
    m_app->Event_Close();

    restartApp();
    m_app->Event_Open();
    EXPECT_EQ(app().gWindowMainWidth, 400);
    EXPECT_EQ(app().gWindowMainHeight, 300);
    WindowMain *window = shownStartWindow();
    EXPECT_EQ(window->content()->size(), QSize(400, 300));
    expectCentred(window, QStringLiteral("after restart"));
}

TEST_F(WindowMainTest, StoredSizesOutsideTheLimitsOpenWithinThem)
{
    struct Case
    {
        const char *name;
        qint64 width, height;
        QSize expected;
    };
    // Stored sizes clamp to 284 by 64 below and 32000 by 32000 above, and the clamped values are
    // also written back into the App.
    const Case cases[] = {
        {"negative", -7, -20, QSize(284, 64)},
        {"too small", 10, 10, QSize(284, 64)},
        {"beyond int", qint64(1) << 40, std::numeric_limits<qint64>::max(), QSize(32000, 32000)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        restartApp();
        // Set after the restart and before instance() builds the window, which takes its size from
        // them.
        app().gWindowMainWidth = c.width;
        app().gWindowMainHeight = c.height;
        // Not shown: a window of the maximum size would need a huge backing store.
        WindowMain *window = WindowMain::instance();
        EXPECT_EQ(window->content()->size(), c.expected);
        EXPECT_EQ(app().gWindowMainWidth, c.expected.width());
        EXPECT_EQ(app().gWindowMainHeight, c.expected.height());
    }
}

TEST_F(WindowMainTest, FileCloseHidesAndAboutBringsTheSameWindowBack)
{
    WindowMain *window = shownStartWindow();
    app().gWindowMainIsVisible = true;
    ASSERT_TRUE(resizeContent(window, QSize(350, 220)));
    // The guarded pointer turns null if the window is deleted, so the test can tell hiding from
    // deleting.
    QPointer<WindowMain> kept(window);

    app().menuBar1().setFrontWindowSource([window] { return window; });
    app().menuBar1().dispatch(QStringLiteral("FileClose"));
    EXPECT_FALSE(app().gWindowMainIsVisible);
    EXPECT_TRUE(waitFor([window] { return !window->isVisible(); }));
    ASSERT_FALSE(kept.isNull());
    // Reset so that About is dispatched with no front window.
    app().menuBar1().setFrontWindowSource([] { return nullptr; });

    app().menuBar1().dispatch(QStringLiteral("AboutMenuItem"));
    EXPECT_TRUE(app().gWindowMainIsVisible);
    EXPECT_EQ(WindowMain::instance(), window);
    EXPECT_TRUE(waitFor([window] { return window->isVisible(); }));
    EXPECT_EQ(window->content()->size(), QSize(350, 220));
}

TEST_F(WindowMainTest, TheCloseBoxOnlyHidesTheWindow)
{
    WindowMain *window = shownStartWindow();
    app().gWindowMainIsVisible = true;
    QPointer<WindowMain> kept(window);

    EXPECT_TRUE(window->close());
    // Lets any deferred deletion run, so that kept would be null if closing had deleted the
    // window.
    QCoreApplication::processEvents();
    ASSERT_FALSE(kept.isNull());
    EXPECT_FALSE(window->isVisible());
    EXPECT_FALSE(app().gWindowMainIsVisible);

    WindowMain::About();
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(app().gWindowMainIsVisible);
}

TEST_F(WindowMainTest, DestructionStoresTheSize)
{
    WindowMain *window = shownStartWindow();
    ASSERT_TRUE(resizeContent(window, QSize(333, 111)));
    // Zeroed so that only the destructor can put the size back.
    app().gWindowMainWidth = 0;
    app().gWindowMainHeight = 0;
    delete window;
    EXPECT_FALSE(WindowMain::hasInstance());
    EXPECT_EQ(app().gWindowMainWidth, 333);
    EXPECT_EQ(app().gWindowMainHeight, 111);
}

TEST_F(WindowMainTest, EnablesFileCloseWhileInFront)
{
    WindowMain *window = shownStartWindow();
    QAction *close = app().menuBar1().item(QStringLiteral("FileClose"));
    ASSERT_NE(close, nullptr);
    // Disabled first, so only enableMenuItems can enable it again.
    close->setEnabled(false);
    app().menuBar1().enableMenuItems(window);
    EXPECT_TRUE(close->isEnabled());
}

TEST_F(WindowMainTest, TheWindowGoesWithTheApp)
{
    QPointer<WindowMain> first(WindowMain::instance());
    // Restarting destroys the old App, which takes its window with it. A new window is then made
    // for the new App.
    restartApp();
    EXPECT_TRUE(first.isNull());
    EXPECT_NE(WindowMain::instance(), nullptr);
}
