// The mfx window's texts of the signal page (flags, mast types, home and
// distant signal timing, arm positions, turntable), the servo and output pages,
// the telemetry, energy-buffer and SUSI pages and the root-information lists.
// A row per method, a column per language: English, French, German, Italian,
// Dutch, Swedish, Spanish, Danish, Portuguese, Norwegian, Japanese, then Polish
// and Hungarian where the method has them. An empty column shows the English
// text; a language that shows the English words or another language's words
// has them written out. A row's note "Fixed:" names the texts that stay word for
// word, odd spellings included, because other code, other windows or users rely
// on them; every other text but the English one is our own wording.
#include "mfx/MfxTextsTable.h"

namespace mfxtexts {
// clang-format off

// Signal page
// Only Japanese has its own word, and keeps the English one beside it.
// Fixed: JA.
constexpr LanguageTexts Flags{.en = u"Flags", .ja = u"フラグ / Flags"};
// Fixed: DA, NO.
constexpr LanguageTexts Motorrichtung{u"Motor direction", u"Sens du moteur", u"Motorrichtung", u"Direzione del motore", u"Motorrichting", u"Motorriktning", u"Dirección del motor", u"Motor retning", u"Direção do motor", u"Motor retning", u"モーターの方向"};
// Fixed: NL, SV, DA, NO.
constexpr LanguageTexts Adressierung{u"Addressing", u"Adressage", u"Adressierung", u"Indirizzamento", u"Adressering", u"Adressering", u"Direccionamiento", u"Adressering", u"Endereçamento", u"Adressering", u"アドレス指定"};
constexpr LanguageTexts Helligkeit{u"Brightness", u"Luminosité", u"Helligkeit", u"Luminosità", u"Helderheid", u"Ljusstyrka", u"Brillo", u"Lysstyrke", u"Brilho", u"Lysstyrke", u"明るさ"};
constexpr LanguageTexts Signalmasttyp{u"Type of the signal mast", u"Type du mât de signal", u"Signalmasttyp", u"Tipo di palo del segnale", u"Soort seinmast", u"Typ av signalmast", u"Tipo de mástil de señal", u"Type af signalmast", u"Tipo de mastro de sinal", u"Type signalmast", u"信号柱のタイプ"};
// Swedish shows English. Fixed: DE, IT, NL, ES, DA, NO.
constexpr LanguageTexts Periode{u"Period", u"Période", u"Periode", u"Periodo", u"Periode", u"Period", u"Periodo", u"Periode", u"Período", u"Periode", u"周期"};
constexpr LanguageTexts UmschaltzeitLED{u"Switching duration LED on/off", u"Durée de commutation LED allumée/éteinte", u"Umschaltzeit LED an/aus", u"Durata di commutazione LED acceso/spento", u"Schakelduur LED aan/uit", u"Omkopplingstid LED på/av", u"Duración de conmutación LED encendido/apagado", u"Skiftetid LED tænd/sluk", u"Duração de comutação LED ligado/desligado", u"Omkoblingstid LED på/av", u"LEDのオン/オフ切替時間"};
// French, Danish and Norwegian show English.
constexpr LanguageTexts PulsPause{u"Pulse/Pause", u"Pulse/Pause", u"Puls/Pause", u"Impulso/Pausa", u"Puls/Pauze", u"Puls/Paus", u"Pulso/Pausa", u"Pulse/Pause", u"Pulso/Pausa", u"Pulse/Pause", u"パルス/休止"};
constexpr LanguageTexts Ueberblendverhalten{u"Cross fading behavior", u"Comportement du fondu enchaîné", u"Überblendverhalten", u"Comportamento della dissolvenza incrociata", u"Overvloeigedrag", u"Övertoningsbeteende", u"Comportamiento del fundido cruzado", u"Overtoningsadfærd", u"Comportamento da transição gradual", u"Overtoningsatferd", u"クロスフェードの動作"};
constexpr LanguageTexts Bewegungsmuster{u"Movement style", u"Style de mouvement", u"Bewegungsmuster", u"Stile di movimento", u"Bewegingspatroon", u"Rörelsemönster", u"Patrón de movimiento", u"Bevægelsesmønster", u"Padrão de movimento", u"Bevegelsesmønster", u"動きのパターン"};
constexpr LanguageTexts MittelstellungFluegel{u"Center setting for arm", u"Position centrale du bras", u"Mittelstellung Flügel", u"Posizione centrale dell'ala", u"Middenstand van de arm", u"Mittläge för armen", u"Posición central del brazo", u"Midterstilling for armen", u"Posição central do braço", u"Midtstilling for armen", u"腕木の中央位置"};
// French, German and Danish show English.
constexpr LanguageTexts Position{u"Position", u"Position", u"Position", u"Posizione", u"Positie", u"Läge", u"Posición", u"Position", u"Posição", u"Stilling", u"位置", u"Pozycja", u"Pozíció"};
// Fixed: DA, NO.
constexpr LanguageTexts Sidings{u"Sidings", u"Voies de garage", u"Abstellgleise", u"Binari di raccordo", u"Opstelsporen", u"Sidospår", u"Vías muertas", u"Sidespor", u"Desvios", u"Sidespor", u"側線", u"Bocznice", u"Mellékvágányok"};
// Fixed: SV, DA, NO.
constexpr LanguageTexts Polarity{u"Polarity", u"Polarité", u"Polarität", u"Polarità", u"Polariteit", u"Polaritet", u"Polaridad", u"Polaritet", u"Polaridade", u"Polaritet", u"極性", u"Biegunowość", u"Polaritás"};
// The name of the signal page; French, German, Swedish, Danish and Norwegian
// show English.
constexpr LanguageTexts Signal{u"Signal", u"Signal", u"Signal", u"Segnale", u"Sein", u"Signal", u"Señal", u"Signal", u"Sinal", u"Signal", u"信号"};

// Servo and output pages
// Only Japanese has its own word. Fixed: JA.
constexpr LanguageTexts Servo{.en = u"Servo", .ja = u"サーボモータ"};
// The name of the outputs page; Danish shows English.
constexpr LanguageTexts Outputs{u"Outputs", u"Sorties", u"Ausgänge", u"Uscite", u"Uitgangen", u"Utgångar", u"Salidas", u"Outputs", u"Saídas", u"Utganger", u"出力"};
// German, Italian, Dutch, Swedish, Portuguese and Norwegian show English.
constexpr LanguageTexts Dimmer{u"Dimmer", u"Variateur", u"Dimmer", u"Dimmer", u"Dimmer", u"Dimmer", u"Atenuador", u"Lysdæmper", u"Dimmer", u"Dimmer", u"調光器"};
constexpr LanguageTexts BlinkingStyle{u"Blinking style", u"Type de clignotement", u"Blinkmuster", u"Tipo di lampeggio", u"Knipperpatroon", u"Blinkmönster", u"Tipo de parpadeo", u"Blinkmønster", u"Tipo de piscar", u"Blinkemønster", u"点滅のスタイル"};
// German, Dutch, Swedish, Danish and Norwegian show English.
constexpr LanguageTexts Parameter{u"Parameter", u"Paramètre", u"Parameter", u"Parametro", u"Parameter", u"Parameter", u"Parámetro", u"Parameter", u"Parâmetro", u"Parameter", u"パラメータ"};
// Follows the light word: the front and back lights of the output list and
// the energy page.
constexpr LanguageTexts Vorne{u"front", u"avant", u"vorne", u"anteriore", u"voor", u"fram", u"delantera", u"for", u"dianteira", u"foran", u"前"};
// Fixed: SV, NO.
constexpr LanguageTexts Hinten{u"back", u"arrière", u"hinten", u"posteriore", u"achter", u"bak", u"trasera", u"bag", u"traseira", u"bak", u"後"};

// Telemetry page
constexpr LanguageTexts Betriebsdauer{u"Operating time", u"Durée de fonctionnement", u"Betriebsdauer", u"Tempo di funzionamento", u"Bedrijfsduur", u"Drifttid", u"Tiempo de funcionamiento", u"Driftstid", u"Tempo de funcionamento", u"Driftstid", u"稼働時間"};
constexpr LanguageTexts DrivingTime{u"Driving time", u"Durée de marche", u"Fahrzeit", u"Tempo di marcia", u"Rijtijd", u"Körtid", u"Tiempo de marcha", u"Køretid", u"Tempo de marcha", u"Kjøretid", u"走行時間"};
constexpr LanguageTexts Empfangsfehler{u"Receive errors", u"Erreurs de réception", u"Empfangsfehler", u"Errori di ricezione", u"Ontvangstfouten", u"Mottagningsfel", u"Errores de recepción", u"Modtagefejl", u"Erros de receção", u"Mottaksfeil", u"受信エラー"};
// The name of the telemetry page; Swedish shows English.
// Fixed: DE, IT, NL, SV, DA, PT, NO.
constexpr LanguageTexts Telemetrie{u"Telemetry", u"Télémétrie", u"Telemetrie", u"Telemetria", u"Telemetrie", u"Telemetry", u"Telemetría", u"Telemetri", u"Telemetria", u"Telemetri", u"テレメトリー"};

// Energy-buffer page
// The name of the energy page. Fixed: DE, IT, NL, SV, DA, PT, NO, PL, HU.
constexpr LanguageTexts Energy{u"Energy", u"Énergie", u"Energie", u"Energia", u"Energie", u"Energi", u"Energía", u"Energi", u"Energia", u"Energi", u"エネルギー", u"Energia", u"Energia"};
constexpr LanguageTexts Spannungspuffer{u"Voltage buffer", u"Tampon de tension", u"Spannungspuffer", u"Tampone di tensione", u"Spanningsbuffer", u"Spänningsbuffert", u"Búfer de tensión", u"Spændingsbuffer", u"Reserva de tensão", u"Spenningsbuffer", u"電圧バッファ", u"Bufor napięcia", u"Feszültségpuffer"};
// French shows English.
constexpr LanguageTexts Wege{u"Distances", u"Distances", u"Wege", u"Distanze", u"Afstanden", u"Sträckor", u"Distancias", u"Strækninger", u"Distâncias", u"Strekninger", u"距離", u"Odległości", u"Távolságok"};
// Swedish, Danish and Norwegian show English; no Hungarian. Fixed: PL.
constexpr LanguageTexts Zeiten{u"Runtimes", u"Durées", u"Zeiten", u"Tempi", u"Tijden", u"Runtimes", u"Tiempos", u"Runtimes", u"Tempos", u"Runtimes", u"時間", u"Czasy"};
constexpr LanguageTexts Motorenergiefaktor{u"Motor power factor", u"Facteur d'énergie du moteur", u"Motorenergiefaktor", u"Fattore di energia del motore", u"Motorenergiefactor", u"Motorenergifaktor", u"Factor de energía del motor", u"Motorenergifaktor", u"Fator de energia do motor", u"Motorenergifaktor", u"モーターのエネルギー係数", u"Współczynnik energii silnika", u"Motorenergia-tényező"};
// Ends the caption of every buffering check box. Italian, Dutch, Danish and
// Norwegian show English. Fixed: DE.
constexpr LanguageTexts Puffern{u"buffering", u"mise en tampon", u"puffern", u"buffering", u"buffering", u"buffring", u"en búfer", u"buffering", u"em reserva", u"buffering", u"バッファリング", u"buforowanie", u"pufferelés"};
constexpr LanguageTexts Ueberbrueckungsweg{u"Distance to be buffered", u"Distance à couvrir", u"Überbrückungsweg", u"Distanza da coprire", u"Te overbruggen afstand", u"Sträcka att överbrygga", u"Distancia a cubrir", u"Overbrodistance", u"Distância a cobrir", u"Overbrodistanse", u"バッファする距離", u"Odległość do zbuforowania", u"Áthidalandó távolság"};
constexpr LanguageTexts Anhalteweg{u"Stopping distance", u"Distance d'arrêt", u"Anhalteweg", u"Spazio di arresto", u"Stopafstand", u"Stoppsträcka", u"Distancia de parada", u"Standselængde", u"Distância de paragem", u"Stopplengde", u"停止距離", u"Droga zatrzymania", u"Megállási távolság"};
constexpr LanguageTexts MotorenergieAnpassen{u"Adjust motor energy", u"Ajuster l'énergie du moteur", u"Motorenergie anpassen", u"Regolare l'energia del motore", u"Motorenergie aanpassen", u"Justera motorenergin", u"Ajustar la energía del motor", u"Tilpas motorenergien", u"Ajustar a energia do motor", u"Juster motorenergien", u"モーターのエネルギーを調整", u"Dostosuj energię silnika", u"Motorenergia beállítása"};
constexpr LanguageTexts Ueberbrueckungszeit{u"Time to be buffered", u"Durée à couvrir", u"Überbrückungszeit", u"Tempo da coprire", u"Te overbruggen tijd", u"Tid att överbrygga", u"Tiempo a cubrir", u"Overbrotid", u"Tempo a cobrir", u"Overbrotid", u"バッファする時間", u"Czas do zbuforowania", u"Áthidalandó idő"};
constexpr LanguageTexts Ladeschwelle{u"Charging threshold", u"Seuil de charge", u"Ladeschwelle", u"Soglia di carica", u"Laaddrempel", u"Laddningströskel", u"Umbral de carga", u"Ladetærskel", u"Limiar de carga", u"Ladeterskel", u"充電しきい値", u"Próg ładowania", u"Töltési küszöb"};
constexpr LanguageTexts WaitBeachten{u"Note wait", u"Respecter l'attente", u"Warten beachten", u"Rispettare l'attesa", u"Wachten in acht nemen", u"Beakta väntan", u"Respetar la espera", u"Overhold venting", u"Respeitar a espera", u"Overhold venting", u"待機に注意", u"Uwzględnij oczekiwanie", u"Várakozás figyelembevétele"};

// SUSI page
constexpr LanguageTexts TeilnehmerNr{u"Number of the participant", u"Numéro du participant", u"Teilnehmer-Nr.", u"Numero del partecipante", u"Nummer van de deelnemer", u"Deltagarens nummer", u"Número del participante", u"Deltagerens nummer", u"Número do participante", u"Deltakerens nummer", u"参加者の番号", u"Numer uczestnika", u"Résztvevő száma"};
// Also the first row of the version list. Fixed: NL, SV, ES, DA, PT, NO, PL.
constexpr LanguageTexts Hersteller{u"Manufacturer", u"Fabricant", u"Hersteller", u"Produttore", u"Fabrikant", u"Fabrikant", u"Fabricante", u"Producent", u"Fabricante", u"Fabrikant", u"製造元", u"Producent", u"Gyártó"};

// Root-information lists
// Fixed: ES, DA, PT, NO.
constexpr LanguageTexts Meaning{u"Meaning", u"Signification", u"Bedeutung", u"Significato", u"Betekenis", u"Betydelse", u"Significado", u"Betydning", u"Significado", u"Betydning", u"意味"};
// Fixed: DA, NO.
constexpr LanguageTexts Contents{u"Contents", u"Contenu", u"Inhalt", u"Contenuto", u"Inhoud", u"Innehåll", u"Contenido", u"Indhold", u"Conteúdo", u"Indhold", u"内容"};
// French shows English. Fixed: DE, IT, NL, SV, DA, PT, NO.
constexpr LanguageTexts Datum{u"Date", u"Date", u"Datum", u"Data", u"Datum", u"Datum", u"Fecha", u"Dato", u"Data", u"Dato", u"日付"};
// clang-format on
} // namespace mfxtexts

