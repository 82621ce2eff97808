// The status line's reports: the refusals, the time-out, Cancel and the
// decoder's answers to written bytes.
#include "mfx/WindowMfxProgramming.h"

#include "App.h"
#include "mfx/MfxReportTexts.h"
#include "mfx/MfxWriteOperation.h"

#include <QLabel>

namespace {

void showStatus(QLabel *label, const QString &text, const QColor &color, bool bold)
{
    QFont font = label->font();
    font.setBold(bold);
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, color);
    label->setPalette(palette);
    label->setText(text);
}

} // namespace

void WindowMfxProgramming::ShowStatusError(const QString &text)
{
    showStatus(HinweisTextSchreibErfolg, text, MfxReportTexts::errorColor(),
               MfxReportTexts::errorIsBold(app().gLanguage));
    FitStatusLine();
}

void WindowMfxProgramming::ResponseToInvalidLineSelected()
{
    ShowStatusError(MfxReportTexts::invalidLineSelected(app().gLanguage));
    app().presenter().beep();
    DisableChasingArrowAndCancelButton();
}

void WindowMfxProgramming::ResponseToNoEntrySelected()
{
    ShowStatusError(MfxReportTexts::noEntrySelected(app().gLanguage));
    app().presenter().beep();
    DisableChasingArrowAndCancelButton();
}

void WindowMfxProgramming::ResponseToNoValidMfxAddress()
{
    ShowStatusError(MfxReportTexts::noValidMfxAddress(app().gLanguage));
    DisableChasingArrowAndCancelButton();
}

void WindowMfxProgramming::ResponseToTimeout(qint64 uid, qint64 cv, qint64 index, bool isWrite)
{
    ShowStatusError(MfxReportTexts::timeout(uid, cv, index, isWrite));
    DisableChasingArrowAndCancelButton();
}

void WindowMfxProgramming::ResponseToNoConnection()
{
    // Reads still awaited will not be answered over a link that is gone.
    failReadsUnderWay();
    thisReadingIsPending = false;
    DisableChasingArrowAndCancelButton();
    // Set after the busy switch, which clears it: the chained requests of a
    // scan or read sequence stop on it, and the next read the user starts
    // clears it again.
    thisUsercancelOccured = true;
    ShowStatusError(LanguageTextNoConnectionToCentralUnit());
}

void WindowMfxProgramming::ResponseToUserCancellation()
{
    thisUsercancelOccured = true;
    thisReadingIsPending = false;
    // The reads under way are no longer waited for; what they emptied comes
    // back.
    failReadsUnderWay();
    // The flag alone would be cleared by the next byte's busy switch; the
    // operations themselves remember that the user wants them to stop.
    for (WriteOperation *operation : std::as_const(m_writeOperations))
        operation->cancel();
    HideChasingArrows();
    HinweisTextSchreibErfolg->clear();
}

void WindowMfxProgramming::ResponseToWriteMfxCV(qint64 uid, qint64 cv, qint64 index, bool ok)
{
    const QString text = MfxReportTexts::writeConfirmed(uid, cv, index, ok);
    if (ok) {
        showStatus(HinweisTextSchreibErfolg, text, QColor(0, 0, 0), false);
        FitStatusLine();
    } else {
        ShowStatusError(text);
    }

    // The innermost operation waiting for this very byte takes the answer; an
    // answer for any other byte is shown, and the waits go on.
    for (auto it = m_writeOperations.crbegin(); it != m_writeOperations.crend(); ++it) {
        if ((*it)->takeConfirmation(uid, cv, index, ok))
            break;
    }
    for (const WriteOperation *operation : std::as_const(m_writeOperations)) {
        if (operation->awaitsConfirmation())
            return;
    }
    DisableChasingArrowAndCancelButton();
}
