// Shared texts of fuel, polling, zlib, the stopwatch and the connection set-up.
// A row per method, a column per language: English, French, German, Italian,
// Dutch, Swedish, Spanish, Danish, Portuguese, Norwegian, Japanese, then Polish
// and Hungarian where given. An empty column shows the English text.
#include "i18n/TextTable.h"

namespace texts {
// clang-format off
constexpr LanguageTexts FuelActual{u"Current fuel", u"L'inventaire des ressources actuelles", u"Aktuelle Betriebsstoffvorräte", u"Inventari di risorse correnti", u"Huidige resource voorraden", u"Aktuella resurs varulager", u"Inventarios de recursos actuales", u"Opgørelsen af \u200B\u200Beksisterende ressourcer", u"O inventário dos recursos existentes", u"Nåværende ressurs varelager", u"現在の燃料"};
// Lower-case in every European column, unlike the capitalised PollRate that follows. Like most
// rows in this file, it has eleven columns and no Polish or Hungarian text.
constexpr LanguageTexts Polling{u"polling", u"interroger", u"abfragen", u"interrogare", u"ondervragen", u"frågande", u"preguntar", u"afhøre", u"interrogar", u"overhører", u"データ照会を行う"};
// The eleven columns run from English to Japanese. Columns are placed by position, so a Polish or
// Hungarian text has to be appended after the Japanese one, never inserted among the others.
constexpr LanguageTexts PollRate{u"Polling rate", u"Taux de requête", u"Abfragerate", u"Tasso di query", u"Query tarief", u"Fråga pris", u"Tasa de consulta", u"Query hastighed", u"Taxa de consultas", u"Spørringen rate", u"クエリ速度"};
// Every language ends with the zlib project's address.
constexpr LanguageTexts RequiresZLIB{u"Requires installed ZLIB-library for uploading data to the CS2: ", u"Requiert la bibliothèque ZLIB pour envoyer des données vers CS2: ", u"Das Hochladen von Daten in die CS2 erfordert die Installation der ZLIB-Bibliothek: ", u"Richiede la libreria ZLIB per il caricamento dei dati per il CS2: ", u"ZLIB-bibliotheek vereist voor het uploaden van gegevens naar de CS2: ", u"Kräver ZLIB-bibliotek för att ladda upp data till CS2: ", u"Requiere la biblioteca ZLIB para cargar datos en la CS2: ", u"Kræver ZLIB-bibliotek for at uploade data til CS2: ", u"Requer a biblioteca ZLIB para envio de dados para o CS2: ", u"Krever ZLIB-bibliotek for å laste opp data til i CS2: ", u"CS2 にデータをアップロードするために ZLIB ライブラリが必要です: "};
// No column ends in a colon or a blank, unlike RequiresZLIB. Whatever joins this label to a path
// therefore comes from the caller, not from the text.
constexpr LanguageTexts PathToZlibLibrary{u"Expected path to the zlib-library", u"Accès prévue à la bibliothèque zlib", u"Erwarteter Pfad zur zlib-Bibliothek", u"Percorso previsto per la libreria zlib", u"Verwachte pad naar de zlib bibliotheek", u"Förväntade sökväg till zlib-biblioteket", u"Ruta prevista a la biblioteca zlib", u"Forventede stien til biblioteket zlib", u"Caminho esperado para a biblioteca zlib", u"Forventet bane til zlib biblioteket", u"Zlib ライブラリの予想されるパス"};
// Lower-case in every European column. A new translation should keep that casing so the word
// matches the others wherever it is placed.
constexpr LanguageTexts Found{u"found", u"trouvé", u"gefunden", u"trovato", u"gevonden", u"fann", u"fundar", u"fundet", u"encontrado", u"funnet", u"発見"};
// A bare verb with no '&' marker in any column. Qt reads an '&' in a button caption as a shortcut
// mnemonic, so adding one to a single column changes only that language's shortcut.
constexpr LanguageTexts Close{u"Close", u"Fermer", u"Schließen", u"Chiudere", u"Sluiten", u"Stäng", u"Cerrar", u"Luk", u"Fechar", u"Lukk", u"閉じる"};
// The caption of the emptied recent-file list.
constexpr LanguageTexts Leer{u"none", u"rien", u"leer", u"vuoto", u"leeg", u"tom", u"vacío", u"indholdsløs", u"vazio", u"blank", u"空", u"pusty", u"üres"};
// The Dutch column repeats the English word. Because it is not empty, it is shown as written
// rather than through the English fallback, and the visible result is the same.
constexpr LanguageTexts StopWatch{u"Stopwatch", u"Chronomètre", u"Stoppuhr", u"Cronometro", u"Stopwatch", u"Stoppur", u"Cronómetro", u"Stopur", u"Cronómetro", u"Stoppeklokke", u"ストップウォッチ"};
// Start and Stop have a Japanese text only.
constexpr LanguageTexts Start{u"Start", u"", u"", u"", u"", u"", u"", u"", u"", u"", u"スタート"};
// The nine empty strings between the English and Japanese texts must stay in place. Columns are
// matched by position, so dropping one would move the Japanese text into Norwegian's place; Start
// above and EthernetCardNr below follow the same pattern.
constexpr LanguageTexts Stop{u"Stop", u"", u"", u"", u"", u"", u"", u"", u"", u"", u"停止"};
// English and eight other columns end in a word meaning 'for', so the text reads as unfinished on
// its own. Whatever completes it has to be placed right after it.
constexpr LanguageTexts AusloesenderSensorFuer{u"triggering sensor for", u"capteur de déclenchement pour", u"auslösender Sensor für", u"sensore di attivazione per", u"sensor voor triggering", u"utlösande sensor för", u"sensor de activación para", u"udløser sensor for", u"desencadeamento sensor para", u"utløser-sensor for", u"ためのセンサーのトリガー"};
// Opens a pair with OderDurchRueckmelder below. Together the two read as one sentence: start
// manually, or by sensors.
constexpr LanguageTexts StoppuhrStartenManuell{u"Manually start stopwatch", u"Chronomètre début manuellement", u"Stoppuhr manuell starten", u"Avviare manualmente il cronometro", u"Handmatig starten stopwatch", u"Manuellt starta stoppuret", u"Iniciar manualmente el cronómetro", u"Manuel start stopur", u"Iniciar manualmente o cronómetro", u"Starter stoppeklokke manuelt", u"ストップウォッチを手動で開始します"};
// Starts lower-case with the word for 'or' in every European column. It is worded as the
// continuation of StoppuhrStartenManuell, not as a caption of its own.
constexpr LanguageTexts OderDurchRueckmelder{u"or triggering by sensors", u"ou au moyen des capteurs", u"oder mittels Rückmelder", u"o mediante sensori", u"of door middel van sensoren", u"eller med hjälp av sensorer", u"o por medio de sensores", u"eller ved hjælp af sensorer", u"ou por meio de sensores", u"eller ved hjelp av sensoren", u"またはセンサーの手段"};
// Distance, Scale, ElapsedTime and Speed are plain labels with no marker, unit, colon or trailing
// blank. Any number or unit shown beside them is joined by the caller.
constexpr LanguageTexts Distance{u"Distance", u"Distance", u"Wegstrecke", u"Distanza", u"Afstand", u"Sträcka", u"Distancia", u"Distance", u"Distância", u"Distanse", u"総距離"};
constexpr LanguageTexts Scale{u"Scale", u"Echelle", u"Maßstab", u"Scala", u"Schaal", u"Skala", u"Escala", u"Størrelse", u"Escala", u"Størrelse", u"スケール"};
constexpr LanguageTexts ElapsedTime{u"Elapsed time", u"Temps écoulé", u"Verstrichene Zeit", u"Tempo trascorso", u"Tijdverloop", u"Förfluten tid", u"Tiempo consumido", u"Tidsforbrug", u"Tempo decorrido", u"Brukt tid", u"経過時間"};
constexpr LanguageTexts Speed{u"Speed", u"Vitesse", u"Geschwindigkeit", u"Velocità", u"Snelheid", u"Tempo", u"Velocidad", u"Hastighed", u"Velocidade", u"Hastighed", u"速度"};
// French, Italian, Spanish and Portuguese put the abbreviation first; the other European columns
// put it last. No column can be assumed to end in a full stop when a number is joined to it.
constexpr LanguageTexts SensorNumber{u"Sensor no.", u"No. de capteur", u"Kontakt-Nr.", u"No. del sensore", u"Sensor nr.", u"Sensor nr.", u"No. del sensor", u"Sensor nr.", u"No. de sensor", u"Sensoren nr.", u"センサの数"};
// German and Danish use a word of their own; the other columns build on 'ID'.
constexpr LanguageTexts Geraetekenner{u"Device-ID", u"ID de l'appareil", u"Gerätekenner", u"ID del apparato", u"Apparaten-ID", u"Enhets-ID", u"ID de dispositivo", u"Enhedsbetegnelse", u"ID do dispositivo", u"ID av enheten", u"デバイスの ID"};
// Lower-case and without a closing full stop in every European column, matching the two press-here
// rows that follow.
constexpr LanguageTexts DeviceTypeToBeUsed{u"device type to be connected to the computer", u"type d'appareil pour se relier", u"der Digitalzentralen-Typ, der mit dem Computer verbunden werden soll", u"tipo di dispositivo collegato al computer", u"het type apparaat dat wordt gebruikt", u"enhet typ som ska användas", u"tipo de dispositivo que se utilizará", u"enhed, der skal bruges", u"tipo de dispositivo a ser usado", u"enhetstype som skal brukes", u"コンピュータに接続されるデバイスタイプ"};
// %1 marks where each language puts the device's name.
constexpr LanguageTexts PressHereToConnectTo{u"press here to connect to the %1", u"appuyer ici pour se relier au %1", u"drücke diesen Knopf um das Programm mit der %1 zu verbinden", u"cliccare qui per collegarsi al %1", u"druk hier om verbinding te maken met de %1", u"tryck här för att ansluta till %1", u"pulse aquí para conectarse a la %1", u"tryk her for at oprette forbindelse til %1", u"carregue aqui para se conectar ao %1", u"trykk her for å koble til %1", u"%1に接続するためにここを押す"};
// Takes no device name, unlike PressHereToConnectTo, so it is a plain row in the lookup list. No
// column holds a %1 marker.
constexpr LanguageTexts PressHereToDisconnect{u"press here to disconnect", u"appuyer ici pour se déconnecter", u"drücke diesen Knopf um die Verbindung zu trennen", u"cliccare qui per staccare", u"druk hier om verbreken", u"tryck här för att göra en frånkoppling", u"presione este botón para hacer una desconexión", u"tryk for at foretage en afbrydelse", u"pressionar este botão para fazer uma desconexão", u"trykk på denne knappen for å lage en frakobling", u"断線を作るためにこのボタンを押す"};
// A two-line check-box caption: each language breaks it once, with CR.
constexpr LanguageTexts SendeBootNachInit{u"send a 'Boot'-cmd after initialisation \rto activate the GleisBox2", u"Envoyer le 'Boot' après l'initialisation \rpour activer la GleisBox2", u"sende 'Boot' nach der Initialisierung, \rum die GleisBox2 einzuschalten", u"inviare 'Boot'-cmd dopo l'inizializzazione \rper attivare la GleisBox2", u"verzenden 'Boot' na initialisatie, \raan te zetten de GleisBox2", u"skicka 'Boot' efter initiering för \ratt slå på GleisBox2", u"enviar 'Boot'-cmd después de la \rinicialización para activar el GleisBox2", u"send 'Boot' efter initialisering \rat tænde GleisBox2", u"enviar 'Boot' após a inicialização \rpara ligar o GleisBox2", u"send 'Boot' etter initialisering for å \rslå på GleisBox2", u"GleisBox2を活性化するために初期\r化した後に 'Boot'-CMDを送信", u"wysłać polecenie 'Boot' po inicjalizacji, \raby aktywować GleisBox2", u"küldjön egy 'Boot'-parancsot az inicializálás \rután a GleisBox2 aktiválásához"};
// Thirteen columns, each a single line. Unlike SendeBootNachInit, it holds no CR, so no line break
// is asked for anywhere in the tag.
constexpr LanguageTexts SendeBootHelpTag{u"if there is no MS2 connected to the GleisBox2, the device will stay inactive until a CAN-bootloader command was sent.", u"s'il n'y a aucune MS2 ne relié pas à la GleisBox2, la GleisBox2 restera inactif jusqu'à ce qu'une commande de CAN-chargeur de démarrage a été envoyée.", u"wenn keine MS2 an der GleisBox2 angeschlossen ist, bleibt die GleisBox2 inaktiv bis ein CAN-Bootloader-Befehl gesendet wurde.", u"se non c'è che nessun MS2 collegato alla GleisBox2, il dispositivo rimarrà inattivo fino a quando è stato inviato un comando di CAN-bootloader.", u"indien geen MS2 is verbonden met de GleisBox2, dat GleisBox2 blijft inactief was tot een CAN-bootloader commando verstuurd.", u"ades när ingen MS2 är ansluten till GleisBox2 att GleisBox2 förblir inaktiv tills ett kommando CAN-bootloader skickas.", u"si no hay MS2 conectado al GleisBox2, el dispositivo permanecerá inactivo hasta que se envíe un comando CAN-bootloader.", u"hvis ingen MS2 til GleisBox2 er forbundet, forbliver GleisBox2 inaktiv, indtil en CAN-bootloader kommandoen er sendt.", u"se estiver conectado não MS2 para o GleisBox2, o GleisBox2 permanecerá inativo até que um comando de CAN-bootloader é enviado.", u"ble da ingen MS2 er koblet til GleisBox2 at GleisBox2 forblir inaktiv til en CAN-bootloader kommando sendt.", u"GleisBox2に接続されていないMS2が存在しない場合、デバイスは 「 CAN-bootloader' - コマンドが送信されるまで、非アクティブのままになります。", u"jeśli do GleisBox2 nie jest podłączony MS2, urządzenie pozostanie nieaktywne do momentu wysłania polecenia CAN-bootloader.", u"ha nincs MS2 csatlakoztatva a GleisBox2-hez, addig a készülék inaktív marad, amíg a CAN-bootloader parancsot nem küldték."};
// Only the Japanese column ends in a full stop.
constexpr LanguageTexts NoPortSelected{u"no port selected", u"port ne choisié pas", u"kein Port ausgewählt", u"non porta selezionata", u"geen port geselecteerd", u"ingen port vald", u"sin puerto seleccionado", u"ingen port er valgt", u"nenhuma porta selecionada", u"ingen port valgt", u"選択されていません。"};
// The Japanese column uses full-width parentheses. This is a plain row with nothing appended,
// unlike EthernetCardNr below.
constexpr LanguageTexts EthernetBuiltIn{u"Ethernet (built-in)", u"Ethernet (interne)", u"Ethernet (integriert)", u"Ethernet (interno)", u"Ethernet (ingebouwd)", u"Ethernet (inbyggt)", u"Ethernet (incorporado)", u"Ethernet (indbygget)", u"Ethernet (incorporado)", u"Ethernet (innebygd)", u"イーサネット（内蔵）"};
// The card's number follows at once; the Japanese text ends in a blank.
constexpr LanguageTexts EthernetCardNr{u"Ethernet card #", u"", u"", u"", u"", u"", u"", u"", u"", u"", u"イーサネットカード＃ "};
// clang-format on
} // namespace texts

