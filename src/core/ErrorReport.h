// The program's one error box, the report of a caught runtime error (which names
// the error and asks the user to save and restart), and the operating-system
// version query that decides which serial baud rates are offered.
#pragma once

#include <QString>
#include <QtGlobal>

#include <exception>
#include <utility>

struct ErrorReport
{
    // A beep, then a modal box with the text; returns when the user closes it.
    static void ErrorMsgBox(const QString &text);

    // Shows the report of a caught error in the current language. `place` names
    // where it was caught and may be empty; a null `error` is an unknown error.
    static void HandleException(std::exception_ptr error, const QString &place);

    // The minor version of the operating system (see subVersionOf).
    static qint64 GetMacOSXSubVersion();

    // The leading number of the second field of a version text split at ".",
    // 0 when there is no dot: "Version 11.7.10 (Build 20G1427)" gives 7.
    static qint64 subVersionOf(const QString &versionText);

    // Whether the serial set-up offers 460,800 baud and up (and so its default of
    // 500,000 baud). Callers ask this rather than the raw minor version, whose
    // meaning differs from platform to platform.
    static bool highBaudRatesOffered();
};

// Runs f and reports anything it throws, so no exception leaves a handler and
// crosses the event loop. Returns normally either way.
template <typename F>
void guarded(const QString &place, F &&f)
{
    try {
        std::forward<F>(f)();
    } catch (...) {
        ErrorReport::HandleException(std::current_exception(), place);
    }
}
