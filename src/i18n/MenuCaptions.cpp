/*
 * Builds the menu-bar captions for the current language and sets them on the actions of MenuBar1.
 * commonCaptions takes nine captions from LanguageApp's shared text methods; captionsFor adds them
 * first, then picks one column of the kBlock table through blockColumn and wraps the product name
 * into the composite rows. apply walks that list in order and sets the text of each action it
 * finds, plain items by name and array elements by name and index. Both the language and the
 * default product name are read from app() at the moment of the call, so gLanguage must be stored
 * before apply runs, as SetLanguage does.
 */
#include "i18n/MenuCaptions.h"

#include "App.h"
#include "core/MenuBar1.h"
#include "core/MenuItemArray.h"

#include <QAction>

#include <array>

namespace {

// Columns of a block row: English, then the languages with a block of their own.
constexpr int kBlockCount = 11;
using Texts = std::array<const char16_t *, kBlockCount>;

// Maps a language index to a column of Texts. Indexes 1 to 9 are their own column, 11 becomes
// column 10, and every other index falls to column 0. For example, Japanese 11 gives column 10 and
// Polish 25 gives column 0, so Polish block captions are English.
int blockColumn(qint64 language)
{
    // The block columns follow the LanguageIndex order from French to Norwegian, so here the
    // column number equals the index.
    if (language >= 1 && language <= 9)
        return int(language);
    // Index 10 has no block, so Japanese takes the column right after Norwegian, the last of the
    // eleven.
    if (language == 11)
        return 10;
    // Every result lies in 0 to 10, so row.text[column] and row.after[column] never reach past
    // kBlockCount.
    return 0; // English, also for 0, 10, 12 and up, and negative indexes
}

// A block row. A row with `after` set in a column is composite there: the
// product name goes between `text` and `after`, with nothing added.
struct BlockRow {
    // Name of the MenuBar1 item; it is copied into MenuCaption.item unchanged.
    const char16_t *item;
    // One caption per column. In a composite column it ends where the product name goes, usually
    // with a space, as in "Quit ".
    Texts text;
    // Left out, every entry is null and the row is plain in all columns. A composite row can still
    // hold null in one column, as German does in HelpMenuGeneralHelp; that column then shows its
    // text alone, "Programmbenutzung...", with no product name.
    Texts after = {};
};

// Every block sets the same items in the same order, so a switch leaves no
// caption of the former language behind.
const BlockRow kBlock[] = {
    {u"FileMenu",
     {u"File", u"Fichier", u"Ablage", u"Archivio", u"Archief", u"Arkiv", u"Archivo", u"Arkiv", u"Ficheiro", u"Arkiv", u"ファイル"}},
    {u"FileQuit",
     {u"Quit ", u"Quitter ", u"Beende ", u"Esci ", u"Stop ", u"Avsluta ", u"Salir ", u"Slut ", u"Sair ", // Portuguese word for quit: our own wording
      u"Avslutt ", u"終了 "},
     {u"", u"", u"", u"", u"", u"", u"", u"", u"", u"", u""}},
    {u"HelpMenu",
     {u"Help", u"Aide", u"Hilfe", u"Aiuto", u"Hulp", u"Hjälp", u"Ayuda", u"Hjælp", u"Ajuda", u"Hjelp", u"ヘルプ"}},
    {u"AboutMenuItem",
     {u"About ", u"À propos ", u"Über ", u"Info su ", u"Over ", u"Om ", u"Acerca de ", u"Om ", u"À propósitos ", u"Om ", u""},
     {u"...", u"...", u"...", u"...", u"...", u"...", u"...", u"...", u"...", u"...", u" について..."}},
    {u"HelpSetLanguage",
     {u"Set language", u"Placer la langue", u"Sprachauswahl", u"Selezioni la lingua", u"Selecteer taal", u"Språk", u"Seleccione la lengua", u"Placere sprog", u"Colocar a língua", u"Velge språk", u"言語を選びなさい"}},
    {u"HelpMenuGeneralHelp",
     {u"How to use ", u"Comment employer ", u"Programmbenutzung...", u"Come usare ", u"Hoe te om ", u"Hjälp om ", u"Cómo utiliza ", u"Hvor hen til hjælp ", u"Como empregar ", u"Hvor å bruk ", u"多くは助ける "},
     {u"...", u"...", nullptr, u"...", u" te gebruiken...", u"...", u"...", u"...", u"...", u"...", u"..."}},
    {u"HelpMenuGeneralM4CV",
     {u"M4-CV-Programming...", u"M4-CV-Programmation...", u"M4-CV-Programmierung...", u"M4-CV-Programmazione...", u"M4-CV-Programmering...", u"M4-CV-Programmerande...", u"M4-CV-Programación...", u"M4-CV-Programmerer...", u"M4-CV-Programação...", u"M4-CV-Programmerer...", u"M4 CVプログラミング..."}},
    {u"HelpMenuGeneralNews",
     {u"News...", u"Actualités...", u"Neues...", u"Notizie...", u"Nieuws...", u"Neyheter...", u"Noticias...", u"Nyheder...", u"Actualidades...", u"Nyheter...", u"ニュース..."}},
    {u"FileSave",
     {u"Save", u"Enregistrer", u"Sichern", u"Registra", u"Bewaar", u"Spara", u"Guardar", u"Arkiver", u"Registar", u"Arkiver", u"保存"}},
    {u"FileSaveAs",
     {u"Save as...", u"Enregistrer sous...", u"Sichern unter...", u"Registra come...", u"Bewaar als...", u"Spara som...", u"Guardar como...", u"Arkiver som...", u"Registar sob...", u"Arkiver som...", u"別名で保存..."}},
    {u"FileClose",
     {u"Close", u"Fermer", u"Schließen", u"Chiudi", u"Sluit", u"Stäng", u"Cerrar", u"Luk", u"Fechar", u"Lukk", u"閉じる"}},
    {u"FileOpen",
     {u"Open...", u"Ouvrir...", u"Öffne...", u"Apri...", u"Open...", u"Öppna...", u"Abrir...", u"Åbn...", u"Abrir...", u"Åpne...", u"開く..."}},
    {u"FileOpenFolder",
     {u"Open all files...", u"Ouvrir toutes les fiches...", u"Öffne alle Dateien...", u"Apri tutti...", u"Open alles...", u"Öppna alla...", u"Abrir todos...", u"Åbn al arkiver...", u"Abrir todas as fichas...", u"Åpne helhet arkiv...", u"すべてを開ける..."}},
    {u"FileOpenRecentFiles",
     {u"Open recent file", u"Ouvrir récent", u"Zuletzt verwendete öffnen", u"Apra la lima recente", u"Open recent dossier", u"Öppna redan använd", u"Abra reciente", u"Åbn seneste", u"Abrir recente", u"Åpne siste", u"最近のファイルを開けなさい"}},
    {u"FileOpenRecentFileClear",
     {u"clear this menu", u"dégagez ce menu", u"leere dieses Menu", u"rimuova questo menu", u"ontruim dit menu", u"klar den här menyn", u"despeje este menú", u"slet menu", u"libertem esta ementa", u"losser denne meny", u"このメニューを取り除きなさい"}},
    {u"EditSelectAll",
     {u"Select all", u"Selectioner tous", u"Alles auswählen", u"Seleziona tutto", u"Selecteer alles", u"Markera allt", u"Seleccionar todo", u"Vælg alt", u"Seleccionar todos", u"Marker alt", u"すべてを選ぶ"}},
    {u"EditCopyAllWithHeader",
     {u"Copy all including headings", u"Copier tous comprenant des titres", u"Alles kopieren mit Titelzeile", u"Copi tutto con rubriche", u"Kopiër allen met inbegrip van rubrieke", u"Kopia all inklusive titeln", u"Copie todos incluyendo títulos", u"Kopier alt heri indbefattet den titler", u"Copiar todos que compreendem títulos", u"Kopier al sild indbefattet den titler", u"ヘッディングを含んですべてをコピーしなさい"}},
    {u"EditRecalcSensorAddr",
     {u"Recalculate the addresses of the sensors...", u"Recalculer les adresses de sondes...", u"Sensoradressen verschieben...", u"Ricalcolo gli indirizzi dei sensori...", u"Herberekenen de adressen van sensoren...", u"Räkna adresserna till sensorerna...", u"Volver a calcular los datos de los sensores...", u"Genberegne adresserne på de sensorer...", u"Recalcular os endereços dos sensores...", u"Omberegne adressene til sensorene...", u"センサーのアドレスを再計算..."}},
    {u"EditShowInWindow",
     {u"Show in Control-window...", u"Montrer dans la Commande-fenêtre...", u"Zeige in Control-Fenster...", u"Mostrare nel Comando-Finestra...", u"Toon in Controle-Venster...", u"Utställning i Kontroll-Fönster...", u"Mostrar en el Pedido-ventana...", u"Røbe sig i Kontrol-vindue...", u"Mostrar na Encomenda-janela...", u"Viser inne Control-vindu...", u"制御窓のショー..."}},
    {u"EditShowInM4CVWin",
     {u"Show in M4-CV-window...", u"Montrer dans la M4-CV-fenêtre...", u"Zeige in M4-CV-Fenster...", u"Mostrare nel M4-CV-Finestra...", u"Toon in M4-CV-Venster...", u"Utställning i M4-CV-Fönster...", u"Mostrar en el M4-CV-ventana...", u"Røbe sig i M4-CV-vindue...", u"Mostrar na M4-CV-janela...", u"Viser inne M4-CV-vindu...", u"M4 CVプログラミングの窓のショー..."}},
    {u"CommunicateMenu",
     {u"Connection", u"Relation", u"Verbindung", u"Relazione", u"Verbinding", u"Koppling", u"Relación", u"Forbindelse", u"Relação", u"Forbindelse", u"関係"}},
    {u"CommunicateSetupMenuitem",
     {u"Initialising the connection...", u"Initialiser la relation...", u"Verbindung initialisieren...", u"Inizializzare la relazione...", u"Initialiseren van de verbinding...", u"Starta förbindelsen...", u"Inicializar la relación...", u"Igangsætning den forbindelse...", u"Initialiser a relação...", u"Begynner forbindelsen...", u"関係の初期設定..."}},
    {u"CommunicateDownloadFilesCS2MenuItem",
     {u"Download a file from the CS2 directly", u"Charger un fichier à partir de CS2", u"Lade Datei von der CS2 direkt", u"Scaricare un file dalla CS2 direttamente", u"Laad bestand rechtstreeks vanuit de CS2", u"Ladda ner en fil från CS2 direkt", u"Descarga un archivo desde el CS2 ", u"Download en fil fra CS2 direkte", u"Baixar um arquivo a partir do CS2", u"Laste ned en fil fra CS2 direkte", u"直接CS2からファイルをダウンロードします"}},
    {u"CommunicateDownloadFilesCS3MenuItem",
     {u"Download a file from the CS3 directly", u"Charger un fichier à partir de CS3", u"Lade Datei von der CS3 direkt", u"Scaricare un file dalla CS3 direttamente", u"Laad bestand rechtstreeks vanuit de CS3", u"Ladda ner en fil från CS3 direkt", u"Descarga un archivo desde el CS3 ", u"Download en fil fra CS3 direkte", u"Baixar um arquivo a partir do CS3", u"Laste ned en fil fra CS3 direkte", u"直接CS3からファイルをダウンロードします"}},
    {u"CommunicateProtocolMenuItem",
     {u"Show the data traffic...", u"Montre le flux de données...", u"Datenverkehr anzeigen...", u"Mostra il flusso di dati...", u"Toon het gegevensverkeer...", u"Utställning datan trafik...", u"Muestra el flujo de datos...", u"Røbe sig den data trafik...", u"Mostra o fluxo de dados...", u"Forråde databasen trafikk...", u"データトラヒックを示しなさい..."}},
    {u"CommunicateCommandsendMenuItem",
     {u"Sending command directly...", u"Transmission directement...", u"Befehle senden...", u"Trasmissione directement...", u"Direct verzendend bevel...", u"Sändande befalla direkt...", u"Transmisión directement...", u"Sende befalinger direkte...", u"Transmissão directamente...", u"Sende kommandoene direkte...", u"命令を直接送る..."}},
    {u"CommunicateKeyboardMM2",
     {u"Keyboard   MM2...", u"Keyboard   MM2...", u"Keyboard   MM2...", u"Keyboard   MM2...", u"Keyboard   MM2...", u"Keyboard   MM2...", u"Keyboard   MM2...", u"Keyboard   MM2...", u"Keyboard   MM2...", u"Keyboard   MM2...", u"キーボード   MM2..."}},
    {u"CommunicateKeyboardDCC",
     {u"Keyboard   DCC...", u"Keyboard   DCC...", u"Keyboard   DCC...", u"Keyboard   DCC...", u"Keyboard   DCC...", u"Keyboard   DCC...", u"Keyboard   DCC...", u"Keyboard   DCC...", u"Keyboard   DCC...", u"Keyboard   DCC...", u"キーボード   DCC..."}},
    {u"CommunicateMemoryRoutes",
     {u"Memory  routes...", u"Mémoire-itinéraires...", u"Memory  Fahrstrassen...", u"Memory  routes...", u"Memory  routes...", u"Memory  routes...", u"Memory  routes...", u"Memory  routes...", u"Memory  routes...", u"Memory  routes...", u"メモリのルート   Memory  routes..."}},
    {u"PreferencesMenuItem",
     {u"Preferences...", u"Préférences...", u"Einstellungen...", u"Preferenze...", u"Preferences...", u"Preferensen...", u"Preferencias...", u"Indstillinger...", u"Preferências...", u"Innstillinger...", u"好み..."}},
    {u"HelpMenuLongAdr",
     {u"DCC long address to CV calculation...", u"Adresse-DCC longue translater en CVs...", u"DCC lange Adresse in CVs umrechnen...", u"Adresse-DCC lunga riassegnare in CVs...", u"DCC lange adres omzetten in CVs...", u"DCC lång adress till CV beräkningen...", u"Adresse-DCC larga vuelv a poner en CVs...", u"DCC længe rette til CV beregning...", u"DCC-endereço longo translater em CVs...", u"DCC lang rette til CV beregning...", u"CV の計算への DCC の長い住所..."}},
    {u"CommunicateCS2Specials",
     {u"CS2-Specials...", u"Spécialement pour CS2...", u"CS2-Spezial: Status...", u"Specialmente per CS2...", u"Speciaal voor CS2...", u"CS2 Speciell...", u"Especialmente para CS2...", u"CS2-Speciel...", u"Especialmente para CS2...", u"CS2-Spesial...", u"CS2 スペシャル..."}},
    {u"CommunicateCS2MfxCVProg",
     {u"M4 CV programming...", u"Programmation M4 CV...", u"M4 CV-Programmierung...", u"Programmazione M4 CV...", u"M4 CV programmering...", u"M4 CV programmering...", u"M4 CV Programación...", u"M4 CV programmering...", u"Programação M4 CV...", // Portuguese: our own wording
      u"M4 CV programmering...", u"M4 CV プログラミング..."}},
};

// The nine captions that come from the shared text methods, for app().gLanguage.
QList<MenuCaption> commonCaptions()
{
    // An element of -1 marks a plain item. DownloadGleisbilderSubMenuItem is the only entry with
    // element 0, the first item of that menu-item array. Each text method runs while the list is
    // built, so it gives the text for gLanguage at that moment.
    return {
        {QStringLiteral("EditDeselectAll"), -1, LanguageApp::LanguageStringDeselectAll()},
        {QStringLiteral("EditCopySpecial"), -1, LanguageApp::LanguageStringCopySpecialCV()},
        {QStringLiteral("ViewZoomIn"), -1, LanguageApp::LanguageStringZoomIn()},
        {QStringLiteral("ViewZoomOut"), -1, LanguageApp::LanguageStringZoomOut()},
        {QStringLiteral("ViewZoomDefault"), -1, LanguageApp::LanguageStringZoomDefault()},
        {QStringLiteral("WindowListMenu"), -1, LanguageApp::LanguageStringWindows()},
        {QStringLiteral("ComFeedbackSensorLists"), -1, LanguageApp::LanguageStringListsOfSensors()},
        {QStringLiteral("DownloadGleisbilderSubMenuItem"), 0, LanguageApp::LanguageStringScan()},
        {QStringLiteral("ExtrasStoppuhr"), -1, LanguageApp::LanguageStringStopWatch() + QStringLiteral("...")},
    };
}

} // namespace

