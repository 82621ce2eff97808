// The shared text methods of the application object. Each is one table of texts
// per language, picked anew at every call (see TextMethod.h).
#include "App.h"
#include "i18n/LanguageApp.h"
#include "i18n/TextMethod.h"

// The table stops at .ja, so .pl and .hu are left out of the designated initializer and take
// whatever value LanguageTexts gives an omitted field; the lead-ins are the only per-language part
// of this message.
QString LanguageApp::LanguageStringRequiresZLIB()
{
    // Every language ends with the zlib project's address.
    static constexpr LanguageTexts texts{
        .en = u"Requires installed ZLIB-library for uploading data to the CS2: ",
        .fr = u"Requiert la bibliothèque ZLIB pour envoyer des données vers CS2: ",
        .de = u"Das Hochladen von Daten in die CS2 erfordert die Installation der ZLIB-Bibliothek: ",
        .it = u"Richiede la libreria ZLIB per il caricamento dei dati per il CS2: ",
        .nl = u"ZLIB-bibliotheek vereist voor het uploaden van gegevens naar de CS2: ",
        .sv = u"Kräver ZLIB-bibliotek för att ladda upp data till CS2: ",
        .es = u"Requiere la biblioteca ZLIB para cargar datos en la CS2: ",
        .da = u"Kræver ZLIB-bibliotek for at uploade data til CS2: ",
        .pt = u"Requer a biblioteca ZLIB para envio de dados para o CS2: ",
        .no = u"Krever ZLIB-bibliotek for å laste opp data til i CS2: ",
        .ja = u"CS2 にデータをアップロードするために ZLIB ライブラリが必要です: ",
    };
    // The address is joined after pick, so it is stored once and follows whichever lead-in is
    // chosen. Every lead-in ends with a colon and a blank, so English yields "...uploading data to
    // the CS2: " and then the address. An edited lead-in must keep that colon and blank, or the
    // address runs into its last word.
    return pick(texts) + QStringLiteral("https://zlib.net/");
}

// Help tag for the Go control. The Western texts keep the command quoted as 'Go', while the
// Japanese text names the command in Japanese without quotes.
QString LanguageApp::LanguageStringHelpTagGo()
{
    // The designators must stay in the order LanguageTexts declares its fields. C++20 rejects
    // designated initializers written out of declaration order, so a reordered table fails to
    // compile rather than giving a language the wrong text.
    static constexpr LanguageTexts texts{
        .en = u"send 'Go'-command to CS2",
        .fr = u"envoyez 'Go'-commande à CS2",
        .de = u"sende 'Go'-Befehl zur CS2",
        .it = u"trasmetta 'Go'-ordine a CS2",
        .nl = u"verzend 'Go'-bevel aan CS2",
        .sv = u"sända 'Go'-befalla till CS2",
        .es = u"envíe 'Go'-comando a CS2",
        .da = u"sende 'Go'-befale hen til CS2",
        .pt = u"emita 'Go'-comando a CS2",
        .no = u"sende 'Go'-kommandere å CS2",
        .ja = u"CS2に行命令を送りなさい",
    };
    // Each call picks from the table again, so a changed menu language shows up in the next call's
    // result. A QString a caller already holds keeps the language of the call that made it.
    return pick(texts);
}

// Counterpart of LanguageStringHelpTagGo with 'Stop' as the quoted command. The two tables use the
// same wording per language, so a wording change in one usually belongs in the other too.
QString LanguageApp::LanguageStringHelpTagStop()
{
    // static constexpr makes the table a compile-time constant. It is constant-initialized, so the
    // first call does no run-time construction and concurrent first calls need no guard.
    static constexpr LanguageTexts texts{
        .en = u"send 'Stop'-command to CS2",
        .fr = u"envoyez 'Stop'-commande à CS2",
        .de = u"sende 'Stop'-Befehl zur CS2",
        .it = u"trasmetta 'Stop'-ordine a CS2",
        .nl = u"verzend 'Stop'-bevel aan CS2",
        .sv = u"sända 'Stop'-befalla till CS2",
        .es = u"envíe 'Stop'-comando a CS2",
        .da = u"sende 'Stop'-befale hen til CS2",
        .pt = u"emita 'Stop'-comando a CS2",
        .no = u"sende 'Stop'-kommandere å CS2",
        .ja = u"CS2に停止命令を送りなさい",
    };
    return pick(texts);
}

// Direction word paired with LanguageStringForward. Both tables fill the same eleven fields from
// .en to .ja, so in every menu language both directions come from their own table in the same way.
QString LanguageApp::LanguageStringBackward()
{
    static constexpr LanguageTexts texts{
        .en = u"backwards",
        .fr = u"vers l'arrière",
        .de = u"rückwärts",
        .it = u"indietro",
        .nl = u"achteruit",
        .sv = u"bakåtriktade",
        .es = u"al revés",
        .da = u"tilbage",
        .pt = u"para trás",
        .no = u"tilbake",
        .ja = u"後方に",
    };
    return pick(texts);
}

// Counterpart of LanguageStringBackward, filling the same eleven fields from .en to .ja.
QString LanguageApp::LanguageStringForward()
{
    static constexpr LanguageTexts texts{
        .en = u"forwards",
        .fr = u"vers l'avant",
        .de = u"vorwärts",
        .it = u"in avanti",
        .nl = u"voorwaarts",
        .sv = u"vidarebefordra",
        .es = u"adelante",
        .da = u"på levering",
        .pt = u"para a frente",
        .no = u"videresende",
        .ja = u"前方",
    };
    return pick(texts);
}

