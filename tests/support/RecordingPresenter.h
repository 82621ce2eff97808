// A presenter for tests: shows nothing and records everything.
// Records: beeps (count) and messages (every text shown, in order), and
// events (the interleaving, "beep", "message: <text>" or "ask save: <document>").
// Knobs: saveAnswers, the answers to save/discard/cancel questions in order
// (Cancel once the queue is empty, so an unscripted question never loses data).
#pragma once

#include "core/Presenter.h"

#include <QList>
#include <QStringList>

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

    QList<SaveChoice> saveAnswers;
    int beeps = 0;
    QStringList messages;
    QStringList events;
};
