// The value converters as the window uses them: the numbers come from
// MfxValueConverters, the fields they go into are the pages'.
#include "mfx/WindowMfxProgramming.h"

#include "core/ListBoxExt.h"
#include "core/NumberText.h"
#include "mfx/MfxPageMotor.h"
#include "mfx/MfxPageSpeedTable.h"
#include "mfx/MfxValueConverters.h"

#include <QCheckBox>
#include <QLineEdit>

qint64 WindowMfxProgramming::AdresseMM2ToCVmfx(qint64 address)
{
    // Both address converters pass straight through to MfxValueConverters, so the window and the
    // widget-free code share one mapping.
    return MfxValueConverters::AdresseMM2ToCVmfx(address);
}

qint64 WindowMfxProgramming::CVmfxToAdresseMM2(qint64 byte)
{
    return MfxValueConverters::CVmfxToAdresseMM2(byte);
}

void WindowMfxProgramming::FillEditFieldWithNumericalBigEndian(QLineEdit *field, qint64 size, qint64 position,
                                                               qint64 value)
{
    if (!field)
        return;
    // Reads the field as a whole number and lets the converter put value into the byte at position
    // of a size-byte big-endian number. A nullopt leaves the field's text unchanged.
    const std::optional<qint64> number =
        MfxValueConverters::withBigEndianByte(NumberText::ValWhole(field->text()), size, position, value);
    if (number)
        field->setText(QString::number(*number));
}

void WindowMfxProgramming::AdjustMotorGearByteToLittleEndian()
{
    QLineEdit *byte0 = pageMotor->EditFieldMotorGearByte(0);
    QLineEdit *byte1 = pageMotor->EditFieldMotorGearByte(1);
    QLineEdit *gear = pageMotor->EditFieldMotorCV(24);
    if (!byte0 || !byte1 || !gear)
        return;
    // Without the checkbox, or with it unticked, the two gear bytes are combined big-endian. The
    // result goes into motor field 24.
    const bool littleEndian = pageMotor->CheckBoxMotorGearByteLittleEndian &&
                              pageMotor->CheckBoxMotorGearByteLittleEndian->isChecked();
    const double value =
        MfxValueConverters::gearValue(NumberText::Val(byte0->text()), NumberText::Val(byte1->text()), littleEndian);
    gear->setText(MfxValueConverters::gearText(value));
}

void WindowMfxProgramming::CheckListBoxCVSpeedForTemplate()
{
    const ListBoxExt *list = pageSpeedTable->ListboxCVSpeed;
    if (!list)
        return;
    QStringList cells;
    // Column 1 of every speed row is compared against the templates.
    for (qint64 row = 0; row < list->ListCount(); ++row)
        cells.append(list->Cell(row, 1));
    const qint64 match = MfxValueConverters::matchingSpeedTableTemplate(cells);
    // A match marks its template active. Without a match, the template marked active before, if
    // any, is switched off.
    if (match >= 0)
        SetSpeedTableTemplateCanvasActive(match, true, false);
    else if (pActiveSpeedTableTemplate >= 0)
        SetSpeedTableTemplateCanvasActive(pActiveSpeedTableTemplate, false, false);
}

void WindowMfxProgramming::ChangeLokAdresse(qint64 address, bool flag)
{
    Q_UNUSED(flag);
    // flag is ignored. The address is written in decimal into the main address field.
    EditValueMainAddr->setText(QString::number(address));
}

qint64 WindowMfxProgramming::AskForAddressViaPopupMenuWithIcons()
{
    return 0;
}
