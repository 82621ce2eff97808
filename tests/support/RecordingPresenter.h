// A presenter for tests: shows nothing and records everything.
// Records: beeps (count) and messages (every text shown, in order), and
// events (the interleaving, "beep" or "message: <text>").
#pragma once

#include "core/Presenter.h"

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

    int beeps = 0;
    QStringList messages;
    QStringList events;
};
