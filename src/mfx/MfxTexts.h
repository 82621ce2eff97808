// The mfx programming window's own texts: one static method per topic giving
// its text in app().gLanguage, free of widgets so that engines and tests can
// ask for them without a window.
#pragma once

#include "i18n/TextMethod.h"

#include <QString>

#include <vector>

// Every plain text method of the window, in one list from which MfxTexts
// declares them and the registry names them. The list is composed of one
// sub-list per family; each family's texts are one table in its own file.

// Motor, driving and braking, root information and reading (MfxTextsMotor.cpp)
#define ZELM_MFX_TEXTS_MOTOR(X) \
    X(LanguageTextVMin) \
    X(LanguageTextVMax) \
    X(LanguageTextAcceleration) \
    X(LanguageTextDeceleration) \
    X(LanguageTextTrimForward) \
    X(LanguageTextTrimBackward) \
    X(LanguageTextLangsamGrenze) \
    X(LanguageTextTachoanzeige) \
    X(LanguageTextSpeedstep) \
    X(LanguageTextSpeedTable) \
    X(LanguageTextRegulationInf) \
    X(LanguageTextRegulationRef) \
    X(LanguageTextReglerAnalog) \
    X(LanguageTextReglerTyp) \
    X(LanguageTextType) \
    X(LanguageTextDrehzahlOffset) \
    X(LanguageTextDrehzahlSteigung) \
    X(LanguageTextGetriebeUebersetzung) \
    X(LanguageTextRadumfang) \
    X(LanguageTextFahrtrichtungsverhalten) \
    X(LanguageTextReverseDirection) \
    X(LanguageTextForward) \
    X(LanguageTextReverse) \
    X(LanguageTextDCgegenDieFahrtrichtung) \
    X(LanguageTextDCmitDerFahrtrichtung) \
    X(LanguageTextBrakeSection) \
    X(LanguageTextMBrakeSection) \
    X(LanguageTextBrakeSpeed) \
    X(LanguageTextKonstanterBremsweg) \
    X(LanguageTextConfiguration) \
    X(LanguageTextBremswegInnerhalb) \
    X(LanguageTextBremswegImmerAn) \
    X(LanguageTextMotorstromschwelle) \
    X(LanguageTextFunktionenstromschwelle) \
    X(LanguageTextAnalog) \
    X(LanguageTextDigital) \
    X(LanguageTextInfo) \
    X(LanguageTextArticleNumber) \
    X(LanguageTextReadLocoDecoder) \
    X(LanguageTextReadSemaphoreDecoder) \
    X(LanguageTextSendPrefixByteHelpText) \
    X(LanguageTextWiederholeLetzteCV) \
    X(LanguageTextActivated) \
    X(LanguageTextLegacyAutomatischeFolgeAdressierungAus) \
    X(LanguageTextShortWay) \
    X(LanguageTextCopyAsEnumeration) \
    X(LanguageTextPwmNotChosen) \
    X(LanguageTextNoConnectionToCentralUnit)

// Sound, stored states, misc, timer and play world (MfxTextsSoundAndPlayWorld.cpp)
#define ZELM_MFX_TEXTS_SOUND_AND_PLAY_WORLD(X) \
    X(LanguageTextSndTotal) \
    X(LanguageTextSndModeSteamFS1) \
    X(LanguageTextSndModeSteamFS2) \
    X(LanguageTextSndModeDieselFS1) \
    X(LanguageTextSndModeDieselFS2) \
    X(LanguageTextSndSpeedVmin) \
    X(LanguageTextSndSpeedVmax) \
    X(LanguageTextSndRandom1) \
    X(LanguageTextSndRandom2) \
    X(LanguageTextSndBrake) \
    X(LanguageTextSndRichtungswechsel) \
    X(LanguageTextSndMultibahnhof) \
    X(LanguageTextSndStatusMultibahnhof) \
    X(LanguageTextSynchroPantograph) \
    X(LanguageTextSynchroLast) \
    X(LanguageTextSndBandwidthBrake) \
    X(LanguageTextSndAuslaufkorrektur) \
    X(LanguageTextRichtung) \
    X(LanguageTextSndType) \
    X(LanguageTextStoringStatesPermanently) \
    X(LanguageTextStoringDifferentStates) \
    X(LanguageTextStoringFuncStates) \
    X(LanguageTextStoringSpeed) \
    X(LanguageTextStoringWithABV) \
    X(LanguageTextStoringDirection) \
    X(LanguageTextPorts) \
    X(LanguageTextMotor) \
    X(LanguageTextGleis) \
    X(LanguageTextInvertConnections) \
    X(LanguageTextOCinfo) \
    X(LanguageTextDecoderReset) \
    X(LanguageTextPerformResetOfDecoder) \
    X(LanguageTextOvertemperature) \
    X(LanguageTextOvercurrent) \
    X(LanguageTextTimer) \
    X(LanguageTextZufallsintervall) \
    X(LanguageTextMittelwert) \
    X(LanguageTextAbweichung) \
    X(LanguageTextVorrat) \
    X(LanguageTextMode) \
    X(LanguageTextFuelActual) \
    X(LanguageTextFuelCapacity) \
    X(LanguageTextFuelConsumptionFactor) \
    X(LanguageTextFuelConsumptionInterval) \
    X(LanguageTextNotlaufschwelle) \
    X(LanguageTextNotlaufgeschwindigkeit) \
    X(LanguageTextFahrdauer) \
    X(LanguageTextWegstrecke) \
    X(LanguageTextLast) \
    X(LanguageTextGear) \
    X(LanguageTextFahrpulttyp) \
    X(LanguageTextOil) \
    X(LanguageTextVorraeteLeer) \
    X(LanguageTextVorraeteReserve)

