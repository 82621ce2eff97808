// A label beside a check box on the mfx window's structure page.
// Placeholder until the decoder programming controls are built: the plain
// QLabel under this name.
#pragma once

#include <QLabel>

class StaticTextExt : public QLabel
{
public:
    using QLabel::QLabel;
};
