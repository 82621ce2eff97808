// The presenter of the running program: real Qt message boxes, sheets and
// pop-up menus, file dialogs, picture drags, and the system beep.
#pragma once

#include "core/Presenter.h"

class WidgetPresenter final : public Presenter
{
public:
    void beep() override;
    void showMessage(const QString &text) override;
    SaveChoice askSaveDiscardCancel(const QString &documentName) override;
    void showModalWithin(QDialog &sheet, QWidget *parent) override;
    QAction *popUpMenu(QMenu &menu, const QPoint &globalPos) override;
    QString chooseFileToOpen(const QString &title, const QString &prompt, const QStringList &nameFilters) override;
    QString chooseFolder(const QString &title, const QString &prompt) override;
    QString chooseFileToSave(const QString &title, const QString &prompt, const QStringList &nameFilters,
                             const QString &suggestedName) override;
    Qt::DropAction dragPicture(QWidget *source, const QImage &picture, const QPoint &hotSpot,
                               const QCursor &cursor) override;
};
