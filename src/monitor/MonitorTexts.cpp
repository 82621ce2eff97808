/*
 * Supplies the device monitor's translated texts: the window captions, help tags, table headings
 * and channel designations, each held as one LanguageTexts entry with a field per language. Every
 * public lookup goes through text(), which first passes the language code through ownLanguage()
 * and then lets pick() choose the field. window() gathers ten entries into a WindowTexts,
 * heading() maps a column index to its heading, and designation() maps a channel key to its name.
 */
#include "monitor/MonitorTexts.h"

#include "i18n/TextMethod.h"

namespace {

using T = LanguageTexts;

// Designated initializers must name the LanguageTexts fields in their declaration order. Fields
// left out keep their default, as in the shorter kHeadings entries below, and pick() decides what
// such an entry yields.
const T kTitle{.en = u"CS2-Specials", .fr = u"Spécialement pour CS2", .de = u"CS2-Spezial: Status",
               .it = u"Specialmente per CS2", .nl = u"Speciaal voor CS2", .sv = u"CS2 Speciell",
               .es = u"Especialmente para CS2", .da = u"CS2-Speciel", .pt = u"Especialmente para CS2",
               .no = u"CS2-Spesial", .ja = u"CS2 スペシャル"};
const T kProtocols{.en = u"Enabled protocols on the tracks:", .fr = u"Protocoles activés de voies:",
                   .de = u"Freigeschaltete Gleisprotokolle:", .it = u"Protocolli attive di vie:",
                   .nl = u"Protocollen actief van wegen:", .sv = u"Protokollen på det spåren:",
                   .es = u"Protocolos activas de vías:", .da = u"Sat i stand til protokollen oven på den spor:",
                   .pt = u"Protocolos activados de vias:", .no = u"Satt i stand til protokoller på spor:",
                   .ja = u"トラックの可能にされた議定書:"};
const T kDevices{.en = u"Connected devices:", .fr = u"Appareils attachés:", .de = u"Angeschlossene Geräte:",
                 .it = u"Apparecchi legami:", .nl = u"Apparaten banden:", .sv = u"Kopplet anordningen:",
                 .es = u"Aparatos conectados:", .da = u"Sammenhængende apparatet:", .pt = u"Aparelhos conectados:",
                 .no = u"Koplet anordninger:", .ja = u"接続された装置:"};
const T kPing{.en = u"Ping all", .fr = u"Ping à tous", .de = u"Ping alle", .it = u"Ping tutti", .nl = u"Ping allen",
              .sv = u"Ping alla", .es = u"Ping todos", .da = u"Ping til al", .pt = u"Ping a tudo", .no = u"Ping alle",
              .ja = u"ポーン"};
const T kStatus{.en = u"Status", .fr = u"Valeurs", .de = u"Messwerte", .it = u"Valori", .nl = u"Waarden",
                .sv = u"Värden", .es = u"Valores", .da = u"Status", .pt = u"Valores", .no = u"Status", .ja = u"状態"};
const T kCopy{.en = u"Copy graphic", .fr = u"Copier cette image", .de = u"Kopieren der Grafik",
              .it = u"Copiare quest immagine", .nl = u"Dit beeld kopiëren", .sv = u"Kopia den här grafiken",
              .es = u"Copiar esta imagen", .da = u"Kopier billed", .pt = u"Copiar esta imagem", .no = u"Kopier bilde",
              .ja = u"グラフィックをコピーしなさい"};
const T kPingHelp{
    .en = u"search the CAN-bus for connected devices using the 'ping'-cmd",
    .fr = u"rechercher les appareils reliés aux CAN-bus utilisant le 'ping'- commande",
    .de = u"am CAN-Bus nach angeschlossenen Geräten mittels 'Ping'-Befehl suchen",
    .it = u"ricercare gli apparecchi collegati ai CAN-bus che utilizzano il 'ping'-comando",
    .nl = u"naar de apparaten zoeken die met de CAN-Bus verbonden worden; gebruikend het 'ping'-bevel",
    .sv = u"söka den CAN-bus för kopplet anordningen användande den 'ping'-befalla",
    .es = u"buscar los aparatos conectados a los CAN-bus que utilizan el 'ping'-pedido",
    .da = u"ransage den CAN-bus nemlig sammenhængende apparatet benytter den 'ping'-cmd",
    .pt = u"procurar os aparelhos ligar aos CAN-bus que utilizam o 'ping'-encomenda",
    .no = u"søke det CAN-bus for koplet anordninger benytter det 'ping'-cmd",
    .ja = u"ポーンと音が命令を使用して接続された装置をできバスを捜しなさい"};
const T kStatusHelp{.en = u"single request of all status channels",
                    .fr = u"une demande simple de tous les canaux de statut",
                    .de = u"einmal die Messwerte aller Abfragekanäle abfragen",
                    .it = u"una domanda semplice di tutti i canali di statuto",
                    .nl = u"een eenvoudige vraag van alle kanalen van statuut",
                    .sv = u"enkel anhålla om om alla ställningen kanalerna",
                    .es = u"una demanda simple de todos los canales de estatuto",
                    .da = u"ugifte opfordre alles status kanaler",
                    .pt = u"um pedido simples dos canais de estatuto",
                    .no = u"enkelt anmodning av alle beskjed kanalene",
                    .ja = u"すべての状態チャネルの要求を選抜しなさい"};
const T kPollHelp{.en = u"poll rate for the status channels of the CS2",
                  .fr = u"le taux de demande pour les canaux de statut du CS2",
                  .de = u"Abfragerate der Abfragekanäle",
                  .it = u"il tasso di domanda per i canali di statuto del CS2",
                  .nl = u"het niveau van vraag voor de kanalen van statuut van CS2",
                  .sv = u"anhålla om frekvens för ställningen kanalerna om CS2",
                  .es = u"el tipo de demanda para los canales de estatuto del CS2",
                  .da = u"opfordre hyppighed i den status kanaler i den CS2",
                  .pt = u"a taxa de pedido para os canais de estatuto do CS2",
                  .no = u"anmodning hyppigheten av informasjonen kanalene av det CS2",
                  .ja = u"CS2の状態チャネルのための要求頻度"};
const T kAutoPing{.en = u"send 'Ping' automatically when opening this window",
                  .fr = u"envoyer 'Ping' automatiquement en ouvrant cette fenêtre",
                  .de = u"sende 'Ping'-Befehl automatisch beim Öffnen dieses Fensters",
                  .it = u"trasmetta 'Ping' automaticamente quando aprono questa finestra",
                  .nl = u"verzend 'Ping' automatisch wanneer het openen van dit venster",
                  .sv = u"sända 'Ping' automatisk när öppnandet den här fönster",
                  .es = u"envíe 'Ping' automáticamente al abrir esta ventana",
                  .da = u"sende 'Ping' automatisk hvor opslag indeværende vindue",
                  .pt = u"emita 'Ping' automaticamente ao abrir esta janela",
                  .no = u"sende 'Ping' automatisk når åpning denne vindu",
                  .ja = u"この窓を開けた場合ポーンと音が命令を自動的に送りなさい"};

// Indexed by device-table column 0 to 6; heading() falls back to a generated "Status n" text past
// index 6, so the array size and that bound of 7 must change together.
const T kHeadings[7] = {
    {.en = u"Device UID"},
    {.en = u"Device type", .fr = u"Device Type", .de = u"Device Type", .it = u"Device Type", .nl = u"Device Type",
     .es = u"Device Type"},
    {.en = u"Device name", .fr = u"Nom d'appareil", .de = u"Gerätename", .it = u"Nome d'apparecchio",
     .nl = u"Naam van het apparaat", .sv = u"Apparat namn", .es = u"Nombre d'aparato", .da = u"Apparatet benævne",
     .pt = u"Nome de dispositivo", .no = u"Apparat navnet", .ja = u"商品名"},
    {.en = u"Serial #", .fr = u"No. de série", .de = u"Serien-Nr.", .it = u"Nro. di serie", .nl = u"Serien-Nr.",
     .sv = u"Id. antal", .es = u"No. de série", .da = u"Løbenr.", .pt = u"No. de série", .no = u"Løpenr.",
     .ja = u"通し番号"},
    {.en = u"Version", .it = u"Versione", .nl = u"Versie", .es = u"Versión", .pt = u"Versão", .no = u"Versjon",
     .ja = u"版"},
    {.en = u"Channels", .fr = u"Canaux", .de = u"Abfragekanäle", .it = u"Canali", .nl = u"Kanalen", .sv = u"Kanalen",
     .es = u"Canales", .da = u"Kanaler", .pt = u"Canaletas", .no = u"Kanalene", .ja = u"チャネル"},
    {.en = u"Count", .fr = u"Nombre", .de = u"Anzahl", .it = u"Numero", .nl = u"Aantal", .sv = u"Antal",
     .es = u"Número", .da = u"Sum", .pt = u"Número", .no = u"Antall", .ja = u"計算"},
};

// One row of the designation table, pairing a channel key with its names.
struct Designation
{
    // Plain ASCII key, compared through QLatin1String and ignoring case, so "volt" and "VOLT" both
    // find this row.
    const char *key;
    T texts;
};

// Searched front to back, and the first key equal to the whole input wins. Matching is exact, not
// by prefix, so "TEMPO" never matches the "TEMP" row.
const Designation kDesignations[] = {
    {"HGL",
     {.en = u"Main track", .fr = u"Voie principale", .de = u"Hauptgleis", .it = u"Via principale",
      .nl = u"Hoofd spoor", .sv = u"Huvud spår", .es = u"Vía principal", .da = u"Leder spore",
      .pt = u"Via principal", .no = u"Leder spor", .ja = u"基準線"}},
    {"PGL",
     {.en = u"Progr. track", .fr = u"Voie de progr.", .de = u"Prog.-Gleis", .it = u"Via di progr.",
      .nl = u"Progr.-spoor", .sv = u"Progr. spår", .es = u"Vía de progr.", .da = u"Progr. spore",
      .pt = u"Via de progr.", .no = u"Progr. spor", .ja = u"プログラミングトラック"}},
    {"TRACK",
     {.en = u"Booster track", .fr = u"Voie", .de = u"Boostergleis", .it = u"Via", .nl = u"Spoor", .sv = u"Spår",
      .es = u"Vía", .da = u"Spore", .pt = u"Via", .no = u"Spor", .ja = u"トラック"}},
    {"VOLT",
     {.en = u"Voltage", .fr = u"Tension", .de = u"Spannung", .it = u"Tensione", .nl = u"Voltage",
      .sv = u"Spänning", .es = u"Tensión", .da = u"Spænding", .pt = u"Tensão", .no = u"Spenning", .ja = u"電圧"}},
    {"ACHSEN",
     {.en = u"Axles", .fr = u"Axes", .de = u"Achsen", .it = u"Assi", .nl = u"Assen", .sv = u"Hjulaxel",
      .es = u"Árboles", .da = u"Aksel", .pt = u"Eixos", .no = u"Aksel", .ja = u"車軸"}},
    {"TEMP",
     {.en = u"Temperature", .fr = u"Température", .de = u"Temperatur", .it = u"Temperatura",
      .nl = u"Temperatuur", .sv = u"Temperatur", .es = u"Temperatura", .da = u"Temperatur",
      .pt = u"Temperatura", .no = u"Temperatur", .ja = u"温度"}},
    {"TEMPO",
     {.en = u"Speed", .fr = u"Vitesse", .de = u"Geschwindigkeit", .it = u"Velocità", .nl = u"Snelheid",
      .sv = u"Tempo", .es = u"Velocidad", .da = u"Hastighed", .pt = u"Velocidade", .no = u"Hastighet",
      .ja = u"速度"}},
};

// Only the eleven languages of these tables have texts of their own: the
// shared picker also knows languages these tables never name.
qint64 ownLanguage(qint64 language)
{
    // Codes 1 to 9 and 11 pass through unchanged, and every other code becomes 0. For example, 10
    // and -1 both become 0, and 11 stays 11.
    return (language >= 1 && language <= 9) || language == 11 ? language : 0;
}

QString text(const T &texts, qint64 language)
{
    // Every lookup here passes through ownLanguage(), so pick() only ever sees 0, 1 to 9 or 11.
    return pick(texts, ownLanguage(language));
}

} // namespace