// The list names every row above except RequiresZLIB and PressHereToConnectTo. Those two are
// served by the methods written out at the end, which add to the picked text.
ZELM_TEXT_LOOKUP(FuelActual)
ZELM_TEXT_LOOKUP(Polling)
ZELM_TEXT_LOOKUP(PollRate)
ZELM_TEXT_LOOKUP(PathToZlibLibrary)
ZELM_TEXT_LOOKUP(Found)
ZELM_TEXT_LOOKUP(Close)
ZELM_TEXT_LOOKUP(Leer)
ZELM_TEXT_LOOKUP(StopWatch)
ZELM_TEXT_LOOKUP(Start)
ZELM_TEXT_LOOKUP(Stop)
ZELM_TEXT_LOOKUP(AusloesenderSensorFuer)
ZELM_TEXT_LOOKUP(StoppuhrStartenManuell)
ZELM_TEXT_LOOKUP(OderDurchRueckmelder)
ZELM_TEXT_LOOKUP(Distance)
ZELM_TEXT_LOOKUP(Scale)
ZELM_TEXT_LOOKUP(ElapsedTime)
ZELM_TEXT_LOOKUP(Speed)
ZELM_TEXT_LOOKUP(SensorNumber)
ZELM_TEXT_LOOKUP(Geraetekenner)
ZELM_TEXT_LOOKUP(DeviceTypeToBeUsed)
ZELM_TEXT_LOOKUP(PressHereToDisconnect)
ZELM_TEXT_LOOKUP(SendeBootNachInit)
ZELM_TEXT_LOOKUP(SendeBootHelpTag)
ZELM_TEXT_LOOKUP(NoPortSelected)
ZELM_TEXT_LOOKUP(EthernetBuiltIn)
ZELM_TEXT_LOOKUP(EthernetCardNr)

QString LanguageApp::LanguageStringRequiresZLIB()
{
    // The address is appended once here instead of being stored in each column. Every column ends
    // in a colon and a blank, so in any language the result reads as the label, a colon, then the
    // address.
    return pick(texts::RequiresZLIB) + QStringLiteral("https://zlib.net/");
}

// Takes the device's name and returns the picked text with that name filled in. It is written out
// here, not listed above, because it changes the text after choosing it.
QString LanguageApp::LanguageStringPressHereToConnectTo(const QString &argument)
{
    // QString::arg replaces the lowest-numbered marker, %1, in the column chosen for the language.
    // For example, with "CS2" the English column gives "press here to connect to the CS2" and the
    // German one "drücke diesen Knopf um das Programm mit der CS2 zu verbinden". A column without
    // %1 would come back unchanged, and Qt would warn of a missing argument.
    return pick(texts::PressHereToConnectTo).arg(argument);
}
