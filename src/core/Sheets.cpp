/*
 * Asks a yes-or-cancel question in a sheet over the parent window and returns the answer: the one
 * shared sheet is filled, fitted and shown modally, and the answer is read from app().gYesNoResult
 * once it closes.
 */
#include "core/Sheets.h"

#include "App.h"
#include "core/CaptionFit.h"
#include "core/WindowOrder.h"
#include "core/WindowSheetYesNoCancel.h"

#include <QLabel>
#include <QPushButton>

bool Sheets::YesCancelSheet(const QString &message, const QString &yesCaption, QWidget *parent)
{
    if (parent)
        app().windowOrder().bringToFront(parent);
    WindowSheetYesNoCancel *sheet = WindowSheetYesNoCancel::instance();
    // Our messages break lines with a single CR; a label only breaks on LF.
    QString shown = message;
    sheet->StaticText1->setText(shown.replace(QLatin1Char('\r'), QLatin1Char('\n')));
    sheet->PushButtonNo->setText(App::LanguageStringCancel());
    sheet->PushButtonYes->setText(yesCaption);
    sheet->CheckHeight(message.length());
    CaptionFit::fitWindow(sheet);
    // Cleared first, so a sheet that closes without setting it counts as cancel.
    app().gYesNoResult = false;
    app().presenter().showModalWithin(*sheet, parent);
    return app().gYesNoResult;
}
