#pragma once

#include <QString>

class QObject;
class QWidget;

// Writes the texts of the language refresh. The refresh changes texts only,
// and it runs on every activation: a control the layout lacks is skipped and
// counted instead of failing the activation.
class MfxCaptionWriter
{
public:
    explicit MfxCaptionWriter(int &missing) : m_missing(missing) {}

    // The title of a group box, the caption of a button or check box, the
    // text of a label (plain text; CR shows as a line break, TwoLineCaption).
    void caption(QWidget *control, const QString &text);
    void helpTag(QWidget *control, const QString &text);
    // The caption as caption() was given it, CR breaks included; empty (and
    // counted) when the control is missing.
    QString captionOf(const QWidget *control);
    // False (and counted) when the control is missing.
    bool present(const QObject *control);

private:
    int &m_missing;
};