// A short caption with no %-marker, so callers show the result as it is instead of completing it
// with arg.
QString LanguageApp::LanguageStringNoPolling()
{
    static constexpr LanguageTexts texts{
        .en = u"no polling",
        .fr = u"n'interroger pas",
        .de = u"keine Abfrage",
        .it = u"non interrogare",
        .nl = u"niet ondervragen",
        .sv = u"inte frågande",
        .es = u"no preguntar",
        .da = u"ikke afhøre",
        .pt = u"n'interrogar",
        .no = u"ikke overhører",
        .ja = u"要求しない",
    };
    return pick(texts);
}

// Only English and Japanese speak of fuel here. The other languages speak of filling all stocks,
// the same split that LanguageStringFuelActual has.
QString LanguageApp::LanguageStringRefillAllFuels()
{
    static constexpr LanguageTexts texts{
        .en = u"refill fuel and all other resources",
        .fr = u"remplissez tous les stocks",
        .de = u"alle Vorräte auffüllen",
        .it = u"riempire tutti gli stock",
        .nl = u"vul alle voorraden",
        .sv = u"fyll alla bestånd",
        .es = u"rellene todos los stocks",
        .da = u"fyld alle bestande",
        .pt = u"preencha todos os estoques",
        .no = u"fyll alle aksjer",
        .ja = u"燃料や他のすべてのリソースを補充",
    };
    return pick(texts);
}

// First of four supply names (water, diesel, coal, sand), each a table of its own. The French
// entry carries the article "l'", so it does not start with a capital letter as the others do.
QString LanguageApp::LanguageStringWater()
{
    static constexpr LanguageTexts texts{
        .en = u"Water",
        .fr = u"l'Eau",
        .de = u"Wasser",
        .it = u"Acqua",
        .nl = u"Water",
        .sv = u"Vatten",
        .es = u"Agua",
        .da = u"Vand",
        .pt = u"Água",
        .no = u"Vann",
        .ja = u"水",
    };
    return pick(texts);
}

// Only .en and .ja are named. Every other language field is left out of the designated initializer
// and holds the value LanguageTexts gives an omitted field.
QString LanguageApp::LanguageStringDiesel()
{
    static constexpr LanguageTexts texts{
        .en = u"Diesel",
        .ja = u"ディーゼル",
    };
    return pick(texts);
}

// Same eleven-field layout as the water and sand tables, with English in .en and the other
// languages in declaration order after it.
QString LanguageApp::LanguageStringKohle()
{
    static constexpr LanguageTexts texts{
        .en = u"Coal",
        .fr = u"Charbon",
        .de = u"Kohle",
        .it = u"Carbone",
        .nl = u"Kolen",
        .sv = u"Kol",
        .es = u"Carbón",
        .da = u"Kul",
        .pt = u"Carvão",
        .no = u"Kull",
        .ja = u"石炭",
    };
    return pick(texts);
}

// Several languages spell the word the same way, yet each keeps its own field. This table, like
// the other supply names, does not name .pl or .hu.
QString LanguageApp::LanguageStringSand()
{
    static constexpr LanguageTexts texts{
        .en = u"Sand",
        .fr = u"Sable",
        .de = u"Sand",
        .it = u"Sabbia",
        .nl = u"Zand",
        .sv = u"Sand",
        .es = u"Sand",
        .da = u"Sand",
        .pt = u"Areia",
        .no = u"Sand",
        .ja = u"砂",
    };
    return pick(texts);
}

// Zoom caption. LanguageStringZoomOut and LanguageStringZoomDefault complete the set, and the
// three tables fill the same eleven fields.
QString LanguageApp::LanguageStringZoomIn()
{
    static constexpr LanguageTexts texts{
        .en = u"Zoom in",
        .fr = u"Agrandir le grossissement",
        .de = u"Ansicht vergrößern",
        .it = u"Ingrandire l'ingrandimento",
        .nl = u"Zoomfactor vergroten",
        .sv = u"Förstora förstoringen",
        .es = u"Agrandar la ampliación",
        .da = u"Forstørre forstørrelsen",
        .pt = u"Aumentar a ampliação",
        .no = u"Forstørre forstørrelsen",
        .ja = u"倍率を増加させる",
    };
    return pick(texts);
}

// Counterpart of LanguageStringZoomIn. Like it, the wording names the magnification in most
// languages rather than the view.
QString LanguageApp::LanguageStringZoomOut()
{
    static constexpr LanguageTexts texts{
        .en = u"Zoom out",
        .fr = u"Réduire le grossissement",
        .de = u"Ansicht verkleinern",
        .it = u"Ridurre l'ingrandimento",
        .nl = u"Zoomfactor verlagen",
        .sv = u"Minska förstoringen",
        .es = u"Reducir la ampliación",
        .da = u"Reducere forstørrelsen",
        .pt = u"Reduzir a ampliação",
        .no = u"Redusere forstørrelsen",
        .ja = u"倍率を減らす",
    };
    return pick(texts);
}

// Caption with no marker and no .pl or .hu entry, used as it is returned.
QString LanguageApp::LanguageStringWindows()
{
    static constexpr LanguageTexts texts{
        .en = u"Windows",
        .fr = u"Fenêtres",
        .de = u"Fenster",
        .it = u"Finestre",
        .nl = u"Venster",
        .sv = u"Fönster",
        .es = u"Ventanas",
        .da = u"Vinduer",
        .pt = u"Janelas",
        .no = u"Vinduer",
        .ja = u"窓",
    };
    return pick(texts);
}

// Plural caption. The Japanese text is identical to the one in LanguageStringSingleListOfSensors,
// so Japanese shows the same words for the list and for the lists.
QString LanguageApp::LanguageStringListsOfSensors()
{
    static constexpr LanguageTexts texts{
        .en = u"Feedback sensor lists",
        .fr = u"Listes des sondes",
        .de = u"Rückmelderlisten",
        .it = u"Elenchi con sensori di feedback",
        .nl = u"Lijsten met feedback sensoren",
        .sv = u"Listor med återkopplingsgivare",
        .es = u"Listas con sensores",
        .da = u"Lister med feedback-sensorer",
        .pt = u"Listas com os sensores de feedback",
        .no = u"Lister med tilbakemeldinger sensorer",
        .ja = u"フィードバックセンサ付きのリスト",
    };
    return pick(texts);
}

