// Questions asked in a sheet on a window.
#pragma once

#include <QString>

class QWidget;

class Sheets
{
public:
    // Asks message in a sheet on parent with a confirm button captioned
    // yesCaption and a cancel button; true when the user confirmed.
    static bool YesCancelSheet(const QString &message, const QString &yesCaption, QWidget *parent);
};
