#pragma once

// The colours the status line shows a link's state in.

#include <QColor>

inline const QColor kConnectedGreen(60, 200, 60);
inline const QColor kNotConnectedRed(255, 0, 0);
inline const QColor kErrorRed(200, 2, 11);
inline const QColor kBlack(0, 0, 0);
