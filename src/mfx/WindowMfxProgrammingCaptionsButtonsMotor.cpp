// The first stretch of the shared caption refresh: the prefix-byte pop-up of
// the identify page, the Cancel button, the read and write words and their
// copies over every page's button arrays, the outputs write button, the
// speed-table page name and the motor page. The order of the steps matters:
// many copy what an earlier step has just written.
#include "mfx/WindowMfxProgramming.h"

#include "App.h"
#include "decoder/CVReadWritePushButton.h"
#include "i18n/LanguageIndex.h"
#include "mfx/MfxCaptionWriter.h"
#include "mfx/MfxPageEnergy.h"
#include "mfx/MfxPageIdentify.h"
#include "mfx/MfxPageInfo.h"
#include "mfx/MfxPageMapping.h"
#include "mfx/MfxPageMisc.h"
#include "mfx/MfxPageMotor.h"
#include "mfx/MfxPageOutputs.h"
#include "mfx/MfxPagePlus.h"
#include "mfx/MfxPageServo.h"
#include "mfx/MfxPageSignal.h"
#include "mfx/MfxPageSound.h"
#include "mfx/MfxPageSpeedTable.h"
#include "mfx/MfxPageTelemetry.h"
#include "mfx/MfxPageTimer.h"
#include "mfx/MfxPagesLegacy.h"
#include "mfx/MfxPageSusi.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>

namespace {

using LanguageIndex::kGerman;

// Members first to last of a pair of read and write button arrays get the
// captions the two source buttons hold at that moment, one member whole
// before the next.
template <typename Read, typename Write, int N>
void copyReadWriteWords(MfxCaptionWriter &w, const ControlArray<Read, N> &read, const ControlArray<Write, N> &write,
                        qint64 first, qint64 last, const QWidget *readSource, const QWidget *writeSource)
{
    for (qint64 i = first; i <= last; ++i) {
        w.caption(read(i), w.captionOf(readSource));
        w.caption(write(i), w.captionOf(writeSource));
    }
}

// The five prefix-byte rows in the current language, the chosen position kept.
void adjustPrefixBytePopupToLanguage(MfxCaptionWriter &w, QComboBox *popup)
{
    if (!w.present(popup))
        return;
    // The row's position is the byte the scan sends, so the chosen position
    // survives the new wording; nothing may take the refill for a choice.
    const QSignalBlocker quiet(popup);
    const int chosen = popup->currentIndex();
    const QString sendByte = App::LanguageStringSendByte();
    popup->clear();
    popup->addItem(QStringLiteral("F15 - ") + sendByte + QStringLiteral(" 01h"));
    popup->addItem(QStringLiteral("F31 - ") + sendByte + QStringLiteral(" 02h"));
    popup->addItem(QStringLiteral("SUSI - ") + sendByte + QStringLiteral(" 03h"));
    popup->addItem(QStringLiteral("Automatic - ") + sendByte + QStringLiteral(" 04h"));
    popup->addItem(App::LanguageStringNoChanges());
    popup->setCurrentIndex(chosen);
}

} // namespace

