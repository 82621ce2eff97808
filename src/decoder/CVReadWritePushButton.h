// The read and write buttons of the mfx window's value rows. Each is bound to
// the configuration bytes it reads or writes: a CV, its first index and the
// number of bytes; a button bound to CV -1 is disabled.
// Placeholder until the decoder programming controls are built: binding and
// enabling only, without tooltips or ordering.
#pragma once

#include <QPushButton>

class CVReadWritePushButton : public QPushButton
{
public:
    using QPushButton::QPushButton;

    // 0 for a read button, 1 for a write button.
    qint64 Rangfolge = 0;
    qint64 CVnr = -1;
    qint64 CVStartIndex = 0;
    qint64 CVByteCount = 0;

    // Binds the button to count bytes from index of cv; cv below 0 unbinds and
    // disables it.
    void SetToM4CV(qint64 cv, qint64 index, qint64 count)
    {
        CVnr = cv;
        CVStartIndex = index;
        CVByteCount = count;
        setEnabled(cv >= 0);
    }
};

class CVReadPushButton : public CVReadWritePushButton
{
public:
    explicit CVReadPushButton(QWidget *parent = nullptr)
        : CVReadWritePushButton(parent)
    {
        Rangfolge = 0;
    }
};

class CVWritePushButton : public CVReadWritePushButton
{
public:
    explicit CVWritePushButton(QWidget *parent = nullptr)
        : CVReadWritePushButton(parent)
    {
        Rangfolge = 1;
    }
};
