// The mfx window's texts of the sound page, the stored-state, port, overcurrent
// and reset groups of the misc page, the timer and random groups and the play
// world's fuel page; some serve other pages too (motor, tracks, direction, mode,
// sound type, total distance).
// A row per method, a column per language: English, French, German, Italian,
// Dutch, Swedish, Spanish, Danish, Portuguese, Norwegian, Japanese, then Polish
// and Hungarian where the method has them. An empty column shows the English
// text; a language that shows the English words has them written out. A row's
// note "Fixed:" names the texts that stay word for word, odd spellings included,
// because other code, other windows or users rely on them; every other text but
// the English one is our own wording.
#include "mfx/MfxTextsTable.h"

namespace mfxtexts {
// clang-format off

// Sound page
constexpr LanguageTexts SndTotal{u"Total volume", u"Volume total", u"Gesamtlautstärke", u"Volume totale", u"Totaal volume", u"Total volym", u"Volumen total", u"Samlet lydstyrke", u"Volume total", u"Total lydstyrke", u"全体の音量"};
// The steam pair and the drive-sound pair caption the same two groups; which
// pair stands follows the decoder's sound mode. Fixed: JA, the only language
// that adds the number in parentheses.
constexpr LanguageTexts SndModeSteamFS1{u"Interval of the steam chuffing at speed level 1", u"Intervalle des coups d'échappement de vapeur au cran de vitesse 1", u"Intervall des Dampfstoßes bei Fahrstufe 1", u"Intervallo degli sbuffi di vapore al livello di velocità 1", u"Interval van de stoomslagen bij snelheidsniveau 1", u"Intervall för ångpuffarna vid hastighetsnivå 1", u"Intervalo de los resoplidos de vapor en el nivel de velocidad 1", u"Interval for dampstødene ved hastighedsniveau 1", u"Intervalo dos sopros de vapor no nível de velocidade 1", u"Intervall for dampstøtene ved hastighetsnivå 1", u"速度のレベル1でシュッシュッと音を立てて進む蒸気の間隔 (1)"};
// Fixed: JA.
constexpr LanguageTexts SndModeSteamFS2{u"Interval of the steam chuffing starting at speed level 2", u"Intervalle des coups d'échappement de vapeur à partir du cran de vitesse 2", u"Intervall des Dampfstoßes ab Fahrstufe 2", u"Intervallo degli sbuffi di vapore a partire dal livello di velocità 2", u"Interval van de stoomslagen vanaf snelheidsniveau 2", u"Intervall för ångpuffarna från hastighetsnivå 2", u"Intervalo de los resoplidos de vapor a partir del nivel de velocidad 2", u"Interval for dampstødene fra hastighedsniveau 2", u"Intervalo dos sopros de vapor a partir do nível de velocidade 2", u"Intervall for dampstøtene fra hastighetsnivå 2", u"速度のレベル2の蒸気のシュッシュッと音を立てて進む開始の間隔 (2)"};
// Fixed: JA.
constexpr LanguageTexts SndModeDieselFS1{u"Interval of the drive sound at speed level 1", u"Intervalle du bruit de marche au cran de vitesse 1", u"Intervall des Fahrgeräuschs bei Fahrstufe 1", u"Intervallo del suono di marcia al livello di velocità 1", u"Interval van het rijgeluid bij snelheidsniveau 1", u"Intervall för körljudet vid hastighetsnivå 1", u"Intervalo del sonido de marcha en el nivel de velocidad 1", u"Interval for kørelyden ved hastighedsniveau 1", u"Intervalo do som de marcha no nível de velocidade 1", u"Intervall for kjørelyden ved hastighetsnivå 1", u"速度のレベル1のドライブ音の間隔 (1)"};
// Fixed: JA.
constexpr LanguageTexts SndModeDieselFS2{u"Interval of the drive sound starting at speed level 2", u"Intervalle du bruit de marche à partir du cran de vitesse 2", u"Intervall des Fahrgeräuschs ab Fahrstufe 2", u"Intervallo del suono di marcia a partire dal livello di velocità 2", u"Interval van het rijgeluid vanaf snelheidsniveau 2", u"Intervall för körljudet från hastighetsnivå 2", u"Intervalo del sonido de marcha a partir del nivel de velocidad 2", u"Interval for kørelyden fra hastighedsniveau 2", u"Intervalo do som de marcha a partir do nível de velocidade 2", u"Intervall for kjørelyden fra hastighetsnivå 2", u"速度のレベル2のドライブ健全な開始の間隔 (2)"};
// Fixed: JA.
constexpr LanguageTexts SndSpeedVmin{u"Pitch of the driving noise at lowest speed", u"Hauteur du bruit de marche à la vitesse la plus basse", u"Tonhöhe des Fahrgeräuschs bei niedrigster Geschwindigkeit", u"Altezza del rumore di marcia alla velocità minima", u"Toonhoogte van het rijgeluid bij de laagste snelheid", u"Tonhöjd för körljudet vid lägsta hastighet", u"Tono del ruido de marcha a la velocidad más baja", u"Tonehøjde for kørelyden ved laveste hastighed", u"Tom do ruído de marcha na velocidade mais baixa", u"Tonehøyde for kjørelyden ved laveste hastighet", u"最も低い速度の運転の騒音のピッチ (1)"};
// Fixed: JA.
constexpr LanguageTexts SndSpeedVmax{u"Pitch of the driving noise at highest speed", u"Hauteur du bruit de marche à la vitesse la plus élevée", u"Tonhöhe des Fahrgeräuschs bei höchster Geschwindigkeit", u"Altezza del rumore di marcia alla velocità massima", u"Toonhoogte van het rijgeluid bij de hoogste snelheid", u"Tonhöjd för körljudet vid högsta hastighet", u"Tono del ruido de marcha a la velocidad más alta", u"Tonehøjde for kørelyden ved højeste hastighed", u"Tom do ruído de marcha na velocidade mais alta", u"Tonehøyde for kjørelyden ved høyeste hastighet", u"最高速度の運転の騒音のピッチ (2)"};
// German says more than the others. Fixed: DE, JA.
constexpr LanguageTexts SndRandom1{u"Minimum distance of the random sounds", u"Écart minimal des sons aléatoires", u"Zufallssound, minimaler Abstand (in Sekunden)", u"Distanza minima dei suoni casuali", u"Minimale afstand van de willekeurige geluiden", u"Minsta avstånd mellan slumpljuden", u"Distancia mínima de los sonidos aleatorios", u"Mindste afstand mellem tilfældige lyde", u"Distância mínima dos sons aleatórios", u"Minste avstand mellom tilfeldige lyder", u"任意音の最小距離 (1)"};
// Fixed: DE, JA.
constexpr LanguageTexts SndRandom2{u"Maximum distance of the random sounds", u"Écart maximal des sons aléatoires", u"Zufallssound, maximaler Abstand (in Sekunden)", u"Distanza massima dei suoni casuali", u"Maximale afstand van de willekeurige geluiden", u"Största avstånd mellan slumpljuden", u"Distancia máxima de los sonidos aleatorios", u"Største afstand mellem tilfældige lyde", u"Distância máxima dos sons aleatórios", u"Største avstand mellom tilfeldige lyder", u"任意音の最高の間隔 (2)"};
// Eleven texts, so Polish and Hungarian stay empty and show the English text. The brake-squeal
// words used here are the same ones the bandwidth row below uses in each language: "crissement des
// freins", "Bremsenquietschen", "chiado dos travões", "bremsehvin" and so on. A change to one of
// the two rows needs the same change in the other, or the two captions name the sound differently.
constexpr LanguageTexts SndBrake{u"Brake squealing threshold", u"Seuil du crissement des freins", u"Schwelle für Bremsenquietschen", u"Soglia dello stridio dei freni", u"Drempel voor piepende remmen", u"Tröskel för bromsgnissel", u"Umbral del chirrido de frenos", u"Tærskel for bremsehvin", u"Limiar do chiado dos travões", u"Terskel for bremsehvin", u"ブレーキのきしみのしきい値"};
// Only the English text capitalizes every word ("Direction Change Sound"); every other language,
// like most English rows in this file, capitalizes just the first word. German joins the two nouns
// with a hyphen, "Richtungswechsel-Geräusch", where the other languages use a phrase with "of" or
// "at" ("du", "bij", "vid", "ved").
constexpr LanguageTexts SndRichtungswechsel{u"Direction Change Sound", u"Son du changement de sens", u"Richtungswechsel-Geräusch", u"Suono del cambio di direzione", u"Geluid bij richtingwissel", u"Ljud vid riktningsbyte", u"Sonido del cambio de dirección", u"Lyd ved retningsskift", u"Som da mudança de direção", u"Lyd ved retningsskifte", u"方向転換の音"};
// The English text capitalizes every word, as the direction-change row above does. The wording
// chosen here for the announcement in each language, such as "annonce de gare multiple",
// "Mehrfach-Bahnhofsansage", "flere stationsudkald" or "複数の駅のアナウンス", is repeated word for word by
// the status row that follows.
constexpr LanguageTexts SndMultibahnhof{u"Multiple Station Announcement", u"Annonce de gare multiple", u"Mehrfach-Bahnhofsansage", u"Annuncio di stazione multiplo", u"Meervoudige stationsomroep", u"Flerfaldigt stationsutrop", u"Anuncio de estación múltiple", u"Flere stationsudkald", u"Anúncio de estação múltiplo", u"Flere stasjonsutrop", u"複数の駅のアナウンス"};
// Each language repeats the announcement wording of the row above after its word for the current
// state. German keeps the noun capitalized, "Mehrfach-Bahnhofsansage", while the other languages
// lower-case it mid-sentence. An edit to the announcement wording in the row above needs the same
// edit here.
constexpr LanguageTexts SndStatusMultibahnhof{u"Actual state of the multiple station announcement", u"État actuel de l'annonce de gare multiple", u"Aktueller Stand der Mehrfach-Bahnhofsansage", u"Stato attuale dell'annuncio di stazione multiplo", u"Huidige stand van de meervoudige stationsomroep", u"Aktuellt läge för det flerfaldiga stationsutropet", u"Estado actual del anuncio de estación múltiple", u"Aktuel status for flere stationsudkald", u"Estado atual do anúncio de estação múltiplo", u"Aktuell status for flere stasjonsutrop", u"複数の駅のアナウンスの現在の状態"};
// French, Italian, Spanish, Portuguese and Japanese join the two nouns with "of" ("du", "del",
// "do", "の"). German, Dutch, Swedish, Danish and Norwegian follow the English and set the
// pantograph word right after the synchronization word, with no article between them.
constexpr LanguageTexts SynchroPantograph{u"Synchronization pantograph", u"Synchronisation du pantographe", u"Synchronisation Stromabnehmer", u"Sincronizzazione del pantografo", u"Synchronisatie pantograaf", u"Synkronisering strömavtagare", u"Sincronización del pantógrafo", u"Synkronisering strømaftager", u"Sincronização do pantógrafo", u"Synkronisering strømavtaker", u"パンタグラフの同期"};
// The load word in each language ("charge", "Last", "carico", "belasting", "belastningen", "負荷")
// is the same one the Last row of the play world uses. The two rows name the same quantity, so a
// change to one needs the same change in the other.
constexpr LanguageTexts SynchroLast{u"Synchronization of the load", u"Synchronisation de la charge", u"Synchronisation der Last", u"Sincronizzazione del carico", u"Synchronisatie van de belasting", u"Synkronisering av lasten", u"Sincronización de la carga", u"Synkronisering af belastningen", u"Sincronização da carga", u"Synkronisering av lasten", u"負荷の同期"};
// Uses the brake-squeal words of the threshold row above in each language. Danish and Norwegian
// put them in the definite form, "bremsehvinet". Eleven texts, so Polish and Hungarian show the
// English text.
constexpr LanguageTexts SndBandwidthBrake{u"Bandwidth of brake squealing sound", u"Largeur de bande du crissement des freins", u"Bandbreite des Bremsenquietschens", u"Larghezza di banda dello stridio dei freni", u"Bandbreedte van het piepen van de remmen", u"Bandbredd för bromsgnisslet", u"Ancho de banda del chirrido de frenos", u"Båndbredde for bremsehvinet", u"Largura de banda do chiado dos travões", u"Båndbredde for bremsehvinet", u"ブレーキのきしみ音の帯域幅"};
// French, Italian and Portuguese speak of slowing down ("ralentissement", "decelerazione",
// "desaceleração"). The Germanic languages say rolling out ("uitrollen", "utrullningen",
// "udrulningen", "utrullingen"), Spanish says "rodadura final" and Japanese says coasting (惰行).
// German puts the correction word first: "Auslaufkorrektur des Geräuschs".
constexpr LanguageTexts SndAuslaufkorrektur{u"Correction of sound during the rolling out", u"Correction du son pendant le ralentissement", u"Auslaufkorrektur des Geräuschs", u"Correzione del suono durante la decelerazione", u"Correctie van het geluid tijdens het uitrollen", u"Korrigering av ljudet under utrullningen", u"Corrección del sonido durante la rodadura final", u"Korrektion af lyden under udrulningen", u"Correção do som durante a desaceleração", u"Korrigering av lyden under utrullingen", u"惰行中の音の補正"};
// The motor page's direction group shows these very words in every language
// but German and Italian; French is the English word. Fixed: DA, NO.
constexpr LanguageTexts Richtung{u"Direction", u"Direction", u"Richtung", u"Direzione", u"Richting", u"Riktning", u"Dirección", u"Retning", u"Direção", u"Retning", u"方向"};
// Eleven texts, no Polish or Hungarian. German uses "Geräusch", the same noise word as the
// direction-change row, and not "Sound". French, Spanish and Portuguese use the same sound word as
// the rows above ("son", "sonido", "som").
constexpr LanguageTexts SndType{u"Sound type", u"Type de son", u"Geräuschtyp", u"Tipo di suono", u"Geluidstype", u"Ljudtyp", u"Tipo de sonido", u"Lydtype", u"Tipo de som", u"Lydtype", u"音の種類"};

// Misc page
constexpr LanguageTexts StoringStatesPermanently{u"Storing these states permanently", u"Enregistrer durablement ces états", u"Diese Zustände dauerhaft speichern", u"Memorizzare questi stati in modo permanente", u"Deze toestanden blijvend opslaan", u"Spara dessa tillstånd permanent", u"Guardar estos estados de forma permanente", u"Gem disse tilstande permanent", u"Guardar estes estados de forma permanente", u"Lagre disse tilstandene permanent", u"これらの状態を永続的に保存"};
// Each language uses the same storing verb as the permanent-storage row above: "Enregistrer",
// "speichern", "Memorizzare", "opslaan", "Spara", "Guardar", "Gem", "Lagre". Japanese instead uses
// the noun form "…の保存". The next two rows keep both patterns, so a new verb for one language has
// to change in all four storing rows.
constexpr LanguageTexts StoringDifferentStates{u"Storing different states", u"Enregistrer différents états", u"Verschiedene Zustände speichern", u"Memorizzare diversi stati", u"Verschillende toestanden opslaan", u"Spara olika tillstånd", u"Guardar diferentes estados", u"Gem forskellige tilstande", u"Guardar diferentes estados", u"Lagre ulike tilstander", u"さまざまな状態の保存"};
// French, Italian, Spanish and Portuguese put "state" in the singular with the functions in the
// plural ("l'état des fonctions", "o estado das funções"). The other languages keep the English
// plural states.
constexpr LanguageTexts StoringFuncStates{u"Storing function states", u"Enregistrer l'état des fonctions", u"Funktionszustände speichern", u"Memorizzare lo stato delle funzioni", u"Functietoestanden opslaan", u"Spara funktionstillstånd", u"Guardar el estado de las funciones", u"Gem funktionstilstande", u"Guardar o estado das funções", u"Lagre funksjonstilstander", u"機能の状態の保存"};
// The shortest of the storing rows, with the verb placed as in the rows above: first in the
// Romance languages, Swedish and Norwegian, last in German and Dutch. Eleven texts, so Polish and
// Hungarian fall back to English.
constexpr LanguageTexts StoringSpeed{u"Storing speed", u"Enregistrer la vitesse", u"Geschwindigkeit speichern", u"Memorizzare la velocità", u"Snelheid opslaan", u"Spara hastighet", u"Guardar la velocidad", u"Gem hastighed", u"Guardar a velocidade", u"Lagre hastighet", u"速度の保存"};
// Only German, Dutch and Japanese name the abbreviation ABV. Fixed: DE, NL, JA.
constexpr LanguageTexts StoringWithABV{u"After a reset starting up with acceleration delay", u"Après une réinitialisation, démarrer avec le délai d'accélération", u"Nach Stromunterbrechung mit ABV anfahren", u"Dopo un reset partire con il ritardo di accelerazione", u"Na een reset met versnellings vertraging (ABV) wegrijden", u"Efter en återställning starta med accelerationsfördröjning", u"Tras un reinicio arrancar con el retardo de aceleración", u"Efter en nulstilling starte med accelerationsforsinkelse", u"Após um reinício arrancar com o atraso de aceleração", u"Etter en tilbakestilling starte med akselerasjonsforsinkelse", u"加速遅れから始まる調整の後 (ABV)"};
// Fixed: DE.
constexpr LanguageTexts StoringDirection{u"Preserve direction of travel", u"Conserver le sens de marche", u"Fahrtrichtung beibehalten (Falschfahrbit)", u"Mantenere il senso di marcia", u"Rijrichting behouden", u"Behåll färdriktningen", u"Conservar el sentido de marcha", u"Bevar kørselsretningen", u"Manter o sentido de marcha", u"Behold kjøreretningen", u"進行方向を保持"};
// Fixed: all.
constexpr LanguageTexts Ports{u"Ports", u"Ports", u"Ports / Ausgänge", u"Ports / Porte", u"Ports / Poorten", u"Ports", u"Ports", u"Ports", u"Ports", u"Ports", u"Ports / ポート"};
// Fixed: all.
constexpr LanguageTexts Motor{u"Motor", u"Moteur", u"Motor", u"Motore", u"Motor", u"Motor", u"Motor", u"Motorisk", u"Motor", u"Motor", u"モータ"};
// Fixed: PL, HU.
constexpr LanguageTexts Gleis{u"Tracks", u"Voies", u"Gleise", u"Binari", u"Sporen", u"Spår", u"Vías", u"Spor", u"Vias", u"Spor", u"線路", u"Tor", u"Vágány"};
// Every text but German starts with a lower-case letter, as the English one does. German
// capitalizes "Anschlüsse" only because it is a noun. Eleven texts; Polish and Hungarian show the
// English words.
constexpr LanguageTexts InvertConnections{u"invert the connections", u"inverser les connexions", u"Anschlüsse vertauschen", u"invertire i collegamenti", u"aansluitingen omwisselen", u"invertera anslutningarna", u"invertir las conexiones", u"byt om på tilslutningerne", u"inverter as ligações", u"bytt om tilkoblingene", u"接続を反転"};
// Every language begins with "OC " but German. Fixed: DE, PL, HU.
constexpr LanguageTexts OCinfo{u"OC current thresholds", u"OC seuils de courant", u"OC-Schwellen", u"OC soglie di corrente", u"OC stroomdrempels", u"OC strömgränser", u"OC umbrales de corriente", u"OC strømtærskler", u"OC limiares de corrente", u"OC strømterskler", u"OC 電流のしきい値", u"OC obecny próg bieżący", u"OC áramküszöbérték"};
// Only Japanese has its own words. Fixed: JA.
constexpr LanguageTexts DecoderReset{.en = u"Decoder Reset", .ja = u"復号器をリセットします"};
// The question before a decoder reset, which adds " ?".
constexpr LanguageTexts PerformResetOfDecoder{u"Perform the reset of the decoder", u"Effectuer la réinitialisation du décodeur", u"Decoder zurücksetzen", u"Eseguire il reset del decoder", u"De decoder resetten", u"Återställ dekodern", u"Realizar el reinicio del decodificador", u"Nulstil dekoderen", u"Efetuar o reinício do descodificador", u"Tilbakestill dekoderen", u"デコーダのリセットを実行"};
// Fixed: PL, HU.
constexpr LanguageTexts Overtemperature{u"Overtemperature", u"Surchauffe", u"Übertemperatur", u"Sovratemperatura", u"Oververhitting", u"Övertemperatur", u"Sobretemperatura", u"Overtemperatur", u"Sobreaquecimento", u"Overtemperatur", u"過熱", u"Nadmierna temperatura", u"Túlzott hőmérséklet"};
// Fixed: PL, HU.
constexpr LanguageTexts Overcurrent{u"Overcurrent", u"Surintensité", u"Überstrom", u"Sovracorrente", u"Overstroom", u"Överström", u"Sobrecorriente", u"Overstrøm", u"Sobrecorrente", u"Overstrøm", u"過電流", u"Nadprąd", u"Túláram"};

// Timer and random groups
// Only French and Japanese have their own words. Fixed: FR, JA.
constexpr LanguageTexts Timer{.en = u"Timer", .fr = u"Minuteur", .ja = u"タイマー"};
// Fixed: PL, HU.
constexpr LanguageTexts Zufallsintervall{u"Random interval", u"Intervalle aléatoire", u"Zufallsintervall", u"Intervallo casuale", u"Willekeurig interval", u"Slumpintervall", u"Intervalo aleatorio", u"Tilfældigt interval", u"Intervalo aleatório", u"Tilfeldig intervall", u"ランダム間隔", u"Losowy interwał", u"Véletlenszerű intervallum"};
// Fixed: PL, HU.
constexpr LanguageTexts Mittelwert{u"Mean value", u"Valeur moyenne", u"Mittelwert", u"Valore medio", u"Gemiddelde waarde", u"Medelvärde", u"Valor medio", u"Middelværdi", u"Valor médio", u"Middelverdi", u"平均値", u"Średnia", u"Átlag"};
// Fixed: PL, HU.
constexpr LanguageTexts Abweichung{u"Deviation", u"Écart", u"Abweichung", u"Deviazione", u"Afwijking", u"Avvikelse", u"Desviación", u"Afvigelse", u"Desvio", u"Avvik", u"偏差", u"Odchylenie", u"Eltérés"};

// Play world
// The name of the play-world page. Fixed: all.
constexpr LanguageTexts Vorrat{u"Fuel", u"Stock", u"Vorrat", u"Stock", u"Voorraad", u"Lager", u"Stock", u"Lager", u"Banco", u"Lager", u"燃料"};
// French uses the English word.
constexpr LanguageTexts Mode{u"Mode", u"Mode", u"Modus", u"Modalità", u"Modus", u"Läge", u"Modo", u"Tilstand", u"Modo", u"Modus", u"モード"};
// German, French, Italian and Dutch use their stock word here ("Vorrat", "réserve", "scorta",
// "voorraad"). Swedish, Spanish, Danish, Portuguese, Norwegian and Japanese use a fuel word
// ("bränsle", "combustible", "brændstof", "combustível", "drivstoff", "燃料"). The capacity row
// below follows the same split.
constexpr LanguageTexts FuelActual{u"Current fuel", u"Réserve actuelle", u"Aktueller Vorrat", u"Scorta attuale", u"Huidige voorraad", u"Aktuellt bränsle", u"Combustible actual", u"Aktuelt brændstof", u"Combustível atual", u"Aktuelt drivstoff", u"現在の燃料"};
// Keeps the split of the current-fuel row: the stock word in French, German, Italian and Dutch,
// and a fuel word in Swedish, Spanish, Danish, Portuguese, Norwegian and Japanese. Eleven texts,
// no Polish or Hungarian.
constexpr LanguageTexts FuelCapacity{u"Total capacity of fuel", u"Capacité totale de la réserve", u"Gesamtkapazität des Vorrats", u"Capacità totale della scorta", u"Totale capaciteit van de voorraad", u"Total bränslekapacitet", u"Capacidad total de combustible", u"Samlet brændstofkapacitet", u"Capacidade total de combustível", u"Total drivstoffkapasitet", u"燃料の総容量"};
// Only English and Japanese name the fuel (燃料). The other languages say just "consumption factor",
// for example "Verbrauchsfaktor" or "Forbrugsfaktor". The interval row below uses the same
// consumption word in each language.
constexpr LanguageTexts FuelConsumptionFactor{u"Fuel consumption factor", u"Facteur de consommation", u"Verbrauchsfaktor", u"Fattore di consumo", u"Verbruiksfactor", u"Förbrukningsfaktor", u"Factor de consumo", u"Forbrugsfaktor", u"Fator de consumo", u"Forbruksfaktor", u"燃料消費係数"};
// Uses the consumption word of the factor row above in each language, with the interval word in
// place of the factor word. Only English and Japanese name the fuel.
constexpr LanguageTexts FuelConsumptionInterval{u"Fuel consumption interval", u"Intervalle de consommation", u"Verbrauchsintervall", u"Intervallo di consumo", u"Verbruiksinterval", u"Förbrukningsintervall", u"Intervalo de consumo", u"Forbrugsinterval", u"Intervalo de consumo", u"Forbruksintervall", u"燃料消費間隔"};
// Fixed: DE.
constexpr LanguageTexts Notlaufschwelle{u"Resource reserves", u"Réserves de ressources", u"Notlaufschwelle / Reservebetriebsstoffe", u"Riserve di risorse", u"Reservevoorraden", u"Resursreserver", u"Reservas de recursos", u"Ressourcereserver", u"Reservas de recursos", u"Ressursreserver", u"資源の予備"};
// German keeps "Notlauf", the word from the German text of the resource-reserves row above, and
// says "knappem Vorrat". The other languages use their reserve word. The words for "low" here
// ("faibles", "scarse", "lave", "少ない") match the low-resources row at the end of the file.
constexpr LanguageTexts Notlaufgeschwindigkeit{u"Reserve speed on low resources", u"Vitesse de réserve en cas de ressources faibles", u"Notlaufgeschwindigkeit bei knappem Vorrat", u"Velocità di riserva con risorse scarse", u"Reservesnelheid bij weinig voorraad", u"Reservhastighet vid låga resurser", u"Velocidad de reserva con pocos recursos", u"Reservehastighed ved få ressourcer", u"Velocidade de reserva com poucos recursos", u"Reservehastighet ved lite ressurser", u"資源が少ないときの予備速度"};
// German says "Fahrdauer" (driving time), while the other languages say total operating time, the
// operating-time words of the telemetry page with "total" added, for example "Total drifttid" or
// "Samlet driftstid". Eleven texts, so Polish and Hungarian show English.
constexpr LanguageTexts Fahrdauer{u"Total time of operation", u"Durée totale de fonctionnement", u"Gesamte Fahrdauer", u"Tempo totale di esercizio", u"Totale bedrijfstijd", u"Total drifttid", u"Tiempo total de funcionamiento", u"Samlet driftstid", u"Tempo total de funcionamento", u"Total driftstid", u"総運転時間"};
// Eleven texts; Polish and Hungarian fall back to English. German and Danish use "strecke" /
// "strækning" (stretch of route), while the others use their plain distance word ("Distance",
// "afstand", "strekning").
constexpr LanguageTexts Wegstrecke{u"Total distance", u"Distance totale", u"Gesamte Wegstrecke", u"Distanza totale", u"Totale afstand", u"Total sträcka", u"Distancia total", u"Samlet strækning", u"Distância total", u"Total strekning", u"総走行距離"};
// The same load word as the synchronization-of-the-load row of the sound page, capitalized here
// because it stands alone. Eleven texts, so Polish and Hungarian show the English text.
constexpr LanguageTexts Last{u"Load", u"Charge", u"Last", u"Carico", u"Belasting", u"Last", u"Carga", u"Belastning", u"Carga", u"Last", u"負荷"};
// Each language uses its word for a gearbox step: "Rapport", "Gang", "Marcia", "Versnelling",
// "Växel", "Marcha", "Geartrin", "Mudança", "Gir", "ギア". Eleven positional texts, so Polish and
// Hungarian stay empty and show English.
constexpr LanguageTexts Gear{u"Gear", u"Rapport", u"Gang", u"Marcia", u"Versnelling", u"Växel", u"Marcha", u"Geartrin", u"Mudança", u"Gir", u"ギア"};
// The English text follows the "Type of …" pattern of the signal page's mast-type row, while
// German, Dutch, Swedish, Danish and Norwegian build one compound word or a "Soort …" phrase.
// Eleven texts, no Polish or Hungarian.
constexpr LanguageTexts Fahrpulttyp{u"Type of cab", u"Type de cabine", u"Fahrpulttyp", u"Tipo di cabina", u"Soort cabine", u"Hyttyp", u"Tipo de cabina", u"Førerrumstype", u"Tipo de cabine", u"Førerromstype", u"運転台のタイプ"};
// Never shown alone: the second half of the fuel name after the coal word and
// " / ".
constexpr LanguageTexts Oil{u"Oil", u"Fioul", u"Öl", u"Olio", u"Olie", u"Olja", u"Aceite", u"Olie", u"Óleo", u"Olje", u"油"};
// Every text starts in lower case with "when" or its equivalent and has no subject of its own.
// German says "Vorräte", the plural of the page name "Vorrat". It pairs with the low-resources row
// below, which changes only the last words.
constexpr LanguageTexts VorraeteLeer{u"when resources are empty", u"quand les ressources sont épuisées", u"wenn die Vorräte leer sind", u"quando le risorse sono esaurite", u"als de voorraden op zijn", u"när resurserna är slut", u"cuando los recursos se agotan", u"når ressourcerne er opbrugt", u"quando os recursos se esgotam", u"når ressursene er oppbrukt", u"資源が空のとき"};
// Each text repeats the wording of the empty-resources row above and changes only the end to
// "low". The words for "low" match the reserve-speed row: "faibles", "knapp", "scarse", "lave",
// "少ない".
constexpr LanguageTexts VorraeteReserve{u"when resources are low", u"quand les ressources sont faibles", u"wenn die Vorräte knapp sind", u"quando le risorse sono scarse", u"als de voorraden laag zijn", u"när resurserna är låga", u"cuando los recursos son escasos", u"når ressourcerne er lave", u"quando os recursos são escassos", u"når ressursene er lave", u"資源が少ないとき"};
// clang-format on
} // namespace mfxtexts

