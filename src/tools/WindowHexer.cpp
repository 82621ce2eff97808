/*
 * Builds the hex and decimal converter window on the CalculatorWindow base: two fields, each with
 * a caption and one button, at fixed places. Each button reads one field, converts its text
 * through DccCalculations and writes the result into the other field. A static instance slot holds
 * the window: instance makes or returns it, existing only reads the slot, and forgetInstance
 * empties it.
 */
#include "tools/WindowHexer.h"

#include "core/CaptionFit.h"
#include "core/ErrorReport.h"
#include "core/LayoutFont.h"
#include "core/SingleInstance.h"
#include "tools/CalculatorTexts.h"
#include "tools/DccCalculations.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

WindowHexer *WindowHexer::instance()
{
    return singleInstance<WindowHexer>();
}

WindowHexer *WindowHexer::existing()
{
    return instanceSlot<WindowHexer>();
}

void WindowHexer::forgetInstance()
{
    // Clears the slot only while it still holds this window, so a closing older window cannot drop
    // the newer one's entry.
    if (instanceSlot<WindowHexer>() == this)
        instanceSlot<WindowHexer>().clear();
}

WindowHexer::WindowHexer()
    : CalculatorWindow(QStringLiteral("WindowHexer"), 285, 100)
{
    QWidget *area = content();
    StaticText1 = placeControl<QLabel>(area, QStringLiteral("StaticText1"), 15, 11, 120, 20);
    EditField1 = placeControl<QLineEdit>(area, QStringLiteral("EditField1"), 15, 35, 120, 22);
    PushButton1 = placeControl<QPushButton>(area, QStringLiteral("PushButton1"), 15, 65, 120, 20);
    StaticText2 = placeControl<QLabel>(area, QStringLiteral("StaticText2"), 148, 11, 120, 20);
    EditField2 = placeControl<QLineEdit>(area, QStringLiteral("EditField2"), 148, 35, 120, 22);
    PushButton2 = placeControl<QPushButton>(area, QStringLiteral("PushButton2"), 148, 65, 120, 20);
    // Only the captions and buttons get size 10; the two edit fields keep their default font.
    for (QWidget *small : {static_cast<QWidget *>(StaticText1), static_cast<QWidget *>(StaticText2),
                           static_cast<QWidget *>(PushButton1), static_cast<QWidget *>(PushButton2)})
        setLayoutFont(small, 10);
    StaticText1->setAlignment(Qt::AlignCenter);
    StaticText1->setText(QStringLiteral("Hex"));
    StaticText2->setAlignment(Qt::AlignCenter);
    StaticText2->setText(QStringLiteral("Dec"));

    // Neither button is pressed by Return or Escape in a field.
    PushButton1->setAutoDefault(false);
    PushButton2->setAutoDefault(false);
    // Tab goes from the hex field to the decimal field, then over both buttons in order.
    setTabOrder(EditField1, EditField2);
    setTabOrder(EditField2, PushButton1);
    setTabOrder(PushButton1, PushButton2);

    // Each click runs inside guarded under its own place name, so the two buttons can be told
    // apart in what guarded reports.
    connect(PushButton1, &QPushButton::clicked, this, [this] {
        guarded(QStringLiteral("WindowHexer.PushButton1"), [this] { PushButton1_Action(); });
    });
    connect(PushButton2, &QPushButton::clicked, this, [this] {
        guarded(QStringLiteral("WindowHexer.PushButton2"), [this] { PushButton2_Action(); });
    });
    // Run once here so the buttons have their captions before the window is first shown.
    AdjustToLanguage();
}

void WindowHexer::PushButton1_Action()
{
    EditField2->setText(DccCalculations::hexTextToDecimal(EditField1->text()));
}

void WindowHexer::PushButton2_Action()
{
    EditField1->setText(DccCalculations::decimalTextToHex(EditField2->text()));
}

void WindowHexer::AdjustToLanguage()
{
    // The title is the same in every language.
    setWindowTitle(QStringLiteral("Hex <--> Dec"));
    PushButton1->setText(CalculatorTexts::hexToDecimal());
    PushButton2->setText(CalculatorTexts::decimalToHex());
    // Fitting comes last, after the title and both captions are set, so it works on the final
    // texts.
    CaptionFit::fitWindow(this);
}
