// Shared texts of the mfx window, the condition pop-up, the CV buttons and the
// preferences.
// A row per method, a column per language: English, French, German, Italian,
// Dutch, Swedish, Spanish, Danish, Portuguese, Norwegian, Japanese, then Polish
// and Hungarian where given. An empty column shows the English text.
#include "i18n/TextTable.h"

namespace texts {
// clang-format off
constexpr LanguageTexts Kehre{u"Reversal", u"Inversion", u"Kehre", u"Inversione", u"Omkeer", u"Återföring", u"Inversión", u"Tilbageførsel", u"Reversão", u"Reversering", u"反転点"};
// A single noun in every column.
constexpr LanguageTexts Anzahl{u"Amount", u"Montant", u"Anzahl", u"Quantità", u"Aantal", u"Antal", u"Cantidad", u"Antal", u"Cantidad", u"Antall", u"計算"};
// The Danish and Norwegian columns keep the English word.
constexpr LanguageTexts Sequence{u"Sequence", u"Séquences", u"Reihenfolge", u"Sequenza", u"Sequentie", u"Sekvens", u"Secuencia", u"Sequence", u"Seqüência", u"Sequence", u"点列"};
// Single quotes mark the mode's name in every column except Dutch. The Japanese column gives two
// names separated by a slash, so the text is longer than a single term.
constexpr LanguageTexts Spielewelt{u"'World of Operation'", u"'Univers ludique'", u"'Spielewelt'", u"'Mondo dei Giochi'", u"Speelwereld", u"'Spelmodus'", u"'Mundo de Juegos'", u"'Operationsmodus'", u"'Mundo de Jogos'", u"'Spillmodus'", u"'ゲームモード / 動作モード'"};
constexpr LanguageTexts SubAddresses{u"Sub addresses", u"Sous adresses", u"Unteradressen", u"Sub indirizzi", u"Sub adressen", u"Sub adresser", u"Sub direcciones", u"Sub-adresser", u"Endereços de sub", u"Sub-adresser", u"サブ アドレス"};
constexpr LanguageTexts Protocol{u"Protocol", u"Protocole", u"Protokoll", u"Protocollo", u"Protocol", u"Protokoll", u"Protocolo", u"Protokol", u"Protocolo", u"Protokoll", u"プロトコール"};
// Plain, with no trailing full stops, unlike ShowHelpText.
constexpr LanguageTexts Help{u"Help", u"Aide", u"Hilfe", u"Guida", u"Hulp", u"Hjälp", u"Ayuda", u"Hjælp", u"Ajuda", u"Hjelp", u"ヘルプ"};
// Italian, Spanish, Danish, Portuguese and Norwegian abbreviate with full stops to keep the
// caption short. French and Dutch write it out in full.
constexpr LanguageTexts FunctionMapping{u"Mapping", u"Fonctions", u"Mapping", u"Funz. map.", u"Functie toewijzen", u"Mappning", u"Asign. func.", u"Funk. kortl.", u"Map. função", u"Funk. tilord.", u"関数のマッピング"};
// Only German and Norwegian have a second word, chosen by the flag; the mfx
// window's page list asks with false.
constexpr LanguageTexts PreferencesFalse{u"Preferences", u"Préférences", u"Einstellungen", u"Preferenze", u"Instellingen", u"Preferenser", u"Preferencias", u"Indstillinger", u"Preferências", u"Innstillinger", u"設定"};
// Keep this row aligned column by column with PreferencesFalse. If a column is edited in one row
// and not the other, the flag starts to matter for that language as well.
constexpr LanguageTexts PreferencesTrue{u"Preferences", u"Préférences", u"Präferenzen", u"Preferenze", u"Instellingen", u"Preferenser", u"Preferencias", u"Indstillinger", u"Preferências", u"Preferanser", u"設定"};
// The French, Dutch, Danish and Norwegian columns keep the English word.
constexpr LanguageTexts Type{u"Type", u"Type", u"Typ", u"Tipo", u"Type", u"Typ", u"Tipo", u"Type", u"Tipo", u"Type", u"タイプ"};
// French and Italian close the pattern with the ellipsis character and a blank.
constexpr LanguageTexts CopySpecialCV{u"Copy using format \"CV # = ...\"", u"Copier en employant le format \"CV # =\u2026 \"", u"Kopieren mit \"CV # = ...\"", u"Copiare utilizzando il formato \"CV # =\u2026 \"", u"Kopieer met \"CV # = ...\"", u"Kopiera med \"CV # = ...\"", u"Copiar utilizando formato \"CV # = ...\"", u"Kopier med \"CV # = ...\"", u"Copiar usando o formato \"CV # = ...\"", u"Kopier med \"CV # = ...\"", u"それは、この形式を使用してコピーします \"CV # = ...\"", u"Skopiuj używając formatu \"CV # = ...\"", u"Másolás formátummal \"CV # = ...\""};
// Every European column is a short form without a full stop. The Japanese column is the full word,
// not a shortened form.
constexpr LanguageTexts AddrAbbreviation{u"Addr", u"Adr", u"Adr", u"Ind", u"Adr", u"Adr", u"Dir", u"Addr", u"Endr", u"Adr", u"住所"};
// The eight condition texts: each must read differently from the seven others in
// its language, or the condition pop-up offers two entries that look the same.
constexpr LanguageTexts FlankeFallend{u"falling flank", u"flanc tombant", u"fallende Flanke", u"fianco che cade", u"vallende flank", u"fallande flanken", u"flanco de caída", u"faldende flanke", u"flanco caindo", u"fallende flank", u"落下側面", u"spadająca flanka", u"lehajló oldal"};
// The opposite of FlankeFallend. The eight condition rows form four pairs of opposites: the two
// flanks, NurBeiFahrt and NurImStand, NurRueckwaerts and NurVorwaerts, and PegelMit and PegelOhne.
// All eight have thirteen columns.
constexpr LanguageTexts FlankeSteigend{u"rising flank", u"flanc montant", u"steigende Flanke", u"fianco in aumento", u"stijgende flank", u"stigande flanken", u"flanco ascendente", u"stigende flanke", u"flanco ascendente", u"stigende flank", u"上昇側面", u"wznoszący się bok", u"emelkedő oldal"};
// Paired with NurImStand: moving against standing.
constexpr LanguageTexts NurBeiFahrt{u"only while driving", u"seulement en conduisant", u"nur bei Fahrt", u"solo durante la guida", u"alleen tijdens het rijden", u"endast vid körning", u"solo mientras se conduce", u"kun under kørslen", u"somente enquanto estiver dirigindo", u"bare under kjøring", u"運転中のみ", u"tylko podczas jazdy", u"csak vezetés közben"};
// The opposite of NurBeiFahrt, worded in most columns as standing still.
constexpr LanguageTexts NurImStand{u"only while standing", u"seulement en debout", u"nur im Stand", u"solo quando si sta in piedi", u"alleen als je staat", u"bara när du står", u"solo de pie", u"kun når du står", u"somente quando em pé", u"bare når du står", u"立っているときだけ", u"tylko podczas stania", u"csak állva"};
// Paired with NurVorwaerts: reverse against forward direction.
constexpr LanguageTexts NurRueckwaerts{u"only in reverse direction", u"seulement en sens inverse", u"nur Rückwärts", u"solo in direzione inversa", u"alleen in omgekeerde richting", u"endast i omvänd riktning", u"solo en sentido inverso", u"kun i omvendt retning", u"somente no sentido inverso", u"bare i motsatt retning", u"逆方向のみ", u"tylko w kierunku do tyłu", u"csak hátrafelé"};
// Swedish is ours.
constexpr LanguageTexts NurVorwaerts{u"only in forward direction", u"seulement en avant", u"nur Vorwärts", u"solo in avanti", u"alleen in voorwaartse richting", u"endast i framåtriktning", u"sólo en dirección hacia adelante", u"kun i fremadgående retning", u"somente na direção para frente", u"bare i fremoverretning", u"順方向のみ", u"tylko w kierunku do przodu", u"csak előre irányban"};
// Paired with PegelOhne. German words the pair as with and without level; the other columns use
// high and low voltage.
constexpr LanguageTexts PegelMit{u"voltage high", u"tension élevée", u"mit Pegel", u"tensione alta", u"spanning hoog", u"spänning hög", u"alto voltaje", u"spænding høj", u"tensão alta", u"spenning høy", u"高電圧", u"wysokie napięcie", u"magas feszültség"};
// The opposite of PegelMit.
constexpr LanguageTexts PegelOhne{u"voltage low", u"tension basse", u"ohne Pegel", u"tensione bassa", u"spanning laag", u"spänning låg", u"bajo voltaje", u"spænding lav", u"tensão baixa", u"spenning lav", u"低電圧", u"niskie napięcie", u"alacsony feszültség"};
// German calls these factory values. French, Italian, Swedish, Danish and Norwegian share the word
// 'Standard'.
constexpr LanguageTexts Defaults{u"Defaults", u"Standard", u"Werkswerte", u"Standard", u"Standaard", u"Standard", u"Predeterminado", u"Standard", u"Padrão", u"Standard", u"デフォルト"};
// A single verb in every column, the short button form of ReadAllCVs.
constexpr LanguageTexts Read{u"Read", u"Charger", u"Lesen", u"Scaricare", u"Laden", u"Läsa", u"Encargar", u"Læse", u"Encarregar", u"Lese", u"読まれる"};
// Every European column keeps 'CVs' as written, while the Japanese column writes 'CV'.
constexpr LanguageTexts ReadAllCVs{u"Read all CVs", u"Charger toutes CVs", u"Lese alle CVs", u"Scaricare tutte le CVs", u"Alle CVs laden", u"Läsa all CVs", u"Encargar todo CVs", u"Læse al CVs", u"Encarregar todos CVs", u"Lese alle CVs", u"すべてのCVを読みなさい"};
// A single verb in every column, the short button form of WriteAllCVs.
constexpr LanguageTexts Write{u"Write", u"Modifier", u"Ändern", u"Modificare", u"Schrijven", u"Skriva", u"Modificar", u"Skriv", u"Alterar", u"Skrive", u"書きなさい"};
// As in ReadAllCVs, every European column keeps 'CVs'.
constexpr LanguageTexts WriteAllCVs{u"Write all CVs", u"Modifier toutes CVs", u"Ändere alle CVs", u"Modificare tutte le CVs", u"Alle CVs schrijven", u"Skriva all CVs", u"Modificar todo CVs", u"Skriv al CVs", u"Alterar todos CVs", u"Skrive alle CVs", u"すべてのCVを書く"};
constexpr LanguageTexts Sounds{u"Sounds", u"Sons", u"Töne", u"Suoni", u"Geluid", u"Ljud", u"Sonidos", u"Lyde", u"Sons", u"Lyder", u"サウンド"};
// As in SensorNumber, some columns put the abbreviation first and others last.
constexpr LanguageTexts ModuleNumber{u"Module No.", u"No. de modul", u"Modul-Nr.", u"No. del modulo", u"Module-Nr.", u"Modulen nr.", u"No. del módulo", u"Modul nr.", u"No. do módulo", u"Modulen nr.", u"モジュールの数"};
// The Polish text holds two zero-width spaces.
constexpr LanguageTexts IgnoreSensorEvents{u"Ignore incoming sensor events", u"Ignorer les événements des capteurs", u"Ignoriere Rückmelder-Ereignisse", u"Ignora gli eventi del sensore", u"Negeer sensorgebeurtenissen", u"Ignorera sensorhändelser", u"Ignorar eventos del sensor", u"Ignorer sensorhændelser", u"Ignorar eventos do sensor", u"Ignorer sensorhendelser", u"着信センサーイベントを無視する", u"Zignoruj \u200B\u200Bzdarzenia czujnika", u"Hagyja figyelmen kívül az érzékelő eseményeit"};
// Thirteen columns, each a single word or short phrase.
constexpr LanguageTexts Wait{u"Wait", u"Attendez", u"Warten", u"Aspettare", u"Wacht", u"Vänta", u"Espere", u"Vente", u"Esperar", u"Vente", u"待つ", u"Czekać", u"Várjon"};
// Thirteen columns, Polish and Hungarian included.
constexpr LanguageTexts Drehscheibe{u"Turntable", u"Pont tournant", u"Drehscheibe", u"Piattaforma girevole", u"Draaischijf", u"Vändskiva", u"Giradiscos", u"Drejeskive", u"Plataforma giratória", u"Svingskive", u"転車台", u"Obrotnica", u"Lemezjátszó"};
// Thirteen columns. Only the Japanese text ends in a full stop.
constexpr LanguageTexts Connected{u"Connected", u"Connecté", u"Anschluss", u"Connesso", u"Aangesloten", u"Ansluten", u"Conectado", u"Tilsluttet", u"Conectado", u"Koblet", u"接続されています。", u"Połączony", u"Csatlakoztatva"};
// clang-format on
} // namespace texts

