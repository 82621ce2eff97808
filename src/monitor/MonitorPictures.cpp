#include "monitor/MonitorPictures.h"

#include <QPainter>

namespace MonitorPictures {

QImage GreyedOut500x50()
{
    // A translucent light grey: the ranges' colours still show, faded, so the
    // scale stays readable beyond the value.
    QImage picture(500, 50, QImage::Format_ARGB32_Premultiplied);
    picture.fill(QColor(224, 224, 224, 200));
    return picture;
}

Pictures::PainterTable painters()
{
    return {{QStringLiteral("greyedout500x50"), GreyedOut500x50}};
}

} // namespace MonitorPictures
