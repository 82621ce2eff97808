// The start-up trace: with ZELM_TRACE_STARTUP=1 in the environment the program
// writes to standard error how many milliseconds each start-up step took, and
// the total from the program's start to its first painted window. After that
// paint the trace falls silent. Without the variable every call is one test of
// a flag that is read once.
//
// A step that holds other steps prints its line after theirs, indented one
// level less; the lines of one level add up to the time of the step above.
#pragma once

#include <QtGlobal>

namespace StartupTrace {

// True while the trace runs: asked for by the environment and no window has
// painted yet.
bool enabled();

// A step from its construction to finish() or its end of scope.
class Step
{
public:
    explicit Step(const char *name)
        : m_name(enabled() ? name : nullptr)
    {
        if (m_name)
            begin();
    }
    ~Step() { finish(); }
    Step(const Step &) = delete;
    Step &operator=(const Step &) = delete;

    void finish()
    {
        if (m_name)
            end();
        m_name = nullptr;
    }
    // Ends the step under a name known only now; the text must last until
    // this returns.
    void finish(const char *name)
    {
        if (m_name && name)
            m_name = name;
        finish();
    }

private:
    void begin();
    void end();

    const char *m_name;
    qint64 m_startNs = 0;
};

// A step that ends now and began where the last step began or ended: for the
// parts of an object built one after another (the shares of App).
void mark(const char *name);

// Watches for the first painted window; its paint ends the trace with the
// total. Call once, right after the QApplication exists.
void watchFirstPaint();

} // namespace StartupTrace
