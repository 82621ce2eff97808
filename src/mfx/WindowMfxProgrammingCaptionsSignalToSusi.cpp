// The last stretch of the shared caption refresh: the signal page (with its
// pop-up rebuilds and the sidings list's headings), the servo buttons, the
// telemetry, energy and SUSI pages, the help tags of the help buttons and of
// "R", the page names the inline blocks leave and the two short-way buttons.
//
// The order of the steps matters: the servo buttons copy the speed-table
// buttons, the energy members copy a base text their first member holds for
// the moment and the first member is completed last (from its own base, so a
// second refresh doubles nothing), and the short-way buttons quote page names.
#include "mfx/WindowMfxProgramming.h"

#include "App.h"
#include "core/ListBoxExt.h"
#include "decoder/SUSIListBox.h"
#include "decoder/SignalmastPopup.h"
#include "i18n/LanguageIndex.h"
#include "mfx/MfxCaptionWriter.h"
#include "mfx/MfxPageEnergy.h"
#include "mfx/MfxPageIdentify.h"
#include "mfx/MfxPageServo.h"
#include "mfx/MfxPageSignal.h"
#include "mfx/MfxPageSpeedTable.h"
#include "mfx/MfxPageSusi.h"
#include "mfx/MfxPageTelemetry.h"

#include <QComboBox>
#include <QGroupBox>
#include <QToolButton>

namespace {

using LanguageIndex::kFrench;
using LanguageIndex::kGerman;
using LanguageIndex::kJapanese;

QString number(qint64 n)
{
    return QString::number(n);
}

} // namespace

