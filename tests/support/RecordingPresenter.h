// A presenter for tests: shows nothing and records everything.
// Records: beeps (count) and messages (every text shown, in order), and
// events (the interleaving, "beep", "message: <text>" or "ask save: <document>").
// Knobs: saveAnswers, the answers to save/discard/cancel questions in order
// (Cancel once the queue is empty, so an unscripted question never loses data).
// sheetAnswers: what the user does with each sheet shown, in order (for
// example click one of its buttons); an unscripted sheet is rejected, as if
// closed without an answer. menuChoices: the caption chosen in each pop-up
// menu, in order; an unscripted or unknown caption dismisses the menu.
// shownMenus: the captions of every pop-up menu shown ("-" for a separator).
#pragma once

#include "core/Presenter.h"

#include <QAction>
#include <QDialog>
#include <QList>
#include <QMenu>
#include <QStringList>

#include <functional>

class RecordingPresenter final : public Presenter
{
public:
    void beep() override
    {
        ++beeps;
        events << QStringLiteral("beep");
    }
    void showMessage(const QString &text) override
    {
        messages << text;
        events << QStringLiteral("message: ") + text;
    }

    SaveChoice askSaveDiscardCancel(const QString &documentName) override
    {
        events << QStringLiteral("ask save: ") + documentName;
        return saveAnswers.isEmpty() ? SaveChoice::Cancel : saveAnswers.takeFirst();
    }

    void showModalWithin(QDialog &sheet, QWidget *parent) override
    {
        Q_UNUSED(parent);
        events << QStringLiteral("sheet: ") + sheet.objectName();
        sheet.show();
        if (sheetAnswers.isEmpty())
            sheet.reject();
        else
            sheetAnswers.takeFirst()(sheet);
        if (sheet.isVisible())
            sheet.close();
    }

    QAction *popUpMenu(QMenu &menu, const QPoint &globalPos) override
    {
        Q_UNUSED(globalPos);
        QStringList captions;
        const auto actions = menu.actions();
        for (QAction *action : actions)
            captions << (action->isSeparator() ? QStringLiteral("-") : action->text());
        shownMenus << captions;
        events << QStringLiteral("menu: ") + captions.join(QLatin1Char('|'));
        if (menuChoices.isEmpty())
            return nullptr;
        const QString choice = menuChoices.takeFirst();
        for (QAction *action : actions) {
            if (!action->isSeparator() && action->text() == choice)
                return action;
        }
        return nullptr;
    }

    QList<SaveChoice> saveAnswers;
    QList<std::function<void(QDialog &)>> sheetAnswers;
    QStringList menuChoices;
    QList<QStringList> shownMenus;
    int beeps = 0;
    QStringList messages;
    QStringList events;
};