namespace MonitorTexts {

// The texts for a whole window in one call, meant to be applied together when the language
// changes.
WindowTexts window(qint64 language)
{
    // The braces fill WindowTexts by position, and all its members are QString. Reordering either
    // this list or the struct therefore compiles cleanly but puts texts in the wrong fields.
    return {text(kTitle, language),    text(kProtocols, language), text(kDevices, language),
            text(kPing, language),     text(kPingHelp, language),  text(kStatus, language),
            text(kStatusHelp, language), text(kPollHelp, language), text(kCopy, language),
            text(kAutoPing, language)};
}

// Columns 0 to 6 come from kHeadings, and higher columns are numbered status channels.
QString heading(qint64 column, qint64 language)
{
    if (column >= 0 && column < 7)
        return text(kHeadings[column], language);
    // Column 7 gives "Status 1" and column 8 gives "Status 2". This text stays the same in every
    // language. A negative column also lands here, so -1 gives "Status -7".
    return QStringLiteral("Status ") + QString::number(column - 6);
}

// A linear search over seven keys, which is cheap enough to run for every cell that shows a
// designation.
QString designation(const QString &key, qint64 language)
{
    for (const Designation &d : kDesignations) {
        if (key.compare(QLatin1String(d.key), Qt::CaseInsensitive) == 0)
            return text(d.texts, language);
    }
    // An unknown key comes back exactly as passed, keeping its original case.
    return key;
}

} // namespace MonitorTexts