QString LanguageApp::LanguageStringSingleListOfSensors()
{
    // The singular counterpart of LanguageStringListsOfSensors. Only the Japanese field repeats
    // the plural table's text word for word.
    static constexpr LanguageTexts texts{
        .en = u"Feedback sensor list",
        .fr = u"Liste des sondes",
        .de = u"Rückmelderliste",
        .it = u"Elenco con sensori di feedback",
        .nl = u"Lijst met feedback sensoren",
        .sv = u"Lista med återkopplingsgivare",
        .es = u"Lista con sensores",
        .da = u"Liste med feedback-sensorer",
        .pt = u"Lista com os sensores de feedback",
        .no = u"Liste med tilbakemeldinger sensorer",
        .ja = u"フィードバックセンサ付きのリスト",
    };
    return pick(texts);
}

// Also fills .pl and .hu, which follow .ja because the table compiles only in declaration order.
// It therefore covers thirteen languages, against eleven for most tables here.
QString LanguageApp::LanguageStringNone()
{
    static constexpr LanguageTexts texts{
        .en = u"none",
        .fr = u"rien",
        .de = u"keine",
        .it = u"niente",
        .nl = u"niets",
        .sv = u"ingen",
        .es = u"nada",
        .da = u"ingen",
        .pt = u"nada",
        .no = u"ingen",
        .ja = u"なし",
        .pl = u"nic",
        .hu = u"egyik sem",
    };
    return pick(texts);
}

// Caption for starting a search. The Japanese and Spanish texts both say "search", as most
// languages here do.
QString LanguageApp::LanguageStringScan()
{
    static constexpr LanguageTexts texts{
        .en = u"Scan",
        .fr = u"Rechercher",
        .de = u"Suche",
        .it = u"Ricerca",
        .nl = u"Zoeken",
        .sv = u"Sök",
        .es = u"Buscar",
        .da = u"Søg",
        .pt = u"Procurar",
        .no = u"Søk",
        .ja = u"検索",
    };
    return pick(texts);
}

// Button caption. No marker, and no .pl or .hu entry.
QString LanguageApp::LanguageStringCancel()
{
    static constexpr LanguageTexts texts{
        .en = u"Cancel",
        .fr = u"Annuler",
        .de = u"Abbruch",
        .it = u"Annullare",
        .nl = u"Vernietigen",
        .sv = u"Stryka",
        .es = u"Cancelar",
        .da = u"Stryge",
        .pt = u"Anular",
        .no = u"Stryke",
        .ja = u"取り消し",
    };
    return pick(texts);
}

// Only .en and .ja are given. English shows the bare abbreviation, while Japanese spells out the
// phrase.
QString LanguageApp::LanguageStringIDnumber()
{
    static constexpr LanguageTexts texts{
        .en = u"ID",
        .ja = u"識別番号",
    };
    return pick(texts);
}

// Title-style caption with each word capitalized in English. The other languages follow their own
// capitalization.
QString LanguageApp::LanguageStringSearchForNetworkDevices()
{
    static constexpr LanguageTexts texts{
        .en = u"Search for Network Devices",
        .fr = u"Recherche de périphériques réseau",
        .de = u"Suche nach Netzwerk-Geräten",
        .it = u"Ricerca di dispositivi di rete",
        .nl = u"Zoeken naar netwerkapparaten",
        .sv = u"Sök efter nätverksenheter",
        .es = u"Búsqueda de dispositivos de red",
        .da = u"Søg for netværksenheder",
        .pt = u"Pesquisa para dispositivos de rede",
        .no = u"Søk etter nettverksenheter",
        .ja = u"ネットワークデバイスの検索",
    };
    return pick(texts);
}

// Caption for the address field. It is a plain word with no marker.
QString LanguageApp::LanguageStringAdresse()
{
    static constexpr LanguageTexts texts{
        .en = u"Address",
        .fr = u"Adresse",
        .de = u"Adresse",
        .it = u"Indirizzo",
        .nl = u"Adres",
        .sv = u"Adress",
        .es = u"Dirección",
        .da = u"Addresse",
        .pt = u"Endereço",
        .no = u"Adresse",
        .ja = u"アドレス",
    };
    return pick(texts);
}

// Caption paired with LanguageStringVersion and LanguageStringAdresse for describing a found unit.
// All three fill the same eleven fields.
QString LanguageApp::LanguageStringDevice()
{
    static constexpr LanguageTexts texts{
        .en = u"Device",
        .fr = u"Appareil",
        .de = u"Gerät",
        .it = u"Dispositivo",
        .nl = u"Apparaat",
        .sv = u"Anordning",
        .es = u"Dispositivo",
        .da = u"Enhed",
        .pt = u"Dispositivo",
        .no = u"Enhet",
        .ja = u"デバイス",
    };
    return pick(texts);
}

// Several languages share the English spelling. Each still has its own field, because the
// designated initializer binds a text only to the field it names.
QString LanguageApp::LanguageStringVersion()
{
    static constexpr LanguageTexts texts{
        .en = u"Version",
        .fr = u"Version",
        .de = u"Version",
        .it = u"Versione",
        .nl = u"Versie",
        .sv = u"Version",
        .es = u"Versión",
        .da = u"Version",
        .pt = u"Versão",
        .no = u"Versjon",
        .ja = u"バージョン",
    };
    return pick(texts);
}

