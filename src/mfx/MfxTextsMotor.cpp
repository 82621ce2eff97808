// The mfx window's texts of the motor page (speed, acceleration, regulation,
// drive train, direction, braking), the current thresholds, analog and digital
// operation, the root information and a few texts of the whole window.
// A row per method, a column per language: English, French, German, Italian,
// Dutch, Swedish, Spanish, Danish, Portuguese, Norwegian, Japanese, then Polish
// and Hungarian where the method has them. An empty column shows the English
// text; a language that shows the English words or another language's words
// has them written out. A row's note "Fixed:" names the texts that stay word for
// word, odd spellings included, because other code, other windows or users rely
// on them; every other text but the English one is our own wording.
#include "mfx/MfxTextsTable.h"

#include "App.h"

namespace mfxtexts {
// clang-format off

// Speed and acceleration
// Fixed: DE, SV, DA, JA (these name the motor's starting voltage).
constexpr LanguageTexts VMin{u"Minimum speed", u"Vitesse minimale", u"Anfahrspannung", u"Velocità minima", u"Minimale snelheid", u"Startspänning", u"Velocidad mínima", u"Start spænding", u"Velocidade mínima", u"Minimumshastighet", u"モーターを始める最低の電圧"};
constexpr LanguageTexts VMax{u"Maximum speed", u"Vitesse maximale", u"Höchstgeschwindigkeit", u"Velocità massima", u"Maximale snelheid", u"Maxhastighet", u"Velocidad máxima", u"Maksimal hastighed", u"Velocidade máxima", u"Maksimal hastighet", u"最高速度"};
// Fixed: FR; SV, which DA shows too.
constexpr LanguageTexts Acceleration{u"Acceleration time", u"Durée d'accélération", u"Anfahrverzögerung", u"Tempo di accelerazione", u"Optrektijd", u"Accelerationstid", u"Tiempo de aceleración", u"Accelerationstid", u"Tempo de aceleração", u"Akselerasjonstid", u"加速時間"};
constexpr LanguageTexts Deceleration{u"Braking time", u"Durée de freinage", u"Bremsverzögerung", u"Tempo di frenata", u"Remtijd", u"Bromstid", u"Tiempo de frenado", u"Bremsetid", u"Tempo de frenagem", u"Bremsetid", u"ブレーキ時間"};
constexpr LanguageTexts TrimForward{u"Forward trim", u"Réglage en marche avant", u"Trimm vorwärts", u"Regolazione in avanti", u"Trim vooruit", u"Trimning framåt", u"Ajuste hacia adelante", u"Trim fremad", u"Ajuste para a frente", u"Trim forover", u"前進トリム"};
constexpr LanguageTexts TrimBackward{u"Reverse trim", u"Réglage en marche arrière", u"Trimm rückwärts", u"Regolazione all'indietro", u"Trim achteruit", u"Trimning bakåt", u"Ajuste hacia atrás", u"Trim baglæns", u"Ajuste para trás", u"Trim bakover", u"後進トリム"};
constexpr LanguageTexts LangsamGrenze{u"Limit for slow movements", u"Limite des marches lentes", u"Grenze für Langsamfahrt", u"Limite per movimenti lenti", u"Grens voor langzaam rijden", u"Gräns för långsam körning", u"Límite para marcha lenta", u"Grænse for langsom kørsel", u"Limite para marcha lenta", u"Grense for sakte kjøring", u"低速走行の限界"};
// The letter follows the blank; Japanese opens an apostrophe that the closing
// row below shuts after the letter. Fixed: DA, which NO shows too; JA.
constexpr LanguageTexts LangsamParam{u"Slow ", u"Lent ", u"Langsam ", u"Lento ", u"Langzaam ", u"Långsam ", u"Lento ", u"Langsom ", u"Lento ", u"Langsom ", u"スロー '"};
// Every language but Japanese keeps the English " (Gear)". Fixed: JA.
constexpr LanguageTexts Tachoanzeige{u"Speedometer (Gear)", u"Tachymètre (Gear)", u"Tachoanzeige (Gear)", u"Tachimetro (Gear)", u"Snelheidsmeter (Gear)", u"Hastighetsmätare (Gear)", u"Velocímetro (Gear)", u"Hastighedsmåler (Gear)", u"Velocímetro (Gear)", u"Fartsmåler (Gear)", u"速度計 (伝送)"};
// Fixed: SV, which NO shows too.
constexpr LanguageTexts Speedstep{u"Speed step", u"Cran de vitesse", u"Fahrstufe", u"Passo di velocità", u"Rijstap", u"Fart steg", u"Paso de velocidad", u"Fartstrin", u"Passo de velocidade", u"Fart steg", u"速度ステップ"};
// The name of the speed-table page. Fixed: all.
constexpr LanguageTexts SpeedTable{u"Speed table", u"Ligne de vitesse", u"Fahrstufenkurve", u"Curva velocità", u"Snelheidscurve", u"Hastighetskurva", u"Curva de la velocidad", u"Hastigheds kendelinie", u"Curva da velocidade", u"Fart gjenkjennelig", u"速度のカーブ"};

// Regulation and drive train
constexpr LanguageTexts RegulationInf{u"Regulation influence", u"Influence de la régulation", u"Regelungseinfluss", u"Influenza della regolazione", u"Invloed van de regeling", u"Regleringens inverkan", u"Influencia de la regulación", u"Reguleringens indflydelse", u"Influência da regulação", u"Reguleringens innflytelse", u"調整の影響"};
constexpr LanguageTexts RegulationRef{u"Regulation reference", u"Référence de la régulation", u"Regelungsreferenz", u"Riferimento della regolazione", u"Referentie van de regeling", u"Regleringens referens", u"Referencia de la regulación", u"Reguleringens reference", u"Referência da regulação", u"Reguleringens referanse", u"調整の基準"};
// As LangsamParam. Fixed: SV (no word for regulation), JA.
constexpr LanguageTexts RegulationParam{u"Regulation parameter ", u"Paramètre de régulation ", u"Regelungsparameter ", u"Parametro di regolazione ", u"Regelparameter ", u"Parameter ", u"Parámetro de regulación ", u"Reguleringsparameter ", u"Parâmetro de regulação ", u"Reguleringsparameter ", u"正規変数 '"};
// Shuts the apostrophe that the Japanese texts of the two rows above open.
constexpr LanguageTexts ParamClosing{.en = u"", .ja = u"'"};
// Fixed: IT, DA.
constexpr LanguageTexts ReglerAnalog{u"Regulation analog", u"Régulation analogique", u"Regelung analog", u"Analog controller", u"Regeling analoog", u"Reglering analog", u"Regulación analógica", u"Analog controller", u"Regulação analógica", u"Regulering analog", u"アナログ調整"};
// Fixed: DA, which NO shows too.
constexpr LanguageTexts ReglerTyp{u"Type of regulation", u"Type de régulation", u"Regelungsart", u"Tipo di regolazione", u"Soort regeling", u"Regleringstyp", u"Tipo de regulación", u"Type regulering", u"Tipo de regulação", u"Type regulering", u"調整のタイプ"};
constexpr LanguageTexts DrehzahlOffset{u"Rotational speed-offset", u"Décalage de la vitesse de rotation", u"Drehzahl-Offset", u"Offset del numero di giri", u"Toerental-offset", u"Varvtalsoffset", u"Desplazamiento de la velocidad de rotación", u"Omdrejningstal-offset", u"Deslocamento da velocidade de rotação", u"Turtall-offset", u"回転速度オフセット"};
constexpr LanguageTexts DrehzahlSteigung{u"Rotational speed-gradient", u"Pente de la vitesse de rotation", u"Drehzahl-Steigung", u"Pendenza del numero di giri", u"Toerental-helling", u"Varvtalslutning", u"Pendiente de la velocidad de rotación", u"Omdrejningstal-hældning", u"Inclinação da velocidade de rotação", u"Turtall-stigning", u"回転速度の勾配"};
// Danish shows English.
constexpr LanguageTexts GetriebeUebersetzung{u"Transmission gear", u"Rapport de transmission", u"Getriebeübersetzung", u"Rapporto di trasmissione", u"Overbrengingsverhouding", u"Utväxling", u"Relación de transmisión", u"Transmission gear", u"Relação de transmissão", u"Utveksling", u"変速ギア"};
// Fixed: DA, which NO shows too.
constexpr LanguageTexts Radumfang{u"Wheel size", u"Taille des roues", u"Radumfang", u"Dimensione delle ruote", u"Wielmaat", u"Hjulstorlek", u"Tamaño de las ruedas", u"Hjulstørrelse", u"Tamanho das rodas", u"Hjulstørrelse", u"車輪のサイズ"};

// Direction
// The words of the direction text of the sound page in every language but
// German and Italian, which name the behaviour. French shows English.
// Fixed: DE, IT, DA, which NO shows too.
constexpr LanguageTexts Fahrtrichtungsverhalten{u"Direction", u"Direction", u"Fahrtrichtungsverhalten", u"Senso di marcia", u"Richting", u"Riktning", u"Dirección", u"Retning", u"Direção", u"Retning", u"方向"};
constexpr LanguageTexts ReverseDirection{u"Reverse operation (directions are swapped)", u"Marche inversée (les sens sont permutés)", u"Umgekehrter Betrieb (Richtungen sind vertauscht)", u"Funzionamento invertito (le direzioni sono scambiate)", u"Omgekeerd bedrijf (richtingen zijn verwisseld)", u"Omvänd drift (riktningarna är förväxlade)", u"Funcionamiento inverso (las direcciones se intercambian)", u"Omvendt drift (retningerne er byttet om)", u"Operação inversa (as direções são trocadas)", u"Omvendt drift (retningene er byttet om)", u"逆運転 (方向が入れ替わります)"};
constexpr LanguageTexts Forward{u"forward", u"en avant", u"vorwärts", u"avanti", u"vooruit", u"framåt", u"adelante", u"fremad", u"para a frente", u"forover", u"前進", u"do przodu", u"előre"};
constexpr LanguageTexts Reverse{u"reverse", u"en arrière", u"rückwärts", u"indietro", u"achteruit", u"bakåt", u"atrás", u"baglæns", u"para trás", u"bakover", u"後進", u"do tyłu", u"hátra"};
constexpr LanguageTexts DCgegenDieFahrtrichtung{u"DC against the direction", u"DC contre le sens de marche", u"DC gegen die Fahrtrichtung", u"DC contro il senso di marcia", u"DC tegen de rijrichting", u"DC mot färdriktningen", u"DC contra el sentido de marcha", u"DC mod retningen", u"DC contra o sentido de marcha", u"DC mot retningen", u"進行方向に逆らうDC", u"DC przeciw kierunkowi jazdy", u"DC a menetiránnyal szemben"};
// Fixed: DA, which NO shows too.
constexpr LanguageTexts DCmitDerFahrtrichtung{u"DC with the direction", u"DC avec le sens de marche", u"DC mit der Fahrtrichtung", u"DC con il senso di marcia", u"DC met de rijrichting", u"DC med färdriktningen", u"DC con el sentido de marcha", u"DC med retningen", u"DC com o sentido de marcha", u"DC med retningen", u"進行方向に沿ったDC", u"DC zgodnie z kierunkiem jazdy", u"DC a menetiránnyal"};

// Braking
constexpr LanguageTexts BrakeSection{u"Brake section", u"Section de freinage", u"Bremsstrecke", u"Tratto di frenata", u"Remsectie", u"Bromssträcka", u"Tramo de frenado", u"Bremsestrækning", u"Trecho de frenagem", u"Bremsestrekning", u"ブレーキ区間", u"Odcinek hamowania", u"Fékszakasz"};
// English and German write the abbreviation bare, the others in apostrophes.
constexpr LanguageTexts MBrakeSection{u"Recognizing Mrkl. brake sections", u"Reconnaître les sections de freinage 'Mrkl.'", u"Mrkl. Bremsstrecken erkennen", u"Riconoscere i tratti di frenata 'Mrkl.'", u"'Mrkl.' remsecties herkennen", u"Känna igen 'Mrkl.' bromssträckor", u"Reconocer tramos de frenado 'Mrkl.'", u"Genkende 'Mrkl.' bremsestrækninger", u"Reconhecer trechos de frenagem 'Mrkl.'", u"Gjenkjenne 'Mrkl.' bremsestrekninger", u"'Mrkl.' ブレーキ区間の認識"};
constexpr LanguageTexts BrakeSpeed{u"Brake speed", u"Vitesse de freinage", u"Bremsgeschwindigkeit", u"Velocità di frenata", u"Remsnelheid", u"Bromshastighet", u"Velocidad de frenado", u"Bremsehastighed", u"Velocidade de frenagem", u"Bremsehastighet", u"ブレーキ速度", u"Prędkość hamowania", u"Fékezési sebesség"};
// Fixed: PL.
constexpr LanguageTexts KonstanterBremsweg{u"Constant braking distance", u"Distance de freinage constante", u"Konstanter Bremsweg", u"Spazio di frenata costante", u"Constante remweg", u"Konstant bromssträcka", u"Distancia de frenado constante", u"Konstant bremselængde", u"Distância de frenagem constante", u"Konstant bremselengde", u"一定の制動距離", u"Stała droga hamowania", u"Állandó fékút"};
// French shows English; Swedish and Danish the German word; no Hungarian.
// Fixed: DE, SV, DA, PL.
constexpr LanguageTexts Configuration{u"Configuration", u"Configuration", u"Konfiguration", u"Configurazione", u"Configuratie", u"Konfiguration", u"Configuración", u"Konfiguration", u"Configuração", u"Konfigurasjon", u"構成", u"Konfiguracja"};
constexpr LanguageTexts BremswegInnerhalb{u"Within the braking area", u"Dans la zone de freinage", u"Innerhalb des Bremsbereichs", u"All'interno della zona di frenata", u"Binnen het remgebied", u"Inom bromsområdet", u"Dentro de la zona de frenado", u"Inden for bremseområdet", u"Dentro da zona de frenagem", u"Innenfor bremseområdet", u"制動区域内", u"W obszarze hamowania", u"A fékezési területen belül"};
// Fixed: SV, which NO shows too; HU.
constexpr LanguageTexts BremswegImmerAn{u"Always active", u"Toujours actif", u"Immer aktiv", u"Sempre attivo", u"Altijd actief", u"Alltid aktiv", u"Siempre activo", u"Altid aktiv", u"Sempre ativo", u"Alltid aktiv", u"常に有効", u"Zawsze aktywny", u"Mindig aktív"};

// Current thresholds, analog and digital
constexpr LanguageTexts Motorstromschwelle{u"Motor current threshold", u"Seuil de courant du moteur", u"Motorstromschwelle", u"Soglia di corrente del motore", u"Motorstroomdrempel", u"Motorströmgräns", u"Umbral de corriente del motor", u"Motorstrømtærskel", u"Limiar de corrente do motor", u"Motorstrømterskel", u"モーター電流のしきい値", u"Próg prądu silnika", u"Motoráram küszöbértéke"};
constexpr LanguageTexts Funktionenstromschwelle{u"Current threshold of functions", u"Seuil de courant des fonctions", u"Stromschwelle der Funktionen", u"Soglia di corrente delle funzioni", u"Stroomdrempel van de functies", u"Strömgräns för funktioner", u"Umbral de corriente de las funciones", u"Strømtærskel for funktioner", u"Limiar de corrente das funções", u"Strømterskel for funksjoner", u"機能の電流しきい値", u"Próg prądu funkcji", u"Funkciók áramküszöbértéke"};
// German, Swedish, Danish and Norwegian show English. Fixed: ES, PT, HU.
constexpr LanguageTexts Analog{u"Analog", u"Analogique", u"Analog", u"Analogico", u"Analoog", u"Analog", u"Analógico", u"Analog", u"Analógico", u"Analog", u"アナログ", u"Analogowy", u"Hasonló"};
// German, Swedish, Spanish, Danish and Portuguese show English.
constexpr LanguageTexts Digital{u"Digital", u"Numérique", u"Digital", u"Digitale", u"Digitaal", u"Digital", u"Digital", u"Digital", u"Digital", u"Digitalt", u"デジタル", u"Cyfrowy", u"Digitális"};

// Root information and reading
// Only Japanese has its own word. Fixed: JA.
constexpr LanguageTexts Info{.en = u"Info", .ja = u"情報"};
// Fixed: DA, which NO shows too.
constexpr LanguageTexts ArticleNumber{u"Article #", u"N° d'article", u"Artikelnummer", u"N. articolo", u"Artikelnummer", u"Artikelnummer", u"N.º de artículo", u"Ordrenr.", u"N.º do artigo", u"Ordrenr.", u"品番"};
constexpr LanguageTexts ReadLocoDecoder{u"reading the block description of a vehicle decoder", u"lecture de la description des blocs d'un décodeur de véhicule", u"Lesen der Blockbeschreibung eines Fahrzeugdecoders", u"lettura della descrizione dei blocchi di un decoder di veicolo", u"lezen van de blokbeschrijving van een voertuigdecoder", u"läsa blockbeskrivningen för en fordonsdekoder", u"lectura de la descripción de bloques de un decodificador de vehículo", u"læsning af blokbeskrivelsen for en køretøjsdekoder", u"leitura da descrição de blocos de um descodificador de veículo", u"lesing av blokkbeskrivelsen for en kjøretøydekoder", u"車両デコーダのブロック記述を読み込みます"};
// The English "send" stays as it is.
constexpr LanguageTexts ReadSemaphoreDecoder{u"reading the block description of a signal decoder; this requires a special command to wake up such a decoder, which will be send previously", u"lecture de la description des blocs d'un décodeur de signal; cela exige une commande spéciale pour réveiller un tel décodeur, qui sera envoyée auparavant", u"Lesen der Blockbeschreibung eines Signaldecoders; dazu ist ein besonderer Befehl nötig, der einen solchen Decoder aufweckt und vorher gesendet wird", u"lettura della descrizione dei blocchi di un decoder di segnale; richiede un comando speciale per risvegliare tale decoder, che verrà inviato prima", u"lezen van de blokbeschrijving van een seindecoder; hiervoor is een speciaal commando nodig om zo'n decoder te wekken, dat vooraf wordt verzonden", u"läsa blockbeskrivningen för en signaldekoder; detta kräver ett särskilt kommando för att väcka en sådan dekoder, som skickas i förväg", u"lectura de la descripción de bloques de un decodificador de señal; requiere un comando especial para despertar dicho decodificador, que se enviará previamente", u"læsning af blokbeskrivelsen for en signaldekoder; dette kræver en særlig kommando for at vække en sådan dekoder, som sendes forinden", u"leitura da descrição de blocos de um descodificador de sinal; requer um comando especial para acordar tal descodificador, que será enviado previamente", u"lesing av blokkbeskrivelsen for en signaldekoder; dette krever en spesiell kommando for å vekke en slik dekoder, som sendes på forhånd", u"信号デコーダのブロック記述を読み込みます。このようなデコーダを起動するには特別なコマンドが必要で、事前に送信されます"};
// Every language keeps the term M4-ConfigSpace and the byte values '2' and '1'.
constexpr LanguageTexts SendPrefixByteHelpText{
    u"To be able to read the functions F16-F31 from the M4-ConfigSpace of modern M4-decoders, a byte with the value '2' must be sent to the decoder. The decoder remembers this setting for a certain time. If you want to return to the old format, a byte with the value '1' must be sent to the decoder.",
    u"Pour pouvoir lire les fonctions F16-F31 du M4-ConfigSpace des décodeurs M4 modernes, un octet de valeur '2' doit être envoyé au décodeur. Le décodeur garde ce réglage pendant un certain temps. Pour revenir à l'ancien format, un octet de valeur '1' doit être envoyé au décodeur.",
    u"Um die Funktionen F16-F31 aus dem M4-ConfigSpace moderner M4-Decoder lesen zu können, muss ein Byte mit dem Wert '2' an den Decoder gesendet werden. Der Decoder merkt sich diese Einstellung für eine gewisse Zeit. Um zum alten Format zurückzukehren, muss ein Byte mit dem Wert '1' an den Decoder gesendet werden.",
    u"Per poter leggere le funzioni F16-F31 dal M4-ConfigSpace dei decoder M4 moderni, occorre inviare al decoder un byte con il valore '2'. Il decoder ricorda questa impostazione per un certo tempo. Per tornare al vecchio formato, occorre inviare al decoder un byte con il valore '1'.",
    u"Om de functies F16-F31 uit de M4-ConfigSpace van moderne M4-decoders te kunnen lezen, moet een byte met de waarde '2' naar de decoder worden gestuurd. De decoder onthoudt deze instelling een bepaalde tijd. Om terug te keren naar het oude formaat, moet een byte met de waarde '1' naar de decoder worden gestuurd.",
    u"För att kunna läsa funktionerna F16-F31 från M4-ConfigSpace i moderna M4-dekodrar måste en byte med värdet '2' skickas till dekodern. Dekodern minns denna inställning en viss tid. För att återgå till det gamla formatet måste en byte med värdet '1' skickas till dekodern.",
    u"Para poder leer las funciones F16-F31 del M4-ConfigSpace de los decodificadores M4 modernos, hay que enviar al decodificador un byte con el valor '2'. El decodificador recuerda este ajuste durante un cierto tiempo. Para volver al formato antiguo, hay que enviar al decodificador un byte con el valor '1'.",
    u"For at kunne læse funktionerne F16-F31 fra M4-ConfigSpace i moderne M4-dekodere skal der sendes en byte med værdien '2' til dekoderen. Dekoderen husker denne indstilling i et vist tidsrum. For at vende tilbage til det gamle format skal der sendes en byte med værdien '1' til dekoderen.",
    u"Para poder ler as funções F16-F31 do M4-ConfigSpace dos descodificadores M4 modernos, é preciso enviar ao descodificador um byte com o valor '2'. O descodificador lembra-se desta definição durante um certo tempo. Para voltar ao formato antigo, é preciso enviar ao descodificador um byte com o valor '1'.",
    u"For å kunne lese funksjonene F16-F31 fra M4-ConfigSpace i moderne M4-dekodere må en byte med verdien '2' sendes til dekoderen. Dekoderen husker denne innstillingen en viss tid. For å gå tilbake til det gamle formatet må en byte med verdien '1' sendes til dekoderen.",
    u"最新のM4デコーダのM4-ConfigSpaceから機能F16-F31を読み取るには、値 '2' のバイトをデコーダに送信する必要があります。デコーダはこの設定を一定時間記憶します。古い形式に戻すには、値 '1' のバイトをデコーダに送信する必要があります。"};
constexpr LanguageTexts WiederholeLetzteCV{u"repeat the last CV-read command", u"répéter la dernière commande de lecture de CV", u"den letzten CV-Lesebefehl wiederholen", u"ripetere l'ultimo comando di lettura CV", u"het laatste CV-leescommando herhalen", u"upprepa det senaste CV-läskommandot", u"repetir el último comando de lectura de CV", u"gentag den sidste CV-læsekommando", u"repetir o último comando de leitura de CV", u"gjenta den siste CV-lesekommandoen", u"最後のCV読み取りコマンドを繰り返します"};

// Other texts of the window
// Fixed: DE, NL.
constexpr LanguageTexts Activated{u"activated", u"activé", u"aktiviert", u"attivato", u"geactiveerd", u"aktiverad", u"activado", u"aktiveret", u"ativado", u"aktivert", u"有効"};
constexpr LanguageTexts LegacyAutomatischeFolgeAdressierungAus{u"automatic consecutive addressing: 1 = turn off", u"adressage consécutif automatique: 1 = désactiver", u"automatische Folgeadressierung: 1 = ausschalten", u"indirizzamento consecutivo automatico: 1 = disattivare", u"automatische opeenvolgende adressering: 1 = uitschakelen", u"automatisk löpande adressering: 1 = stäng av", u"direccionamiento consecutivo automático: 1 = desactivar", u"automatisk fortløbende adressering: 1 = slå fra", u"endereçamento consecutivo automático: 1 = desligar", u"automatisk fortløpende adressering: 1 = slå av", u"自動連続アドレス指定: 1 = オフ"};
constexpr LanguageTexts ShortWay{u"Short manner", u"Raccourci", u"Kurzer Weg", u"Via breve", u"Korte weg", u"Genväg", u"Atajo", u"Genvej", u"Atalho", u"Snarvei", u"近道"};
// Also the key by which the list menus know the item: the item and the check
// must both take this text.
constexpr LanguageTexts CopyAsEnumeration{u"Copy as a sequence of values", u"Copier comme suite de valeurs", u"Als Werteliste kopieren", u"Copia come sequenza di valori", u"Kopiëren als reeks waarden", u"Kopiera som värdesekvens", u"Copiar como secuencia de valores", u"Kopier som række af værdier", u"Copiar como sequência de valores", u"Kopier som rekke av verdier", u"値の列としてコピー"};
// clang-format on

// Refusals of a write; the argument is the largest value the row holds.
// clang-format off
constexpr LanguageTexts ValueRange{u"Not written: please enter a whole number from 0 to %1.", u"Non écrit : veuillez saisir un nombre entier de 0 à %1.", u"Nicht geschrieben: bitte eine ganze Zahl von 0 bis %1 eingeben.", u"Non scritto: inserire un numero intero da 0 a %1.", u"Niet geschreven: voer een geheel getal van 0 tot %1 in.", u"Inte skrivet: ange ett heltal från 0 till %1.", u"No escrito: introduzca un número entero de 0 a %1.", u"Ikke skrevet: indtast et helt tal fra 0 til %1.", u"Não escrito: introduza um número inteiro de 0 a %1.", u"Ikke skrevet: skriv inn et heltall fra 0 til %1.", u"書き込まれていません: 0から%1までの整数を入力してください。"};
constexpr LanguageTexts PwmNotChosen{u"Not written: choose a PWM frequency first.", u"Non écrit : choisissez d'abord une fréquence PWM.", u"Nicht geschrieben: bitte zuerst eine PWM-Frequenz wählen.", u"Non scritto: scegliere prima una frequenza PWM.", u"Niet geschreven: kies eerst een PWM-frequentie.", u"Inte skrivet: välj först en PWM-frekvens.", u"No escrito: elija primero una frecuencia PWM.", u"Ikke skrevet: vælg først en PWM-frekvens.", u"Não escrito: escolha primeiro uma frequência PWM.", u"Ikke skrevet: velg først en PWM-frekvens.", u"書き込まれていません: 先にPWM周波数を選んでください。"};
// A read that no link can carry. Short: the status line beside the address
// field holds three lines.
constexpr LanguageTexts NoConnectionToCentralUnit{u"Central unit not connected.", u"Centrale non connectée.", u"Zentrale nicht verbunden.", u"Centrale non collegata.", u"Centrale niet verbonden.", u"Centralen är inte ansluten.", u"Central no conectada.", u"Centralen er ikke forbundet.", u"Central não ligada.", u"Sentralen er ikke tilkoblet.", u"セントラル未接続です。"};
// clang-format on
} // namespace mfxtexts