// Every row above except PreferencesFalse and PreferencesTrue has an entry. Those two are reached
// through LanguageStringPreferences at the end.
ZELM_TEXT_LOOKUP(Kehre)
ZELM_TEXT_LOOKUP(Anzahl)
ZELM_TEXT_LOOKUP(Sequence)
ZELM_TEXT_LOOKUP(Spielewelt)
ZELM_TEXT_LOOKUP(SubAddresses)
ZELM_TEXT_LOOKUP(Protocol)
ZELM_TEXT_LOOKUP(Help)
ZELM_TEXT_LOOKUP(FunctionMapping)
ZELM_TEXT_LOOKUP(Type)
ZELM_TEXT_LOOKUP(CopySpecialCV)
ZELM_TEXT_LOOKUP(AddrAbbreviation)
ZELM_TEXT_LOOKUP(FlankeFallend)
ZELM_TEXT_LOOKUP(FlankeSteigend)
ZELM_TEXT_LOOKUP(NurBeiFahrt)
ZELM_TEXT_LOOKUP(NurImStand)
ZELM_TEXT_LOOKUP(NurRueckwaerts)
ZELM_TEXT_LOOKUP(NurVorwaerts)
ZELM_TEXT_LOOKUP(PegelMit)
ZELM_TEXT_LOOKUP(PegelOhne)
ZELM_TEXT_LOOKUP(Defaults)
ZELM_TEXT_LOOKUP(Read)
ZELM_TEXT_LOOKUP(ReadAllCVs)
ZELM_TEXT_LOOKUP(Write)
ZELM_TEXT_LOOKUP(WriteAllCVs)
ZELM_TEXT_LOOKUP(Sounds)
ZELM_TEXT_LOOKUP(ModuleNumber)
ZELM_TEXT_LOOKUP(IgnoreSensorEvents)
ZELM_TEXT_LOOKUP(Wait)
ZELM_TEXT_LOOKUP(Drehscheibe)
ZELM_TEXT_LOOKUP(Connected)

QString LanguageApp::LanguageStringPreferences(bool flag)
{
    // The flag only chooses which row goes to pick, so the language is chosen the same way for
    // both. In German, true gives "Präferenzen" and false "Einstellungen"; in Norwegian, true
    // gives "Preferanser" and false "Innstillinger". Every other column gives the same text either
    // way.
    return pick(flag ? texts::PreferencesTrue : texts::PreferencesFalse);
}
