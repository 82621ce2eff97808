// The icon tables of App, made on first use and only read afterwards: the
// named function-icon catalogue (cut band by band from the strip AlleIcons),
// the function-icon pictures by number with their "on" look, and the accessory
// pictures.
#pragma once

#include <QImage>
#include <QString>
#include <QtGlobal>

class FunctionIcons
{
public:
    // The catalogue's 310 names in band order, joined by ";": one constant text.
    static const QString &FuncIconNameList();
    // The icon name of each function-icon number 0 to 296; empty for the numbers
    // that show a written function number (50 to 81), the blank (127) or nothing
    // (150 to 200).
    static QString FuncIconNumberName(int number);

    // Start-up: each icon table is left to be made where it is first read,
    // with the same pictures the Init functions below make.
    void MakeIconTablesOnFirstUse();

    // Fills gFuncIconName and gFuncIconGraphics 0..309 from the name list and
    // the strip; 310..320 stay empty.
    void InitMyFunctionIcons();
    // The catalogue picture of a name, compared without regard to case, the
    // first match winning; a null picture for a name the catalogue lacks.
    static QImage Name2Icon(const QString &name);

    // Fills gFuncIconInactive and gFuncIconActive 0..296 from the catalogue.
    void InitMyFuncIcons();
    // A copy of the picture with the text written on it in black at x = 10,
    // base line 12; a blank light tile 34 x 16 when no picture is given.
    static QImage DrawTextOverIcon(const QImage &picture, const QString &text);
    // The "on" look of a picture, recoloured pixel by pixel; null for null.
    static QImage GenerateIconActive(const QImage &picture);
    // The colour one pixel takes in the "on" look.
    static QRgb ActiveColour(QRgb colour);

    // Fills gMagnetIconMini 0..36 with the accessory pictures; 37..40 stay empty.
    void InitMyMagnetIcons();
    // The name of the accessory picture in table entry 0..36 (AccIcon_NN_Zuda,
    // the numbers 13, 14 and 29 skipped); empty outside.
    static QString AccessoryPictureName(int entry);
};
