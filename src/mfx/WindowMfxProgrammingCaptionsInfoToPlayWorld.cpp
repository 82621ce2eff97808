// The middle stretch of the shared caption refresh: root information and
// page 1, the mapping page, timer and random groups, pages 7 and 8 with the
// legacy boxes, the misc, sound and play-world pages. Several captions copy
// what an earlier step of the same refresh has just written.
#include "mfx/WindowMfxProgramming.h"

#include "App.h"
#include "decoder/CVReadWritePushButton.h"
#include "i18n/LanguageIndex.h"
#include "mfx/MfxCaptionWriter.h"
#include "mfx/MfxPageInfo.h"
#include "mfx/MfxPageMapping.h"
#include "mfx/MfxPageMisc.h"
#include "mfx/MfxPagePlus.h"
#include "mfx/MfxPageSound.h"
#include "mfx/MfxPageSpeedTable.h"
#include "mfx/MfxPageTimer.h"
#include "mfx/MfxPagesLegacy.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace {

using LanguageIndex::kFrench;
using LanguageIndex::kGerman;
using LanguageIndex::kJapanese;

} // namespace

// Sets the captions and help tags of the info, mapping, timer, legacy, misc, sound and play-world
// pages in the current language. Several captions copy buttons that
// AdjustButtonsSpeedTableAndMotorToLanguage writes (the speed table's read-all button and info
// write button 0), so they are current only when that step has already run in the same refresh;
// otherwise they copy the old words.
void WindowMfxProgramming::AdjustInfoToPlayWorldToLanguage()
{
    MfxCaptionWriter w(m_languageMissingControls);
    const MfxPageInfo &info = *pageInfo;
    // The source caption for every read button here; the speed-table step gives it the
    // read-all-CVs word.
    const QWidget *readAll = pageSpeedTable->PushButtonSpeedReadAllSpeedCVs;

    // Root information and page 1.
    for (qint64 i = 0; i <= 2; ++i)
        w.caption(info.PushButtonRootInfoReadCV(i), w.captionOf(readAll));
    // Write buttons 1 and 2 copy member 0, which holds the write-all-CVs word from the speed-table
    // step.
    for (qint64 i = 1; i <= 2; ++i)
        w.caption(info.PushButtonRootInfoWriteCV(i), w.captionOf(info.PushButtonRootInfoWriteCV(0)));
    // The version scan and the analog info scan read from the decoder, so they take the same
    // read-all caption as the read buttons.
    w.caption(info.PushButtonM4ScanVersion, w.captionOf(readAll));
    w.caption(info.PushButtonM4CmdAnalogInfoScan, w.captionOf(readAll));
    w.caption(info.GroupBoxRootInfo(0), App::LanguageStringName());
    w.caption(info.StaticTextTargetCS2(4), LanguageTextArticleNumber() + QStringLiteral(":"));
    // Page 1 is the info page's entry in the page list.
    SetTabPanelCaption(1, LanguageTextInfo());

    // Mapping page.
    if (w.present(pageMapping->PopupMenuM4FuncMapping))
        AdjustSelectDecoderTypePopupToLanguage(pageMapping->PopupMenuM4FuncMapping);
    w.caption(pageMapping->PushButtonMappingClearAllMarkings, App::LanguageStringClearAllMarkings());

    // Timer and random groups. French and Japanese have a timer word of their
    // own; the English word beside it keeps the group findable in the
    // decoder's manual.
    const MfxPageTimer &timer = *pageTimer;
    // Members 0 to 3 are numbered 1 to 4 in the caption. For example, member 2 in French reads
    // "<timer word> 3 (Timer mSD3)", and in English "<timer word> 3 (mSD3)".
    for (qint64 i = 0; i <= 3; ++i) {
        QGroupBox *group = timer.GroupBoxTimer(i);
        w.caption(group, LanguageTextTimer() + QStringLiteral(" ") + QString::number(i + 1));
        const qint64 language = app().gLanguage;
        const bool ownWord = language == kFrench || language == kJapanese;
        // This reads back the caption just written in this pass and appends to it. Because the
        // plain caption is set first on each call, a repeated refresh never doubles the suffix.
        w.caption(group, w.captionOf(group) + (ownWord ? QStringLiteral(" (Timer mSD3)") : QStringLiteral(" (mSD3)")));
    }
    // All three random groups carry the same "Random 1: " prefix and the same " (mSD3)" suffix;
    // only the middle word differs.
    const QString random = QStringLiteral("Random 1: ");
    const QString mSD3 = QStringLiteral(" (mSD3)");
    w.caption(timer.GroupBoxRandom(0), random + LanguageTextZufallsintervall() + mSD3);
    w.caption(timer.GroupBoxRandom(1), random + LanguageTextMittelwert() + mSD3);
    w.caption(timer.GroupBoxRandom(2), random + LanguageTextAbweichung() + mSD3);

    // Pages 7 and 8.
    SetTabPanelCaption(7, LanguageTextAnalog());
    // The MM2/DCC page name is not translated, so it is the same in every language.
    SetTabPanelCaption(8, QStringLiteral("MM2/DCC"));
    // Each of the five legacy groups, members 0 to 4, gets the same "activated" caption.
    for (qint64 i = 0; i <= 4; ++i)
        w.caption(pagesLegacy->CheckBoxLegacyGroupActive(i), LanguageTextActivated());
    w.helpTag(pagesLegacy->CheckBoxLegacyMM2FolgeAdrEin, LanguageTextLegacyAutomatischeFolgeAdressierungAus());
    w.helpTag(pagesLegacy->CheckBoxLegacyDCCLongAddr, QStringLiteral("DCC: ") + App::LanguageStringLongAddress());

    // Misc page. The port groups share the wording of the same bit; the bits
    // only one group has keep their layout captions, copied across.
    const MfxPageMisc &misc = *pageMisc;
    w.caption(misc.GroupBoxMisc(0), LanguageTextStoringStatesPermanently());
    w.caption(misc.GroupBoxMisc(1), LanguageTextStoringDifferentStates());
    // The two port versions share one word and are told apart only by the " v1" and " v2" suffix.
    w.caption(misc.GroupBoxMisc(2), LanguageTextPorts() + QStringLiteral(" v1"));
    w.caption(misc.GroupBoxMisc(3), LanguageTextPorts() + QStringLiteral(" v2"));
    w.caption(misc.GroupBoxMisc(6), LanguageTextOCinfo());
    w.caption(misc.GroupBoxMisc(9), LanguageTextDecoderReset());
    w.caption(misc.CheckBoxMiscPersistenceBit(0), LanguageTextStoringFuncStates());
    w.caption(misc.CheckBoxMiscPersistenceBit(1), LanguageTextStoringSpeed());
    w.caption(misc.CheckBoxMiscPersistenceBit(2), LanguageTextStoringWithABV());
    w.caption(misc.CheckBoxMiscPreserveDirection, LanguageTextStoringDirection());
    // The leading ": " separates the connection's name from the invert wording. For example, the
    // motor box reads "<motor>: <invert connections>".
    const QString invert = QStringLiteral(": ") + LanguageTextInvertConnections();
    w.caption(misc.CheckBoxMiscPorts1Bit(0), LanguageTextMotor() + invert);
    w.caption(misc.CheckBoxMiscPorts1Bit(1), App::LanguageStringLicht() + invert);
    w.caption(misc.CheckBoxMiscPorts1Bit(2), LanguageTextGleis() + invert);
    // These copies must come after the three Ports1 captions above, which are their source.
    for (qint64 i = 0; i <= 2; ++i)
        w.caption(misc.CheckBoxMiscPorts2Bit(i), w.captionOf(misc.CheckBoxMiscPorts1Bit(i)));
    // Bits 3 and 4 of Ports2 are not set anywhere in this method. Ports3 therefore takes whatever
    // they hold, which is the layout's caption.
    for (qint64 i = 3; i <= 4; ++i)
        w.caption(misc.CheckBoxMiscPorts3Bit(i), w.captionOf(misc.CheckBoxMiscPorts2Bit(i)));
    for (qint64 i = 0; i <= 2; ++i)
        w.caption(misc.CheckBoxMiscPorts4Bit(i), w.captionOf(misc.CheckBoxMiscPorts1Bit(i)));
    // Bits 5 and 6 of Ports1 are also not set here, so Ports4 takes their current caption as it
    // stands.
    for (qint64 i = 5; i <= 6; ++i)
        w.caption(misc.CheckBoxMiscPorts4Bit(i), w.captionOf(misc.CheckBoxMiscPorts1Bit(i)));
    w.caption(misc.CheckBoxMiscErrorInfoBit(0), LanguageTextOvertemperature());
    w.caption(misc.CheckBoxMiscErrorInfoBit(1), LanguageTextOvercurrent());
    w.helpTag(misc.PushButtonM4DecoderReset, LanguageTextPerformResetOfDecoder());
    const QString motorThreshold = LanguageTextMotorstromschwelle() + QStringLiteral(" - ");
    w.caption(misc.StaticTextOCinfo(0), motorThreshold + LanguageTextAnalog());
    w.caption(misc.StaticTextOCinfo(1), motorThreshold + LanguageTextDigital());
    w.caption(misc.StaticTextOCinfo(2), motorThreshold + QStringLiteral("AUX"));
    w.caption(misc.StaticTextOCinfo(3), LanguageTextFunktionenstromschwelle());

    // Sound page. Groups 1 and 2 keep the pair of the decoder's kind of drive
    // sound that the scan or a mode read found, not always the steam pair.
    const MfxPageSound &sound = *pageSound;
    w.caption(sound.GroupBoxSound(0), LanguageTextSndTotal());
    // When the flag is true, the diesel pair is used; when it is false, the steam pair.
    // SetSoundModePair stores this flag.
    const bool driveSound = m_soundModeDriveSound;
    w.caption(sound.GroupBoxSound(1), driveSound ? LanguageTextSndModeDieselFS1() : LanguageTextSndModeSteamFS1());
    w.caption(sound.GroupBoxSound(2), driveSound ? LanguageTextSndModeDieselFS2() : LanguageTextSndModeSteamFS2());
    w.caption(sound.GroupBoxSound(3), LanguageTextSndSpeedVmin());
    w.caption(sound.GroupBoxSound(4), LanguageTextSndSpeedVmax());
    w.caption(sound.GroupBoxSound(5), LanguageTextSndRandom1());
    w.caption(sound.GroupBoxSound(6), LanguageTextSndRandom2());
    w.caption(sound.GroupBoxSound(7), LanguageTextSndBrake());
    w.caption(sound.GroupBoxSound(8), LanguageTextSndRichtungswechsel());
    w.caption(sound.GroupBoxSound(9), LanguageTextSndMultibahnhof());
    // Group 10 is marked read-only inside its caption, in parentheses after two spaces.
    w.caption(sound.GroupBoxSound(10), LanguageTextSndStatusMultibahnhof() + QStringLiteral("  (")
                                           + App::LanguageStringReadOnly() + QStringLiteral(")"));
    w.caption(sound.GroupBoxSound(11), LanguageTextSynchroPantograph());
    w.caption(sound.GroupBoxSound(12), LanguageTextSynchroLast());
    // The " [100ms]" suffix gives the unit in which the brake bandwidth value is counted.
    w.caption(sound.GroupBoxSound(13), LanguageTextSndBandwidthBrake() + QStringLiteral(" [100ms]"));
    w.caption(sound.GroupBoxSound(14), LanguageTextSndAuslaufkorrektur());
    w.caption(sound.StaticTextSoundCVMultiAnzahl, App::LanguageStringAnzahl() + QStringLiteral(":"));
    w.caption(sound.CheckBoxSoundCVMultiBahnhof(0), App::LanguageStringKehre());
    // German names the locomotive's direction here, not the plain word.
    w.caption(sound.CheckBoxSoundCVMultiBahnhof(1),
              app().gLanguage == kGerman ? QStringLiteral("Lokrichtung") : LanguageTextRichtung());
    w.caption(sound.CheckBoxSoundCVMultiBahnhof(2), App::LanguageStringSequence());

    // Play-world page.
    const MfxPagePlus &plus = *pagePlus;
    w.caption(plus.GroupBoxSpieleweltSim(0), LanguageTextMode());
    w.caption(plus.GroupBoxSpieleweltSim(1), LanguageTextFuelActual());
    w.caption(plus.GroupBoxSpieleweltSim(2), LanguageTextFuelCapacity());
    w.caption(plus.GroupBoxSpieleweltSim(3), LanguageTextFuelConsumptionFactor());
    w.caption(plus.GroupBoxSpieleweltSim(4), LanguageTextFuelConsumptionInterval());
    w.caption(plus.GroupBoxSpieleweltSim(5), LanguageTextNotlaufschwelle());
    w.caption(plus.GroupBoxSpieleweltSim(6), LanguageTextNotlaufgeschwindigkeit());
    w.caption(plus.GroupBoxSpieleweltSim(7), LanguageTextFahrdauer());
    w.caption(plus.GroupBoxSpieleweltSim(8), LanguageTextWegstrecke());
    w.caption(plus.GroupBoxSpieleweltSim(9), LanguageTextLast());
    w.caption(plus.GroupBoxSpieleweltSim(10), LanguageTextGear());
    w.caption(plus.GroupBoxSpieleweltSim(11), LanguageTextFahrpulttyp());
    // The mode box names the decoder maker's own word for the play world; the
    // other languages add their name for it, German needs none.
    QCheckBox *mode = plus.CheckBoxSpieleweltSimMode;
    // The plain caption is written first on each call. For languages other than German, it is then
    // read back and extended, so repeated refreshes do not stack the parenthesis.
    w.caption(mode, QStringLiteral("'Spielewelt' ") + LanguageTextActivated());
    if (app().gLanguage != kGerman) {
        w.caption(mode,
                  w.captionOf(mode) + QStringLiteral("   (") + App::LanguageStringSpielewelt() + QStringLiteral(")"));
    }
    // Three fuel rows, A water and diesel, B coal and oil, C sand: the
    // interval labels repeat the factor labels, the capacities add units.
    QLabel *factorA = plus.StaticTextExplainFuelFactorACV;
    // The factor labels are the source for the interval and capacity labels below, so they must be
    // written first.
    QLabel *factorB = plus.StaticTextExplainFuelFactorBCV;
    QLabel *factorC = plus.StaticTextExplainFuelFactorCCV;
    w.caption(factorA, App::LanguageStringWater() + QStringLiteral(" / ") + App::LanguageStringDiesel());
    w.caption(factorB, App::LanguageStringKohle() + QStringLiteral(" / ") + LanguageTextOil());
    w.caption(factorC, App::LanguageStringSand());
    w.caption(plus.StaticTextExplainFuelIntervallACV, w.captionOf(factorA));
    w.caption(plus.StaticTextExplainFuelIntervallBCV, w.captionOf(factorB));
    w.caption(plus.StaticTextExplainFuelIntervallCCV, w.captionOf(factorC));
    // For example, row A reads "<water> / <diesel>  [l]". Row B lists two units because it covers
    // both coal and oil.
    w.caption(plus.StaticTextExplainFuelCapacityACV, w.captionOf(factorA) + QStringLiteral("  [l]"));
    w.caption(plus.StaticTextExplainFuelCapacityBCV, w.captionOf(factorB) + QStringLiteral("  [kg] / [l]"));
    w.caption(plus.StaticTextExplainFuelCapacityCCV, w.captionOf(factorC) + QStringLiteral("  [kg]"));
    w.caption(plus.StaticTextExplainNotlaufGeschwindigkeitLeer, LanguageTextVorraeteLeer());
    w.caption(plus.StaticTextExplainNotlaufGeschwindigkeitReserve, LanguageTextVorraeteReserve());
}

// Switches sound groups 1 and 2 between the diesel pair and the steam pair right away, without
// running a full caption refresh.
void WindowMfxProgramming::SetSoundModePair(bool driveSound)
{
    // Stored first so that a later AdjustInfoToPlayWorldToLanguage keeps the same pair instead of
    // falling back to steam.
    m_soundModeDriveSound = driveSound;
    // A missing group box is skipped. The flag is still stored, so the box gets the right pair
    // once it exists and a refresh runs.
    if (QGroupBox *box = pageSound->GroupBoxSound(1))
        box->setTitle(driveSound ? LanguageTextSndModeDieselFS1() : LanguageTextSndModeSteamFS1());
    if (QGroupBox *box = pageSound->GroupBoxSound(2))
        box->setTitle(driveSound ? LanguageTextSndModeDieselFS2() : LanguageTextSndModeSteamFS2());
}
