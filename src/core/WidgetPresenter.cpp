#include "core/WidgetPresenter.h"

#include <QApplication>
#include <QDialog>
#include <QMenu>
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

Presenter::SaveChoice WidgetPresenter::askSaveDiscardCancel(const QString &documentName)
{
    QMessageBox box(QMessageBox::Warning, QString(),
                    QStringLiteral("Do you want to save the changes to \u201C%1\u201D before quitting?").arg(documentName),
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
    box.setDefaultButton(QMessageBox::Save);
    switch (box.exec()) {
    case QMessageBox::Save:
        return SaveChoice::Save;
    case QMessageBox::Discard:
        return SaveChoice::Discard;
    default:
        return SaveChoice::Cancel;
    }
}

void WidgetPresenter::showModalWithin(QDialog &sheet, QWidget *parent)
{
    if (parent && sheet.parentWidget() != parent)
        sheet.setParent(parent, sheet.windowFlags());
    sheet.setWindowModality(parent ? Qt::WindowModal : Qt::ApplicationModal);
    sheet.exec();
}

QAction *WidgetPresenter::popUpMenu(QMenu &menu, const QPoint &globalPos)
{
    return menu.exec(globalPos);
}