// A full instruction sentence ending with a period, meant to be shown on its own next to a list of
// found addresses.
QString LanguageApp::LanguageStringSelectElementFound()
{
    static constexpr LanguageTexts texts{
        .en = u"Click on the IP address found to take it over.",
        .fr = u"Cliquez sur l'adresse IP trouvée à prendre la relève.",
        .de = u"Klicken Sie auf die gefundene IP-Adresse, um diese zu übernehmen.",
        .it = u"Fare clic sull'indirizzo IP trovato per prenderne il controllo.",
        .nl = u"Klik op het IP-adres gevonden om het over te nemen.",
        .sv = u"Klicka på IP-adressen fann att ta över.",
        .es = u"Haga clic en la dirección IP se encuentra a apoderarse de ella.",
        .da = u"Klik på den IP-adresse til at overtage den.",
        .pt = u"Clique no endereço IP encontrado para assumi-la.",
        .no = u"Klikk på IP-adressen funnet å ta det over.",
        .ja = u"それを引き継ぐことが判明したIPアドレスをクリックします。",
    };
    return pick(texts);
}

// Label describing the network interface to be chosen. It carries no marker, so the chosen
// interface is shown by whatever widget holds the label.
QString LanguageApp::LanguageStringEthernetCardToConnectTo()
{
    static constexpr LanguageTexts texts{
        .en = u"Ethernet port/card to connect to",
        .fr = u"Ethernet-port pour se relier",
        .de = u"die zu verwendende Ethernet-Schnittstelle",
        .it = u"Ethernet-interfaccia usato",
        .nl = u"de Ethernet-interface te gebruiken",
        .sv = u"Ethernet-gränssnitt som ska användas",
        .es = u"la interfaz Ethernet para ser utilizado",
        .da = u"Ethernet-interfacet der skal anvendes",
        .pt = u"a interface de Ethernet para ser usado",
        .no = u"Ethernet-grensesnitt for å bli brukt",
        .ja = u"に接続するためのイーサネットポート",
    };
    return pick(texts);
}

// Label for the protocol choice beside the interface choice. Some languages name the Ethernet
// interface inside the text, and others leave it implicit.
QString LanguageApp::LanguageStringEthernetProtocolToBeUsed()
{
    static constexpr LanguageTexts texts{
        .en = u"protocol to be used",
        .fr = u"protocol du port",
        .de = u"das zu verwendende Schnittstellenprotokoll",
        .it = u"protocollo da utilizzare",
        .nl = u"de interface protocol te gebruiken",
        .sv = u"gränssnittsprotokoll som skall användas",
        .es = u"el protocolo de interfaz que se utilizará",
        .da = u"den protokol der skal bruges til Ethernet-interface",
        .pt = u"o protocolo a ser usado para a interface Ethernet",
        .no = u"protokollen som skal brukes for Ethernet-grensesnittet",
        .ja = u"使用するプロトコル",
    };
    return pick(texts);
}

// Two sentences in every language: first that the name is absent, then that the entry cannot be
// uploaded. It is shown as it is, with no marker to fill.
QString LanguageApp::LanguageStringCannotUploadEmptyNames()
{
    static constexpr LanguageTexts texts{
        .en = u"The Name is missing. No upload possible.",
        .fr = u"Le nom est absent. L'entrée ne peut pas être téléchargée.",
        .de = u"Der Name fehlt. Der Eintrag kann nicht hochgeladen werden.",
        .it = u"Manca il nome. La voce non può essere caricata.",
        .nl = u"De naam ontbreekt. De vermelding kan niet worden geüpload.",
        .sv = u"Namnet saknas. Posten kan inte laddas.",
        .es = u"El nombre está desaparecido. La entrada no se puede cargar.",
        .da = u"Navnet er mangler. Posten kan ikke overføres.",
        .pt = u"O nome está faltando. A entrada não pode ser carregada.",
        .no = u"Navnet mangler. Oppføringen kan ikke lastes.",
        .ja = u"名前がありません。エントリをアップロードできません。",
    };
    return pick(texts);
}

// Single-word caption for the upload action. It is separate from LanguageStringSending, which
// names the act of sending.
QString LanguageApp::LanguageStringUpload()
{
    static constexpr LanguageTexts texts{
        .en = u"Upload",
        .fr = u"Télécharger",
        .de = u"Hochladen",
        .it = u"Caricare",
        .nl = u"Uploaden",
        .sv = u"Ladda upp",
        .es = u"Subir",
        .da = u"Uploade",
        .pt = u"Fazer upload",
        .no = u"Laste opp",
        .ja = u"アップロード",
    };
    return pick(texts);
}

// Caption for the sending state or action. The Japanese text is a phrase rather than a single
// word.
QString LanguageApp::LanguageStringSending()
{
    static constexpr LanguageTexts texts{
        .en = u"Sending",
        .fr = u"Transmission",
        .de = u"Senden",
        .it = u"Inviare",
        .nl = u"Verzenden",
        .sv = u"Sända",
        .es = u"Enviar",
        .da = u"Sende",
        .pt = u"Transmissão",
        .no = u"Sende",
        .ja = u"発送は命じる",
    };
    return pick(texts);
}

