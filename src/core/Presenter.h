// Everything the program shows modally or that asks the user goes through this seam,
// so that no headless test ever blocks on a box. The real presenter uses Qt widgets;
// tests install a recording one that answers by script.
#pragma once

#include <QString>
#include <QStringList>

class QAction;
class QCursor;
class QDialog;
class QImage;
class QMenu;
class QPoint;
class QWidget;

class Presenter
{
public:
    virtual ~Presenter() = default;

    // The system beep.
    virtual void beep() = 0;

    // A modal box with the text and one button; returns when the user closes it.
    virtual void showMessage(const QString &text) = 0;

    // Asks whether the changes of a modified document are saved before the
    // program quits.
    enum class SaveChoice { Save, Discard, Cancel };
    virtual SaveChoice askSaveDiscardCancel(const QString &documentName) = 0;

    // Shows a sheet modal to its parent window and returns once the sheet has
    // closed (by one of its buttons); the parent cannot be used meanwhile.
    virtual void showModalWithin(QDialog &sheet, QWidget *parent) = 0;

    // Pops up a menu at a global position and returns the item the user chose,
    // or null when the menu was dismissed.
    virtual QAction *popUpMenu(QMenu &menu, const QPoint &globalPos) = 0;

    // The file dialogs. Each is modal and returns the native absolute path
    // chosen, or an empty text when the user cancelled. nameFilters are Qt
    // filters (FileTypes::DialogNameFilters), the first one preselected; the
    // prompt is the line that tells the user what to choose.
    virtual QString chooseFileToOpen(const QString &title, const QString &prompt,
                                     const QStringList &nameFilters) = 0;
    virtual QString chooseFolder(const QString &title, const QString &prompt) = 0;
    // suggestedName: the name the dialog offers; replacing an existing file
    // is confirmed by the dialog itself.
    virtual QString chooseFileToSave(const QString &title, const QString &prompt,
                                     const QStringList &nameFilters, const QString &suggestedName) = 0;

    // Drags a picture out of source, held at hotSpot (a point of the picture)
    // under the cursor, and returns once it is dropped or given up: what the
    // drop target did with it, IgnoreAction when nothing took it. Throws
    // std::bad_alloc when there is no memory for the drag. A presenter that
    // shows no drags takes none.
    virtual Qt::DropAction dragPicture(QWidget *source, const QImage &picture, const QPoint &hotSpot,
                                       const QCursor &cursor)
    {
        Q_UNUSED(source);
        Q_UNUSED(picture);
        Q_UNUSED(hotSpot);
        Q_UNUSED(cursor);
        return Qt::IgnoreAction;
    }
};
