// The program's own messages: what it says where no design text exists
// (questions, failures to save, damaged files, lines of the traffic log and
// the status line). They are LanguageTexts rows like the shared text methods,
// in all eleven menu languages; a text with markers %1, %2, ... is completed
// with QString::arg by its caller, each language keeping every marker.
#pragma once

#include "i18n/TextMethod.h"

#include <QString>
#include <QStringView>

#include <vector>

#define ZELM_OWN_TEXTS(X) \
    X(SaveChangesBeforeQuitting) \
    X(SaveButton) \
    X(DiscardButton) \
    X(ErrorWhenSavingFile) \
    X(FolderHasThatName) \
    X(BackupCopyNotReplaced) \
    X(BackupCopyNotMade) \
    X(PreferencesFileDamaged) \
    X(MfxNotWrittenCompletely) \
    X(MfxFifthByteNotWritten) \
    X(MfxInvalidHexBytes) \
    X(UploadNotSent) \
    X(UploadRefusedWhileSending) \
    X(UploadStreamNotSent) \
    X(UploadNoReadyLink) \
    X(HttpNoAnswer) \
    X(HttpAnswerNotWhole) \
    X(HttpAnswerUnreadable) \
    X(SensorListLimitReached) \
    X(OutArgumentsRefused) \
    X(OutNoClearToSend) \
    X(OutNotSent) \
    X(PortClosed) \
    X(StreamTooLong) \
    X(StreamChecksumWrong) \
    X(StreamDoesNotExpand) \
    X(DescriptionTooLong)

namespace OwnTexts {

// Each text in the language in force (English while no App exists), and in
// a given language index.
#define ZELM_OWN_TEXT_DECLARATION(name) \
    QString name(); \
    QString name(qint64 language);
ZELM_OWN_TEXTS(ZELM_OWN_TEXT_DECLARATION)
#undef ZELM_OWN_TEXT_DECLARATION

struct Row
{
    QStringView name;
    const LanguageTexts *texts;
};
// Every row, in table order, for tests.
const std::vector<Row> &all();

} // namespace OwnTexts
