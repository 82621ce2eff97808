/*
 * Makes and changes the 32-bit pictures the drawing windows use. New pictures come only from
 * gmNewPicture, and the backdrop filler and the scaler draw into what it returns, so both share
 * its size check and its two formats. Decoded image bytes are converted to one of those formats
 * and then passed to gmSetTransparency. Scrolling turns a scroll-bar value into a content offset
 * and moves the canvas by the difference. The HiDPI rule checks a test override, kept in a
 * file-level optional, before it asks the platform.
 */
#include "core/PictureServices.h"

#include "App.h"
#include "core/AdditionalColorCursors.h"
#include "core/Canvas.h"
#include "core/ErrorReport.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QScrollBar>

#include <algorithm>
#include <limits>

namespace {

// Image sizes are ints; anything outside gives no picture rather than a
// wrapped size.
bool fitsImageSize(qint64 value)
{
    // Zero and negative sizes fail as well. For example, 2147483647 passes and 2147483648 is
    // rejected.
    return value > 0 && value <= std::numeric_limits<int>::max();
}

// Empty unless a test sets it. While it is set, RunsWithoutHiDPISupport answers from it alone.
std::optional<bool> s_hiDPIForTests;

} // namespace

QImage PictureServices::gmNewPicture(qint64 width, qint64 height, qint64 depth, bool alpha)
{
    if (!fitsImageSize(width) || !fitsImageSize(height))
        return {};
    // A depth of 0 or less counts as a request for transparency, so gmNewPicture(10, 10, 0, false)
    // still gives a transparent ARGB picture.
    const bool withAlpha = alpha || depth <= 0;
    QImage picture(int(width), int(height),
                   withAlpha ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    // Too large to allocate gives a null image; filling that is harmless.
    picture.fill(withAlpha ? QColor(Qt::transparent) : QColor(Qt::white));
    return picture;
}

void PictureServices::gmFillCanvasBackdrop(Canvas *canvas, const QImage &tile)
{
    if (!canvas || tile.isNull() || tile.width() <= 0)
        return;
    const QImage &current = canvas->Backdrop();
    // Only width is compared. A backdrop at least as wide as the canvas is kept even if it is
    // shorter, and repeated calls do not redraw it.
    if (!current.isNull() && current.width() >= canvas->width())
        return;

    // The depth only matters when it is 0 or less. Otherwise the tile's alpha channel chooses the
    // format.
    QImage backdrop = gmNewPicture(canvas->width(), canvas->height(), App::exists() ? app().gColorDepthToolbarButtons : 32,
                                   tile.hasAlphaChannel());
    if (backdrop.isNull())
        return;
    {
        // The painter lives in its own block so it has finished with backdrop before the picture
        // is handed to the canvas.
        QPainter painter(&backdrop);
        // Tiles are laid along the top only. A canvas 100 wide with a 30-wide tile gets copies at
        // x = 0, 30, 60 and 90, and the last one is clipped. Rows below the tile keep the fill
        // colour.
        for (int x = 0; x < backdrop.width(); x += tile.width())
            painter.drawImage(x, 0, tile);
    }
    canvas->SetBackdrop(backdrop);
}

QImage PictureServices::gmStringToPicture(const QByteArray &data)
{
    if (data.isEmpty())
        return {};
    QImage picture;
    if (!picture.loadFromData(data) || picture.isNull())
        return {};
    // Whatever format the decoder produced is brought to one of the two picture formats, chosen by
    // whether it has alpha.
    picture = picture.convertToFormat(picture.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                                : QImage::Format_RGB32);
    gmSetTransparency(picture, 1);
    return picture;
}

void PictureServices::gmSetTransparency(QImage &picture, qint64 mode)
{
    if (picture.isNull() || picture.hasAlphaChannel() || mode != 1)
        return;
    // In premultiplied ARGB, opaque white is exactly 0xFFFFFFFF and transparent is 0, so a plain
    // value replacement is enough. Near-white pixels such as (254, 255, 255) stay opaque.
    QImage transparent = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QRgb white = qRgba(255, 255, 255, 255);
    for (int y = 0; y < transparent.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(transparent.scanLine(y));
        std::replace(line, line + transparent.width(), white, QRgb(0));
    }
    picture = transparent;
}

QImage PictureServices::gmAdjustPictToCanvasSize(const QImage &picture, qint64 width, qint64 height, bool enlarge,
                                                 bool shrink)
{
    if (picture.isNull() || !fitsImageSize(width) || !fitsImageSize(height))
        return picture;
    const qint64 pw = picture.width();
    const qint64 ph = picture.height();
    const bool needed = (enlarge && (pw < width || ph < height)) || (shrink && (pw > width || ph > height));
    if (!needed)
        return picture;

    const double rw = double(width) / double(pw);
    const double rh = double(height) / double(ph);
    qint64 newWidth = width;
    qint64 newHeight = height;
    // Both ratios are computed and the smaller one is used, so both sides fit. For a 200×100
    // picture in a 50×50 box, rw is 0.25 and rh is 0.5, giving a width of 50 and a height of 25.
    if (rw <= rh)
        newHeight = qint64(rw * double(ph));
    else
        newWidth = qint64(rh * double(pw));
    // A very thin picture would truncate to nothing; one pixel still shows it.
    newWidth = std::max<qint64>(newWidth, 1);
    newHeight = std::max<qint64>(newHeight, 1);

    QImage scaled = gmNewPicture(newWidth, newHeight, 32, picture.hasAlphaChannel());
    if (scaled.isNull())
        return picture;
    QPainter painter(&scaled);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // Source mode copies the scaled pixels, alpha included, instead of blending them over the
    // transparent fill.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(QRect(0, 0, scaled.width(), scaled.height()), picture);
    painter.end();
    return scaled;
}

qint64 PictureServices::gmScrollCanvas(Canvas *canvas, QScrollBar *bar, qint64 contentHeight, qint64 previousOffset)
{
    if (!canvas || !bar)
        return 0;
    const qint64 maximum = bar->maximum();
    // The offset grows linearly with the bar. Value 50 of maximum 100, with content 1000 and
    // canvas 400, gives 50 × 600 / 100 = 300. Multiplying before dividing keeps integer precision.
    const qint64 offset = maximum == 0 ? 0 : qint64(bar->value()) * (contentHeight - canvas->height()) / maximum;
    // The canvas is moved by the old offset minus the new one. Going from 100 to 300 scrolls it by
    // −200.
    const qint64 delta = previousOffset - offset;
    // A shift outside int range is not applied, but the new offset is still returned.
    if (delta != 0 && delta >= std::numeric_limits<int>::min() && delta <= std::numeric_limits<int>::max())
        canvas->scroll(0, int(delta));
    return offset;
}

bool PictureServices::RunsWithoutHiDPISupport()
{
    if (s_hiDPIForTests)
        return !*s_hiDPIForTests;
    // Without a QGuiApplication there is no screen to ask, and that counts as no HiDPI.
    if (!qGuiApp)
        return true;
    const QScreen *primary = QGuiApplication::primaryScreen();
    // A missing primary screen is treated as ratio 1.0, so it also counts as without HiDPI.
    return RunsWithoutHiDPISupport(QGuiApplication::platformName(), primary ? primary->devicePixelRatio() : 1.0);
}

bool PictureServices::RunsWithoutHiDPISupport(const QString &platformName, qreal primaryPixelRatio)
{
    // A fractional ratio such as 1.25 already scales pictures, so anything
    // above one counts as HiDPI.
    if (platformName.compare(QLatin1String("offscreen"), Qt::CaseInsensitive) == 0)
        return true;
    return primaryPixelRatio <= 1.0;
}

void PictureServices::SetHiDPISupportForTests(std::optional<bool> withHiDPI)
{
    s_hiDPIForTests = withHiDPI;
}

void PictureServices::InitMyCursors()
{
    guarded(QStringLiteral("App.InitMyCursors"), [] { AdditionalColorCursors::InitAdditionalCursors(); });
}
