/*
 * Wraps a drawing function in a QIcon whose engine runs it only when the icon is first painted or
 * measured. Every query then goes to an ordinary QIcon built from the resulting image. The drawing
 * and its result sit in one shared block, so copies of the icon made through clone draw at most
 * once between them.
 */
#include "core/IconOnFirstPaint.h"

#include <QIconEngine>
#include <QPixmap>

#include <memory>

namespace {

class PictureOnFirstPaintEngine final : public QIconEngine
{
public:
    // Copies of the icon share the drawing and its result.
    struct Picture
    {
        std::function<QImage()> draw;
        QIcon drawn;
    };

    explicit PictureOnFirstPaintEngine(std::shared_ptr<Picture> picture)
        : m_picture(std::move(picture))
    {
    }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        drawn().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return drawn().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize &size, QIcon::Mode mode, QIcon::State state, qreal scale) override
    {
        return drawn().pixmap(size, scale, mode, state);
    }
    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return drawn().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return drawn().availableSizes(mode, state);
    }
    QIconEngine *clone() const override { return new PictureOnFirstPaintEngine(m_picture); }
    QString key() const override { return QStringLiteral("PictureOnFirstPaint"); }
    // Reports a non-null icon without drawing, so a check for an empty icon does not run the
    // picture.
    bool isNull() override { return false; }

private:
    // The first call runs draw and clears it. Later calls, from this engine or any clone, reuse
    // the stored icon.
    const QIcon &drawn()
    {
        if (m_picture->draw) {
            m_picture->drawn = QIcon(QPixmap::fromImage(m_picture->draw()));
            m_picture->draw = nullptr;
        }
        return m_picture->drawn;
    }

    std::shared_ptr<Picture> m_picture;
};

} // namespace

QIcon IconOnFirstPaint::make(std::function<QImage()> draw)
{
    auto picture = std::make_shared<PictureOnFirstPaintEngine::Picture>();
    picture->draw = std::move(draw);
    return QIcon(new PictureOnFirstPaintEngine(std::move(picture)));
}
