/*
 * Writes captions and tooltips to group boxes, buttons and labels, and reads captions back; a null
 * control, or a caption target of no known kind, raises the shared missing counter instead of
 * failing.
 */
#include "mfx/MfxCaptionWriter.h"

#include "i18n/TwoLineCaption.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>

void MfxCaptionWriter::caption(QWidget *control, const QString &text)
{
    if (!present(control))
        return;
    // Group boxes are tried first, and their title takes the text as given, without the
    // TwoLineCaption conversion that buttons and labels get.
    if (auto *group = qobject_cast<QGroupBox *>(control)) {
        group->setTitle(text);
    } else if (auto *button = qobject_cast<QAbstractButton *>(control)) {
        button->setText(TwoLineCaption::shown(text));
    } else if (auto *label = qobject_cast<QLabel *>(control)) {
        label->setTextFormat(Qt::PlainText);
        label->setText(TwoLineCaption::shown(text));
    } else {
        // A control of another kind cannot show a caption, so it is counted as if it were missing.
        ++m_missing;
    }
}

void MfxCaptionWriter::helpTag(QWidget *control, const QString &text)
{
    if (present(control))
        control->setToolTip(text);
}

QString MfxCaptionWriter::captionOf(const QWidget *control)
{
    if (!present(control))
        return {};
    if (auto *group = qobject_cast<const QGroupBox *>(control))
        return group->title();
    if (auto *button = qobject_cast<const QAbstractButton *>(control))
        return TwoLineCaption::written(button->text());
    if (auto *label = qobject_cast<const QLabel *>(control))
        return TwoLineCaption::written(label->text());
    // An unknown kind of control gives an empty caption here without being counted, unlike in
    // caption().
    return {};
}

bool MfxCaptionWriter::present(const QObject *control)
{
    if (control)
        return true;
    ++m_missing;
    return false;
}