// A multi-sentence paragraph, one literal per language. Every language names UDP as the traffic
// the firewall must let through, so an edit to one language should keep that point in all of them.
QString LanguageApp::LanguageStringCheckFirewallLongText()
{
    static constexpr LanguageTexts texts{
        .en = u"In case of troubles with sending data please check the firewall settings of your operating system. The firewall must allow UDP traffic! Further, it may be that concurrent programs that also access the CS2 are blocking the UDP traffic.",
        .fr = u"En cas de d'ennuis avec envoyer des données s'il vous plaît le vérifiez  les arrangements du coup de feu de votre système. Le coup de feu doit permettre le trafic d'UDP! En outre, il se peut que les programmes concurrents qui accèdent aussi le CS2, le bloc d'accès UDP. ",
        .de = u"Bei Problemen mit dem Senden von Daten prüfen Sie bitte die Einstellungen der Firewall Ihres Betriebssystems. Diese muss UDP-Verkehr erlauben! Ferner kann es sein, dass gleichzeitig laufende Programme, die auch auf die CS2 zugreifen, den UDP-Zugriff blockieren.",
        .it = u"Nel caso d'difficoltà con inviare dati verificate gli accordi del 'Firewall' del vostro sistema. Il 'Firewall' deve permettere il traffico d'UDP! Inoltre, può essere che i programmi concorrenti che accedono anche il CS2, il blocco UDP-accesso.",
        .nl = u"In het geval van problemen met het verzenden van gegevens te controleren gelieve de montages van de firewall van uw systeem. De firewall moet UDP-verkeer toestaan! Verder kan het zijn dat parallelle programma dat ook naar de CS2, de UDP-toegang block.",
        .sv = u"I tillfället av oroa med sändande datan behaga check din 'Firewall' infattningarna. Den 'Firewall' måste tillåta UDP trafik! Vidare kan det vara så att parallella program som också åtkomst till CS2, UDP-åtkomstblocket.",
        .es = u"En caso d'problemas con enviar datos comprueban los acuerdos del 'Firewall' de su sistema. El 'Firewall' debe permitir el tráfico d'UDP. Además, puede ser que los programas concurrentes que también acceden a la CS2, el bloque de UDP-acceso.",
        .da = u"I tilfælde af plage hos indsendelse data behage indskrive jeres 'Firewall' opsætning. Den 'Firewall' skal indrømme UDP trafik! Endvidere kan det være, at samtidige programmer, der også adgang til CS2, UDP-adgang blok.",
        .pt = u"Em casos d'aborrecimentos com enviar dados verificam os arranjos do 'Firewall' do vosso sistema. O 'Firewall' deve permitir o tráfego d'UDP! Além disso, pode ser que os programas concorrentes que também aceder ao CS2, o bloco de UDP-acesso.",
        .no = u"I tilfellet av bekymring med sender data behage sjekk din 'Firewall' innfatningene. Det 'Firewall' må tillate UDP trafikk! Videre kan det være at samtidige programmer som også har tilgang til CS2, UDP-tilgang blokk.",
        .ja = u"データの発送を用いる悩みの場合にはあなたのオペレーティングシステムの防火壁の設定を点検しなさい。 防火壁はUDPの交通を可能にしなければならない。  さらに、それはまた、 CS2にアクセス並行プログラムは、 UDPトラフィックをブロックしている可能性があります。",
    };
    return pick(texts);
}

// Button caption. Each of the eleven fields holds a single imperative word.
QString LanguageApp::LanguageStringClose()
{
    static constexpr LanguageTexts texts{
        .en = u"Close",
        .fr = u"Fermer",
        .de = u"Schließen",
        .it = u"Chiudere",
        .nl = u"Sluiten",
        .sv = u"Stäng",
        .es = u"Cerrar",
        .da = u"Luk",
        .pt = u"Fechar",
        .no = u"Lukk",
        .ja = u"閉じる",
    };
    return pick(texts);
}


// The texts below caption menu items of the application menu bar.

QString LanguageApp::LanguageStringStopWatch()
{
    // Menu item caption. Like most tables in this group, it is limited to .en through .ja.
    static constexpr LanguageTexts texts{
        .en = u"Stopwatch",
        .fr = u"Chronomètre",
        .de = u"Stoppuhr",
        .it = u"Cronometro",
        .nl = u"Stopwatch",
        .sv = u"Stoppur",
        .es = u"Cronómetro",
        .da = u"Stopur",
        .pt = u"Cronómetro",
        .no = u"Stoppeklokke",
        .ja = u"ストップウォッチ",
    };
    return pick(texts);
}

// Menu item caption that also fills .pl and .hu, so Polish and Hungarian get their own text here.
QString LanguageApp::LanguageStringDeselectAll()
{
    static constexpr LanguageTexts texts{
        .en = u"Deselect all",
        .fr = u"Annuler la sélection",
        .de = u"Auswahl aufheben",
        .it = u"Cancella la selezione",
        .nl = u"Selectie annuleren",
        .sv = u"Avmarkera alla",
        .es = u"Cancelar selección",
        .da = u"Fravælg alle",
        .pt = u"Cancelar a seleção",
        .no = u"Opphev alle",
        .ja = u"すべての選択を解除",
        .pl = u"Odznacz wszystkie",
        .hu = u"Kiválasztás törlése",
    };
    return pick(texts);
}

// Third zoom caption, next to LanguageStringZoomIn and LanguageStringZoomOut. It names the return
// to the standard scale.
QString LanguageApp::LanguageStringZoomDefault()
{
    static constexpr LanguageTexts texts{
        .en = u"Default zoom value",
        .fr = u"Dimension d'illustration sur une valeur standard",
        .de = u"Darstellungsmaßstab auf Standardwert",
        .it = u"Dimensione del display di default",
        .nl = u"Standaard Zoom waarde",
        .sv = u"Standardzoomvärde",
        .es = u"Zoom predeterminado",
        .da = u"Standard zoom",
        .pt = u"Valor de zoom padrão",
        .no = u"Standard zoom",
        .ja = u"標準ズーム値",
    };
    return pick(texts);
}

// Each text ends with the quoted pattern of the copied lines; French and
// Italian write it with the one-character ellipsis and a blank before the quote.
QString LanguageApp::LanguageStringCopySpecialCV()
{
    static constexpr LanguageTexts texts{
        .en = u"Copy using format \"CV # = ...\"",
        .fr = u"Copier en employant le format \"CV # =… \"",
        .de = u"Kopieren mit \"CV # = ...\"",
        .it = u"Copiare utilizzando il formato \"CV # =… \"",
        .nl = u"Kopieer met \"CV # = ...\"",
        .sv = u"Kopiera med \"CV # = ...\"",
        .es = u"Copiar utilizando formato \"CV # = ...\"",
        .da = u"Kopier med \"CV # = ...\"",
        .pt = u"Copiar usando o formato \"CV # = ...\"",
        .no = u"Kopier med \"CV # = ...\"",
        .ja = u"それは、この形式を使用してコピーします \"CV # = ...\"",
        .pl = u"Skopiuj używając formatu \"CV # = ...\"",
        .hu = u"Másolás formátummal \"CV # = ...\"",
    };
    return pick(texts);
}