ZELM_MFX_TEXT_LOOKUP(Flags)
ZELM_MFX_TEXT_LOOKUP(Motorrichtung)
ZELM_MFX_TEXT_LOOKUP(Adressierung)
ZELM_MFX_TEXT_LOOKUP(Helligkeit)
ZELM_MFX_TEXT_LOOKUP(Signalmasttyp)
ZELM_MFX_TEXT_LOOKUP(Periode)
ZELM_MFX_TEXT_LOOKUP(UmschaltzeitLED)
ZELM_MFX_TEXT_LOOKUP(PulsPause)
ZELM_MFX_TEXT_LOOKUP(Ueberblendverhalten)
ZELM_MFX_TEXT_LOOKUP(Bewegungsmuster)
ZELM_MFX_TEXT_LOOKUP(MittelstellungFluegel)
ZELM_MFX_TEXT_LOOKUP(Position)
ZELM_MFX_TEXT_LOOKUP(Sidings)
ZELM_MFX_TEXT_LOOKUP(Polarity)
ZELM_MFX_TEXT_LOOKUP(Signal)
ZELM_MFX_TEXT_LOOKUP(Servo)
ZELM_MFX_TEXT_LOOKUP(Outputs)
ZELM_MFX_TEXT_LOOKUP(Dimmer)
ZELM_MFX_TEXT_LOOKUP(BlinkingStyle)
ZELM_MFX_TEXT_LOOKUP(Parameter)
ZELM_MFX_TEXT_LOOKUP(Vorne)
ZELM_MFX_TEXT_LOOKUP(Hinten)
ZELM_MFX_TEXT_LOOKUP(Betriebsdauer)
ZELM_MFX_TEXT_LOOKUP(DrivingTime)
ZELM_MFX_TEXT_LOOKUP(Empfangsfehler)
ZELM_MFX_TEXT_LOOKUP(Telemetrie)
ZELM_MFX_TEXT_LOOKUP(Energy)
ZELM_MFX_TEXT_LOOKUP(Spannungspuffer)
ZELM_MFX_TEXT_LOOKUP(Wege)
ZELM_MFX_TEXT_LOOKUP(Zeiten)
ZELM_MFX_TEXT_LOOKUP(Motorenergiefaktor)
ZELM_MFX_TEXT_LOOKUP(Puffern)
ZELM_MFX_TEXT_LOOKUP(Ueberbrueckungsweg)
ZELM_MFX_TEXT_LOOKUP(Anhalteweg)
ZELM_MFX_TEXT_LOOKUP(MotorenergieAnpassen)
ZELM_MFX_TEXT_LOOKUP(Ueberbrueckungszeit)
ZELM_MFX_TEXT_LOOKUP(Ladeschwelle)
ZELM_MFX_TEXT_LOOKUP(WaitBeachten)
ZELM_MFX_TEXT_LOOKUP(TeilnehmerNr)
ZELM_MFX_TEXT_LOOKUP(Hersteller)
ZELM_MFX_TEXT_LOOKUP(Meaning)
ZELM_MFX_TEXT_LOOKUP(Contents)
ZELM_MFX_TEXT_LOOKUP(Datum)
