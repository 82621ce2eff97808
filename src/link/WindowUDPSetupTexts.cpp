// The set-up window's words in the user's language: the shared texts first,
// then the window's own. Applying them changes texts only, never a value, a
// selection, a visibility or an enabled state.
#include "link/WindowUDPSetup.h"

#include "App.h"
#include "core/CaptionFit.h"
#include "i18n/TextMethod.h"
#include "i18n/TwoLineCaption.h"
#include "link/InterfaceCodes.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

namespace {

// A caption that wraps carries one CR; the check boxes break their line at "\n".
QString twoLineCaption(const QString &text)
{
    // Every check box caption goes through here, including those whose text carries no CR. How the
    // CR becomes a break is left to TwoLineCaption::shown.
    return TwoLineCaption::shown(text);
}

// The window's own texts. English and German are the window's texts of old;
// French, Italian, Dutch, Swedish, Spanish, Danish, Portuguese, Norwegian and
// Japanese are ours.
namespace own {

// Each LanguageTexts is filled by designated initializers, so every entry must name its languages
// in the order the struct declares them or it will not compile. AdjustControlsToLanguage passes
// each entry to pick and sets the returned text on one control. French labels keep a space before
// the colon, as in "Centrale :".
constexpr LanguageTexts unit{
    .en = u"Unit:",
    .fr = u"Centrale :",
    .de = u"Zentrale:",
    .it = u"Centrale:",
    .nl = u"Centrale:",
    .sv = u"Centralenhet:",
    .es = u"Central:",
    .da = u"Centralenhed:",
    .pt = u"Central:",
    .no = u"Sentralenhet:",
    .ja = u"セントラルユニット:",
};
// Caption of StaticTextProtocol. The protocol menu's tool tip comes from the shared texts instead.
constexpr LanguageTexts protocol{
    .en = u"Protocol:",
    .fr = u"Protocole :",
    .de = u"Protokoll:",
    .it = u"Protocollo:",
    .nl = u"Protocol:",
    .sv = u"Protokoll:",
    .es = u"Protocolo:",
    .da = u"Protokol:",
    .pt = u"Protocolo:",
    .no = u"Protokoll:",
    .ja = u"プロトコル:",
};
// Caption of StaticTextEthernetPort, the one port field that TCP uses. The enterPort sentence
// below uses the same words, so a missing TCP port is named as the user sees it captioned.
constexpr LanguageTexts port{
    .en = u"Port to connect to:",
    .fr = u"Port de connexion :",
    .de = u"zu verbinden mit Port:",
    .it = u"Porta di connessione:",
    .nl = u"Verbinden met poort:",
    .sv = u"Anslut till port:",
    .es = u"Puerto de conexión:",
    .da = u"Forbind til port:",
    .pt = u"Porta de ligação:",
    .no = u"Koble til port:",
    .ja = u"接続先ポート:",
};
// Caption of StaticTextEthernetOutgoing. In German it says what the port is for (sending) rather
// than its direction, and the German enterOutgoingPort text uses the same words.
constexpr LanguageTexts outgoing{
    .en = u"outgoing:",
    .fr = u"sortant :",
    .de = u"zum Senden:",
    .it = u"in uscita:",
    .nl = u"uitgaand:",
    .sv = u"utgående:",
    .es = u"saliente:",
    .da = u"udgående:",
    .pt = u"de saída:",
    .no = u"utgående:",
    .ja = u"送信:",
};
// Caption of StaticTextEthernetIncoming. The German "zum Empfangen" is reused in the German
// enterIncomingPort sentence for the same reason.
constexpr LanguageTexts incoming{
    .en = u"incoming:",
    .fr = u"entrant :",
    .de = u"zum Empfangen:",
    .it = u"in entrata:",
    .nl = u"inkomend:",
    .sv = u"inkommande:",
    .es = u"entrante:",
    .da = u"indgående:",
    .pt = u"de entrada:",
    .no = u"innkommende:",
    .ja = u"受信:",
};
// Caption of StaticTextEthernetIP. Connect reads this address field, and its trimmed text being
// empty is what makes the enterAddress note appear.
constexpr LanguageTexts address{
    .en = u"IP-address to connect to:",
    .fr = u"Adresse IP de connexion :",
    .de = u"zu verbinden mit IP-Adresse:",
    .it = u"Indirizzo IP di connessione:",
    .nl = u"Verbinden met IP-adres:",
    .sv = u"Anslut till IP-adress:",
    .es = u"Dirección IP de conexión:",
    .da = u"Forbind til IP-adresse:",
    .pt = u"Endereço IP de ligação:",
    .no = u"Koble til IP-adresse:",
    .ja = u"接続先IPアドレス:",
};
// Shown as StaticTextEthernetIPHint. The "#.#.#.255" pattern is for the user to fill in and stays
// the same in every language.
constexpr LanguageTexts addressHint{
    .en = u"(you can use here the broadcast-address of your subnet: #.#.#.255)",
    .fr = u"(vous pouvez aussi utiliser ici l'adresse de diffusion de votre sous-réseau : #.#.#.255)",
    .de = u"(es kann auch die Broadcast-Adresse des Subnetzes eingetragen werden: #.#.#.255)",
    .it = u"(qui si può usare anche l'indirizzo di broadcast della sottorete: #.#.#.255)",
    .nl = u"(u kunt hier ook het broadcastadres van uw subnet gebruiken: #.#.#.255)",
    .sv = u"(här kan du också ange broadcastadressen för ditt subnät: #.#.#.255)",
    .es = u"(aquí también puede usar la dirección de difusión de su subred: #.#.#.255)",
    .da = u"(her kan du også bruge broadcast-adressen for dit subnet: #.#.#.255)",
    .pt = u"(aqui também pode usar o endereço de broadcast da sua sub-rede: #.#.#.255)",
    .no = u"(her kan du også bruke kringkastingsadressen til subnettet ditt: #.#.#.255)",
    .ja = u"(ここにはサブネットのブロードキャストアドレスも使用できます: #.#.#.255)",
};
// Every language names the CS2, also for the serial interface.
constexpr LanguageTexts connect{
    .en = u"Connect to CS2",
    .fr = u"Connexion à la CS2",
    .de = u"Verbinden mit CS2",
    .it = u"Connetti alla CS2",
    .nl = u"Verbinden met CS2",
    .sv = u"Anslut till CS2",
    .es = u"Conectar a la CS2",
    .da = u"Forbind til CS2",
    .pt = u"Ligar à CS2",
    .no = u"Koble til CS2",
    .ja = u"CS2に接続",
};
// Caption of PushButtonEthernetDisconnect. Its tool tip comes from the shared texts.
constexpr LanguageTexts disconnect{
    .en = u"Disconnect",
    .fr = u"Déconnecter",
    .de = u"Trennen",
    .it = u"Disconnetti",
    .nl = u"Verbreken",
    .sv = u"Koppla från",
    .es = u"Desconectar",
    .da = u"Afbryd",
    .pt = u"Desligar",
    .no = u"Koble fra",
    .ja = u"切断",
};
// Each language puts its one CR where its phrase splits best. In Japanese the "next startup" part
// comes first, so the break follows it.
constexpr LanguageTexts automaticStartup{
    .en = u"automatic connection \ron next startup",
    .fr = u"connexion automatique \rau prochain démarrage",
    .de = u"automatische Wiederverbindung beim \rnächsten Programmstart",
    .it = u"connessione automatica \ral prossimo avvio",
    .nl = u"automatisch verbinden \rbij de volgende start",
    .sv = u"automatisk anslutning \rvid nästa start",
    .es = u"conexión automática \ren el próximo inicio",
    .da = u"automatisk forbindelse \rved næste start",
    .pt = u"ligação automática \rno próximo arranque",
    .no = u"automatisk tilkobling \rved neste oppstart",
    .ja = u"次回起動時に\r自動接続",
};
// Only English and Japanese are given. The other members are left value-initialized, so what those
// languages show is up to pick.
constexpr LanguageTexts baudrate{
    .en = u"Baud:",
    .ja = u"ボーレート:",
};
// The serial labels are set whatever device is chosen, because applying texts changes no
// visibility.
constexpr LanguageTexts databits{
    .en = u"Data bits:",
    .fr = u"Bits de données :",
    .de = u"Daten-Bits:",
    .it = u"Bit di dati:",
    .nl = u"Databits:",
    .sv = u"Databitar:",
    .es = u"Bits de datos:",
    .da = u"Databits:",
    .pt = u"Bits de dados:",
    .no = u"Databiter:",
    .ja = u"データビット:",
};
// Caption of StaticTextParity, one of the serial settings labels.
constexpr LanguageTexts parity{
    .en = u"Parity:",
    .fr = u"Parité :",
    .de = u"Parität:",
    .it = u"Parità:",
    .nl = u"Pariteit:",
    .sv = u"Paritet:",
    .es = u"Paridad:",
    .da = u"Paritet:",
    .pt = u"Paridade:",
    .no = u"Paritet:",
    .ja = u"パリティ:",
};
// Caption of StaticTextStoppbits. The control's name is used as it stands.
constexpr LanguageTexts stopbits{
    .en = u"Stop bits:",
    .fr = u"Bits d'arrêt :",
    .de = u"Stopp-Bits:",
    .it = u"Bit di stop:",
    .nl = u"Stopbits:",
    .sv = u"Stoppbitar:",
    .es = u"Bits de parada:",
    .da = u"Stopbits:",
    .pt = u"Bits de paragem:",
    .no = u"Stoppbiter:",
    .ja = u"ストップビット:",
};
// This caption carries no CR, yet it still goes through twoLineCaption like the other check box
// captions.
constexpr LanguageTexts cts{
    .en = u"CTS flow control",
    .fr = u"Contrôle de flux CTS",
    .de = u"CTS Kontrolle",
    .it = u"Controllo di flusso CTS",
    .nl = u"CTS-stroombesturing",
    .sv = u"CTS-flödeskontroll",
    .es = u"Control de flujo CTS",
    .da = u"CTS-flowkontrol",
    .pt = u"Controlo de fluxo CTS",
    .no = u"CTS-flytkontroll",
    .ja = u"CTSフロー制御",
};
// Tool tip of CheckBoxCTSon. The quoted state is kept as 'off' in some languages and translated in
// others, such as German 'aus' or Danish 'fra'.
constexpr LanguageTexts ctsHelp{
    .en = u"enable / disable CTS flow control - must be 'off' for Selectrix.",
    .fr = u"activer / désactiver le contrôle de flux CTS - doit être 'off' pour Selectrix.",
    .de = u"CTS Portsteuerung an/aus - muss 'aus' für Selectrix.",
    .it = u"attiva / disattiva il controllo di flusso CTS - deve essere 'off' per Selectrix.",
    .nl = u"CTS-stroombesturing aan / uit - moet 'uit' zijn voor Selectrix.",
    .sv = u"slå på / av CTS-flödeskontroll - måste vara 'av' för Selectrix.",
    .es = u"activar / desactivar el control de flujo CTS - debe estar en 'off' para Selectrix.",
    .da = u"slå CTS-flowkontrol til / fra - skal være 'fra' for Selectrix.",
    .pt = u"ativar / desativar o controlo de fluxo CTS - tem de estar 'off' para Selectrix.",
    .no = u"slå CTS-flytkontroll på / av - må være 'av' for Selectrix.",
    .ja = u"CTSフロー制御の有効/無効 - Selectrixでは「オフ」にする必要があります。",
};
// The CR comes before the quoted word in the European languages. Japanese puts the quoted word
// first and breaks after it.
constexpr LanguageTexts initByBreak{
    .en = u"Initialisation using\r'break'",
    .fr = u"Initialisation par\r'break'",
    .de = u"Initialisierung mittels\r'Break'",
    .it = u"Inizializzazione tramite\r'break'",
    .nl = u"Initialisatie met\r'break'",
    .sv = u"Initiering med\r'break'",
    .es = u"Inicialización mediante\r'break'",
    .da = u"Initialisering med\r'break'",
    .pt = u"Inicialização por\r'break'",
    .no = u"Initialisering med\r'break'",
    .ja = u"'break'による\r初期化",
};
// 'SetBreak' and 'ClearBreak' stay untranslated in every language, since they are quoted as names.
constexpr LanguageTexts initByBreakHelp{
    .en = u"sending 'SetBreak' and 'ClearBreak' to the interface",
    .fr = u"envoie 'SetBreak' et 'ClearBreak' à l'interface",
    .de = u"sendet 'SetBreak' und 'ClearBreak' an die Schnittstelle",
    .it = u"invia 'SetBreak' e 'ClearBreak' all'interfaccia",
    .nl = u"verzendt 'SetBreak' en 'ClearBreak' naar de interface",
    .sv = u"skickar 'SetBreak' och 'ClearBreak' till gränssnittet",
    .es = u"envía 'SetBreak' y 'ClearBreak' a la interfaz",
    .da = u"sender 'SetBreak' og 'ClearBreak' til grænsefladen",
    .pt = u"envia 'SetBreak' e 'ClearBreak' à interface",
    .no = u"sender 'SetBreak' og 'ClearBreak' til grensesnittet",
    .ja = u"インターフェースに 'SetBreak' と 'ClearBreak' を送信",
};
// The German caption says that DTR always stays on, not only that it is left on at close. Its help
// text below says the same.
constexpr LanguageTexts leaveDtrOn{
    .en = u"don't negate DTR\ron close",
    .fr = u"ne pas couper DTR\rà la fermeture",
    .de = u"DTR bleibt immer\reingeschaltet",
    .it = u"non disattivare DTR\ralla chiusura",
    .nl = u"DTR niet uitschakelen\rbij sluiten",
    .sv = u"stäng inte av DTR\rvid stängning",
    .es = u"no desactivar DTR\ral cerrar",
    .da = u"slå ikke DTR fra\rved lukning",
    .pt = u"não desligar DTR\rao fechar",
    .no = u"ikke slå av DTR\rved lukking",
    .ja = u"閉じるときに\rDTRをオフにしない",
};
// Tool tip of CheckBoxLeaveDTRon, the second line of explanation for the caption above.
constexpr LanguageTexts leaveDtrOnHelp{
    .en = u"leave DTR 'on', even on closing the interface",
    .fr = u"laisser DTR 'on', même à la fermeture de l'interface",
    .de = u"an der Schnittstelle bleibt DTR immer 'an' (auch bei Unterbrechung)",
    .it = u"lascia DTR 'on', anche alla chiusura dell'interfaccia",
    .nl = u"DTR 'aan' laten, ook bij het sluiten van de interface",
    .sv = u"låt DTR vara 'på', även när gränssnittet stängs",
    .es = u"dejar DTR en 'on', incluso al cerrar la interfaz",
    .da = u"lad DTR være 'til', også når grænsefladen lukkes",
    .pt = u"deixar DTR 'on', mesmo ao fechar a interface",
    .no = u"la DTR være 'på', også når grensesnittet lukkes",
    .ja = u"インターフェースを閉じるときもDTRを「オン」のままにする",
};
// Caption of CheckBoxDTRon. Like cts, it carries no CR.
constexpr LanguageTexts dtr{
    .en = u"DTR flow control",
    .fr = u"Contrôle de flux DTR",
    .de = u"DTR Kontrolle",
    .it = u"Controllo di flusso DTR",
    .nl = u"DTR-stroombesturing",
    .sv = u"DTR-flödeskontroll",
    .es = u"Control de flujo DTR",
    .da = u"DTR-flowkontrol",
    .pt = u"Controlo de fluxo DTR",
    .no = u"DTR-flytkontroll",
    .ja = u"DTRフロー制御",
};
// Tool tip of CheckBoxDTRon. Unlike ctsHelp it advises rather than requires, using "should" and
// its equivalents in each language.
constexpr LanguageTexts dtrHelp{
    .en = u"enable / disable DTR flow control - should be 'off' for any device.",
    .fr = u"activer / désactiver le contrôle de flux DTR - devrait être 'off' pour tous les appareils.",
    .de = u"DTR Portsteuerung an/aus - sollte 'aus' sein für alle Zentralentypen.",
    .it = u"attiva / disattiva il controllo di flusso DTR - dovrebbe essere 'off' per ogni dispositivo.",
    .nl = u"DTR-stroombesturing aan / uit - zou 'uit' moeten zijn voor elk apparaat.",
    .sv = u"slå på / av DTR-flödeskontroll - bör vara 'av' för alla enheter.",
    .es = u"activar / desactivar el control de flujo DTR - debería estar en 'off' para cualquier dispositivo.",
    .da = u"slå DTR-flowkontrol til / fra - bør være 'fra' for alle enheder.",
    .pt = u"ativar / desativar o controlo de fluxo DTR - deveria estar 'off' para qualquer dispositivo.",
    .no = u"slå DTR-flytkontroll på / av - bør være 'av' for alle enheter.",
    .ja = u"DTRフロー制御の有効/無効 - どの機器でも「オフ」にしてください。",
};

// What Connect lacks, said when it is pressed without it.
constexpr LanguageTexts chooseProtocol{
    .en = u"Choose the protocol (TCP/IP or UDP).",
    .fr = u"Choisissez le protocole (TCP/IP ou UDP).",
    .de = u"Wählen Sie das Protokoll (TCP/IP oder UDP).",
    .it = u"Scegliere il protocollo (TCP/IP o UDP).",
    .nl = u"Kies het protocol (TCP/IP of UDP).",
    .sv = u"Välj protokoll (TCP/IP eller UDP).",
    .es = u"Elija el protocolo (TCP/IP o UDP).",
    .da = u"Vælg protokollen (TCP/IP eller UDP).",
    .pt = u"Escolha o protocolo (TCP/IP ou UDP).",
    .no = u"Velg protokollen (TCP/IP eller UDP).",
    .ja = u"プロトコル（TCP/IP または UDP）を選択してください。",
};
// Returned for MissingSetting::Address, which MissingConnectionSettings reports when the trimmed
// address field is empty, whatever the protocol.
constexpr LanguageTexts enterAddress{
    .en = u"Enter the IP address of the central unit.",
    .fr = u"Saisissez l'adresse IP de la centrale.",
    .de = u"Geben Sie die IP-Adresse der Zentrale ein.",
    .it = u"Inserire l'indirizzo IP della centrale.",
    .nl = u"Voer het IP-adres van de centrale in.",
    .sv = u"Ange centralenhetens IP-adress.",
    .es = u"Introduzca la dirección IP de la central.",
    .da = u"Indtast centralenhedens IP-adresse.",
    .pt = u"Introduza o endereço IP da central.",
    .no = u"Skriv inn sentralenhetens IP-adresse.",
    .ja = u"セントラルユニットのIPアドレスを入力してください。",
};
// A port field without a port, named as its face captions it: TCP's one port
// field, then UDP's outgoing and incoming fields.
constexpr LanguageTexts enterPort{
    .en = u"Enter the port to connect to: a whole number from 1 to 65535.",
    .fr = u"Saisissez le port de connexion : un nombre entier de 1 à 65535.",
    .de = u"Geben Sie den Port zum Verbinden als ganze Zahl von 1 bis 65535 ein.",
    .it = u"Inserire la porta di connessione: un numero intero da 1 a 65535.",
    .nl = u"Voer de poort in om mee te verbinden: een geheel getal van 1 tot 65535.",
    .sv = u"Ange porten att ansluta till: ett heltal från 1 till 65535.",
    .es = u"Introduzca el puerto de conexión: un número entero de 1 a 65535.",
    .da = u"Indtast porten, der skal forbindes til: et heltal fra 1 til 65535.",
    .pt = u"Introduza a porta de ligação: um número inteiro de 1 a 65535.",
    .no = u"Skriv inn porten det skal kobles til: et heltall fra 1 til 65535.",
    .ja = u"接続先ポートに1から65535までの整数を入力してください。",
};
// Returned for MissingSetting::OutgoingPort. This is reported under UDP only, when the outgoing
// object is in use and its field fails portOf's test of a whole number from 1 to 65535.
constexpr LanguageTexts enterOutgoingPort{
    .en = u"Enter the outgoing port: a whole number from 1 to 65535.",
    .fr = u"Saisissez le port sortant : un nombre entier de 1 à 65535.",
    .de = u"Geben Sie den Port zum Senden als ganze Zahl von 1 bis 65535 ein.",
    .it = u"Inserire la porta in uscita: un numero intero da 1 a 65535.",
    .nl = u"Voer de uitgaande poort in: een geheel getal van 1 tot 65535.",
    .sv = u"Ange den utgående porten: ett heltal från 1 till 65535.",
    .es = u"Introduzca el puerto saliente: un número entero de 1 a 65535.",
    .da = u"Indtast den udgående port: et heltal fra 1 til 65535.",
    .pt = u"Introduza a porta de saída: um número inteiro de 1 a 65535.",
    .no = u"Skriv inn den utgående porten: et heltall fra 1 til 65535.",
    .ja = u"送信ポートに1から65535までの整数を入力してください。",
};
// Returned for MissingSetting::IncomingPort. This is reported under UDP only, when the incoming
// object is in use and its field holds no valid port.
constexpr LanguageTexts enterIncomingPort{
    .en = u"Enter the incoming port: a whole number from 1 to 65535.",
    .fr = u"Saisissez le port entrant : un nombre entier de 1 à 65535.",
    .de = u"Geben Sie den Port zum Empfangen als ganze Zahl von 1 bis 65535 ein.",
    .it = u"Inserire la porta in entrata: un numero intero da 1 a 65535.",
    .nl = u"Voer de inkomende poort in: een geheel getal van 1 tot 65535.",
    .sv = u"Ange den inkommande porten: ett heltal från 1 till 65535.",
    .es = u"Introduzca el puerto entrante: un número entero de 1 a 65535.",
    .da = u"Indtast den indgående port: et heltal fra 1 til 65535.",
    .pt = u"Introduza a porta de entrada: um número inteiro de 1 a 65535.",
    .no = u"Skriv inn den innkommende porten: et heltall fra 1 til 65535.",
    .ja = u"受信ポートに1から65535までの整数を入力してください。",
};
// Returned for MissingSetting::SerialPort. This is reported when gComPort is negative or not below
// App::AnzahlComPorts(); it is then the only entry in the list.
constexpr LanguageTexts chooseSerialPort{
    .en = u"Choose the serial port.",
    .fr = u"Choisissez le port série.",
    .de = u"Wählen Sie die serielle Schnittstelle.",
    .it = u"Scegliere la porta seriale.",
    .nl = u"Kies de seriële poort.",
    .sv = u"Välj serieporten.",
    .es = u"Elija el puerto serie.",
    .da = u"Vælg den serielle port.",
    .pt = u"Escolha a porta série.",
    .no = u"Velg serieporten.",
    .ja = u"シリアルポートを選択してください。",
};

} // namespace own

} // namespace

