// Shared texts of list modes, decoder-table headings, icon-button help tags,
// signal words, icon pop-up items and mfx captions.
// A row per method, a column per language: English, French, German, Italian,
// Dutch, Swedish, Spanish, Danish, Portuguese, Norwegian, Japanese, then Polish
// and Hungarian where given. An empty column shows the English text.
#include "i18n/TextTable.h"

namespace texts {
// clang-format off
constexpr LanguageTexts Name{u"Name", u"Nom", u"Name", u"Nome", u"Naam", u"Namn", u"Nombre", u"Navn", u"Nome", u"Navn", u"名前"};
constexpr LanguageTexts DeselectAll{u"Deselect all", u"Annuler la sélection", u"Auswahl aufheben", u"Cancella la selezione", u"Selectie annuleren", u"Avmarkera alla", u"Cancelar selección", u"Fravælg alle", u"Cancelar a seleção", u"Opphev alle", u"すべての選択を解除", u"Odznacz wszystkie", u"Kiválasztás törlése"};
constexpr LanguageTexts ZoomDefault{u"Default zoom value", u"Dimension d'illustration sur une valeur standard", u"Darstellungsmaßstab auf Standardwert", u"Dimensione del display di default", u"Standaard Zoom waarde", u"Standardzoomvärde", u"Zoom predeterminado", u"Standard zoom", u"Valor de zoom padrão", u"Standard zoom", u"標準ズーム値"};
// clang-format on
} // namespace texts

ZELM_TEXT_LOOKUP(Name)
ZELM_TEXT_LOOKUP(DeselectAll)
ZELM_TEXT_LOOKUP(ZoomDefault)
