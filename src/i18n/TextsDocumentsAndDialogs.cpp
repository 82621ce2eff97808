// Shared texts of the device monitor, the interface set-up, documents and the
// file dialogs.
// A row per method, a column per language: English, French, German, Italian,
// Dutch, Swedish, Spanish, Danish, Portuguese, Norwegian, Japanese, then Polish
// and Hungarian where given. An empty column shows the English text.
#include "i18n/TextTable.h"

namespace texts {
// clang-format off
constexpr LanguageTexts MesswerteAbfragen{u"Requesting all status channels", u"Demander les canaux de statut", u"Messwerte abfragen", u"Domanda i canali di statuto", u"Ondervraging van alle kanalen", u"Poll uppmätta värden", u"Demanda los canales de estatuto", u"Poll målte værdier", u"Pedido dos canais de estatuto", u"Meningsmåling målte verdier", u"世論調査の測定値"};
// Paired with MesswerteAbfragen above: both have German topic names and English in the first
// column. Both end at Japanese, so indices 25 and 26 show the English text.
constexpr LanguageTexts GeraetebeschreibungAbfragen{u"Requesting device description", u"Demander la description du dispositif", u"Gerätebeschreibung abfragen", u"Domanda i descrizione dispositivo", u"Ondervraging van apparaat beschrijving", u"Poll enhet beskrivning", u"Demanda del descripción dispositivo", u"Poll enhed beskrivelse", u"Pedido do dispositivo descrição", u"Ber om enheten beskrivelse", u"デバイスの説明を要求します"};
constexpr LanguageTexts InterfaceSetup{u"Interface setup", u"Configuration d'interface", u"Schnittstelle einstellen", u"Configurazione dell'interfaccia", u"Interface-instelling", u"Gränssnittsinställning", u"Configuración de la interfaz", u"Opsætning af grænseflade", u"Configuração da interface", u"Grensesnittoppsett", u"インターフェースの設定"};
// Thirteen columns, the last two being Polish (index 25) and Hungarian (index 26).
// pick(LoadLokinfoFromDataStream, 25) returns the Polish sentence instead of the English one.
constexpr LanguageTexts LoadLokinfoFromDataStream{u"Load via data-stream one single loco info from the MS2", u"Charger via le flux de données une seule information de locomotive à partir du MS2", u"Lade via Data-Stream eine einzelne Lokinfo aus der MS2", u"Carica tramite flusso di dati una singola informazione loco dall'MS2", u"Laad via datastroom één enkele locomotiefinfo van de MS2", u"Ladda via dataström en enda loco-information från MS2", u"Cargue a través del flujo de datos la información de una sola locomotora desde el MS2", u"Indlæs en enkelt loco info fra MS2 via datastrøm", u"Carregar via fluxo de dados uma única informação loco do MS2", u"Last inn en enkelt loco-informasjon fra MS2 via datastrøm", u"接続されたMS2から単一の機関車情報をデータストリーム経由でロードします", u"Załaduj przez strumień danych jedną informację o lokomotywie z MS2", u"Töltsön be adatfolyamon keresztül egyetlen loco információt az MS2-ből"};
// Norwegian shares the Danish name; Japanese has none of its own.
constexpr LanguageTexts NewFile{u"New file", u"Fichier nouveau", u"Neue Datei", u"Nuovo Titolo", u"Nieuw Dossier", u"Ny arkivera", u"Nuevo Archivo", u"Ny arkiv", u"Ficheiro novo", u"Ny arkiv"};
// Eleven columns, so unlike NewFile above, Japanese has its own text here. pick(ReloadJSON, 11)
// returns it, while pick(NewFile, 11) finds ja empty and falls back to "New file".
constexpr LanguageTexts ReloadJSON{u"Reload JSON file from CS3", u"Recharger le fichier JSON depuis CS3", u"Lese JSON-Datei erneut von der CS3", u"Ricarica il file JSON da CS3", u"Laad het JSON-bestand opnieuw vanuit CS3", u"Ladda om JSON-filen från CS3", u"Recargar el archivo JSON desde CS3", u"Genindlæs JSON-fil fra CS3", u"Recarregar arquivo JSON do CS3", u"Last inn JSON-filen på nytt fra CS3", u"CS3からJSONファイルをリロードする"};
// The title and the prompt are two topics with two methods, TitleDatenSichernUnterNeuemNamen and
// TextDatenSichernUnterNeuemNamen, so each can be changed on its own.
constexpr LanguageTexts TitleDatenSichernUnterNeuemNamen{u"Saving data as new file", u"Enregistrer les données sous un nom nouveau", u"Daten sichern unter neuem Namen", u"Registra col Nuovo Titolo", u"Bewaar als nieuw dossier", u"Räddningen datan så ny arkivera", u"Guardar Como Nuevo Archivo", u"Frelse data altså nylavet arkiver", u"Registar os dados sob um nome novo", u"Redning data så frisk arkiv", u"新しいファイルとしてセービングデータ"};
// The prompt carries no %1 marker, so the plain lookup returns it unchanged and nothing is filled
// in.
constexpr LanguageTexts TextDatenSichernUnterNeuemNamen{u"Enter a new name/path for saving the data", u"Veuillez donner un nouveau nom de fichier pour sauver des données", u"Geben Sie einen neuen Pfad/Namen an zum Sichern der Daten", u"Entri in un nuovo nome o percorso per il salvataggio dei dati", u"Ga een nieuwe naam of een weg voor het dossier", u"Gå in en ny namn eller stig för räddningen datan", u"Entre en un nuevo nombre o trayectoria para guardar el archivo", u"Postere en anden benævne ors bane nemlig frelse data", u"Queiram dar um novo nome de ficheiro para salvar dados", u"Gå inn en annen navnet ors sti for redning data", u"データを救うための新しい名前か道に入りなさい"};
// Texts keep the case they are written in: English starts in lower case here while German starts
// in upper case, and pick changes neither.
constexpr LanguageTexts ShowHelpWindow{u"show help window", u"montrer la fenêtre d'aide", u"Hilfe-Fenster anzeigen", u"mostri la finestra della guida", u"toon het hulpvenster", u"utställning hjälp", u"demuestre la ventana de ayuda", u"røbe sig håndbog", u"mostre a janela de ajuda", u"viser hjelpe", u"ヘルプ・スクリーンを示しなさい"};
// Spanish is ours.
constexpr LanguageTexts TextSizeDecrease{u"decrease text size", u"diminuer la taille du texte", u"Textgröße verkleinern", u"faccia diminuire il formato del testo", u"verminder de grootte van tekst", u"minskas storlek om boxen text", u"disminuya el tamaño del texto", u"afmatning den højde i tekst", u"diminua o tamanho do texto", u"nedgang høyden av tekst", u"テキストのサイズを減らしなさい"};
// Mirrors TextSizeDecrease above column for column, with eleven columns each.
constexpr LanguageTexts TextSizeIncrease{u"increase text size", u"augmenter la taille du texte", u"Textgröße vergrößern", u"aumenti il formato del testo", u"verhoog de grootte van tekst", u"öka storlek om boxen text", u"aumente el tamaño del texto", u"forhøje den højde i tekst", u"aumente o tamanho do texto", u"forhøye høyden av tekst", u"テキストのサイズを増加しなさい"};
// No Polish or Hungarian, so pick(DeleteRow, 26) finds texts.hu empty and returns "delete row".
constexpr LanguageTexts DeleteRow{u"delete row", u"supprimer la ligne", u"Zeile löschen", u"cancelli la linea", u"schrap de lijn", u"stryka den lina", u"suprima la línea", u"fjerne den kø", u"suprima da linha", u"fjerne linjen", u"削除ライン"};
// %1 takes the protocol name, %2 the "-" that joins a name to the closing word.
// The Japanese text ends with the name: neither joiner nor closing word.
constexpr LanguageTexts GoToFirstAccAddr{u"go to the first address of %1%2accessories", u"aller au premier %1%2accessoire", u"gehe zur ersten %1%2Schaltartikeladresse", u"andare al primo indirizzo di un %1%2accessorio", u"naar de eerste %1%2schakelen artikelen adres", u"gå till först ta itu med %1%2tillbehöret", u"ir a la primera dirección del %1%2accesorio", u"gå til første tage fat på %1%2tilbehøret", u"vá para o primeiro endereço do %1%2acessório", u"gå til først ta %1%2tilbehøret", u"アクセサリの最初のアドレスに移動します %1"};
// UseIt and the rows after it give all thirteen columns, so every language index that has a case
// in pick gets its own text.
constexpr LanguageTexts UseIt{u"Use it", u"Utilise", u"Benutzen", u"Usarlo", u"Gebruik het", u"Använd", u"Úselo", u"Brug det", u"Use-o", u"Bruk det", u"これを使って", u"Użyj tego", u"Használd"};
// Polish and Hungarian are the twelfth and thirteenth literals. A row that omits them only leaves
// pl and hu empty and never shifts the earlier columns.
constexpr LanguageTexts SearchPath{u"Search path", u"Chemin de recherche", u"Suchpfad", u"Percorso di ricerca", u"Zoekpad", u"Sökväg", u"Ruta de búsqueda", u"Søgesti", u"Caminho de pesquisa", u"Søkesti", u"検索パス", u"Ścieżka wyszukiwania", u"Keresési útvonal"};
// The French text has the typographic apostrophe (U+2019).
constexpr LanguageTexts PathForLocoIcons{u"Search paths for loco icons", u"Chemins de recherche d\u2019icônes de locomotives", u"Suchpfade für Lok-Icons", u"Cerca percorsi per icone loco", u"Zoek paden naar locomotief-icons", u"Sökvägar för lokikoner", u"Rutas de búsqueda de iconos de locos", u"Søg stier efter loko-ikoner", u"Caminhos de pesquisa para ícones de locomotivas", u"Søkestier for lokoikoner", u"ロコアイコンの検索パス", u"Szukaj ścieżek ikon lokomotyw", u"Mozdony ikonok keresési útvonalai"};
// Titles for selecting a backup file, a backup folder and any folder; each of them runs through
// Hungarian.
constexpr LanguageTexts TitleSelectACS2BackupFile{u"Select a CS2-backup file", u"Sélectionnez un CS2-fichier de sauvegarde", u"Wähle eine CS2-Backupdatei", u"Seleziona un CS2-file di salvataggio", u"Selecteer een CS2-back-upbestand", u"Välj en CS2-backupfil", u"Seleccione un CS2-archivo de copia de seguridad", u"Vælg en CS2-backup-fil", u"Selecione um CS2-arquivo de backup", u"Velg en CS2-backup-fil", u"CS2 バックアップ ファイルを選択します", u"Wybierz plik kopii zapasowej CS2", u"Válasszon ki egy CS2 biztonsági mentési fájlt"};
// pick(TitleSelectACS2Folder, 0), and any index without a case in pick, return the English text,
// even though every column is filled.
constexpr LanguageTexts TitleSelectACS2Folder{u"Select a folder containing CS2-backup files", u"Sélectionnez un dossier contenant les CS2-fichiers de sauvegarde", u"Wähle einen Ordner mit CS2-Backupdateien aus", u"Seleziona una cartella contenente i CS2-file di backup", u"Selecteer een map met CS2-back-upbestanden", u"Välj en mapp som innehåller CS2-backup-filer", u"Seleccione una carpeta que contenga CS2-archivos de copia de seguridad", u"Vælg en mappe der indeholder CS2-backup-filer", u"Selecione uma pasta contendo CS2-arquivos de backup", u"Velg en mappe som inneholder CS2-backup-filer", u"CS2 バックアップ ファイルを含むフォルダーを選択します", u"Wybierz folder zawierający pliki kopii zapasowych CS2", u"Válasszon ki egy CS2 biztonsági mentési fájlokat tartalmazó mappát"};
constexpr LanguageTexts TitleSelectAFolder{u"Select a folder", u"Sélectionnez un dossier", u"Wähle einen Ordner aus", u"Seleziona una cartella", u"Selecteer een map", u"Välj en mapp", u"Seleccione una carpeta", u"Vælg en mappe", u"Selecione uma pasta", u"Velg en mappe", u"フォルダーを選択してください", u"Wybierz folder", u"Válasszon ki egy mappát"};
// clang-format on
} // namespace texts

