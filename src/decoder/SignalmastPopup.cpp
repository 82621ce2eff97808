#include "decoder/SignalmastPopup.h"

#include "App.h"
#include "i18n/TextMethod.h"

#include <QSignalBlocker>

namespace {

// An empty text shows the English one: Norwegian names only "no signal".
// clang-format off
constexpr LanguageTexts YardSignal{u"Yard signal", u"Signal de manoeuvre", u"Gleissperrsignal", u"Segnale di manovra", u"Afsluitsein/Rangeersein", u"Rangersignal", u"Señal de patio", u"Rangersignal", u"Sinal de estaleiro", u"", u"庭信号"};
// The Danish text ends with a blank.
constexpr LanguageTexts NoSignal{u"no signal", u"pas de signal", u"kein Signal", u"nessun segnale", u"geen sein", u"ingen signal", u"no hay señal", u"intet signal ", u"nenhum sinal", u"ikke signal", u"信号がありません"};
constexpr LanguageTexts BlockSignal{u"Block signal", u"Signal de block", u"Blocksignal", u"Segnale di blocco", u"Blok sein", u"Blocksignal", u"Señal de bloqueo", u"Bloksignal", u"Sinal de bloco", u"", u"ブロック信号"};
constexpr LanguageTexts EntrySignal{u"Entry signal", u"Signal d'entrée", u"Einfahrsignal", u"Segnale di ingresso", u"Inrijdsein", u"Ingångssignal", u"Señal de entrada", u"Adgangsignal", u"Sinal de entrada", u"", u"進入信号"};
constexpr LanguageTexts ExitSignal{u"Exit signal", u"Signal de sortie", u"Ausfahrsignal", u"Segnale d'uscita", u"Uitrijdsein", u"Utfartssignal", u"Señal de salida", u"Udkørselssignal", u"Sinal de saída", u"", u"終了信号"};
// clang-format on

constexpr qint64 kHomeMast = 0;
constexpr qint64 kDistantMast = 1;

} // namespace

QStringList SignalmastPopup::rowsFor(qint64 signalType, qint64 language)
{
    const QString none = QStringLiteral("-");
    // Row 0 is the distant mast's "no signal"; a home mast has no such choice
    // but a yard signal in row 1 instead.
    const bool home = signalType == kHomeMast;
    return {home ? none : pick(NoSignal, language), home ? pick(YardSignal, language) : none,
            pick(BlockSignal, language), pick(EntrySignal, language), pick(ExitSignal, language)};
}

void SignalmastPopup::AdjustToLanguage()
{
    const qint64 language = app().gLanguage;
    if (language == pCurrentLanguage)
        return;
    pCurrentLanguage = language;

    const int selected = currentIndex();
    {
        // The chosen row number stays what it was, so the owner hears of no
        // change.
        const QSignalBlocker quiet(this);
        clear();
        addItems(rowsFor(SignalType, language));
        setCurrentIndex(selected < count() ? selected : -1);
    }

    if (SignalType == kHomeMast)
        setToolTip(App::LanguageStringHauptsignal());
    else if (SignalType == kDistantMast)
        setToolTip(App::LanguageStringVorsignal());
    else
        setToolTip(QString());
}
