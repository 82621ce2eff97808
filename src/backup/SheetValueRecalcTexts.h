// The texts of the address-recalculation sheet in one language: its two
// titles, the Recalc caption, the address-kind rows, the only-selected caption
// and the help tags of its input controls. Widget-free, so a language can be
// checked without opening the sheet.
#pragma once

#include <QString>
#include <QtGlobal>

struct SheetValueRecalcTexts
{
    QString titleSensors;
    QString titleAccessories;
    QString recalcCaption;
    QString sensorRow;
    QString accessoryRow;
    QString addressKindHelp;
    QString startHelp;
    QString endHelp;
    QString valueHelp;
    QString onlySelectedCaption;
    QString onlySelectedHelp;
    QString logicalConnectionHelp;
    QString mathOperationHelp;

    // English for every index without texts of its own (the sheet has no
    // Polish or Hungarian ones).
    static SheetValueRecalcTexts forLanguage(qint64 language);
};
