// The presenter of the running program: real Qt message boxes, sheets and
// pop-up menus, and the system beep.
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
};