// Maps each MissingSetting to one sentence. ShowMissingSettings joins the sentences with single
// spaces, so each one ends with its own full stop. For example, an empty address plus an unusable
// outgoing port under UDP puts the enterAddress sentence, then the enterOutgoingPort sentence, on
// the status line in red.
QString WindowUDPSetup::MissingSettingText(MissingSetting setting)
{
    // Each case names one enumerator and returns at once. Their order does not matter here,
    // because the order of the sentences comes from the list that MissingConnectionSettings
    // builds.
    switch (setting) {
    case MissingSetting::Protocol: return pick(own::chooseProtocol);
    case MissingSetting::Address: return pick(own::enterAddress);
    case MissingSetting::Port: return pick(own::enterPort);
    case MissingSetting::OutgoingPort: return pick(own::enterOutgoingPort);
    case MissingSetting::IncomingPort: return pick(own::enterIncomingPort);
    case MissingSetting::SerialPort: return pick(own::chooseSerialPort);
    }
    // Reached only by a value that no case names, which gives an empty sentence in the joined
    // note.
    return {};
}

// Sets captions, tool tips and list headings for the current language. The shared App texts come
// first and the window's own texts after them. Values, selections, visibility and enabled states
// are left as they are, so this can run at any time without disturbing a connection.
void WindowUDPSetup::AdjustControlsToLanguage()
{
    // Read once, only to choose the word in Connect's tool tip. The button's caption from
    // own::connect names the CS2 even for a serial device.
    const bool serial = app().gDevice == kSerialDevice;

    // The shared texts.
    setWindowTitle(App::LanguageStringInterfaceSetup());
    // Tool tip of the network scan button, one of the shared texts.
    BevelButtonScanNetwork->setToolTip(App::LanguageStringSearchForNetworkDevices());
    AdjustPortLabelToLanguage();
    PopupMenuUnit->setToolTip(App::LanguageStringDeviceTypeToBeUsed());
    PopupMenuProtocol->setToolTip(App::LanguageStringEthernetProtocolToBeUsed());
    PopupMenuEthernetAdapter->setToolTip(App::LanguageStringEthernetCardToConnectTo());
    // The text passed in names the target: "SerialPort" when the serial device is chosen,
    // otherwise "CS2".
    PushButtonEthernetConnect->setToolTip(
        App::LanguageStringPressHereToConnectTo(serial ? QStringLiteral("SerialPort") : QStringLiteral("CS2")));
    PushButtonEthernetDisconnect->setToolTip(App::LanguageStringPressHereToDisconnect());
    // This caption comes from the shared texts, yet it also goes through twoLineCaption like the
    // window's own check boxes.
    CheckBoxCCSchnitteBootloaderOnInit->setText(twoLineCaption(App::LanguageStringSendeBootNachInit()));
    CheckBoxCCSchnitteBootloaderOnInit->setToolTip(App::LanguageStringSendeBootHelpTag());
    GroupBoxIconPaths->setTitle(App::LanguageStringPathForLocoIcons());
    // The headings are set by column index: 0, 1 and 2 are the use, name and path columns set up
    // for the icon path list. They replace the English headings given at setup.
    ListBoxIconPaths->SetHeading(0, App::LanguageStringUseIt());
    ListBoxIconPaths->SetHeading(1, App::LanguageStringName());
    ListBoxIconPaths->SetHeading(2, App::LanguageStringSearchPath());

    // The window's own texts.
    StaticTextUnit->setText(pick(own::unit));
    StaticTextProtocol->setText(pick(own::protocol));
    StaticTextEthernetPort->setText(pick(own::port));
    StaticTextEthernetOutgoing->setText(pick(own::outgoing));
    StaticTextEthernetIncoming->setText(pick(own::incoming));
    StaticTextEthernetIP->setText(pick(own::address));
    StaticTextEthernetIPHint->setText(pick(own::addressHint));
    // In every language this caption names the CS2, as does the Connect tool tip for an Ethernet
    // device.
    PushButtonEthernetConnect->setText(pick(own::connect));
    PushButtonEthernetDisconnect->setText(pick(own::disconnect));
    // This caption carries a CR, which twoLineCaption turns into the check box's line break.
    CheckBoxEthernetAutomaticStartup->setText(twoLineCaption(pick(own::automaticStartup)));
    StaticTextBaudrate->setText(pick(own::baudrate));
    StaticTextDatabits->setText(pick(own::databits));
    StaticTextParity->setText(pick(own::parity));
    StaticTextStoppbits->setText(pick(own::stopbits));
    // CTS and DTR get both a caption and a tool tip, each from its own entry.
    CheckBoxCTSon->setText(twoLineCaption(pick(own::cts)));
    CheckBoxCTSon->setToolTip(pick(own::ctsHelp));
    // The CR in own::initByBreak splits this caption over two lines.
    CheckBoxInitByBreak->setText(twoLineCaption(pick(own::initByBreak)));
    CheckBoxInitByBreak->setToolTip(pick(own::initByBreakHelp));
    // The CR in own::leaveDtrOn splits this caption over two lines.
    CheckBoxLeaveDTRon->setText(twoLineCaption(pick(own::leaveDtrOn)));
    CheckBoxLeaveDTRon->setToolTip(pick(own::leaveDtrOnHelp));
    CheckBoxDTRon->setText(twoLineCaption(pick(own::dtr)));
    CheckBoxDTRon->setToolTip(pick(own::dtrHelp));
    // Runs last, so it sees every caption already in place, both shared and the window's own.
    CaptionFit::fitWindow(this);
}