// Signal, servo, outputs, telemetry, energy buffer, SUSI and the root lists
// (MfxTextsSignalToSusi.cpp)
#define ZELM_MFX_TEXTS_SIGNAL_TO_SUSI(X) \
    X(LanguageTextFlags) \
    X(LanguageTextMotorrichtung) \
    X(LanguageTextAdressierung) \
    X(LanguageTextHelligkeit) \
    X(LanguageTextSignalmasttyp) \
    X(LanguageTextPeriode) \
    X(LanguageTextUmschaltzeitLED) \
    X(LanguageTextPulsPause) \
    X(LanguageTextUeberblendverhalten) \
    X(LanguageTextBewegungsmuster) \
    X(LanguageTextMittelstellungFluegel) \
    X(LanguageTextPosition) \
    X(LanguageTextSidings) \
    X(LanguageTextPolarity) \
    X(LanguageTextSignal) \
    X(LanguageTextServo) \
    X(LanguageTextOutputs) \
    X(LanguageTextDimmer) \
    X(LanguageTextBlinkingStyle) \
    X(LanguageTextParameter) \
    X(LanguageTextVorne) \
    X(LanguageTextHinten) \
    X(LanguageTextBetriebsdauer) \
    X(LanguageTextDrivingTime) \
    X(LanguageTextEmpfangsfehler) \
    X(LanguageTextTelemetrie) \
    X(LanguageTextEnergy) \
    X(LanguageTextSpannungspuffer) \
    X(LanguageTextWege) \
    X(LanguageTextZeiten) \
    X(LanguageTextMotorenergiefaktor) \
    X(LanguageTextPuffern) \
    X(LanguageTextUeberbrueckungsweg) \
    X(LanguageTextAnhalteweg) \
    X(LanguageTextMotorenergieAnpassen) \
    X(LanguageTextUeberbrueckungszeit) \
    X(LanguageTextLadeschwelle) \
    X(LanguageTextWaitBeachten) \
    X(LanguageTextTeilnehmerNr) \
    X(LanguageTextHersteller) \
    X(LanguageTextMeaning) \
    X(LanguageTextContents) \
    X(LanguageTextDatum)

#define ZELM_MFX_TEXT_METHODS(X) \
    ZELM_MFX_TEXTS_MOTOR(X) \
    ZELM_MFX_TEXTS_SOUND_AND_PLAY_WORLD(X) \
    ZELM_MFX_TEXTS_SIGNAL_TO_SUSI(X)

// Text methods that place a String argument into the text.
#define ZELM_MFX_TEXT_METHODS_WITH_TEXT(X) \
    X(LanguageTextLangsamParam) \
    X(LanguageTextRegulationParam) \
    X(LanguageTextValueRange)

struct MfxTexts
{
#define ZELM_DECLARE_MFX_TEXT_METHOD(method) static QString method();
#define ZELM_DECLARE_MFX_TEXT_METHOD_WITH_TEXT(method) static QString method(const QString &s);
    ZELM_MFX_TEXT_METHODS(ZELM_DECLARE_MFX_TEXT_METHOD)
    ZELM_MFX_TEXT_METHODS_WITH_TEXT(ZELM_DECLARE_MFX_TEXT_METHOD_WITH_TEXT)
#undef ZELM_DECLARE_MFX_TEXT_METHOD
#undef ZELM_DECLARE_MFX_TEXT_METHOD_WITH_TEXT
};

// Every text method of the window, each once, so that tests can walk them all.
class MfxTextMethodRegistry
{
public:
    static const std::vector<TextMethod> &all();
};