// The name of the connection set-up window, also in the preferences window.
QString LanguageApp::LanguageStringInterfaceSetup()
{
    // One table serves both places where the caption appears, so an edit here changes the caption
    // in the set-up window and in the preferences window together.
    static constexpr LanguageTexts texts{
        .en = u"Interface setup",
        .fr = u"Configuration d'interface",
        .de = u"Schnittstelle einstellen",
        .it = u"Configurazione dell'interfaccia",
        .nl = u"Interface-instelling",
        .sv = u"Gränssnittsinställning",
        .es = u"Configuración de la interfaz",
        .da = u"Opsætning af grænseflade",
        .pt = u"Configuração da interface",
        .no = u"Grensesnittoppsett",
        .ja = u"インターフェースの設定",
    };
    return pick(texts);
}

// The two zero-width spaces of the Polish text belong to it.
QString LanguageApp::LanguageStringIgnoreSensorEvents()
{
    // Thirteen-language table. The Hungarian text is worded as a request to ignore the sensor
    // events.
    static constexpr LanguageTexts texts{
        .en = u"Ignore incoming sensor events",
        .fr = u"Ignorer les événements des capteurs",
        .de = u"Ignoriere Rückmelder-Ereignisse",
        .it = u"Ignora gli eventi del sensore",
        .nl = u"Negeer sensorgebeurtenissen",
        .sv = u"Ignorera sensorhändelser",
        .es = u"Ignorar eventos del sensor",
        .da = u"Ignorer sensorhændelser",
        .pt = u"Ignorar eventos do sensor",
        .no = u"Ignorer sensorhendelser",
        .ja = u"着信センサーイベントを無視する",
        .pl = u"Zignoruj \u200B\u200Bzdarzenia czujnika",
        .hu = u"Hagyja figyelmen kívül az érzékelő eseményeit",
    };
    return pick(texts);
}

// Only English and Japanese speak of fuel; the others name the current stock of
// supplies. The two zero-width spaces of the Danish text belong to it.
QString LanguageApp::LanguageStringFuelActual()
{
    static constexpr LanguageTexts texts{
        .en = u"Current fuel",
        .fr = u"L'inventaire des ressources actuelles",
        .de = u"Aktuelle Betriebsstoffvorräte",
        .it = u"Inventari di risorse correnti",
        .nl = u"Huidige resource voorraden",
        .sv = u"Aktuella resurs varulager",
        .es = u"Inventarios de recursos actuales",
        .da = u"Opgørelsen af \u200B\u200Beksisterende ressourcer",
        .pt = u"O inventário dos recursos existentes",
        .no = u"Nåværende ressurs varelager",
        .ja = u"現在の燃料",
    };
    return pick(texts);
}

// Caption for the polling interval setting, the counterpart of the "no polling" text from
// LanguageStringNoPolling.
QString LanguageApp::LanguageStringPollRate()
{
    static constexpr LanguageTexts texts{
        .en = u"Polling rate",
        .fr = u"Taux de requête",
        .de = u"Abfragerate",
        .it = u"Tasso di query",
        .nl = u"Query tarief",
        .sv = u"Fråga pris",
        .es = u"Tasa de consulta",
        .da = u"Query hastighed",
        .pt = u"Taxa de consultas",
        .no = u"Spørringen rate",
        .ja = u"クエリ速度",
    };
    return pick(texts);
}

// Label for the setting that holds the library's path. The library name keeps its lower-case
// spelling in every language, unlike the upper-case form in LanguageStringRequiresZLIB.
QString LanguageApp::LanguageStringPathToZlibLibrary()
{
    static constexpr LanguageTexts texts{
        .en = u"Expected path to the zlib-library",
        .fr = u"Accès prévue à la bibliothèque zlib",
        .de = u"Erwarteter Pfad zur zlib-Bibliothek",
        .it = u"Percorso previsto per la libreria zlib",
        .nl = u"Verwachte pad naar de zlib bibliotheek",
        .sv = u"Förväntade sökväg till zlib-biblioteket",
        .es = u"Ruta prevista a la biblioteca zlib",
        .da = u"Forventede stien til biblioteket zlib",
        .pt = u"Caminho esperado para a biblioteca zlib",
        .no = u"Forventet bane til zlib biblioteket",
        .ja = u"Zlib ライブラリの予想されるパス",
    };
    return pick(texts);
}

// A bare participle with no marker. Any words that go around it are added by the caller.
QString LanguageApp::LanguageStringFound()
{
    static constexpr LanguageTexts texts{
        .en = u"found",
        .fr = u"trouvé",
        .de = u"gefunden",
        .it = u"trovato",
        .nl = u"gevonden",
        .sv = u"fann",
        .es = u"fundar",
        .da = u"fundet",
        .pt = u"encontrado",
        .no = u"funnet",
        .ja = u"発見",
    };
    return pick(texts);
}

// Label for choosing the kind of unit. The German text spells the device out as a digital central
// unit, while most others say only "device".
QString LanguageApp::LanguageStringDeviceTypeToBeUsed()
{
    static constexpr LanguageTexts texts{
        .en = u"device type to be connected to the computer",
        .fr = u"type d'appareil pour se relier",
        .de = u"der Digitalzentralen-Typ, der mit dem Computer verbunden werden soll",
        .it = u"tipo di dispositivo collegato al computer",
        .nl = u"het type apparaat dat wordt gebruikt",
        .sv = u"enhet typ som ska användas",
        .es = u"tipo de dispositivo que se utilizará",
        .da = u"enhed, der skal bruges",
        .pt = u"tipo de dispositivo a ser usado",
        .no = u"enhetstype som skal brukes",
        .ja = u"コンピュータに接続されるデバイスタイプ",
    };
    return pick(texts);
}

