// Shared texts of the mfx window, the condition pop-up, the CV buttons and the
// preferences.
// A row per method, a column per language: English, French, German, Italian,
// Dutch, Swedish, Spanish, Danish, Portuguese, Norwegian, Japanese, then Polish
// and Hungarian where given. An empty column shows the English text.
#include "i18n/TextTable.h"

namespace texts {
// clang-format off
constexpr LanguageTexts CopySpecialCV{u"Copy using format \"CV # = ...\"", u"Copier en employant le format \"CV # =… \"", u"Kopieren mit \"CV # = ...\"", u"Copiare utilizzando il formato \"CV # =… \"", u"Kopieer met \"CV # = ...\"", u"Kopiera med \"CV # = ...\"", u"Copiar utilizando formato \"CV # = ...\"", u"Kopier med \"CV # = ...\"", u"Copiar usando o formato \"CV # = ...\"", u"Kopier med \"CV # = ...\"", u"それは、この形式を使用してコピーします \"CV # = ...\"", u"Skopiuj używając formatu \"CV # = ...\"", u"Másolás formátummal \"CV # = ...\""};
constexpr LanguageTexts IgnoreSensorEvents{u"Ignore incoming sensor events", u"Ignorer les événements des capteurs", u"Ignoriere Rückmelder-Ereignisse", u"Ignora gli eventi del sensore", u"Negeer sensorgebeurtenissen", u"Ignorera sensorhändelser", u"Ignorar eventos del sensor", u"Ignorer sensorhændelser", u"Ignorar eventos do sensor", u"Ignorer sensorhendelser", u"着信センサーイベントを無視する", u"Zignoruj \u200B\u200Bzdarzenia czujnika", u"Hagyja figyelmen kívül az érzékelő eseményeit"};
// clang-format on
} // namespace texts

ZELM_TEXT_LOOKUP(CopySpecialCV)
ZELM_TEXT_LOOKUP(IgnoreSensorEvents)
