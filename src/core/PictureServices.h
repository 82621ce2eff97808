// Small picture services for the windows that draw: new pictures, tiled canvas
// backdrops, pictures from image-file bytes, transparency of white, scaling a
// picture into a box, and scrolling a canvas page; the rule that tells whether
// the program runs without HiDPI support; and the program's cursors.
//
// A picture is a QImage in one of two formats: with an alpha channel it is
// Format_ARGB32_Premultiplied, without one it is Format_RGB32. A colour depth
// asked for beyond "alpha or not" is not kept: every picture is drawn in 32 bits.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QtGlobal>

#include <optional>

class Canvas;
class QScrollBar;

class PictureServices
{
public:
    // A picture of width × height: with an alpha channel (transparent) when
    // alpha is true or depth is 0 or less, else without one (white).
    static QImage gmNewPicture(qint64 width, qint64 height, qint64 depth, bool alpha);

    // Sets the canvas backdrop to the tile repeated across the canvas's width at
    // the top, when the canvas has no backdrop or one narrower than itself.
    static void gmFillCanvasBackdrop(Canvas *canvas, const QImage &tile);

    // The picture in image-file bytes, in one of the two picture formats, with
    // white made transparent when it has no alpha channel. A null image for
    // empty bytes or bytes the image decoders cannot read.
    static QImage gmStringToPicture(const QByteArray &data);

    // Mode 1 on a picture without alpha channel makes its white pixels
    // transparent (the picture becomes one with alpha). A null picture, one
    // that has alpha already, or another mode is left as it is.
    static void gmSetTransparency(QImage &picture, qint64 mode);

    // The picture scaled, keeping its aspect ratio, so it fits width × height
    // and touches the box on one side; the picture itself (shared, not copied)
    // when the flags ask for no scaling or the picture or box is empty.
    static QImage gmAdjustPictToCanvasSize(const QImage &picture, qint64 width, qint64 height, bool enlarge,
                                           bool shrink);

    // The vertical offset of a page of contentHeight pixels shown in the canvas
    // at the scroll bar's value; the canvas's content and its controls are
    // scrolled from previousOffset to it. 0 without canvas or scroll bar.
    static qint64 gmScrollCanvas(Canvas *canvas, QScrollBar *bar, qint64 contentHeight, qint64 previousOffset);

    // "Runs without HiDPI support": the primary screen draws one pixel per
    // point. Offscreen, and without a screen, counts as without. Pictures made
    // at run time have their white drawn transparent only then.
    static bool RunsWithoutHiDPISupport();
    // The rule taken from the platform and the primary screen's pixel ratio.
    static bool RunsWithoutHiDPISupport(const QString &platformName, qreal primaryPixelRatio);
    // Tests pretend a screen with (true) or without (false) HiDPI support;
    // nullopt asks the platform again.
    static void SetHiDPISupportForTests(std::optional<bool> withHiDPI);

    // Sets up the program's cursors at start (the picture cursors are drawn on
    // first use); a failure is reported and start-up goes on.
    static void InitMyCursors();
};