// Each row declared above is named once here, in the order of its declaration, from SndTotal to
// VorraeteReserve. The name is given bare, outside the namespace mfxtexts. A new row gets its own
// line here at the matching place, so the two lists stay in step.
ZELM_MFX_TEXT_LOOKUP(SndTotal)
ZELM_MFX_TEXT_LOOKUP(SndModeSteamFS1)
ZELM_MFX_TEXT_LOOKUP(SndModeSteamFS2)
ZELM_MFX_TEXT_LOOKUP(SndModeDieselFS1)
ZELM_MFX_TEXT_LOOKUP(SndModeDieselFS2)
ZELM_MFX_TEXT_LOOKUP(SndSpeedVmin)
ZELM_MFX_TEXT_LOOKUP(SndSpeedVmax)
ZELM_MFX_TEXT_LOOKUP(SndRandom1)
ZELM_MFX_TEXT_LOOKUP(SndRandom2)
ZELM_MFX_TEXT_LOOKUP(SndBrake)
ZELM_MFX_TEXT_LOOKUP(SndRichtungswechsel)
ZELM_MFX_TEXT_LOOKUP(SndMultibahnhof)
ZELM_MFX_TEXT_LOOKUP(SndStatusMultibahnhof)
ZELM_MFX_TEXT_LOOKUP(SynchroPantograph)
ZELM_MFX_TEXT_LOOKUP(SynchroLast)
ZELM_MFX_TEXT_LOOKUP(SndBandwidthBrake)
ZELM_MFX_TEXT_LOOKUP(SndAuslaufkorrektur)
ZELM_MFX_TEXT_LOOKUP(Richtung)
ZELM_MFX_TEXT_LOOKUP(SndType)
ZELM_MFX_TEXT_LOOKUP(StoringStatesPermanently)
ZELM_MFX_TEXT_LOOKUP(StoringDifferentStates)
ZELM_MFX_TEXT_LOOKUP(StoringFuncStates)
ZELM_MFX_TEXT_LOOKUP(StoringSpeed)
ZELM_MFX_TEXT_LOOKUP(StoringWithABV)
ZELM_MFX_TEXT_LOOKUP(StoringDirection)
ZELM_MFX_TEXT_LOOKUP(Ports)
ZELM_MFX_TEXT_LOOKUP(Motor)
ZELM_MFX_TEXT_LOOKUP(Gleis)
ZELM_MFX_TEXT_LOOKUP(InvertConnections)
ZELM_MFX_TEXT_LOOKUP(OCinfo)
ZELM_MFX_TEXT_LOOKUP(DecoderReset)
ZELM_MFX_TEXT_LOOKUP(PerformResetOfDecoder)
ZELM_MFX_TEXT_LOOKUP(Overtemperature)
ZELM_MFX_TEXT_LOOKUP(Overcurrent)
ZELM_MFX_TEXT_LOOKUP(Timer)
ZELM_MFX_TEXT_LOOKUP(Zufallsintervall)
ZELM_MFX_TEXT_LOOKUP(Mittelwert)
ZELM_MFX_TEXT_LOOKUP(Abweichung)
ZELM_MFX_TEXT_LOOKUP(Vorrat)
ZELM_MFX_TEXT_LOOKUP(Mode)
ZELM_MFX_TEXT_LOOKUP(FuelActual)
ZELM_MFX_TEXT_LOOKUP(FuelCapacity)
ZELM_MFX_TEXT_LOOKUP(FuelConsumptionFactor)
ZELM_MFX_TEXT_LOOKUP(FuelConsumptionInterval)
ZELM_MFX_TEXT_LOOKUP(Notlaufschwelle)
ZELM_MFX_TEXT_LOOKUP(Notlaufgeschwindigkeit)
ZELM_MFX_TEXT_LOOKUP(Fahrdauer)
ZELM_MFX_TEXT_LOOKUP(Wegstrecke)
ZELM_MFX_TEXT_LOOKUP(Last)
ZELM_MFX_TEXT_LOOKUP(Gear)
ZELM_MFX_TEXT_LOOKUP(Fahrpulttyp)
ZELM_MFX_TEXT_LOOKUP(Oil)
ZELM_MFX_TEXT_LOOKUP(VorraeteLeer)
ZELM_MFX_TEXT_LOOKUP(VorraeteReserve)
