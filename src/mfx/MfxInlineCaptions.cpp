// The rows in the order the window has always written them: title, the track
// pair, then the identification, speed-table, mapping and output captions, the
// page names, the preferences hints and the identification page's labels.
// English, the title prefixes, the page names, the address label, the track
// hints and the legacy label are the window's texts of old; the other
// languages' texts of the remaining rows are ours. "%1" in the legacy label
// stands for the word for analogue operation.
#include "mfx/MfxInlineCaptions.h"

#include "i18n/LanguageIndex.h"
#include "i18n/TextMethod.h"

#include <iterator>

namespace MfxInlineCaptions {

namespace {

using LanguageIndex::kGerman;
using LanguageIndex::kJapanese;

// When a row is written.
enum class When {
    // Holds regardless of language and device. Most rows use it, so block never returns an empty
    // list.
    Always,
    // Holds when deviceOf sets either of its two flags, which it does for codes 13, 14 and 9. For
    // any other device code the address label row is left out of the block.
    OnTracks,      // network or serial interface: the address label
    // Tested before SerialTracks and tied only to the network flag. For a device with the network
    // flag set, only this variant of the read/write hint is emitted, even if the serial flag were
    // also set.
    NetworkTracks, // network central unit: main and programming track
    // Holds only when network is false and serial is true, so it never holds together with
    // NetworkTracks. The two read/write hint rows exclude each other, and for a device with
    // neither flag, neither row is emitted.
    SerialTracks,  // serial interface: all tracks
    // Compared against LanguageIndex::kGerman. The rows that use it fill only the .de text,
    // because no other language reaches them.
    GermanOnly,
    // Compared against LanguageIndex::kJapanese. Like GermanOnly, its one row fills only the .ja
    // text.
    JapaneseOnly,
};

// One table entry. block turns each applicable entry into one Caption, in table order. A target
// can appear more than once: with Caption and HelpTag properties, or with two When conditions of
// which at most one holds.
struct Row
{
    // Passed through to the Caption. block also compares it with WindowTitle and the legacy check
    // box label, the only two targets whose text is changed after it is picked.
    Target target;
    // Copied unchanged into the Caption. It tells whether the text is a visible caption or a help
    // tag for the same target.
    Property property;
    // Checked by applies on every call to block, because the result depends on both the language
    // and the device code of that call.
    When when;
    // One text per language, filled by designated initializers. Rows gated by GermanOnly or
    // JapaneseOnly fill only that language's field. pick chooses the field for the language index.
    LanguageTexts texts;
};

// clang-format off
constexpr Row kRows[] = {
    // 1: the title prefix; the device name follows it.
    {Target::WindowTitle, Property::Caption, When::Always, {
        .en = u"M4 CV-programming using a ",
        .fr = u"Programmation M4 CV avec ",
        .de = u"M4 CV-Programmierung mit ",
        .it = u"Programmazione M4 CV con ",
        .nl = u"Programmering M4 CV met ",
        .sv = u"Programmerande M4 CV med ",
        .es = u"Programación M4 CV con ",
        .da = u"Programmerer M4 CV med ",
        .pt = u"Programação M4 CV com ",
        .no = u"Programmerer M4 CV med ",
        .ja = u"M4 CV プログラミング - "}},
    // 2
    {Target::LabelMainAddr, Property::Caption, When::OnTracks, {
        .en = u"vehicle's ID-number:",
        .fr = u"Numéro du véhicule:",
        .de = u"Fahrzeug ID-Nummer:",
        .it = u"Numero del veicolo:",
        .nl = u"Identificatie-Nr van het voertuig:",
        .sv = u"ID-antal om fordon:",
        .es = u"Número del vehículo:",
        .da = u"Antal i den køretøj:",
        .pt = u"Número do veículo:",
        .no = u"Antallet av kjøretøyet:",
        .ja = u"車の同一番号:"}},
    // 3, network variant
    {Target::HinweisTextLesenSchreiben, Property::Caption, When::NetworkTracks, {
        .en = u"Reading and writing of CVs will be done on the programming track and on the main track !",
        .fr = u"La lecture et l'inscription des CVs sera faite à tous: la voie principale et la voie de programmation !",
        .de = u"Es wird auf Haupt- und Programmiergleis gelesen und geschrieben !",
        .it = u"La lettura e l'iscrizione del CVs saranno fatte a tutti: la via principale e la via di programmazione !",
        .nl = u"Het lezen en het schrijven van CVs zullen op het programmeringsspoor en op het hoofd spoor gedaan worden !",
        .sv = u"Läsande och skrift av CVs vilja blir gjort på det programmerande spår och på det huvudsaklig spår !",
        .es = u"La lectura y la inscripción del CVs se harán a todos: la vía principal y la vía de programación.",
        .da = u"Læse og det at skrive i CVs vil ske oven på den programmerer spor og oven på den hoved-spor !",
        .pt = u"A leitura e a inscrição do CVs será feitas à todos: a via principal e a via de programação !",
        .no = u"Lesing og skriver av CVs ville blir gjort på programmerbar sporet og på hovedavdeling sporet !",
        .ja = u"CV の読書そして執筆はプログラミングトラックと基準線で行われる"}},
    // 3, serial variant
    {Target::HinweisTextLesenSchreiben, Property::Caption, When::SerialTracks, {
        .en = u"Reading and writing of CVs will be done on all tracks !",
        .fr = u"La lecture et l'inscription des CVs sera faite à toutes les voies !",
        .de = u"Es wird auf allen Gleisen gelesen und geschrieben !",
        .it = u"La lettura e l'iscrizione del CVs sarà fatta a tutte le vie !",
        .nl = u"Het lezen en het schrijven van CVs zullen op alle sporen gedaan worden !",
        .sv = u"Läsande och skrift av CVs vilja blir gjort på alla spåren !",
        .es = u"La lectura y la inscripción del CVs se hará a todas las vías.",
        .da = u"Læse og det at skrive i CVs vil ske oven på al spor !",
        .pt = u"A leitura e a inscrição do CVs será feita todas as às vias!",
        .no = u"Lesing og skriver av CVs ville blir gjort på alle sporet !",
        .ja = u"CV の読書そして執筆はすべてのトラックで行われる"}},
    // 4: the prompt beside the address field, which a write report replaces
    // until the next activation.
    {Target::HinweisTextSchreibErfolg, Property::Caption, When::Always, {
        .en = u"<-- enter the UID here",
        .fr = u"<-- saisir l'UID ici",
        .de = u"<-- UID hier eintragen",
        .it = u"<-- inserire qui l'UID",
        .nl = u"<-- voer hier de UID in",
        .sv = u"<-- ange UID här",
        .es = u"<-- introducir aquí el UID",
        .da = u"<-- indtast UID her",
        .pt = u"<-- introduzir aqui o UID",
        .no = u"<-- skriv inn UID her",
        .ja = u"<-- ここにUIDを入力"}},
    // 5
    {Target::PushButtonSpeedReadAllSpeedCVs, Property::HelpTag, When::Always, {
        .en = u"read all speed-step related CVs from the decoder.",
        .fr = u"lire du décodeur tous les CVs de la courbe de vitesse.",
        .de = u"alle Fahrstufen-CVs aus dem Decoder lesen.",
        .it = u"leggere dal decoder tutti i CV della curva di velocità.",
        .nl = u"alle CV's van de snelheidscurve uit de decoder lezen.",
        .sv = u"läs alla CV:er för hastighetskurvan från dekodern.",
        .es = u"leer del decodificador todos los CVs de la curva de velocidad.",
        .da = u"læs alle CV'er for hastighedskurven fra dekoderen.",
        .pt = u"ler do descodificador todos os CVs da curva de velocidade.",
        .no = u"les alle CV-er for hastighetskurven fra dekoderen.",
        .ja = u"速度ステップ関連のCVをすべてデコーダから読み取ります。"}},
    // 6
    {Target::PushButtonSpeedWriteSelectedSpeedCVs, Property::Caption, When::Always, {
        .en = u"Write selected CVs",
        .fr = u"Écrire les CVs choisis",
        .de = u"Schreibe markierte CVs",
        .it = u"Scrivere i CV scelti",
        .nl = u"Gekozen CV's schrijven",
        .sv = u"Skriv valda CV:er",
        .es = u"Escribir CVs elegidos",
        .da = u"Skriv valgte CV'er",
        .pt = u"Escrever CVs escolhidos",
        .no = u"Skriv valgte CV-er",
        .ja = u"選択したCVを書き込む"}},
    // 7
    {Target::PushButtonSpeedWriteSelectedSpeedCVs, Property::HelpTag, When::Always, {
        .en = u"write all selected CVs in the list on the right side back to the decoder.",
        .fr = u"écrire dans le décodeur tous les CVs choisis dans la liste de droite.",
        .de = u"alle markierten CVs der rechten Liste in den Decoder schreiben.",
        .it = u"scrivere nel decoder tutti i CV scelti nella lista a destra.",
        .nl = u"alle gekozen CV's van de rechterlijst naar de decoder schrijven.",
        .sv = u"skriv alla valda CV:er i listan till höger till dekodern.",
        .es = u"escribir en el decodificador todos los CVs elegidos en la lista de la derecha.",
        .da = u"skriv alle valgte CV'er i listen til højre tilbage til dekoderen.",
        .pt = u"escrever no descodificador todos os CVs escolhidos na lista à direita.",
        .no = u"skriv alle valgte CV-er i listen til høyre tilbake til dekoderen.",
        .ja = u"右側のリストで選択したCVをすべてデコーダに書き込みます。"}},
    // 8
    {Target::PushButtonM4Cancel, Property::HelpTag, When::Always, {
        .en = u"stop the writing of CVs.",
        .fr = u"arrêter l'écriture des CVs.",
        .de = u"das Schreiben der CVs abbrechen.",
        .it = u"fermare la scrittura dei CV.",
        .nl = u"het schrijven van CV's stoppen.",
        .sv = u"avbryt skrivningen av CV:er.",
        .es = u"detener la escritura de CVs.",
        .da = u"stop skrivningen af CV'er.",
        .pt = u"parar a escrita dos CVs.",
        .no = u"stopp skrivingen av CV-er.",
        .ja = u"CVの書き込みを中止します。"}},
    // 9
    {Target::PushButtonMappingReadAllCVs, Property::HelpTag, When::Always, {
        .en = u"read all function mapping related CVs from the decoder.",
        .fr = u"lire du décodeur tous les CVs de l'attribution des fonctions.",
        .de = u"alle CVs des Funktionsmappings aus dem Decoder lesen.",
        .it = u"leggere dal decoder tutti i CV della mappatura delle funzioni.",
        .nl = u"alle CV's van de functietoewijzing uit de decoder lezen.",
        .sv = u"läs alla CV:er för funktionsmappningen från dekodern.",
        .es = u"leer del decodificador todos los CVs de la asignación de funciones.",
        .da = u"læs alle CV'er for funktionstildelingen fra dekoderen.",
        .pt = u"ler do descodificador todos os CVs da atribuição de funções.",
        .no = u"les alle CV-er for funksjonstildelingen fra dekoderen.",
        .ja = u"ファンクションマッピング関連のCVをすべてデコーダから読み取ります。"}},
    // 10
    {Target::PushButtonMappingReadIconCVs, Property::Caption, When::Always, {
        .en = u"Read only icon CVs",
        .fr = u"Lire les CVs d'icônes",
        .de = u"Nur Icon-CVs lesen",
        .it = u"Leggi CV icone",
        .nl = u"Alleen icoon-CV's lezen",
        .sv = u"Läs endast ikon-CV:er",
        .es = u"Leer CVs iconos",
        .da = u"Læs kun ikon-CV'er",
        .pt = u"Ler CVs ícones",
        .no = u"Les bare ikon-CV-er",
        .ja = u"アイコンCVのみ読み取る"}},
    // 11
    {Target::PushButtonMappingReadIconCVs, Property::HelpTag, When::Always, {
        .en = u"read only the icon related CVs from the decoder.",
        .fr = u"lire du décodeur seulement les CVs des icônes.",
        .de = u"nur die CVs der Icons aus dem Decoder lesen.",
        .it = u"leggere dal decoder solo i CV delle icone.",
        .nl = u"alleen de CV's van de iconen uit de decoder lezen.",
        .sv = u"läs endast ikonernas CV:er från dekodern.",
        .es = u"leer del decodificador solo los CVs de los iconos.",
        .da = u"læs kun ikonernes CV'er fra dekoderen.",
        .pt = u"ler do descodificador só os CVs dos ícones.",
        .no = u"les bare ikonenes CV-er fra dekoderen.",
        .ja = u"アイコン関連のCVのみデコーダから読み取ります。"}},
    // 12: also the outputs write button's caption in every language but German
    {Target::PushButtonMappingWriteSelectedCVs, Property::Caption, When::Always, {
        .en = u"Write changed CVs",
        .fr = u"Écrire les CVs modifiés",
        .de = u"Schreibe geänd. CVs",
        .it = u"Scrivere i CV modificati",
        .nl = u"Schrijf gew. CV's",
        .sv = u"Skriv ändrade CV:er",
        .es = u"Escribir CVs modif.",
        .da = u"Skriv ændrede CV'er",
        .pt = u"Escrever CVs alterados",
        .no = u"Skriv endrede CV-er",
        .ja = u"変更したCVを書き込む"}},
    // 13: likewise its help tag
    {Target::PushButtonMappingWriteSelectedCVs, Property::HelpTag, When::Always, {
        .en = u"write all changed CVs in the list back to the decoder.",
        .fr = u"écrire dans le décodeur tous les CVs modifiés de la liste.",
        .de = u"alle geänderten CVs der Liste in den Decoder schreiben.",
        .it = u"scrivere nel decoder tutti i CV modificati della lista.",
        .nl = u"alle gewijzigde CV's van de lijst naar de decoder schrijven.",
        .sv = u"skriv alla ändrade CV:er i listan till dekodern.",
        .es = u"escribir en el decodificador todos los CVs modificados de la lista.",
        .da = u"skriv alle ændrede CV'er i listen tilbage til dekoderen.",
        .pt = u"escrever no descodificador todos os CVs alterados da lista.",
        .no = u"skriv alle endrede CV-er i listen tilbake til dekoderen.",
        .ja = u"リストで変更したCVをすべてデコーダに書き込みます。"}},
    // 14
    {Target::PushButtonOutputsReadAllCVs, Property::HelpTag, When::Always, {
        .en = u"read all output-configuration related CVs from the decoder.",
        .fr = u"lire du décodeur tous les CVs de la configuration des sorties.",
        .de = u"alle CVs der Output-Konfiguration aus dem Decoder lesen.",
        .it = u"leggere dal decoder tutti i CV della configurazione delle uscite.",
        .nl = u"alle CV's van de uitgangsconfiguratie uit de decoder lezen.",
        .sv = u"läs alla CV:er för utgångskonfigurationen från dekodern.",
        .es = u"leer del decodificador todos los CVs de la configuración de salidas.",
        .da = u"læs alle CV'er for udgangskonfigurationen fra dekoderen.",
        .pt = u"ler do descodificador todos os CVs da configuração das saídas.",
        .no = u"les alle CV-er for utgangskonfigurasjonen fra dekoderen.",
        .ja = u"出力設定関連のCVをすべてデコーダから読み取ります。"}},
    // Page 0. English names it too, with the page list's first name, so that
    // coming back to English leaves no other language's name there.
    {Target::PageIdentify, Property::Caption, When::Always, {
        .en = u"Identify M4",
        .fr = u"M4 Profil",
        .de = u"M4 Profil",
        .it = u"M4 Profilo",
        .nl = u"M4 Profiel",
        .sv = u"M4 Profil",
        .es = u"M4 Perfil",
        .da = u"M4 Profil",
        .pt = u"M4 Perfil",
        .no = u"M4 Profil",
        .ja = u"M4プロフィール"}},
    // 15
    {Target::PageMotor, Property::Caption, When::Always, {
        .en = u"Motor",
        .fr = u"Moteur",
        .de = u"Motor",
        .it = u"Motore",
        .nl = u"Motor",
        .sv = u"Motorn",
        .es = u"Motor",
        .da = u"Motor",
        .pt = u"Motor",
        .no = u"Motoren",
        .ja = u"モーター"}},
    // 16
    {Target::PageSound, Property::Caption, When::Always, {
        .en = u"Sound",
        .fr = u"Son",
        .de = u"Sound",
        .it = u"Suono",
        .nl = u"Geluid",
        .sv = u"Ljud",
        .es = u"Sonido",
        .da = u"Klang",
        .pt = u"Som",
        .no = u"Lyd",
        .ja = u"音"}},
    // 17
    {Target::PageMisc, Property::Caption, When::Always, {
        .en = u"Misc.",
        .fr = u"Divers",
        .de = u"Sonstige",
        .it = u"Vario",
        .nl = u"Diverse",
        .sv = u"Bland.",
        .es = u"Misc.",
        .da = u"Diverse",
        .pt = u"Varia.",
        .no = u"Diverse",
        .ja = u"他の雑多な要素"}},
    // 18
    {Target::CanvasHorizontalSliderCVSpeed, Property::HelpTag, When::Always, {
        .en = u"drag and move this area here horizontally to change the widths of the tables",
        .fr = u"faire glisser cette zone horizontalement pour changer la largeur des tableaux",
        .de = u"diesen Bereich waagerecht ziehen, um die Breite der Tabellen zu ändern",
        .it = u"trascinare questa zona orizzontalmente per cambiare la larghezza delle tabelle",
        .nl = u"sleep dit gebied horizontaal om de breedte van de tabellen te wijzigen",
        .sv = u"dra detta område vågrätt för att ändra tabellernas bredd",
        .es = u"arrastrar esta zona horizontalmente para cambiar el ancho de las tablas",
        .da = u"træk dette område vandret for at ændre tabellernes bredde",
        .pt = u"arrastar esta zona na horizontal para mudar a largura das tabelas",
        .no = u"dra dette området vannrett for å endre bredden på tabellene",
        .ja = u"この部分を横にドラッグすると表の幅が変わります"}},
    // 19
    {Target::HinweisTextDelayBetweenTwoCVReads, Property::Caption, When::Always, {
        .en = u"Delay time between two 'CV-reading' / 'CV-writing' commands (default: 2000 ms)",
        .fr = u"Délai entre deux commandes 'lecture de CV' / 'écriture de CV' (par défaut : 2000 ms)",
        .de = u"Wartezeit zwischen zwei Befehlen 'CV-Lesen' / 'CV-Schreiben' (Vorgabe: 2000 ms)",
        .it = u"Ritardo tra due comandi 'lettura CV' / 'scrittura CV' (predefinito: 2000 ms)",
        .nl = u"Wachttijd tussen twee opdrachten 'CV lezen' / 'CV schrijven' (standaard: 2000 ms)",
        .sv = u"Väntetid mellan två kommandon 'CV-läsning' / 'CV-skrivning' (standard: 2000 ms)",
        .es = u"Retardo entre dos comandos 'lectura de CV' / 'escritura de CV' (por defecto: 2000 ms)",
        .da = u"Ventetid mellem to kommandoer 'CV-læsning' / 'CV-skrivning' (standard: 2000 ms)",
        .pt = u"Atraso entre dois comandos 'leitura de CV' / 'escrita de CV' (padrão: 2000 ms)",
        .no = u"Ventetid mellom to kommandoer 'CV-lesing' / 'CV-skriving' (standard: 2000 ms)",
        .ja = u"2つの 'CV読み取り' / 'CV書き込み' コマンドの間の待ち時間 (既定: 2000 ms)"}},
    // 20
    {Target::HinweisTextTimeOutWriteCV, Property::Caption, When::Always, {
        .en = u"Timeout of a single 'CV-writing' command (default: 2000 ms)",
        .fr = u"Délai d'attente d'une commande 'écriture de CV' (par défaut : 2000 ms)",
        .de = u"Zeitlimit eines einzelnen Befehls 'CV-Schreiben' (Vorgabe: 2000 ms)",
        .it = u"Tempo massimo di un comando 'scrittura CV' (predefinito: 2000 ms)",
        .nl = u"Time-out van een opdracht 'CV schrijven' (standaard: 2000 ms)",
        .sv = u"Tidsgräns för ett kommando 'CV-skrivning' (standard: 2000 ms)",
        .es = u"Tiempo límite de un comando 'escritura de CV' (por defecto: 2000 ms)",
        .da = u"Tidsgrænse for en kommando 'CV-skrivning' (standard: 2000 ms)",
        .pt = u"Tempo limite de um comando 'escrita de CV' (padrão: 2000 ms)",
        .no = u"Tidsgrense for en kommando 'CV-skriving' (standard: 2000 ms)",
        .ja = u"1つの 'CV書き込み' コマンドのタイムアウト (既定: 2000 ms)"}},
    // 21 to 31: the labels beside the identification run's check boxes, two
    // lines each but for the fuel label in French, Italian and Japanese and the
    // telemetry label in Italian (three lines).
    {Target::CheckBoxLabelReadMotorElements, Property::Caption, When::Always, {
        .en = u"analyzing includes\rmotor elements",
        .fr = u"l'analyse inclut les\réléments du moteur",
        .de = u"Auswertung inklusive der\rMotor-Elemente",
        .it = u"analizzare comprende gli\relementi del motore",
        .nl = u"analyseren omvat de\rmotorelementen",
        .sv = u"analysen omfattar\rmotorelementen",
        .es = u"el analizar incluye los\relementos del motor",
        .da = u"analysen inkluderer\rmotorelementerne",
        .pt = u"a análise inclui os\relementos do motor",
        .no = u"analysen inkluderer\rmotorelementene",
        .ja = u"分析はモーターの要素を\r含んでいる"}},
    {Target::CheckBoxLabelReadLegacyElements, Property::Caption, When::Always, {
        .en = u"analyzing includes\r%1/MM2/DCC elements (legacy)",
        .fr = u"l'analyse inclut les éléments du\r'%1' et 'MM2/DCC'",
        .de = u"Auswertung inklusive der\r%1/MM2/DCC-Elemente",
        .it = u"analizzare comprende gli\relementi de '%1/MM2/DCC'",
        .nl = u"analyseren omvat de\r'%1/MM2/DCC'-elementen",
        .sv = u"den analyser omfattar\r'%1/MM2/DCC'-elementara",
        .es = u"el analizar incluye los\relementos de la '%1/MM2/DCC'",
        .da = u"den analyserer inkluderer\rden '%1/MM2/DCC'-elementer",
        .pt = u"a análise inclui os elementos\rdo '%1/MM2/DCC'",
        .no = u"det analyserer inkluderer\r'%1/MM2/DCC'-componenten",
        .ja = u"分析は遺産の要素を含\rんでいる ('Legacy')"}},
    {Target::CheckBoxLabelReadMiscElements, Property::Caption, When::Always, {
        .en = u"analyzing includes other\rmiscellaneous elements",
        .fr = u"l'analyse inclut les autres\réléments divers",
        .de = u"Auswertung inklusive der\rsonstigen Elemente",
        .it = u"analizzare comprende gli\raltri elementi vari",
        .nl = u"analyseren omvat de overige\rdiverse elementen",
        .sv = u"analysen omfattar övriga\rblandade element",
        .es = u"el analizar incluye los otros\relementos diversos",
        .da = u"analysen inkluderer andre\rblandede elementer",
        .pt = u"a análise inclui os outros\relementos diversos",
        .no = u"analysen inkluderer andre\rblandede elementer",
        .ja = u"分析はその他の雑多な要素を\r含んでいる"}},
    {Target::CheckBoxLabelReadSoundElements, Property::Caption, When::Always, {
        .en = u"analyzing includes\rsound elements",
        .fr = u"l'analyse inclut les\réléments du son",
        .de = u"Auswertung inklusive der\rSound-Elemente",
        .it = u"analizzare comprende gli\relementi del suono",
        .nl = u"analyseren omvat de\rgeluidselementen",
        .sv = u"analysen omfattar\rljudelementen",
        .es = u"el analizar incluye los\relementos del sonido",
        .da = u"analysen inkluderer\rlydelementerne",
        .pt = u"a análise inclui os\relementos do som",
        .no = u"analysen inkluderer\rlydelementene",
        .ja = u"分析は音の要素を\r含んでいる"}},
    {Target::CheckBoxLabelReadFuncMapElements, Property::Caption, When::Always, {
        .en = u"analyzing includes\rfunction-mapping elements",
        .fr = u"l'analyse inclut les éléments\rde l'attribution des fonctions",
        .de = u"Auswertung inklusive der\rFunktionsmapping-Elemente",
        .it = u"analizzare comprende\rla mappatura funzioni",
        .nl = u"analyseren omvat de\rfunctietoewijzingselementen",
        .sv = u"analysen omfattar\rfunktionsmappning",
        .es = u"el analizar incluye\rasignación de funciones",
        .da = u"analysen inkluderer\rfunktionstildeling",
        .pt = u"a análise inclui os elementos\rda atribuição de funções",
        .no = u"analysen inkluderer\rfunksjonstildeling",
        .ja = u"分析はファンクション\rマッピングを含む"}},
    {Target::CheckBoxLabelReadOutputConfigElements, Property::Caption, When::Always, {
        .en = u"analyzing includes\routput configuration elements",
        .fr = u"l'analyse inclut les éléments\rde la configuration des sorties",
        .de = u"Auswertung inklusive der\rOutput-Konfiguration",
        .it = u"analizzare comprende\rla configurazione uscite",
        .nl = u"analyseren omvat de\ruitgangsconfiguratie",
        .sv = u"analysen omfattar\rutgångskonfiguration",
        .es = u"el analizar incluye\rconfiguración de salidas",
        .da = u"analysen inkluderer\rudgangskonfiguration",
        .pt = u"a análise inclui os elementos\rda configuração das saídas",
        .no = u"analysen inkluderer\rutgangskonfigurasjon",
        .ja = u"分析は出力設定の要素を\r含んでいる"}},
    {Target::CheckBoxLabelReadSpieleweltSim, Property::Caption, When::Always, {
        .en = u"analyzing includes fuel\relements",
        .fr = u"l'analyse inclut les éléments du carburant",
        .de = u"Auswertung inklusive der\rBetriebsstoff-Elemente",
        .it = u"analizzare comprende gli elementi del combustibile",
        .nl = u"analyseren omvat de\rbrandstofelementen",
        .sv = u"analysen omfattar\rbränsleelementen",
        .es = u"el analizar incluye los\relementos del combustible",
        .da = u"analysen inkluderer\rbrændstofelementerne",
        .pt = u"a análise inclui os\relementos do combustível",
        .no = u"analysen inkluderer\rdrivstoffelementene",
        .ja = u"分析は燃料の要素を含んでいる"}},
    {Target::CheckBoxLabelReadTelemetrieInfos, Property::Caption, When::Always, {
        .en = u"analyzing includes telemetry\rdata, energy data and SUSI-CV",
        .fr = u"l'analyse inclut la télémétrie,\rl'énergie et les CVs SUSI",
        .de = u"Auswertung inkl. Telemetrie,\rEnergie-Daten, SUSI-CVs",
        .it = u"analisi: telemetria,\renergia\re CV SUSI",
        .nl = u"analyseren omvat telemetrie,\renergiegegevens en SUSI-CV's",
        .sv = u"analysen omfattar telemetri,\renergidata och SUSI-CV:er",
        .es = u"el analizar incluye telemetría,\renergía y CVs SUSI",
        .da = u"analysen inkluderer telemetri,\renergidata og SUSI-CV'er",
        .pt = u"a análise inclui a telemetria,\ra energia e os CVs SUSI",
        .no = u"analysen inkluderer telemetri,\renergidata og SUSI-CV-er",
        .ja = u"分析はテレメトリー、エネルギー\rデータとSUSI-CVを含んでいる"}},
    {Target::CheckBoxLabelReadSemaphoreKonfig, Property::Caption, When::Always, {
        .en = u"analyzing includes signal\rand servo",
        .fr = u"l'analyse inclut les signaux\ret les servos",
        .de = u"Auswertung inklusive\rSignal und Servo",
        .it = u"analizzare comprende\rsegnali e servo",
        .nl = u"analyseren omvat\rsein en servo",
        .sv = u"analysen omfattar\rsignal och servo",
        .es = u"el analizar incluye\rseñales y servos",
        .da = u"analysen inkluderer\rsignal og servo",
        .pt = u"a análise inclui\rsinais e servos",
        .no = u"analysen inkluderer\rsignal og servo",
        .ja = u"分析は信号とサーボを\r含んでいる"}},
    {Target::CheckBoxLabelReadBasicM4LocoValues, Property::Caption, When::Always, {
        .en = u"load basic values:\rname, symbol and icons",
        .fr = u"charger les valeurs de base :\rnom, symbole et icônes",
        .de = u"Basiswerte laden:\rName, Symbol und Icons",
        .it = u"caricare i valori di base:\rnome, simbolo e icone",
        .nl = u"basiswaarden laden:\rnaam, symbool en iconen",
        .sv = u"ladda grundvärden:\rnamn, symbol och ikoner",
        .es = u"cargar valores básicos:\rnombre, símbolo e iconos",
        .da = u"indlæs grundværdier:\rnavn, symbol og ikoner",
        .pt = u"carregar valores básicos:\rnome, símbolo e ícones",
        .no = u"last inn grunnverdier:\rnavn, symbol og ikoner",
        .ja = u"基本値を読み込む:\r名前、シンボル、アイコン"}},
    {Target::CheckBoxLabelClearValuesOnNewSearch, Property::Caption, When::Always, {
        .en = u"clear all values before the\rnext identification process",
        .fr = u"effacer les valeurs avant\rla prochaine identification",
        .de = u"alle Werte vor der nächsten\rIdentifizierung löschen",
        .it = u"cancellare tutti i valori prima\rdella prossima identificazione",
        .nl = u"alle waarden wissen vóór de\rvolgende identificatie",
        .sv = u"radera alla värden före\rnästa identifiering",
        .es = u"borrar todos los valores antes\rde la próxima identificación",
        .da = u"slet alle værdier før\rnæste identifikation",
        .pt = u"apagar todos os valores antes\rda próxima identificação",
        .no = u"slett alle verdier før\rneste identifisering",
        .ja = u"次の識別の前に\rすべての値を消去する"}},
    // 32
    {Target::GroupBoxM4RootExpertMode, Property::Caption, When::Always, {
        .en = u"Expert mode",
        .fr = u"Mode expert",
        .de = u"Experten-Modus",
        .it = u"Modalità esperto",
        .nl = u"Expertmodus",
        .sv = u"Expertläge",
        .es = u"Modo experto",
        .da = u"Eksperttilstand",
        .pt = u"Modo especialista",
        .no = u"Ekspertmodus",
        .ja = u"エキスパートモード"}},
    // German names the outputs' own values; every other language gives the
    // button the mapping write button's texts later in the refresh.
    {Target::PushButtonOutputsWriteSelectedCVs, Property::Caption, When::GermanOnly, {
        .de = u"Schreibe geänd. CVs"}},
    {Target::PushButtonOutputsWriteSelectedCVs, Property::HelpTag, When::GermanOnly, {
        .de = u"alle in der Liste geänderte Output-Config-CV-Werte in den Decoder schreiben."}},
    {Target::BevelButtonRepeatGetCV, Property::Caption, When::JapaneseOnly, {
        .ja = u"繰"}},
};
// clang-format on

bool applies(When when, qint64 language, const Device &device)
{
    // No default case, so a compiler that warns about unhandled enum values will flag a new When
    // until it gets a case here.
    switch (when) {
    case When::Always:
        return true;
    // The condition is the OR of the other two track conditions, so the address label appears
    // exactly when one of the two read/write hint variants does.
    case When::OnTracks:
        return device.network || device.serial;
    case When::NetworkTracks:
        return device.network;
    case When::SerialTracks:
        // Network must be false here, so the serial text does not override the network text in the
        // output.
        return !device.network && device.serial;
    case When::GermanOnly:
        // Exact match with the language index passed to block. Any other index, including an
        // out-of-range one, leaves these rows out.
        return language == kGerman;
    case When::JapaneseOnly:
        return language == kJapanese;
    }
    // Reached only when when holds a value outside the enumerators, for example one produced by a
    // cast. That row is then skipped.
    return false;
}

} // namespace

// Maps the device code to a display name and two connection flags, one name literal and flag
// pattern per case. Codes 13 and 14 set the first flag, 9 sets the second, and any other code sets
// neither. No branch sets both flags.
Device deviceOf(qint64 device)
{
    // Example: code 9 selects the branch whose second flag is true, so applies admits the OnTracks
    // and SerialTracks rows. For code 13, OnTracks and NetworkTracks hold instead.
    switch (device) {
    case 13:
        return {QStringLiteral("CS2"), true, false};
    case 14:
        return {QStringLiteral("CS3"), true, false};
    case 9:
        return {QStringLiteral("CC-Schnitte-2"), false, true};
    // Every other code, negative ones included, gets the fallback name and no flags. Only rows
    // that depend on language or are always written then apply.
    default:
        return {QStringLiteral("CS"), false, false};
    }
}

// Returns the captions to set for a language and device code. The list holds one entry per
// applicable table row, and its texts are already completed with the device name or the analog
// word. analog fills only the legacy label's placeholder. The function keeps no state between
// calls, so calling it again after a language or device change gives the full new set.
QList<Caption> block(qint64 language, qint64 device, const QString &analog)
{
    // Computed once per call instead of once per row, because every row's When condition checks
    // the same flags.
    const Device interface = deviceOf(device);
    QList<Caption> out;
    // The table size is an upper bound: rows gated by device or language may be skipped, so the
    // list can end up shorter than its reserved capacity.
    out.reserve(std::size(kRows));
    // The output keeps table order, including the German-only and Japanese-only rows that come
    // last, after the rows for every language.
    for (const Row &row : kRows) {
        if (!applies(row.when, language, interface))
            continue;
        // Picks the row's text for the language index. The two placeholders handled below are
        // filled in only afterwards, so every language's text gets the same treatment.
        QString text = pick(row.texts, language);
        // The title row ends with its separator, so the device name is appended directly. For
        // English the result is "M4 CV-programming using a " followed by the name. Only the legacy
        // label gets the %1 replacement, and every occurrence in it is replaced. The Japanese
        // label has no %1 and passes through unchanged; no other row contains the placeholder.
        if (row.target == Target::WindowTitle)
            text += interface.name;
        else if (row.target == Target::CheckBoxLabelReadLegacyElements)
            text.replace(QStringLiteral("%1"), analog);
        // Keeps the row's target and property with the finished text, so the caller can tell a
        // caption from a help tag for the same control.
        out.append({row.target, row.property, text});
    }
    return out;
}

} // namespace MfxInlineCaptions