void WindowMfxProgramming::AdjustSignalToSusiToLanguage()
{
    MfxCaptionWriter w(m_languageMissingControls);

    // Signal page: group titles and flag check boxes.
    const MfxPageSignal &signal = *pageSignal;
    const auto &signalGroup = signal.GroupBoxSemaphoreKonfig;
    const QString home = QStringLiteral(" (") + App::LanguageStringHauptsignal() + QStringLiteral(")");
    const QString distant = QStringLiteral(" (") + App::LanguageStringVorsignal() + QStringLiteral(")");
    w.caption(signalGroup(0), App::LanguageStringAdresse());
    w.caption(signalGroup(1), App::LanguageStringAdresse() + distant);
    w.caption(signalGroup(2), App::LanguageStringAnzahl() + QStringLiteral(" (") + App::LanguageStringSubAddresses() +
                                  QStringLiteral(")"));
    w.caption(signalGroup(3), LanguageTextFlags());
    w.caption(signal.CheckBoxSemaphoreFlagsBit(0), App::LanguageStringLicht());
    w.caption(signal.CheckBoxSemaphoreFlagsBit(1), LanguageTextMotorrichtung());
    w.caption(signal.CheckBoxSemaphoreFlagsBit(2), LanguageTextAdressierung());
    w.caption(signal.CheckBoxSemaphoreFlagsBit(7), App::LanguageStringProtocol());
    w.caption(signalGroup(4), QStringLiteral("LED ") + LanguageTextHelligkeit());
    w.caption(signalGroup(5), LanguageTextSignalmasttyp());
    w.caption(signalGroup(6), LanguageTextSignalmasttyp() + distant);
    w.caption(signalGroup(7), LanguageTextPeriode() + home);
    w.caption(signalGroup(8), LanguageTextUmschaltzeitLED() + home);
    w.caption(signalGroup(9), LanguageTextPulsPause() + home);
    w.caption(signalGroup(10), LanguageTextUeberblendverhalten() + home);
    w.caption(signalGroup(11), LanguageTextPeriode() + distant);
    w.caption(signalGroup(12), LanguageTextUmschaltzeitLED() + distant);
    w.caption(signalGroup(13), LanguageTextPulsPause() + distant);
    w.caption(signalGroup(14), LanguageTextUeberblendverhalten() + distant);
    w.caption(signalGroup(15), LanguageTextBewegungsmuster());
    w.caption(signalGroup(16), LanguageTextMittelstellungFluegel() + QStringLiteral(" 1"));
    w.caption(signalGroup(17), LanguageTextMittelstellungFluegel() + QStringLiteral(" 2"));
    w.caption(signalGroup(18), QStringLiteral("Offset 1"));
    w.caption(signalGroup(19), QStringLiteral("Offset 2"));
    w.caption(signalGroup(20), QStringLiteral("Modus Preset (m83)"));
    w.caption(signalGroup(21), App::LanguageStringDrehscheibe() + QStringLiteral(": ") + LanguageTextPosition());
    w.caption(signalGroup(22), App::LanguageStringDrehscheibe() + QStringLiteral(": ") + LanguageTextSidings());

    // Signal page: pop-ups and the sidings list. The mast pop-ups rebuild
    // themselves, and only when the language changed since they last did.
    if (SignalmastPopup *mast = signal.PopupMenuSemaphoreMastTypMain; w.present(mast))
        mast->AdjustToLanguage();
    if (SignalmastPopup *mast = signal.PopupMenuSemaphoreMastTypVorsignal; w.present(mast))
        mast->AdjustToLanguage();
    AdjustUeberblendenPopupToLanguage(signal.PopupMenuSemaphoreKonfigurationsListe(3));
    AdjustUeberblendenPopupToLanguage(signal.PopupMenuSemaphoreKonfigurationsListe(7));
    AdjustBewegungsmusterPopupToLanguage(signal.PopupMenuSemaphoreBewegungsmuster);
    if (ListBoxExt *sidings = signal.ListBoxSemaphoreKonfigSidings; w.present(sidings)) {
        sidings->SetHeading(0, LanguageTextGleis());
        sidings->SetHeading(1, App::LanguageStringConnected());
        sidings->SetHeading(2, LanguageTextPolarity());
        sidings->SetHeading(3, App::LanguageStringValue());
    }

    // Servo page: the speed table's words.
    const MfxPageServo &servo = *pageServo;
    w.caption(servo.PushButtonServoReadAllServoCV(0), w.captionOf(pageSpeedTable->PushButtonSpeedReadAllSpeedCVs));
    w.caption(servo.PushButtonServoReadAllServoCV(1), w.captionOf(servo.PushButtonServoReadAllServoCV(0)));
    w.caption(servo.PushButtonServoWriteSelectedServoCV(0),
              w.captionOf(pageSpeedTable->PushButtonSpeedWriteSelectedSpeedCVs));
    w.caption(servo.PushButtonServoWriteSelectedServoCV(1), w.captionOf(servo.PushButtonServoWriteSelectedServoCV(0)));

    // Telemetry page.
    const MfxPageTelemetry &telemetry = *pageTelemetry;
    w.caption(telemetry.GroupBoxTelemetry(0), LanguageTextBetriebsdauer());
    w.caption(telemetry.GroupBoxTelemetry(1), LanguageTextDrivingTime());
    w.caption(telemetry.GroupBoxTelemetry(2), LanguageTextWegstrecke());
    w.caption(telemetry.GroupBoxTelemetry(3), LanguageTextEmpfangsfehler());

    // Energy page: group titles. Member 0 holds the common prefix first.
    const MfxPageEnergy &energy = *pageEnergy;
    const auto &energyGroup = energy.GroupBoxEnergy;
    w.caption(energyGroup(0), LanguageTextSpannungspuffer() + QStringLiteral(": "));
    w.caption(energyGroup(1), w.captionOf(energyGroup(0)) + LanguageTextWege());
    w.caption(energyGroup(2), w.captionOf(energyGroup(0)) + LanguageTextZeiten());
    w.caption(energyGroup(3), w.captionOf(energyGroup(0)) + LanguageTextMotorenergiefaktor());
    w.caption(energyGroup(4), w.captionOf(energyGroup(0)) + App::LanguageStringWait() + QStringLiteral(" (Spur G)"));
    w.caption(energyGroup(0), w.captionOf(energyGroup(0)) + LanguageTextConfiguration());

    // Energy page: the buffer check boxes. Member 0 holds the bare word for
    // buffering first. The member numbers and the AUX numbers do not run in
    // step: the layout's members 8-11 are AUX15-18, 16-23 AUX7-14, 26-31 AUX1-6.
    const auto &buffer = energy.CheckBoxBufferEnergyCV;
    const auto buffering = [&] { return w.captionOf(buffer(0)); };
    w.caption(buffer(0), LanguageTextPuffern());
    // German keeps the word "Sounds" here, not its own word for sounds.
    w.caption(buffer(1), (app().gLanguage == kGerman ? QStringLiteral("Sounds") : App::LanguageStringSounds()) +
                             QStringLiteral(" ") + buffering());
    w.caption(buffer(2), LanguageTextAnalog() + QStringLiteral(" ") + w.captionOf(buffer(1)));
    w.caption(buffer(3), QStringLiteral("SUSI-Bus ") + buffering());
    for (qint64 i = 8; i <= 11; ++i)
        w.caption(buffer(i), QStringLiteral("AUX") + number(i + 7) + QStringLiteral(" ") + buffering());
    for (qint64 i = 16; i <= 23; ++i)
        w.caption(buffer(i), QStringLiteral("AUX") + number(i - 9) + QStringLiteral(" ") + buffering());
    w.caption(buffer(24), App::LanguageStringLicht() + QStringLiteral(" ") + LanguageTextVorne() + QStringLiteral(" ") +
                              buffering());
    w.caption(buffer(25), App::LanguageStringLicht() + QStringLiteral(" ") + LanguageTextHinten() +
                              QStringLiteral(" ") + buffering());
    for (qint64 i = 26; i <= 31; ++i)
        w.caption(buffer(i), QStringLiteral("AUX") + number(i - 25) + QStringLiteral(" ") + buffering());
    w.caption(buffer(0), LanguageTextMotor() + QStringLiteral(" ") + buffering());

    // Energy page: labels. Member 0 of the times holds the bare time text
    // first. Fractions take the language's decimal separator.
    const QString separator = App::LanguageDecimalSeparator();
    const QString fiftieths = QStringLiteral("[0") + separator + QStringLiteral("05s]");
    const QString tenthsOfVolt = QStringLiteral("[0") + separator + QStringLiteral("1V]");
    const auto &times = energy.StaticTextEnergyZeitenCV;
    w.caption(energy.StaticTextEnergyWegeCV(0), LanguageTextUeberbrueckungsweg() + QStringLiteral(" [cm]"));
    w.caption(energy.StaticTextEnergyWegeCV(1), LanguageTextAnhalteweg() + QStringLiteral(" [cm]"));
    w.caption(energy.StaticTextEnergyWegeCV(2), LanguageTextMotorenergieAnpassen());
    w.caption(times(0), LanguageTextUeberbrueckungszeit());
    const QString sounds = app().gLanguage == kGerman ? QStringLiteral("Sounds") : App::LanguageStringSounds();
    w.caption(times(1), w.captionOf(times(0)) + QStringLiteral(" ") + sounds + QStringLiteral(" ") + fiftieths);
    w.caption(times(2), w.captionOf(times(0)) + QStringLiteral(" SUSI-Bus ") + fiftieths);
    w.caption(times(0), w.captionOf(times(0)) + QStringLiteral(" AUX ") + fiftieths);
    w.caption(energy.StaticTextEnergyFaktorCV(0),
              LanguageTextSpannungspuffer() + QStringLiteral(" - ") + LanguageTextLadeschwelle() + QStringLiteral(" ") +
                  tenthsOfVolt);
    w.caption(energy.StaticTextEnergyWartenCV(0),
              LanguageTextConfiguration() + QStringLiteral(" 3 / ") + LanguageTextWaitBeachten());
    w.caption(energy.StaticTextEnergyWartenCV(1), LanguageTextSpannungspuffer() + QStringLiteral(" - '") +
                                                      App::LanguageStringWait() + QStringLiteral("' ") +
                                                      LanguageTextLadeschwelle() + QStringLiteral(" ") + tenthsOfVolt);

    // SUSI page. Members 1 and 2 keep the layout's CV titles; rows 0 and 1 of
    // each module's list are the manufacturer and version CVs.
    const MfxPageSusi &susi = *pageSusi;
    w.caption(susi.GroupBoxSUSI(0), QStringLiteral("SUSI: ") + LanguageTextTeilnehmerNr());
    for (qint64 i = 3; i <= 5; ++i) {
        w.caption(susi.GroupBoxSUSI(i),
                  QStringLiteral("SUSI: ") + App::LanguageStringModuleNumber() + QStringLiteral(" ") + number(i - 2));
        if (SUSIListBox *list = susi.ListboxSusiCV(i); w.present(list)) {
            list->SetCell(0, 2, LanguageTextHersteller());
            list->SetCell(1, 2, App::LanguageStringVersion());
        }
    }

    // Help tags; the caption "R" belongs to the frame and the inline blocks.
    w.helpTag(BevelButtonHelp(0), App::LanguageStringHelp());
    w.helpTag(BevelButtonHelp(1), BevelButtonHelp(0) ? BevelButtonHelp(0)->toolTip() : QString());
    w.helpTag(BevelButtonHelp(2), BevelButtonHelp(0) ? BevelButtonHelp(0)->toolTip() : QString());
    w.helpTag(BevelButtonRepeatGetCV, LanguageTextWiederholeLetzteCV());

    // Page names the inline blocks leave; French and Japanese keep the
    // English timer word beside their own. Without the page list there are
    // no names to set or to quote.
    if (!w.present(ListBoxMainLeft))
        return;
    const qint64 language = app().gLanguage;
    const bool ownTimerWord = language == kFrench || language == kJapanese;
    SetTabPanelCaption(4, App::LanguageStringFunctionMapping());
    SetTabPanelCaption(5, LanguageTextTimer() + (ownTimerWord ? QStringLiteral(" (Timer)") : QString()));
    SetTabPanelCaption(6, LanguageTextOutputs());
    SetTabPanelCaption(11, LanguageTextVorrat());
    SetTabPanelCaption(12, LanguageTextSignal());
    SetTabPanelCaption(13, LanguageTextServo());
    SetTabPanelCaption(14, LanguageTextTelemetrie());
    SetTabPanelCaption(15, LanguageTextEnergy());
    SetTabPanelCaption(16, QStringLiteral("SUSI-CVs"));
    SetTabPanelCaption(17, App::LanguageStringPreferences(false));

    // Short-way buttons quote the pages' names as they now stand.
    const MfxPageIdentify &identify = *pageIdentify;
    w.caption(identify.PushButtonM4ShortWayMotor,
              LanguageTextShortWay() + QStringLiteral(" '") + GetTabPanelCaption(2) + QStringLiteral("'"));
    w.caption(identify.PushButtonM4ShortWayspieleweltSim,
              LanguageTextShortWay() + QStringLiteral(" '") + GetTabPanelCaption(11) + QStringLiteral("'"));
}
