// What the links' receive paths reach the console through: every question goes
// to the console's one instance, which is made hidden when none exists yet, so
// the first frame after a send is shown even in a console closed meanwhile.
#pragma once

#include "transport/LinkHooks.h"

class ConsoleLinkHook : public ConsoleHook
{
public:
    // The one hook App installs; it holds no state of its own.
    static ConsoleLinkHook &shared();

    bool GetWaitingForReply() const override;
    void SetWaitingForReply(bool waiting) override;
    void ResponseToDataAvailable(const QString &view) override;
};
