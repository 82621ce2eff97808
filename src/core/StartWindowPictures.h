// The two pictures of the start window, drawn in code so that they are our own
// and stay sharp at any screen scale: the program icon and the program's name.
#pragma once

#include <QImage>
#include <QString>

namespace StartWindowPictures {

// The program icon, a blue ball bearing the program's initial: 62 × 62 points.
QImage BlueBallText03small(qreal devicePixelRatio = 1.0);

// The program's name set like a Japanese title with a red name seal: 167 × 29 points.
QImage zelmtitlejapanese(const QString &programName, qreal devicePixelRatio = 1.0);

} // namespace StartWindowPictures