// The only method in this document that takes an argument. The caller's string is placed at %1
// after the language has been chosen.
QString LanguageApp::LanguageStringPressHereToConnectTo(const QString &argument)
{
    // %1 marks where each language puts the device's name.
    static constexpr LanguageTexts texts{
        .en = u"press here to connect to the %1",
        .fr = u"appuyer ici pour se relier au %1",
        .de = u"drücke diesen Knopf um das Programm mit der %1 zu verbinden",
        .it = u"cliccare qui per collegarsi al %1",
        .nl = u"druk hier om verbinding te maken met de %1",
        .sv = u"tryck här för att ansluta till %1",
        .es = u"pulse aquí para conectarse a la %1",
        .da = u"tryk her for at oprette forbindelse til %1",
        .pt = u"carregue aqui para se conectar ao %1",
        .no = u"trykk her for å koble til %1",
        .ja = u"%1に接続するためにここを押す",
    };
    // QString::arg replaces the lowest %-marker with the argument. For example, "CS2" in English
    // gives "press here to connect to the CS2". If a language loses its %1, arg returns the text
    // unchanged and Qt prints a warning, so the device name would quietly drop out of that
    // language.
    return pick(texts).arg(argument);
}

// Counterpart of LanguageStringPressHereToConnectTo. It has no marker, so it takes no argument.
QString LanguageApp::LanguageStringPressHereToDisconnect()
{
    static constexpr LanguageTexts texts{
        .en = u"press here to disconnect",
        .fr = u"appuyer ici pour se déconnecter",
        .de = u"drücke diesen Knopf um die Verbindung zu trennen",
        .it = u"cliccare qui per staccare",
        .nl = u"druk hier om verbreken",
        .sv = u"tryck här för att göra en frånkoppling",
        .es = u"presione este botón para hacer una desconexión",
        .da = u"tryk for at foretage en afbrydelse",
        .pt = u"pressionar este botão para fazer uma desconexão",
        .no = u"trykk på denne knappen for å lage en frakobling",
        .ja = u"断線を作るためにこのボタンを押す",
    };
    return pick(texts);
}

// Thirteen-language table. In most languages the CR follows a blank, but in the Japanese text it
// falls inside a word, so a blank before the break is not something to rely on.
QString LanguageApp::LanguageStringSendeBootNachInit()
{
    // A two-line check-box caption: each language breaks it once, with CR.
    static constexpr LanguageTexts texts{
        .en = u"send a 'Boot'-cmd after initialisation \rto activate the GleisBox2",
        .fr = u"Envoyer le 'Boot' après l'initialisation \rpour activer la GleisBox2",
        .de = u"sende 'Boot' nach der Initialisierung, \rum die GleisBox2 einzuschalten",
        .it = u"inviare 'Boot'-cmd dopo l'inizializzazione \rper attivare la GleisBox2",
        .nl = u"verzenden 'Boot' na initialisatie, \raan te zetten de GleisBox2",
        .sv = u"skicka 'Boot' efter initiering för \ratt slå på GleisBox2",
        .es = u"enviar 'Boot'-cmd después de la \rinicialización para activar el GleisBox2",
        .da = u"send 'Boot' efter initialisering \rat tænde GleisBox2",
        .pt = u"enviar 'Boot' após a inicialização \rpara ligar o GleisBox2",
        .no = u"send 'Boot' etter initialisering for å \rslå på GleisBox2",
        .ja = u"GleisBox2を活性化するために初期\r化した後に 'Boot'-CMDを送信",
        .pl = u"wysłać polecenie 'Boot' po inicjalizacji, \raby aktywować GleisBox2",
        .hu = u"küldjön egy 'Boot'-parancsot az inicializálás \rután a GleisBox2 aktiválásához",
    };
    return pick(texts);
}

// Each text is split into two adjacent literals that the compiler joins into one. The blank at the
// end of every first piece is the only gap between the two parts, so removing it would run two
// words together.
QString LanguageApp::LanguageStringSendeBootHelpTag()
{
    static constexpr LanguageTexts texts{
        .en = u"if there is no MS2 connected to the GleisBox2, the device will stay inactive until a CAN-bootloader "
              u"command was sent.",
        .fr = u"s'il n'y a aucune MS2 ne relié pas à la GleisBox2, la GleisBox2 restera inactif jusqu'à ce qu'une "
              u"commande de CAN-chargeur de démarrage a été envoyée.",
        .de = u"wenn keine MS2 an der GleisBox2 angeschlossen ist, bleibt die GleisBox2 inaktiv bis ein "
              u"CAN-Bootloader-Befehl gesendet wurde.",
        .it = u"se non c'è che nessun MS2 collegato alla GleisBox2, il dispositivo rimarrà inattivo fino a quando è "
              u"stato inviato un comando di CAN-bootloader.",
        .nl = u"indien geen MS2 is verbonden met de GleisBox2, dat GleisBox2 blijft inactief was tot een "
              u"CAN-bootloader commando verstuurd.",
        .sv = u"ades när ingen MS2 är ansluten till GleisBox2 att GleisBox2 förblir inaktiv tills ett kommando "
              u"CAN-bootloader skickas.",
        .es = u"si no hay MS2 conectado al GleisBox2, el dispositivo permanecerá inactivo hasta que se envíe un "
              u"comando CAN-bootloader.",
        .da = u"hvis ingen MS2 til GleisBox2 er forbundet, forbliver GleisBox2 inaktiv, indtil en CAN-bootloader "
              u"kommandoen er sendt.",
        .pt = u"se estiver conectado não MS2 para o GleisBox2, o GleisBox2 permanecerá inativo até que um comando "
              u"de CAN-bootloader é enviado.",
        .no = u"ble da ingen MS2 er koblet til GleisBox2 at GleisBox2 forblir inaktiv til en CAN-bootloader "
              u"kommando sendt.",
        .ja = u"GleisBox2に接続されていないMS2が存在しない場合、デバイスは 「 CAN-bootloader' - "
              u"コマンドが送信されるまで、非アクティブのままになります。",
        .pl = u"jeśli do GleisBox2 nie jest podłączony MS2, urządzenie pozostanie nieaktywne do momentu wysłania "
              u"polecenia CAN-bootloader.",
        .hu = u"ha nincs MS2 csatlakoztatva a GleisBox2-hez, addig a készülék inaktív marad, amíg a CAN-bootloader "
              u"parancsot nem küldték.",
    };
    return pick(texts);
}