void WindowMfxProgramming::AdjustButtonsSpeedTableAndMotorToLanguage()
{
    MfxCaptionWriter w(m_languageMissingControls);
    const MfxPageIdentify &identify = *pageIdentify;
    const MfxPageMotor &motor = *pageMotor;

    // Page 0 and the Cancel button.
    w.caption(identify.StaticTextPrefixByte, App::LanguageStringFunctionRange() + QStringLiteral(":"));
    adjustPrefixBytePopupToLanguage(w, identify.PopupMenuPrefixByte);
    w.helpTag(identify.PopupMenuPrefixByte, LanguageTextSendPrefixByteHelpText());
    w.caption(PushButtonM4Cancel, App::LanguageStringCancel());

    // The read and write words: a few sources, copied everywhere else.
    w.caption(pageInfo->PushButtonRootInfoWriteCV(0), App::LanguageStringWriteAllCVs());
    w.caption(motor.PushButtonMotorReadCV(0), App::LanguageStringRead());
    w.caption(motor.PushButtonMotorWriteCV(0), App::LanguageStringWrite());
    w.caption(pageSpeedTable->PushButtonSpeedReadAllSpeedCVs, App::LanguageStringReadAllCVs());
    w.caption(pageMapping->PushButtonMappingReadAllCVs, w.captionOf(pageSpeedTable->PushButtonSpeedReadAllSpeedCVs));
    w.caption(pageOutputs->PushButtonOutputsReadAllCVs, w.captionOf(pageSpeedTable->PushButtonSpeedReadAllSpeedCVs));
    const QWidget *readWord = motor.PushButtonMotorReadCV(0);
    const QWidget *writeWord = motor.PushButtonMotorWriteCV(0);
    copyReadWriteWords(w, motor.PushButtonMotorReadCV, motor.PushButtonMotorWriteCV, 1, 40, readWord, writeWord);
    w.caption(identify.PushButtonM4RootBlockbeschreibung, w.captionOf(readWord));
    w.helpTag(identify.RadioButtonM4RootReadLocoOrSignal(0), LanguageTextReadLocoDecoder());
    w.helpTag(identify.RadioButtonM4RootReadLocoOrSignal(1), LanguageTextReadSemaphoreDecoder());

    copyReadWriteWords(w, pageTimer->PushButtonTimerReadCV, pageTimer->PushButtonTimerWriteCV, 0, 3, readWord,
                       writeWord);
    // The random group's buttons read and write CVs like every other row, so
    // they say so in the same words.
    copyReadWriteWords(w, pageTimer->PushButtonRandomReadCV, pageTimer->PushButtonRandomWriteCV, 0, 2, readWord,
                       writeWord);
    copyReadWriteWords(w, pagesLegacy->PushButtonLegacyReadCV, pagesLegacy->PushButtonLegacyWriteCV, 0, 19, readWord,
                       writeWord);
    copyReadWriteWords(w, pageMisc->PushButtonMiscReadCV, pageMisc->PushButtonMiscWriteCV, 0, 11, readWord,
                       writeWord);
    copyReadWriteWords(w, pageSound->PushButtonSoundReadCV, pageSound->PushButtonSoundWriteCV, 0, 14, readWord,
                       writeWord);
    copyReadWriteWords(w, pagePlus->PushButtonSpieleweltSimReadCV, pagePlus->PushButtonSpieleweltSimWriteCV, 0, 23,
                       readWord, writeWord);
    copyReadWriteWords(w, pageSignal->PushButtonSemaphoreKonfigReadCV, pageSignal->PushButtonSemaphoreKonfigWriteCV,
                       0, 22, readWord, writeWord);
    copyReadWriteWords(w, pageServo->PushButtonSemaphoreServoReadCV, pageServo->PushButtonSemaphoreServoWriteCV, 0,
                       0, readWord, writeWord);
    copyReadWriteWords(w, pageTelemetry->PushButtonTelemetryReadCV, pageTelemetry->PushButtonTelemetryWriteCV, 0, 3,
                       readWord, writeWord);
    copyReadWriteWords(w, pageEnergy->PushButtonEnergyReadCV, pageEnergy->PushButtonEnergyWriteCV, 0, 12, readWord,
                       writeWord);
    copyReadWriteWords(w, pageSusi->PushButtonSusiReadCV, pageSusi->PushButtonSusiWriteCV, 0, 5, readWord,
                       writeWord);

    // The outputs write button reads like the mapping page's, except in
    // German, whose inline block gives it words of its own.
    if (app().gLanguage != kGerman) {
        QPushButton *mappingWrite = pageMapping->PushButtonMappingWriteSelectedCVs;
        w.caption(pageOutputs->PushButtonOutputsWriteSelectedCVs, w.captionOf(mappingWrite));
        if (w.present(mappingWrite))
            w.helpTag(pageOutputs->PushButtonOutputsWriteSelectedCVs, mappingWrite->toolTip());
    }
    SetTabPanelCaption(3, LanguageTextSpeedTable());

    // Motor page.
    w.caption(motor.GroupBoxMotor(0), LanguageTextVMin());
    w.caption(motor.GroupBoxMotor(1), LanguageTextVMax());
    w.caption(motor.GroupBoxMotor(2), LanguageTextAcceleration());
    w.caption(motor.GroupBoxMotor(3), LanguageTextDeceleration());
    w.caption(motor.GroupBoxMotor(4), LanguageTextTrimForward());
    w.caption(motor.GroupBoxMotor(5), LanguageTextTrimBackward());
    w.caption(motor.GroupBoxMotor(6), LanguageTextRegulationInf());
    w.caption(motor.GroupBoxMotor(7), LanguageTextRegulationRef());
    w.caption(motor.GroupBoxMotor(8), LanguageTextRegulationParam(QStringLiteral("K")));
    w.caption(motor.GroupBoxMotor(9), LanguageTextRegulationParam(QStringLiteral("I")));
    w.caption(motor.GroupBoxMotor(10), LanguageTextRegulationParam(QStringLiteral("D")));
    w.caption(motor.GroupBoxMotor(11), LanguageTextLangsamGrenze());
    w.caption(motor.GroupBoxMotor(12), LanguageTextLangsamParam(QStringLiteral("K")));
    w.caption(motor.GroupBoxMotor(13), LanguageTextLangsamParam(QStringLiteral("I")));
    w.caption(motor.GroupBoxMotor(14), LanguageTextLangsamParam(QStringLiteral("D")));
    w.caption(motor.GroupBoxMotor(18), LanguageTextReglerAnalog());
    w.caption(motor.GroupBoxMotor(19), LanguageTextReglerTyp());
    w.caption(motor.GroupBoxMotor(21), LanguageTextFahrtrichtungsverhalten());
    w.caption(motor.CheckBoxMotorCVDirection, LanguageTextReverseDirection());
    w.caption(motor.GroupBoxMotor(22), LanguageTextBrakeSection());
    w.caption(motor.GroupBoxMotor(23), LanguageTextType());
    w.caption(motor.GroupBoxMotor(24), LanguageTextTachoanzeige());
    w.caption(motor.GroupBoxMotor(25), LanguageTextDrehzahlOffset());
    w.caption(motor.GroupBoxMotor(26), LanguageTextDrehzahlSteigung());
    w.caption(motor.GroupBoxMotor(27), LanguageTextGetriebeUebersetzung());
    w.caption(motor.GroupBoxMotor(28), LanguageTextRadumfang() + QStringLiteral(" [mm]"));
    // Group 29 is first the stage the forward and reverse groups extend, and
    // only then its own configuration caption; it is set afresh each call, so
    // no suffix ever doubles.
    w.caption(motor.GroupBoxMotor(29), LanguageTextKonstanterBremsweg() + QStringLiteral(" - "));
    w.caption(motor.GroupBoxMotor(30), w.captionOf(motor.GroupBoxMotor(29)) + LanguageTextForward());
    w.caption(motor.GroupBoxMotor(31), w.captionOf(motor.GroupBoxMotor(29)) + LanguageTextReverse());
    w.caption(motor.GroupBoxMotor(29), w.captionOf(motor.GroupBoxMotor(29)) + LanguageTextConfiguration());
    w.caption(motor.GroupBoxMotor(34), QStringLiteral("ABC-") + LanguageTextBrakeSection());
    w.caption(motor.GroupBoxMotor(35), QStringLiteral("SX-") + LanguageTextBrakeSpeed());
    const QString controlInfo = QStringLiteral("  (ControlInfoMT)");
    w.caption(motor.GroupBoxMotor(36), LanguageTextRegulationInf() + controlInfo);
    w.caption(motor.GroupBoxMotor(37), LanguageTextRegulationRef() + controlInfo);
    w.caption(motor.GroupBoxMotor(38), LanguageTextRegulationParam(QStringLiteral("K")) + controlInfo);
    w.caption(motor.GroupBoxMotor(39), LanguageTextRegulationParam(QStringLiteral("I")) + controlInfo);
    w.caption(motor.GroupBoxMotor(40), LanguageTextRegulationParam(QStringLiteral("D")) + controlInfo);
    w.caption(motor.CheckBoxMotorCVMBremsstrecke(0), LanguageTextMBrakeSection());
    w.caption(motor.CheckBoxMotorCVMBremsstrecke(4), LanguageTextDCgegenDieFahrtrichtung());
    w.caption(motor.CheckBoxMotorCVMBremsstrecke(5), LanguageTextDCmitDerFahrtrichtung());
    w.caption(motor.CheckBoxMotorCVBremswegKonfig(0), LanguageTextBremswegInnerhalb());
    w.caption(motor.CheckBoxMotorCVBremswegKonfig(1), LanguageTextBremswegImmerAn());
}
