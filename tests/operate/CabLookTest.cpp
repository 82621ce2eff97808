// How the cab window shows itself: the lamps of Go and Stop light beside their
// captions, never on them (the pixels the caption changes and the pixels the
// lamp changes are told apart by drawing the pressed button with and without
// each), and its menu bar shows every title in every language at the window's
// fixed width.
#include "support/AppFixture.h"

#include "core/FittingMenuBar.h"
#include "operate/BevelButtonExt.h"
#include "operate/WindowControlLoco.h"

#include <QCoreApplication>
#include <QIcon>
#include <QImage>
#include <QMenuBar>
#include <QToolButton>

#include <functional>

namespace {

QImage drawn(QToolButton *button)
{
    return button->grab().toImage().convertToFormat(QImage::Format_ARGB32);
}

// The pixels in which two pictures of the same button differ visibly.
QImage differences(const QImage &a, const QImage &b)
{
    QImage mask(a.size(), QImage::Format_Mono);
    mask.fill(0);
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            if (qAbs(qRed(p) - qRed(q)) > 24 || qAbs(qGreen(p) - qGreen(q)) > 24 || qAbs(qBlue(p) - qBlue(q)) > 24)
                mask.setPixel(x, y, 1);
        }
    }
    return mask;
}

int count(const QImage &mask)
{
    int n = 0;
    for (int y = 0; y < mask.height(); ++y) {
        for (int x = 0; x < mask.width(); ++x)
            n += mask.pixelIndex(x, y);
    }
    return n;
}

int overlap(const QImage &a, const QImage &b)
{
    int n = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x)
            n += a.pixelIndex(x, y) & b.pixelIndex(x, y);
    }
    return n;
}

} // namespace

using CabLookTest = AppFixture;

TEST_F(CabLookTest, GoAndStopLightTheirLampsClearOfTheirCaptions)
{
    auto *cab = new WindowControlLoco;
    cab->show();
    struct Case
    {
        const char *name;
        std::function<void()> press;
        QToolButton *button;
    };
    const Case cases[] = {
        {"Go", [cab] { cab->SetGo(false); }, cab->ButtonGo},
        {"Stop", [cab] { cab->SetStop(false); }, cab->ButtonStop},
        {"Stop after an overload", [cab] { cab->SetUeberlast(QStringLiteral("Booster")); }, cab->ButtonStop},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        c.press();
        QToolButton *button = c.button;
        ASSERT_TRUE(button->isChecked());
        const QIcon lamp = button->icon();
        ASSERT_FALSE(lamp.isNull());
        const QString caption = button->text();

        const QImage whole = drawn(button);
        // A blank caption keeps the layout of a button with a caption.
        button->setText(QStringLiteral(" "));
        const QImage lampOnly = drawn(button);
        button->setIcon(QIcon());
        const QImage neither = drawn(button);
        button->setIcon(lamp);
        button->setText(caption);

        const QImage captionPixels = differences(whole, lampOnly);
        const QImage lampPixels = differences(lampOnly, neither);
        EXPECT_GT(count(captionPixels), 10);
        EXPECT_GT(count(lampPixels), 10);
        EXPECT_EQ(overlap(captionPixels, lampPixels), 0);
    }
    delete cab;
}

TEST_F(CabLookTest, EveryMenuTitleStaysInTheBarInEveryLanguage)
{
    auto *cab = new WindowControlLoco;
    cab->show();
    auto *bar = qobject_cast<QMenuBar *>(cab->menuWidget());
    ASSERT_NE(bar, nullptr);
    for (qint64 language : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 11}) {
        SCOPED_TRACE(language);
        App::SetLanguage(language);
        // The window lays its bar out anew when the event loop next runs.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        for (QAction *title : bar->actions()) {
            // Asking for a title's place lays the bar out anew.
            const QRect place = bar->actionGeometry(title);
            EXPECT_TRUE(bar->rect().contains(place)) << title->text().toStdString();
        }
        const auto *overflow = bar->findChild<QToolButton *>(QStringLiteral("qt_menubar_ext_button"));
        EXPECT_TRUE(!overflow || overflow->isHidden());
    }
    // English fits at the usual size.
    App::SetLanguage(0);
    auto *fitting = dynamic_cast<FittingMenuBar *>(bar);
    ASSERT_NE(fitting, nullptr);
    EXPECT_EQ(fitting->stepsDown(), 0);
    delete cab;
}
