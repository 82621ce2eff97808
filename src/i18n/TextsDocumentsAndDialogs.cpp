// Shared texts of the device monitor, the interface set-up, documents and the
// file dialogs.
// A row per method, a column per language: English, French, German, Italian,
// Dutch, Swedish, Spanish, Danish, Portuguese, Norwegian, Japanese, then Polish
// and Hungarian where given. An empty column shows the English text.
#include "i18n/TextTable.h"

namespace texts {
// clang-format off
constexpr LanguageTexts InterfaceSetup{u"Interface setup", u"Configuration d'interface", u"Schnittstelle einstellen", u"Configurazione dell'interfaccia", u"Interface-instelling", u"Gränssnittsinställning", u"Configuración de la interfaz", u"Opsætning af grænseflade", u"Configuração da interface", u"Grensesnittoppsett", u"インターフェースの設定"};
constexpr LanguageTexts UseIt{u"Use it", u"Utilise", u"Benutzen", u"Usarlo", u"Gebruik het", u"Använd", u"Úselo", u"Brug det", u"Use-o", u"Bruk det", u"これを使って", u"Użyj tego", u"Használd"};
constexpr LanguageTexts SearchPath{u"Search path", u"Chemin de recherche", u"Suchpfad", u"Percorso di ricerca", u"Zoekpad", u"Sökväg", u"Ruta de búsqueda", u"Søgesti", u"Caminho de pesquisa", u"Søkesti", u"検索パス", u"Ścieżka wyszukiwania", u"Keresési útvonal"};
// The French text has the typographic apostrophe (U+2019).
constexpr LanguageTexts PathForLocoIcons{u"Search paths for loco icons", u"Chemins de recherche d\u2019icônes de locomotives", u"Suchpfade für Lok-Icons", u"Cerca percorsi per icone loco", u"Zoek paden naar locomotief-icons", u"Sökvägar för lokikoner", u"Rutas de búsqueda de iconos de locos", u"Søg stier efter loko-ikoner", u"Caminhos de pesquisa para ícones de locomotivas", u"Søkestier for lokoikoner", u"ロコアイコンの検索パス", u"Szukaj ścieżek ikon lokomotyw", u"Mozdony ikonok keresési útvonalai"};
// clang-format on
} // namespace texts

ZELM_TEXT_LOOKUP(InterfaceSetup)
ZELM_TEXT_LOOKUP(UseIt)
ZELM_TEXT_LOOKUP(SearchPath)
ZELM_TEXT_LOOKUP(PathForLocoIcons)
