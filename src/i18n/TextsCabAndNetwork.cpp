// Shared texts of the loco cab window, the menus and window lists, the
// network search and the connection set-up.
// A row per method, a column per language: English, French, German, Italian,
// Dutch, Swedish, Spanish, Danish, Portuguese, Norwegian, Japanese, then Polish
// and Hungarian where given. An empty column shows the English text.
#include "i18n/TextTable.h"

namespace texts {
// clang-format off
constexpr LanguageTexts HelpTagGo{u"send 'Go'-command to CS2", u"envoyez 'Go'-commande à CS2", u"sende 'Go'-Befehl zur CS2", u"trasmetta 'Go'-ordine a CS2", u"verzend 'Go'-bevel aan CS2", u"sända 'Go'-befalla till CS2", u"envíe 'Go'-comando a CS2", u"sende 'Go'-befale hen til CS2", u"emita 'Go'-comando a CS2", u"sende 'Go'-kommandere å CS2", u"CS2に行命令を送りなさい"};
// Like HelpTagGo above, this row stops at the Japanese column, so pl and hu stay empty and indices
// 25 and 26 get English. Trace: pick(HelpTagStop, 25) finds texts.pl empty and returns "send
// 'Stop'-command to CS2".
constexpr LanguageTexts HelpTagStop{u"send 'Stop'-command to CS2", u"envoyez 'Stop'-commande à CS2", u"sende 'Stop'-Befehl zur CS2", u"trasmetta 'Stop'-ordine a CS2", u"verzend 'Stop'-bevel aan CS2", u"sända 'Stop'-befalla till CS2", u"envíe 'Stop'-comando a CS2", u"sende 'Stop'-befale hen til CS2", u"emita 'Stop'-comando a CS2", u"sende 'Stop'-kommandere å CS2", u"CS2に停止命令を送りなさい"};
// Columns are filled by position, not by name: the n-th literal goes to the n-th member of
// LanguageTexts (en, fr, de, it, nl, sv, es, da, pt, no, ja, pl, hu). Dropping or adding one
// literal in the middle moves every later text into the wrong language.
constexpr LanguageTexts Backward{u"backwards", u"vers l'arrière", u"rückwärts", u"indietro", u"achteruit", u"bakåtriktade", u"al revés", u"tilbage", u"para trás", u"tilbake", u"後方に"};
// Forward and Backward are separate topics with separate methods, each with its own eleven
// columns.
constexpr LanguageTexts Forward{u"forwards", u"vers l'avant", u"vorwärts", u"in avanti", u"voorwaarts", u"vidarebefordra", u"adelante", u"på levering", u"para a frente", u"videresende", u"前方"};
constexpr LanguageTexts NoPolling{u"no polling", u"n'interroger pas", u"keine Abfrage", u"non interrogare", u"niet ondervragen", u"inte frågande", u"no preguntar", u"ikke afhøre", u"n'interrogar", u"ikke overhører", u"要求しない"};
constexpr LanguageTexts RefillAllFuels{u"refill fuel and all other resources", u"remplissez tous les stocks", u"alle Vorräte auffüllen", u"riempire tutti gli stock", u"vul alle voorraden", u"fyll alla bestånd", u"rellene todos los stocks", u"fyld alle bestande", u"preencha todos os estoques", u"fyll alle aksjer", u"燃料や他のすべてのリソースを補充"};
// The Dutch column repeats the English word. An empty literal there would give the same result,
// because pick falls back to en only when the chosen view is empty.
constexpr LanguageTexts Water{u"Water", u"l'Eau", u"Wasser", u"Acqua", u"Water", u"Vatten", u"Agua", u"Vand", u"Água", u"Vann", u"水"};
// The empty literals for fr through no keep Japanese in the eleventh position, ja, and each of
// those languages shows English. Trace: pick(Diesel, 3) finds texts.it empty and returns "Diesel",
// while pick(Diesel, 11) returns the Japanese text.
constexpr LanguageTexts Diesel{u"Diesel", u"", u"", u"", u"", u"", u"", u"", u"", u"", u"ディーゼル"};
// The topic name only ties this row to LanguageStringKohle through ZELM_TEXT_LOOKUP below. What is
// shown comes from the columns, so English users see "Coal".
constexpr LanguageTexts Kohle{u"Coal", u"Charbon", u"Kohle", u"Carbone", u"Kolen", u"Kol", u"Carbón", u"Kul", u"Carvão", u"Kull", u"石炭"};
// Several columns equal the English text and are written out rather than left empty; either form
// yields the same string from pick.
constexpr LanguageTexts Sand{u"Sand", u"Sable", u"Sand", u"Sabbia", u"Zand", u"Sand", u"Sand", u"Sand", u"Areia", u"Sand", u"砂"};
// ZoomIn and ZoomOut fill the same eleven columns. Neither has Polish or Hungarian, so both show
// English at indices 25 and 26.
constexpr LanguageTexts ZoomIn{u"Zoom in", u"Agrandir le grossissement", u"Ansicht vergrößern", u"Ingrandire l'ingrandimento", u"Zoomfactor vergroten", u"Förstora förstoringen", u"Agrandar la ampliación", u"Forstørre forstørrelsen", u"Aumentar a ampliação", u"Forstørre forstørrelsen", u"倍率を増加させる"};
constexpr LanguageTexts ZoomOut{u"Zoom out", u"Réduire le grossissement", u"Ansicht verkleinern", u"Ridurre l'ingrandimento", u"Zoomfactor verlagen", u"Minska förstoringen", u"Reducir la ampliación", u"Reducere forstørrelsen", u"Reduzir a ampliação", u"Redusere forstørrelsen", u"倍率を減らす"};
constexpr LanguageTexts Windows{u"Windows", u"Fenêtres", u"Fenster", u"Finestre", u"Venster", u"Fönster", u"Ventanas", u"Vinduer", u"Janelas", u"Vinduer", u"窓"};
// The Japanese column here and the one in SingleListOfSensors below hold the same text, so
// Japanese users get one caption for both the plural and the singular topic.
constexpr LanguageTexts ListsOfSensors{u"Feedback sensor lists", u"Listes des sondes", u"Rückmelderlisten", u"Elenchi con sensori di feedback", u"Lijsten met feedback sensoren", u"Listor med återkopplingsgivare", u"Listas con sensores", u"Lister med feedback-sensorer", u"Listas com os sensores de feedback", u"Lister med tilbakemeldinger sensorer", u"フィードバックセンサ付きのリスト"};
constexpr LanguageTexts SingleListOfSensors{u"Feedback sensor list", u"Liste des sondes", u"Rückmelderliste", u"Elenco con sensori di feedback", u"Lijst met feedback sensoren", u"Lista med återkopplingsgivare", u"Lista con sensores", u"Liste med feedback-sensorer", u"Lista com os sensores de feedback", u"Liste med tilbakemeldinger sensorer", u"フィードバックセンサ付きのリスト"};
// One of the few rows with thirteen columns, so Polish and Hungarian have texts of their own.
// Trace: pick(None, 26) reaches case 26 and finds texts.hu holding "egyik sem"; because it is not
// empty, it is returned instead of "none".
constexpr LanguageTexts None{u"none", u"rien", u"keine", u"niente", u"niets", u"ingen", u"nada", u"ingen", u"nada", u"ingen", u"なし", u"nic", u"egyik sem"};
constexpr LanguageTexts Scan{u"Scan", u"Rechercher", u"Suche", u"Ricerca", u"Zoeken", u"Sök", u"Buscar", u"Søg", u"Procurar", u"Søk", u"検索"};
constexpr LanguageTexts Cancel{u"Cancel", u"Annuler", u"Abbruch", u"Annullare", u"Vernietigen", u"Stryka", u"Cancelar", u"Stryge", u"Anular", u"Stryke", u"取り消し"};
// Built like Diesel: only English and Japanese have texts, so the nine languages between them all
// show "ID". For example, pick(IDnumber, 9) finds texts.no empty and falls back to English.
constexpr LanguageTexts IDnumber{u"ID", u"", u"", u"", u"", u"", u"", u"", u"", u"", u"識別番号"};
constexpr LanguageTexts SearchForNetworkDevices{u"Search for Network Devices", u"Recherche de périphériques réseau", u"Suche nach Netzwerk-Geräten", u"Ricerca di dispositivi di rete", u"Zoeken naar netwerkapparaten", u"Sök efter nätverksenheter", u"Búsqueda de dispositivos de red", u"Søg for netværksenheder", u"Pesquisa para dispositivos de rede", u"Søk etter nettverksenheter", u"ネットワークデバイスの検索"};
// Index 10 has no case in pick, so even this fully filled row yields the English "Address" for it.
// Japanese is index 11, not 10.
constexpr LanguageTexts Adresse{u"Address", u"Adresse", u"Adresse", u"Indirizzo", u"Adres", u"Adress", u"Dirección", u"Addresse", u"Endereço", u"Adresse", u"アドレス"};
constexpr LanguageTexts Device{u"Device", u"Appareil", u"Gerät", u"Dispositivo", u"Apparaat", u"Anordning", u"Dispositivo", u"Enhed", u"Dispositivo", u"Enhet", u"デバイス"};
constexpr LanguageTexts Version{u"Version", u"Version", u"Version", u"Versione", u"Versie", u"Version", u"Versión", u"Version", u"Versão", u"Versjon", u"バージョン"};
// Each column is a whole sentence ending in a full stop. The method returns it as one string, so
// the stop is part of what callers get.
constexpr LanguageTexts SelectElementFound{u"Click on the IP address found to take it over.", u"Cliquez sur l'adresse IP trouvée à prendre la relève.", u"Klicken Sie auf die gefundene IP-Adresse, um diese zu übernehmen.", u"Fare clic sull'indirizzo IP trovato per prenderne il controllo.", u"Klik op het IP-adres gevonden om het over te nemen.", u"Klicka på IP-adressen fann att ta över.", u"Haga clic en la dirección IP se encuentra a apoderarse de ella.", u"Klik på den IP-adresse til at overtage den.", u"Clique no endereço IP encontrado para assumi-la.", u"Klikk på IP-adressen funnet å ta det over.", u"それを引き継ぐことが判明したIPアドレスをクリックします。"};
// The Ethernet port and protocol captions are two topics with two methods, so either can be
// reworded without touching the other.
constexpr LanguageTexts EthernetCardToConnectTo{u"Ethernet port/card to connect to", u"Ethernet-port pour se relier", u"die zu verwendende Ethernet-Schnittstelle", u"Ethernet-interfaccia usato", u"de Ethernet-interface te gebruiken", u"Ethernet-gränssnitt som ska användas", u"la interfaz Ethernet para ser utilizado", u"Ethernet-interfacet der skal anvendes", u"a interface de Ethernet para ser usado", u"Ethernet-grensesnitt for å bli brukt", u"に接続するためのイーサネットポート"};
constexpr LanguageTexts EthernetProtocolToBeUsed{u"protocol to be used", u"protocol du port", u"das zu verwendende Schnittstellenprotokoll", u"protocollo da utilizzare", u"de interface protocol te gebruiken", u"gränssnittsprotokoll som skall användas", u"el protocolo de interfaz que se utilizará", u"den protokol der skal bruges til Ethernet-interface", u"o protocolo a ser usado para a interface Ethernet", u"protokollen som skal brukes for Ethernet-grensesnittet", u"使用するプロトコル"};
// No %1 or other marker appears in any column, so the plain lookup below returns the row's text as
// it stands.
constexpr LanguageTexts CannotUploadEmptyNames{u"The Name is missing. No upload possible.", u"Le nom est absent. L'entrée ne peut pas être téléchargée.", u"Der Name fehlt. Der Eintrag kann nicht hochgeladen werden.", u"Manca il nome. La voce non può essere caricata.", u"De naam ontbreekt. De vermelding kan niet worden geüpload.", u"Namnet saknas. Posten kan inte laddas.", u"El nombre está desaparecido. La entrada no se puede cargar.", u"Navnet er mangler. Posten kan ikke overføres.", u"O nome está faltando. A entrada não pode ser carregada.", u"Navnet mangler. Oppføringen kan ikke lastes.", u"名前がありません。エントリをアップロードできません。"};
constexpr LanguageTexts Upload{u"Upload", u"Télécharger", u"Hochladen", u"Caricare", u"Uploaden", u"Ladda upp", u"Subir", u"Uploade", u"Fazer upload", u"Laste opp", u"アップロード"};
constexpr LanguageTexts Sending{u"Sending", u"Transmission", u"Senden", u"Inviare", u"Verzenden", u"Sända", u"Enviar", u"Sende", u"Transmissão", u"Sende", u"発送は命じる"};
// The longest row. Each view points into a string literal with static storage, so the constexpr
// row stays valid for the whole run; pick copies the chosen view into a fresh QString on every
// call.
constexpr LanguageTexts CheckFirewallLongText{u"In case of troubles with sending data please check the firewall settings of your operating system. The firewall must allow UDP traffic! Further, it may be that concurrent programs that also access the CS2 are blocking the UDP traffic.", u"En cas de d'ennuis avec envoyer des données s'il vous plaît le vérifiez  les arrangements du coup de feu de votre système. Le coup de feu doit permettre le trafic d'UDP! En outre, il se peut que les programmes concurrents qui accèdent aussi le CS2, le bloc d'accès UDP. ", u"Bei Problemen mit dem Senden von Daten prüfen Sie bitte die Einstellungen der Firewall Ihres Betriebssystems. Diese muss UDP-Verkehr erlauben! Ferner kann es sein, dass gleichzeitig laufende Programme, die auch auf die CS2 zugreifen, den UDP-Zugriff blockieren.", u"Nel caso d'difficoltà con inviare dati verificate gli accordi del 'Firewall' del vostro sistema. Il 'Firewall' deve permettere il traffico d'UDP! Inoltre, può essere che i programmi concorrenti che accedono anche il CS2, il blocco UDP-accesso.", u"In het geval van problemen met het verzenden van gegevens te controleren gelieve de montages van de firewall van uw systeem. De firewall moet UDP-verkeer toestaan! Verder kan het zijn dat parallelle programma dat ook naar de CS2, de UDP-toegang block.", u"I tillfället av oroa med sändande datan behaga check din 'Firewall' infattningarna. Den 'Firewall' måste tillåta UDP trafik! Vidare kan det vara så att parallella program som också åtkomst till CS2, UDP-åtkomstblocket.", u"En caso d'problemas con enviar datos comprueban los acuerdos del 'Firewall' de su sistema. El 'Firewall' debe permitir el tráfico d'UDP. Además, puede ser que los programas concurrentes que también acceden a la CS2, el bloque de UDP-acceso.", u"I tilfælde af plage hos indsendelse data behage indskrive jeres 'Firewall' opsætning. Den 'Firewall' skal indrømme UDP trafik! Endvidere kan det være, at samtidige programmer, der også adgang til CS2, UDP-adgang blok.", u"Em casos d'aborrecimentos com enviar dados verificam os arranjos do 'Firewall' do vosso sistema. O 'Firewall' deve permitir o tráfego d'UDP! Além disso, pode ser que os programas concorrentes que também aceder ao CS2, o bloco de UDP-acesso.", u"I tilfellet av bekymring med sender data behage sjekk din 'Firewall' innfatningene. Det 'Firewall' må tillate UDP trafikk! Videre kan det være at samtidige programmer som også har tilgang til CS2, UDP-tilgang blokk.", u"データの発送を用いる悩みの場合にはあなたのオペレーティングシステムの防火壁の設定を点検しなさい。 防火壁はUDPの交通を可能にしなければならない。  さらに、それはまた、 CS2にアクセス並行プログラムは、 UDPトラフィックをブロックしている可能性があります。"};
// clang-format on
} // namespace texts
// Each line defines LanguageApp::LanguageString<topic>() as pick(texts::<topic>), which reads
// app().gLanguage at call time. The topic must match a row in namespace texts above, or this file
// does not compile. The lines run in the same order as ZELM_TEXTS_CAB_AND_NETWORK.
ZELM_TEXT_LOOKUP(HelpTagGo)
ZELM_TEXT_LOOKUP(HelpTagStop)
ZELM_TEXT_LOOKUP(Backward)
ZELM_TEXT_LOOKUP(Forward)
ZELM_TEXT_LOOKUP(NoPolling)
ZELM_TEXT_LOOKUP(RefillAllFuels)
ZELM_TEXT_LOOKUP(Water)
ZELM_TEXT_LOOKUP(Diesel)
ZELM_TEXT_LOOKUP(Kohle)
ZELM_TEXT_LOOKUP(Sand)
ZELM_TEXT_LOOKUP(ZoomIn)
ZELM_TEXT_LOOKUP(ZoomOut)
ZELM_TEXT_LOOKUP(Windows)
ZELM_TEXT_LOOKUP(ListsOfSensors)
ZELM_TEXT_LOOKUP(SingleListOfSensors)
ZELM_TEXT_LOOKUP(None)
ZELM_TEXT_LOOKUP(Scan)
ZELM_TEXT_LOOKUP(Cancel)
ZELM_TEXT_LOOKUP(IDnumber)
ZELM_TEXT_LOOKUP(SearchForNetworkDevices)
ZELM_TEXT_LOOKUP(Adresse)
ZELM_TEXT_LOOKUP(Device)
ZELM_TEXT_LOOKUP(Version)
ZELM_TEXT_LOOKUP(SelectElementFound)
ZELM_TEXT_LOOKUP(EthernetCardToConnectTo)
ZELM_TEXT_LOOKUP(EthernetProtocolToBeUsed)
ZELM_TEXT_LOOKUP(CannotUploadEmptyNames)
ZELM_TEXT_LOOKUP(Upload)
ZELM_TEXT_LOOKUP(Sending)
ZELM_TEXT_LOOKUP(CheckFirewallLongText)
