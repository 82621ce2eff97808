#include "core/WidgetPresenter.h"

#include "App.h"
#include "i18n/OwnTexts.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCursor>
#include <QDialog>
#include <QDir>
#include <QDrag>
#include <QFileDialog>
#include <QImage>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPixmap>

#include <new>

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
    // Messages quote file names, paths and what the central unit sent: never
    // let such text be taken as markup.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

Presenter::SaveChoice WidgetPresenter::askSaveDiscardCancel(const QString &documentName)
{
    QMessageBox box(QMessageBox::Warning, QString(), OwnTexts::SaveChangesBeforeQuitting().arg(documentName),
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(QMessageBox::Save);
    // Qt's own button captions are English; the question is asked in the user's language.
    box.button(QMessageBox::Save)->setText(OwnTexts::SaveButton());
    box.button(QMessageBox::Discard)->setText(OwnTexts::DiscardButton());
    box.button(QMessageBox::Cancel)->setText(App::LanguageStringCancel());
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

namespace {

// Runs a file dialog; the chosen path in native form, or empty when cancelled.
// The prompt takes the place of the dialog's "Look in" caption: Qt's dialog
// has no line of its own for it.
QString runFileDialog(QFileDialog &dialog, const QString &title, const QString &prompt)
{
    dialog.setWindowTitle(title);
    if (!prompt.isEmpty())
        dialog.setLabelText(QFileDialog::LookIn, prompt);
    dialog.setWindowModality(Qt::ApplicationModal);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return QDir::toNativeSeparators(dialog.selectedFiles().constFirst());
}

} // namespace

QString WidgetPresenter::chooseFileToOpen(const QString &title, const QString &prompt, const QStringList &nameFilters)
{
    QFileDialog dialog;
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilters(nameFilters);
    return runFileDialog(dialog, title, prompt);
}

QString WidgetPresenter::chooseFolder(const QString &title, const QString &prompt)
{
    QFileDialog dialog;
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly, true);
    return runFileDialog(dialog, title, prompt);
}

QString WidgetPresenter::chooseFileToSave(const QString &title, const QString &prompt, const QStringList &nameFilters,
                                          const QString &suggestedName)
{
    QFileDialog dialog;
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters(nameFilters);
    dialog.selectFile(suggestedName);
    return runFileDialog(dialog, title, prompt);
}

Qt::DropAction WidgetPresenter::dragPicture(QWidget *source, const QImage &picture, const QPoint &hotSpot,
                                            const QCursor &cursor)
{
    // A pixmap that cannot be made from a real picture means the memory ran out.
    const QPixmap shown = QPixmap::fromImage(picture);
    if (shown.isNull() && !picture.isNull())
        throw std::bad_alloc();
    auto *data = new QMimeData;
    data->setImageData(picture);
    // Qt deletes the drag once it is over.
    auto *drag = new QDrag(source);
    drag->setMimeData(data);
    drag->setPixmap(shown);
    drag->setHotSpot(hotSpot);
    const QPixmap pointer = cursor.pixmap();
    if (!pointer.isNull()) {
        drag->setDragCursor(pointer, Qt::CopyAction);
        drag->setDragCursor(pointer, Qt::MoveAction);
    }
    return drag->exec(Qt::CopyAction);
}