// Plural caption for the list of search paths, the counterpart of the singular
// LanguageStringSearchPath.
QString LanguageApp::LanguageStringPathForLocoIcons()
{
    // The French text has the typographic apostrophe (U+2019).
    static constexpr LanguageTexts texts{
        .en = u"Search paths for loco icons",
        .fr = u"Chemins de recherche d\u2019icônes de locomotives",
        .de = u"Suchpfade für Lok-Icons",
        .it = u"Cerca percorsi per icone loco",
        .nl = u"Zoek paden naar locomotief-icons",
        .sv = u"Sökvägar för lokikoner",
        .es = u"Rutas de búsqueda de iconos de locos",
        .da = u"Søg stier efter loko-ikoner",
        .pt = u"Caminhos de pesquisa para ícones de locomotivas",
        .no = u"Søkestier for lokoikoner",
        .ja = u"ロコアイコンの検索パス",
        .pl = u"Szukaj ścieżek ikon lokomotyw",
        .hu = u"Mozdony ikonok keresési útvonalai",
    };
    return pick(texts);
}

// Short button caption, filled in all thirteen named languages including Polish and Hungarian.
QString LanguageApp::LanguageStringUseIt()
{
    static constexpr LanguageTexts texts{
        .en = u"Use it",
        .fr = u"Utilise",
        .de = u"Benutzen",
        .it = u"Usarlo",
        .nl = u"Gebruik het",
        .sv = u"Använd",
        .es = u"Úselo",
        .da = u"Brug det",
        .pt = u"Use-o",
        .no = u"Bruk det",
        .ja = u"これを使って",
        .pl = u"Użyj tego",
        .hu = u"Használd",
    };
    return pick(texts);
}

// Column or field caption. It is a plain noun in every language, with no marker.
QString LanguageApp::LanguageStringName()
{
    static constexpr LanguageTexts texts{
        .en = u"Name",
        .fr = u"Nom",
        .de = u"Name",
        .it = u"Nome",
        .nl = u"Naam",
        .sv = u"Namn",
        .es = u"Nombre",
        .da = u"Navn",
        .pt = u"Nome",
        .no = u"Navn",
        .ja = u"名前",
    };
    return pick(texts);
}

// Singular counterpart of LanguageStringPathForLocoIcons. It fills .pl and .hu as that table does.
QString LanguageApp::LanguageStringSearchPath()
{
    static constexpr LanguageTexts texts{
        .en = u"Search path",
        .fr = u"Chemin de recherche",
        .de = u"Suchpfad",
        .it = u"Percorso di ricerca",
        .nl = u"Zoekpad",
        .sv = u"Sökväg",
        .es = u"Ruta de búsqueda",
        .da = u"Søgesti",
        .pt = u"Caminho de pesquisa",
        .no = u"Søkesti",
        .ja = u"検索パス",
        .pl = u"Ścieżka wyszukiwania",
        .hu = u"Keresési útvonal",
    };
    return pick(texts);
}

// Shown when no port is chosen. The Japanese text ends with a full stop, which the Western texts
// do not have.
QString LanguageApp::LanguageStringNoPortSelected()
{
    static constexpr LanguageTexts texts{
        .en = u"no port selected",
        .fr = u"port ne choisié pas",
        .de = u"kein Port ausgewählt",
        .it = u"non porta selezionata",
        .nl = u"geen port geselecteerd",
        .sv = u"ingen port vald",
        .es = u"sin puerto seleccionado",
        .da = u"ingen port er valgt",
        .pt = u"nenhuma porta selecionada",
        .no = u"ingen port valgt",
        .ja = u"選択されていません。",
    };
    return pick(texts);
}

// Names the built-in Ethernet interface. The parentheses belong to every text, and Japanese uses
// the full-width form.
QString LanguageApp::LanguageStringEthernetBuiltIn()
{
    static constexpr LanguageTexts texts{
        .en = u"Ethernet (built-in)",
        .fr = u"Ethernet (interne)",
        .de = u"Ethernet (integriert)",
        .it = u"Ethernet (interno)",
        .nl = u"Ethernet (ingebouwd)",
        .sv = u"Ethernet (inbyggt)",
        .es = u"Ethernet (incorporado)",
        .da = u"Ethernet (indbygget)",
        .pt = u"Ethernet (incorporado)",
        .no = u"Ethernet (innebygd)",
        .ja = u"イーサネット（内蔵）",
    };
    return pick(texts);
}

// Like LanguageStringDiesel and LanguageStringIDnumber, it names only .en and .ja. Every other
// language gets the value an omitted LanguageTexts field holds.
QString LanguageApp::LanguageStringEthernetCardNr()
{
    // The card's number follows at once; the Japanese text ends in a blank.
    static constexpr LanguageTexts texts{
        .en = u"Ethernet card #",
        .ja = u"イーサネットカード＃ ",
    };
    return pick(texts);
}