// Each line expands to a plain method LanguageApp::LanguageString<topic>() that returns
// pick(texts::<topic>). GoToFirstAccAddr has no line here: it takes an argument, belongs to the
// with-text list, and is written out below.
ZELM_TEXT_LOOKUP(MesswerteAbfragen)
ZELM_TEXT_LOOKUP(GeraetebeschreibungAbfragen)
ZELM_TEXT_LOOKUP(InterfaceSetup)
ZELM_TEXT_LOOKUP(LoadLokinfoFromDataStream)
ZELM_TEXT_LOOKUP(NewFile)
ZELM_TEXT_LOOKUP(ReloadJSON)
ZELM_TEXT_LOOKUP(TitleDatenSichernUnterNeuemNamen)
ZELM_TEXT_LOOKUP(TextDatenSichernUnterNeuemNamen)
ZELM_TEXT_LOOKUP(ShowHelpWindow)
ZELM_TEXT_LOOKUP(TextSizeDecrease)
ZELM_TEXT_LOOKUP(TextSizeIncrease)
ZELM_TEXT_LOOKUP(DeleteRow)
ZELM_TEXT_LOOKUP(UseIt)
ZELM_TEXT_LOOKUP(SearchPath)
ZELM_TEXT_LOOKUP(PathForLocoIcons)
ZELM_TEXT_LOOKUP(TitleSelectACS2BackupFile)
ZELM_TEXT_LOOKUP(TitleSelectACS2Folder)
ZELM_TEXT_LOOKUP(TitleSelectAFolder)

QString LanguageApp::LanguageStringGoToFirstAccAddr(const QString &argument)
{
    // Without a protocol name there is nothing to join, so no dangling "-".
    const QString joiner = argument.isEmpty() ? QString() : QStringLiteral("-");
    // %2 is replaced before arg runs, so a name that itself contains "%2" is never altered; arg
    // then fills %1, the only marker left. Trace with "DCC": the English text becomes "go to the
    // first address of DCC-accessories". With an empty argument it becomes "go to the first
    // address of accessories". The Japanese text has no %2, so replace leaves it unchanged and arg
    // puts the name at its end.
    return pick(texts::GoToFirstAccAddr).replace(QStringLiteral("%2"), joiner).arg(argument);
}
