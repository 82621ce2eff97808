/*
 * Builds the long-address calculator: an address field with a button that fills the CV17 and CV18
 * fields from it, and the two CV fields with a button that fills the address back. Both directions
 * go through DccCalculations, the texts come from CalculatorTexts in AdjustToLanguage, and the one
 * instance stays in the instance slot until forgetInstance clears it.
 */
#include "tools/WindowCVlongCalc.h"

#include "core/CaptionFit.h"
#include "core/ErrorReport.h"
#include "core/NumberText.h"
#include "core/LayoutFont.h"
#include "core/SingleInstance.h"
#include "tools/CalculatorTexts.h"
#include "tools/DccCalculations.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Places a control and sets its layout font, 12 points unless another size is given.
template <class W>
W *placeCalcControl(QWidget *parent, const QString &name, int x, int y, int width, int height, int points = 12)
{
    auto *widget = placeControl<W>(parent, name, x, y, width, height);
    setLayoutFont(widget, points);
    return widget;
}

} // namespace

WindowCVlongCalc *WindowCVlongCalc::instance()
{
    return singleInstance<WindowCVlongCalc>();
}

WindowCVlongCalc *WindowCVlongCalc::existing()
{
    return instanceSlot<WindowCVlongCalc>();
}

void WindowCVlongCalc::forgetInstance()
{
    // The slot is cleared only while it still names this window, so a newer instance is not
    // forgotten.
    if (instanceSlot<WindowCVlongCalc>() == this)
        instanceSlot<WindowCVlongCalc>().clear();
}

WindowCVlongCalc::WindowCVlongCalc()
    : CalculatorWindow(QStringLiteral("WindowCVlongCalc"), 400, 114)
{
    QWidget *area = content();
    StaticText1 = placeCalcControl<QLabel>(area, QStringLiteral("StaticText1"), 9, 12, 118, 20);
    EditField1 = placeCalcControl<QLineEdit>(area, QStringLiteral("EditField1"), 131, 12, 80, 22);
    PushButton1 = placeCalcControl<QPushButton>(area, QStringLiteral("PushButton1"), 225, 12, 148, 20);
    StaticText2 = placeCalcControl<QLabel>(area, QStringLiteral("StaticText2"), 9, 52, 118, 20);
    StaticText2->setText(QStringLiteral("CV #17:"));
    EditField2 = placeCalcControl<QLineEdit>(area, QStringLiteral("EditField2"), 131, 50, 80, 22);
    // The note uses a 9-point font and wraps inside its 157 by 29 box.
    StaticText4 = placeCalcControl<QLabel>(area, QStringLiteral("StaticText4"), 223, 49, 157, 29, 9);
    StaticText4->setWordWrap(true);
    StaticText3 = placeCalcControl<QLabel>(area, QStringLiteral("StaticText3"), 9, 80, 118, 20);
    StaticText3->setText(QStringLiteral("CV #18:"));
    EditField3 = placeCalcControl<QLineEdit>(area, QStringLiteral("EditField3"), 131, 80, 80, 22);
    PushButton2 = placeCalcControl<QPushButton>(area, QStringLiteral("PushButton2"), 225, 79, 148, 20);

    // Neither button is pressed by Return or Escape in a field.
    PushButton1->setAutoDefault(false);
    PushButton2->setAutoDefault(false);
    // Tab goes through the three fields first, then through both buttons.
    setTabOrder(EditField1, EditField2);
    setTabOrder(EditField2, EditField3);
    setTabOrder(EditField3, PushButton1);
    setTabOrder(PushButton1, PushButton2);

    connect(PushButton1, &QPushButton::clicked, this, [this] {
        guarded(QStringLiteral("WindowCVlongCalc.PushButton1"), [this] { PushButton1_Action(); });
    });
    connect(PushButton2, &QPushButton::clicked, this, [this] {
        guarded(QStringLiteral("WindowCVlongCalc.PushButton2"), [this] { PushButton2_Action(); });
    });
    AdjustToLanguage();
}

void WindowCVlongCalc::PushButton1_Action()
{
    const qint64 address = NumberText::ValWhole(EditField1->text());
    const auto cvs = DccCalculations::cvsOfLongAddress(address);
    // An empty result means the address is out of range. Above kLongAddressMax the field shows
    // "max: 16383", and any other rejected value shows "min: 1". The CV fields keep their texts.
    if (!cvs) {
        EditField1->setText(address > DccCalculations::kLongAddressMax ? QStringLiteral("max: 16383")
                                                                        : QStringLiteral("min: 1"));
        return;
    }
    // Both CV fields are rewritten from the result.
    EditField2->setText(QString::number(cvs->cv17));
    EditField3->setText(QString::number(cvs->cv18));
}

void WindowCVlongCalc::PushButton2_Action()
{
    // CV18 is kept as a number for the comparison below; CV17 is read inline.
    const qint64 cv18 = NumberText::ValWhole(EditField3->text());
    const auto result = DccCalculations::longAddressOfCVs(NumberText::ValWhole(EditField2->text()), cv18);
    // The address and CV17 are always rewritten, CV17 with the value the calculation used.
    EditField1->setText(QString::number(result.address));
    EditField2->setText(QString::number(result.cvs.cv17));
    // Only a CV18 beyond one byte is rewritten, to the byte that counted; a
    // value that fits keeps the user's text.
    if (cv18 != result.cvs.cv18)
        EditField3->setText(QString::number(result.cvs.cv18));
}

void WindowCVlongCalc::AdjustToLanguage()
{
    setWindowTitle(CalculatorTexts::longAddressTitle());
    StaticText1->setText(CalculatorTexts::longAddressLabel());
    PushButton1->setText(CalculatorTexts::longAddressToCVs());
    PushButton2->setText(CalculatorTexts::longAddressFromCVs());
    StaticText4->setText(CalculatorTexts::longAddressNote());
    // The window is refitted after the texts change, since their lengths differ between languages.
    CaptionFit::fitWindow(this);
}
