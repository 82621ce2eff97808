#include "core/WidgetPresenter.h"

#include <QApplication>
#include <QMessageBox>

void WidgetPresenter::beep()
{
    QApplication::beep();
}

void WidgetPresenter::showMessage(const QString &text)
{
    // Our texts break lines with a single CR; Qt's labels only break on LF.
    QString shown = text;
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QMessageBox box(QMessageBox::NoIcon, QString(), shown, QMessageBox::Ok);
    box.exec();
}