ZELM_MFX_TEXT_LOOKUP(VMin)
ZELM_MFX_TEXT_LOOKUP(VMax)
ZELM_MFX_TEXT_LOOKUP(Acceleration)
ZELM_MFX_TEXT_LOOKUP(Deceleration)
ZELM_MFX_TEXT_LOOKUP(TrimForward)
ZELM_MFX_TEXT_LOOKUP(TrimBackward)
ZELM_MFX_TEXT_LOOKUP(LangsamGrenze)
ZELM_MFX_TEXT_LOOKUP(Tachoanzeige)
ZELM_MFX_TEXT_LOOKUP(Speedstep)
ZELM_MFX_TEXT_LOOKUP(SpeedTable)
ZELM_MFX_TEXT_LOOKUP(RegulationInf)
ZELM_MFX_TEXT_LOOKUP(RegulationRef)
ZELM_MFX_TEXT_LOOKUP(ReglerAnalog)
ZELM_MFX_TEXT_LOOKUP(ReglerTyp)
ZELM_MFX_TEXT_LOOKUP(DrehzahlOffset)
ZELM_MFX_TEXT_LOOKUP(DrehzahlSteigung)
ZELM_MFX_TEXT_LOOKUP(GetriebeUebersetzung)
ZELM_MFX_TEXT_LOOKUP(Radumfang)
ZELM_MFX_TEXT_LOOKUP(Fahrtrichtungsverhalten)
ZELM_MFX_TEXT_LOOKUP(ReverseDirection)
ZELM_MFX_TEXT_LOOKUP(Forward)
ZELM_MFX_TEXT_LOOKUP(Reverse)
ZELM_MFX_TEXT_LOOKUP(DCgegenDieFahrtrichtung)
ZELM_MFX_TEXT_LOOKUP(DCmitDerFahrtrichtung)
ZELM_MFX_TEXT_LOOKUP(BrakeSection)
ZELM_MFX_TEXT_LOOKUP(MBrakeSection)
ZELM_MFX_TEXT_LOOKUP(BrakeSpeed)
ZELM_MFX_TEXT_LOOKUP(KonstanterBremsweg)
ZELM_MFX_TEXT_LOOKUP(Configuration)
ZELM_MFX_TEXT_LOOKUP(BremswegInnerhalb)
ZELM_MFX_TEXT_LOOKUP(BremswegImmerAn)
ZELM_MFX_TEXT_LOOKUP(Motorstromschwelle)
ZELM_MFX_TEXT_LOOKUP(Funktionenstromschwelle)
ZELM_MFX_TEXT_LOOKUP(Analog)
ZELM_MFX_TEXT_LOOKUP(Digital)
ZELM_MFX_TEXT_LOOKUP(Info)
ZELM_MFX_TEXT_LOOKUP(ArticleNumber)
ZELM_MFX_TEXT_LOOKUP(ReadLocoDecoder)
ZELM_MFX_TEXT_LOOKUP(ReadSemaphoreDecoder)
ZELM_MFX_TEXT_LOOKUP(SendPrefixByteHelpText)
ZELM_MFX_TEXT_LOOKUP(WiederholeLetzteCV)
ZELM_MFX_TEXT_LOOKUP(Activated)
ZELM_MFX_TEXT_LOOKUP(LegacyAutomatischeFolgeAdressierungAus)
ZELM_MFX_TEXT_LOOKUP(ShortWay)
ZELM_MFX_TEXT_LOOKUP(CopyAsEnumeration)
ZELM_MFX_TEXT_LOOKUP(PwmNotChosen)
ZELM_MFX_TEXT_LOOKUP(NoConnectionToCentralUnit)

// The argument is taken as it comes: an empty one leaves the text ending in its
// blank, or in Japanese in two apostrophes.
QString MfxTexts::LanguageTextLangsamParam(const QString &s)
{
    return pick(mfxtexts::LangsamParam) + s + pick(mfxtexts::ParamClosing);
}

QString MfxTexts::LanguageTextValueRange(const QString &s)
{
    return pick(mfxtexts::ValueRange).arg(s);
}

QString MfxTexts::LanguageTextRegulationParam(const QString &s)
{
    return pick(mfxtexts::RegulationParam) + s + pick(mfxtexts::ParamClosing);
}

// The window's word for type is the application's, so both always agree.
QString MfxTexts::LanguageTextType()
{
    return App::LanguageStringType();
}
