#pragma once

// A console that records what a link shows in it and answers the link's
// question whether the console waits for a reply.

#include "transport/LinkHooks.h"

#include <QString>
#include <QStringList>

class ConsoleViews : public ConsoleHook
{
public:
    bool GetWaitingForReply() const override { return waiting; }
    void SetWaitingForReply(bool on) override { waiting = on; }
    void ResponseToDataAvailable(const QString &view) override { shown << view; }

    bool waiting = false;
    QStringList shown;
};
