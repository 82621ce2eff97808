// The picture services on real images, canvases and scroll bars: new pictures,
// tiled backdrops, decoding image bytes, white made transparent, fitting a
// picture into a box, scrolling a canvas page; our named pictures; the cursors.
#include "core/AdditionalColorCursors.h"
#include "core/Canvas.h"
#include "core/Pictures.h"
#include "support/AppFixture.h"

#include <QBuffer>
#include <QPainter>
#include <QScrollBar>

namespace {

// Uses the application fixture for its presenter, whose collected messages the cursor test reads.
class PictureServicesTest : public AppFixture
{
};

// Encodes an image into memory in the named format, giving the bytes that gmStringToPicture
// decodes. A failed save leaves the bytes empty.
QByteArray encoded(const QImage &image, const char *format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

TEST_F(PictureServicesTest, NewPictureHasAlphaWhenAskedOrWithoutDepth)
{
    struct Case
    {
        const char *name;
        qint64 depth;
        bool alpha;
        QImage::Format format;
    };
    // Without alpha, a positive depth gives opaque RGB32 filled white, and any such depth, 8
    // included, is drawn in 32 bits. Asking for alpha, or a depth of zero or less, gives
    // premultiplied ARGB filled fully transparent, so each pixel reads 0.
    const Case cases[] = {
        {"depth 32, no alpha", 32, false, QImage::Format_RGB32},
        {"depth 32, alpha", 32, true, QImage::Format_ARGB32_Premultiplied},
        {"depth 0, no alpha", 0, false, QImage::Format_ARGB32_Premultiplied},
        {"negative depth", -1, false, QImage::Format_ARGB32_Premultiplied},
        {"depth 8 is drawn in 32 bits", 8, false, QImage::Format_RGB32},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QImage picture = App::gmNewPicture(30, 20, c.depth, c.alpha);
        EXPECT_EQ(picture.size(), QSize(30, 20));
        EXPECT_EQ(picture.format(), c.format);
        EXPECT_EQ(picture.pixel(5, 5), c.format == QImage::Format_RGB32 ? qRgb(255, 255, 255) : 0u);
    }
    // A zero or negative side, or a width of 2 to the 40th pixels, yields a null image.
    EXPECT_TRUE(App::gmNewPicture(0, 20, 32, false).isNull());
    EXPECT_TRUE(App::gmNewPicture(20, -5, 32, true).isNull());
    EXPECT_TRUE(App::gmNewPicture(qint64(1) << 40, 1, 32, true).isNull());
}

TEST_F(PictureServicesTest, BackdropRepeatsTheTileAcrossTheCanvasAndCutsTheLastCopy)
{
    Canvas canvas;
    canvas.resize(500, 40);
    // A tile whose first column is red and the rest blue shows where each copy starts.
    QImage tile(64, 30, QImage::Format_RGB32);
    tile.fill(Qt::blue);
    for (int y = 0; y < tile.height(); ++y)
        tile.setPixel(0, y, qRgb(255, 0, 0));

    // On the 500-pixel canvas the copies start at 0, 64, and so on up to 448. The last copy would
    // reach 511, so it is cut at 499. The tile repeats only across, so rows 30 to 39 below the
    // 30-pixel tile stay white.
    App::gmFillCanvasBackdrop(&canvas, tile);
    const QImage backdrop = canvas.Backdrop();
    ASSERT_EQ(backdrop.size(), QSize(500, 40));
    // An opaque tile gives a backdrop without an alpha channel.
    EXPECT_FALSE(backdrop.hasAlphaChannel());
    for (int x = 0; x < 500; ++x) {
        SCOPED_TRACE(x);
        EXPECT_EQ(backdrop.pixel(x, 10), x % 64 == 0 ? qRgb(255, 0, 0) : qRgb(0, 0, 255));
    }
    EXPECT_EQ(backdrop.pixel(499, 29), qRgb(0, 0, 255)); // the copy at 448, cut at 500
    EXPECT_EQ(backdrop.pixel(100, 30), qRgb(255, 255, 255)); // nothing below the tile

    // A backdrop at least as wide as the canvas stays, even for another tile.
    QImage green(64, 30, QImage::Format_RGB32);
    green.fill(Qt::green);
    App::gmFillCanvasBackdrop(&canvas, green);
    // An equal cacheKey means the very same image was kept, not redrawn in green.
    EXPECT_EQ(canvas.Backdrop().cacheKey(), backdrop.cacheKey());

    // Wider than its backdrop now: filled anew.
    canvas.resize(600, 40);
    App::gmFillCanvasBackdrop(&canvas, green);
    EXPECT_EQ(canvas.Backdrop().width(), 600);
    // Pixel 550 lies beyond the old width and is green, so the whole new width was filled with the
    // new tile.
    EXPECT_EQ(canvas.Backdrop().pixel(550, 0), qRgb(0, 255, 0));
}

TEST_F(PictureServicesTest, BackdropTakesAlphaFromTheTileAndIgnoresMissingArguments)
{
    Canvas canvas;
    canvas.resize(100, 10);
    // A null tile or a null canvas is ignored, and the canvas keeps no backdrop.
    App::gmFillCanvasBackdrop(&canvas, QImage());
    App::gmFillCanvasBackdrop(nullptr, QImage(8, 8, QImage::Format_RGB32));
    EXPECT_TRUE(canvas.Backdrop().isNull());

    // A tile with alpha gives a backdrop with alpha. Row 8 lies below the 5-pixel tile, so it is
    // fully transparent instead of white.
    QImage tile(10, 5, QImage::Format_ARGB32_Premultiplied);
    tile.fill(QColor(255, 0, 0, 255));
    App::gmFillCanvasBackdrop(&canvas, tile);
    EXPECT_TRUE(canvas.Backdrop().hasAlphaChannel());
    EXPECT_EQ(qAlpha(canvas.Backdrop().pixel(50, 8)), 0);
}

TEST_F(PictureServicesTest, ImageBytesDecodeOrGiveNoPicture)
{
    EXPECT_TRUE(App::gmStringToPicture(QByteArray()).isNull());
    const QByteArray pngHeaderOnly = encoded(QImage(4, 4, QImage::Format_RGB32), "PNG").left(20);
    // Plain text, 1000 bytes of 0xFF, a PNG cut after 20 bytes and a GIF signature followed by
    // junk must each decode to a null image.
    const QByteArray broken[] = {QByteArray("not a picture at all"), QByteArray(1000, '\xff'), pngHeaderOnly,
                                 QByteArray("GIF89a\xff\xff\xff\xff", 10)};
    for (const QByteArray &bytes : broken) {
        SCOPED_TRACE(bytes.toHex().left(40).constData());
        EXPECT_TRUE(App::gmStringToPicture(bytes).isNull());
    }

    // A white picture with a black square: white turns transparent, black stays.
    QImage drawn(20, 10, QImage::Format_RGB32);
    drawn.fill(Qt::white);
    QPainter(&drawn).fillRect(QRect(2, 2, 4, 4), Qt::black);
    // Decoded pictures come back as premultiplied ARGB. A picture without alpha has its pure white
    // cleared to pixel 0, while the black square at 3,3 stays opaque.
    const QImage png = App::gmStringToPicture(encoded(drawn, "PNG"));
    ASSERT_EQ(png.size(), QSize(20, 10));
    EXPECT_EQ(png.format(), QImage::Format_ARGB32_Premultiplied);
    EXPECT_EQ(png.pixel(0, 0), 0u);
    EXPECT_EQ(png.pixel(3, 3), qRgba(0, 0, 0, 255));

    // A picture with its own alpha keeps it: opaque white stays white.
    QImage withAlpha(6, 6, QImage::Format_ARGB32);
    withAlpha.fill(Qt::white);
    withAlpha.setPixel(1, 1, qRgba(0, 0, 0, 0));
    const QImage decoded = App::gmStringToPicture(encoded(withAlpha, "PNG"));
    EXPECT_EQ(decoded.format(), QImage::Format_ARGB32_Premultiplied);
    EXPECT_EQ(decoded.pixel(0, 0), qRgba(255, 255, 255, 255));
    EXPECT_EQ(qAlpha(decoded.pixel(1, 1)), 0);
}

TEST_F(PictureServicesTest, TransparencyModeOneClearsWhiteOfPicturesWithoutAlpha)
{
    QImage picture = App::gmNewPicture(4, 4, 32, false);
    // 254,255,255 is one step off white, so it must stay opaque.
    picture.setPixel(1, 1, qRgb(254, 255, 255));
    // Mode 1 on a picture without alpha gives it an alpha channel and clears every pure white
    // pixel.
    App::gmSetTransparency(picture, 1);
    ASSERT_TRUE(picture.hasAlphaChannel());
    EXPECT_EQ(picture.pixel(0, 0), 0u);
    EXPECT_EQ(picture.pixel(1, 1), qRgb(254, 255, 255)); // only pure white

    QImage untouched = App::gmNewPicture(4, 4, 32, false);
    // Mode 0 leaves the picture as it is, still without alpha.
    App::gmSetTransparency(untouched, 0);
    EXPECT_FALSE(untouched.hasAlphaChannel());

    QImage alpha = App::gmNewPicture(4, 4, 32, true);
    alpha.fill(Qt::white);
    // A picture that already has alpha is left alone even in mode 1, so its opaque white stays.
    App::gmSetTransparency(alpha, 1);
    EXPECT_EQ(alpha.pixel(0, 0), qRgba(255, 255, 255, 255));

    QImage none;
    // A null picture stays null and nothing fails.
    App::gmSetTransparency(none, 1);
    EXPECT_TRUE(none.isNull());
}

TEST_F(PictureServicesTest, AdjustScalesIntoTheBoxOnlyWhenTheFlagsAskForIt)
{
    struct Case
    {
        const char *name;
        QSize picture;
        QSize box;
        bool enlarge;
        bool shrink;
        QSize result;
        bool same;
    };
    // The factor is the smaller of box width over picture width and box height over picture
    // height, and the sizes are truncated. Example: 30x70 into 100x100 uses 100/70, so the width
    // is 30*100/70 = 42.86, which becomes 42. For 1000x1 into 10x10 the height would become 0 but
    // is kept at 1. In the four rows marked same, the input image itself comes back. Every other
    // row gets a new image, even the narrow case, whose factor works out to 1.
    const Case cases[] = {
        {"wide picture shrunk", {200, 100}, {100, 100}, false, true, {100, 50}, false},
        {"narrow picture enlarged: height decides", {50, 100}, {100, 100}, true, false, {50, 100}, false},
        {"small picture enlarged", {20, 10}, {100, 100}, true, true, {100, 50}, false},
        {"tall picture shrunk", {30, 300}, {100, 100}, true, true, {10, 100}, false},
        {"truncated toward zero", {30, 70}, {100, 100}, true, false, {42, 100}, false},
        {"exact size", {100, 100}, {100, 100}, true, true, {100, 100}, true},
        {"larger, shrink off", {200, 100}, {100, 100}, true, false, {200, 100}, true},
        {"smaller, enlarge off", {20, 10}, {100, 100}, false, true, {20, 10}, true},
        {"empty box", {20, 10}, {0, 100}, true, true, {20, 10}, true},
        {"very thin picture keeps one pixel", {1000, 1}, {10, 10}, false, true, {10, 1}, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QImage picture(c.picture, QImage::Format_RGB32);
        picture.fill(Qt::red);
        const QImage result = App::gmAdjustPictToCanvasSize(picture, c.box.width(), c.box.height(), c.enlarge, c.shrink);
        EXPECT_EQ(result.size(), c.result);
        // Equal cacheKeys tell whether the input image came back or a new one was made.
        EXPECT_EQ(result.cacheKey() == picture.cacheKey(), c.same);
        // The bottom-right pixel is still red, so the scaled picture has no unfilled edge.
        EXPECT_EQ(result.pixel(result.width() - 1, result.height() - 1), qRgb(255, 0, 0));
        // The input picture keeps its size in every case.
        EXPECT_EQ(picture.size(), c.picture);
    }
    EXPECT_TRUE(App::gmAdjustPictToCanvasSize(QImage(), 100, 100, true, true).isNull());

    QImage alpha(10, 10, QImage::Format_ARGB32_Premultiplied);
    alpha.fill(Qt::transparent);
    // Scaling keeps the alpha channel.
    EXPECT_TRUE(App::gmAdjustPictToCanvasSize(alpha, 50, 50, true, true).hasAlphaChannel());
}

TEST_F(PictureServicesTest, ScrollMovesTheCanvasContentAndItsControls)
{
    Canvas canvas;
    canvas.resize(300, 400);
    QWidget child(&canvas);
    child.setGeometry(10, 500, 50, 20);
    canvas.show();
    QScrollBar bar(Qt::Vertical);
    bar.setRange(0, 100);
    bar.setValue(50);

    // The bar at 50 of 0 to 100 gives the new page offset (1280 - 400) * 50 / 100 = 440. Children
    // move up by the change in offset, so the child at 500 goes to 60.
    EXPECT_EQ(App::gmScrollCanvas(&canvas, &bar, 1280, 0), 440);
    EXPECT_EQ(child.pos(), QPoint(10, 60));

    bar.setValue(100);
    // At the bar's end the offset is the full 880, and the child moves a further 440 up, to -380.
    EXPECT_EQ(App::gmScrollCanvas(&canvas, &bar, 1280, 440), 880);
    EXPECT_EQ(child.pos(), QPoint(10, -380));

    // Without range the page goes back to its top.
    bar.setRange(0, 0);
    // The offset returns to 0, and the child moves back down by 880, to its first place at 500.
    EXPECT_EQ(App::gmScrollCanvas(&canvas, &bar, 1280, 880), 0);
    EXPECT_EQ(child.pos(), QPoint(10, 500));

    // A missing canvas or a missing bar gives offset 0 and moves nothing, so the child stays at
    // 500.
    EXPECT_EQ(App::gmScrollCanvas(nullptr, &bar, 1280, 0), 0);
    EXPECT_EQ(App::gmScrollCanvas(&canvas, nullptr, 1280, 0), 0);
    EXPECT_EQ(child.pos(), QPoint(10, 500));
}

TEST_F(PictureServicesTest, CanvasPaintsBackdropThenItsOwner)
{
    Canvas canvas;
    canvas.resize(20, 20);
    QImage backdrop(20, 20, QImage::Format_RGB32);
    backdrop.fill(Qt::blue);
    canvas.SetBackdrop(backdrop);
    // The handler paints after the backdrop is drawn, so its red covers the blue only inside the
    // 5x5 square.
    canvas.setPaintHandler([](QPainter &painter) { painter.fillRect(QRect(0, 0, 5, 5), Qt::red); });
    const QImage shown = canvas.grab().toImage();
    EXPECT_EQ(shown.pixel(2, 2), qRgb(255, 0, 0));
    EXPECT_EQ(shown.pixel(10, 10), qRgb(0, 0, 255));
}

TEST(PicturesTest, EveryNamedPictureIsDrawnAtItsSize)
{
    struct Case
    {
        const char *name;
        QSize size;
    };
    // Every named picture must exist at the listed size, in premultiplied ARGB.
    const Case cases[] = {
        {"bluebarleopard.png", {8, 18}},     {"greenpencil.png", {16, 16}},
        {"reddotarrowup.png", {16, 16}},     {"colorMoveCursor.PNG", {24, 24}},
        {"colorMenuCursor.PNG", {24, 24}},   {"tankanzeige30x22active", {30, 22}},
        {"BlueBallText03small.png", {62, 62}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QImage picture = Pictures::named(QString::fromLatin1(c.name));
        ASSERT_FALSE(picture.isNull());
        EXPECT_EQ(picture.size(), c.size);
        EXPECT_EQ(picture.format(), QImage::Format_ARGB32_Premultiplied);
        // Something is drawn, and the same picture comes back next time.
        int opaque = 0;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                opaque += qAlpha(picture.pixel(x, y)) == 255;
        // More than an eighth of the pixels must be opaque, so a blank or nearly blank picture
        // fails.
        EXPECT_GT(opaque, picture.width() * picture.height() / 8);
        // The same cacheKey on a second lookup shows the picture is kept and handed out again, not
        // made anew.
        EXPECT_EQ(Pictures::named(QString::fromLatin1(c.name)).cacheKey(), picture.cacheKey());
    }
    // Names are looked up in any letter case; an unknown or empty name gives a null picture.
    EXPECT_FALSE(Pictures::named(QStringLiteral("COLORMOVECURSOR.png")).isNull());
    EXPECT_TRUE(Pictures::named(QStringLiteral("nosuchpicture.png")).isNull());
    EXPECT_TRUE(Pictures::named(QString()).isNull());
}

TEST_F(PictureServicesTest, CursorsAreBuiltAtStartWithoutAnError)
{
    // Building the cursors at start must not have sent any message to the fixture's presenter.
    EXPECT_TRUE(presenter->messages.isEmpty());
    EXPECT_EQ(AdditionalColorCursors::StandardCursor().shape(), Qt::ArrowCursor);
    EXPECT_EQ(AdditionalColorCursors::SplitterEastWestCursor().shape(), Qt::SplitHCursor);
    // The move and menu cursors are 24x24 bitmap cursors with the hot spot at 1,1. The standard
    // and splitter cursors use built-in shapes.
    for (const QCursor *cursor : {&AdditionalColorCursors::MoveCursor(), &AdditionalColorCursors::MenuCursor()}) {
        EXPECT_EQ(cursor->shape(), Qt::BitmapCursor);
        EXPECT_EQ(cursor->hotSpot(), QPoint(1, 1));
        EXPECT_EQ(cursor->pixmap().size(), QSize(24, 24));
    }
}

} // namespace
