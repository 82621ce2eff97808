// The read and write buttons of the mfx window's value rows. Each is bound to
// the configuration bytes it reads or writes: a CV, its first index and the
// number of bytes, which its help tag shows; a button bound to CV -1 stands
// for nothing.
#pragma once

#include <QPushButton>

class CVReadWritePushButton : public QPushButton
{
    Q_OBJECT

public:
    using QPushButton::QPushButton;

    // 0 for a read button, 1 for a write button.
    qint64 Rangfolge = 0;
    // The range stands for CV CVnr, indexes CVStartIndex .. CVStartIndex +
    // CVByteCount - 1; all 0 until the window binds the button.
    qint64 CVnr = 0;
    qint64 CVByteCount = 0;
    qint64 CVStartIndex = 0;

    // Enabled: the button stands for count bytes from index of cv, and its help
    // tag says so ("CV 78, Idx 3 - 6"; a count of 1 or less: "CV 78, Idx 3").
    // Not enabled: it stands for nothing (CV -1) and has no help tag. Either
    // way the button's own Enabled follows enabled. The numbers are taken as
    // they come: the window's tables are their check.
    void SetToM4CV(qint64 cv, qint64 index, qint64 count, bool enabled)
    {
        if (enabled) {
            CVnr = cv;
            CVStartIndex = index;
            CVByteCount = count;
            // The tag names bytes, so it reads the same in every language.
            QString tag = QStringLiteral("CV %1, Idx %2").arg(cv).arg(index);
            if (count > 1)
                tag += QStringLiteral(" - %1").arg(index + count - 1);
            setToolTip(tag);
        } else {
            CVnr = -1;
            CVStartIndex = 0;
            CVByteCount = 0;
            setToolTip(QString());
        }
        setEnabled(enabled);
    }

    // The binding the window layout gives every button before a scan found
    // its group: the numbers alone, with no help tag; whether the button can
    // be pressed is left to the layout (its group box starts disabled).
    void SetToM4CV(qint64 cv, qint64 index, qint64 count)
    {
        CVnr = cv;
        CVStartIndex = index;
        CVByteCount = count;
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
    Q_OBJECT

public:
    explicit CVWritePushButton(QWidget *parent = nullptr)
        : CVReadWritePushButton(parent)
    {
        Rangfolge = 1;
    }
};
