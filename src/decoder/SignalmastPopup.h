// The signal-mast choice of the mfx window's signal page.
// Placeholder until the decoder programming controls are built: the plain
// QComboBox under this name.
#pragma once

#include <QComboBox>

class SignalmastPopup : public QComboBox
{
public:
    using QComboBox::QComboBox;
};