// Example: gLanguage 2 and appName "Foo". FileQuit gives "Beende Foo", because its after entry is
// an empty string rather than null, and HelpMenuGeneralHelp gives "Programmbenutzung..." with no
// name. With gLanguage 11, AboutMenuItem gives "" + "Foo" + " について...".
QList<MenuCaption> MenuCaptions::captionsFor(const QString &appName)
{
    // A product name is no caption: an ampersand in it shows as itself.
    QString name = appName;
    // "A&B" becomes "A&&B". Without this, a single ampersand would be taken as a mnemonic marker:
    // it would vanish from the caption and underline the letter after it.
    name.replace(QLatin1Char('&'), QStringLiteral("&&"));

    // The common captions come first, and no item name appears in both lists, so the order decides
    // nothing about which text wins.
    QList<MenuCaption> captions = commonCaptions();
    // Read once, so all 33 block rows use the same column even if gLanguage changes later.
    const int column = blockColumn(app().gLanguage);
    // kBlock is walked in table order, so block captions are set in the same order for every
    // language.
    for (const BlockRow &row : kBlock) {
        // In kBlock, text[column] is non-null in every row and column. fromUtf16 reads up to the
        // terminating zero of the literal.
        QString caption = QString::fromUtf16(row.text[column]);
        // Any non-null after entry, even an empty string, makes the row composite for this column
        // and inserts the escaped name.
        if (row.after[column])
            caption += name + QString::fromUtf16(row.after[column]);
        // Every block row names a plain item, so element is always -1 here.
        captions.append({QString::fromUtf16(row.item), -1, caption});
    }
    // 42 entries: the nine common captions followed by the 33 block rows.
    return captions;
}

// Uses the product name stored in app() at the moment of the call.
void MenuCaptions::apply(MenuBar1 &menus)
{
    apply(menus, app().gAppName);
}

void MenuCaptions::apply(MenuBar1 &menus, const QString &appName)
{
    // The list is rebuilt on every call, so the captions follow the language and name as they are
    // now.
    for (const MenuCaption &caption : captionsFor(appName)) {
        // Stays null when neither lookup finds an action.
        QAction *action = nullptr;
        // A negative element means a plain item looked up by name alone.
        if (caption.element < 0) {
            action = menus.item(caption.item);
        } else if (MenuItemArray *array = menus.array(caption.item)) {
            // When no array has that name, the condition fails and action stays null.
            action = array->item(caption.element);
        }
        // An absent item is skipped without notice, so the same caption list serves a menu bar
        // that lacks some of the items.
        if (action)
            action->setText(caption.caption);
    }
}
