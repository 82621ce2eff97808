// The keyword dictionary of the backup-file editor: a short explanation of each
// key, entry and block name of the central unit's backup files (and of the
// columns the editor adds to track-diagram files), in ten languages. German
// explains only seven keywords; its speakers read the German keywords as they are.
//
// A row per keyword, in the order of comparison; a column per language: English,
// French, German, Italian, Dutch, Swedish, Spanish, Danish, Portuguese,
// Norwegian, Japanese. An empty entry means the language has no text for the
// keyword: the caller then shows the bare keyword, so there is no English stand-in.
//
// Many texts are our own wording. A row's comment says which: `// ours` alone
// means every text but the English one (and the German, where there is one);
// `// ours: it sv` names the columns that are ours. The other texts are kept
// word for word, odd ones included ("Kloss", "Salgsverdi", the swapped Danish
// and Norwegian directions). Every text, Japanese too, is returned as the
// Unicode text it is here.
#include "App.h"

#include <QStringView>

namespace {

struct DictionaryRow
{
    QStringView keyword; // upper case
    QStringView en, fr, de, it, nl, sv, es, da, pt, no, ja;
};

// clang-format off
constexpr DictionaryRow dictionary[] = {
    {u"FAHRSTRASSEN", u"Routes", u"Itinéraires", u"", u"Itinerari", u"Rijwegen", u"Tågvägar", u"Itinerarios", u"Togveje", u"Itinerários", u"Togveier", u"ルート一覧"}, // ours
    {u"FAHRSTRASSE", u"Route", u"Itinéraire", u"", u"Itinerario", u"Rijweg", u"Tågväg", u"Itinerario", u"Togvej", u"Itinerário", u"Togvei", u"ルート"}, // ours
    {u"ID", u"Identity", u"Identité", u"", u"Identità", u"Identiteit", u"Identitet", u"Identidad", u"Identitet", u"Identidade", u"Identitet", u"識別番号"}, // ours
    {u"NAME", u"Name", u"Nom", u"", u"Nome", u"Naam", u"Namn", u"Nombre", u"Navn", u"Nome", u"Navn", u"名前"}, // ours: fr it nl sv es da pt no
    {u"S88", u"Decoder s88", u"Décodeur s88", u"", u"Decoder s88", u"Decoder s88", u"Avkodare s88", u"Decodificador s88", u"Dekoder s88", u"Decodificador s88", u"Dekoder s88", u"s88デコーダ"}, // ours
    {u"EXTERN", u"External", u"External", u"", u"Esterno", u"EXTERN", u"Extern", u"External", u"Ekstern", u"External", u"Ekstern", u"外部"}, // ours: it sv da no ja
    {u"ITEM", u"Article", u"Article", u"", u"Articolo", u"Artikel", u"Artikel", u"Artículo", u"Artikel", u"Artigo", u"Artikkel", u"アイテム"}, // ours
    {u"FSVERWEIS", u"Link to route", u"Lien vers l'itinéraire", u"", u"Collegamento all'itinerario", u"Verwijzing naar rijweg", u"Länk till tågväg", u"Enlace al itinerario", u"Henvisning til togvej", u"Ligação ao itinerário", u"Henvisning til togvei", u"ルートへのリンク"}, // ours
    {u"MAGNETARTIKEL", u"Accessory", u"Accessoire", u"", u"Accessorio", u"Magneetartikel", u"Magnetartikel", u"Accesorio", u"Magnetartikel", u"Acessório", u"Magnetartikkel", u"アクセサリ"}, // ours
    {u"STELLUNG", u"Position", u"Position", u"", u"Posizione", u"Stand", u"Läge", u"Posición", u"Stilling", u"Posição", u"Stilling", u"位置"}, // ours
    {u"GLEISBILD", u"Switchboard", u"Disposition du switchboard", u"", u"Switchboard", u"Switchboard", u"Switchboard", u"Disposición del switchboard", u"Sporplan", u"Disposição da switchboard", u"Sporplan", u"配線図"}, // ours: da no ja
    {u"GROESSE", u"Dimension", u"Dimension", u"", u"Dimensione", u"Afmeting", u"Storlek", u"Dimensión", u"Dimentional", u"Dimensão", u"Størrelse", u"サイズ"}, // ours: fr it nl sv es pt no ja
    {u"SEITE", u"Page", u"Page", u"", u"Pagina", u"Pagina", u"Blad", u"Página", u"Side", u"Página", u"Side", u"ページ"},
    {u"ELEMENT", u"Element", u"Élément", u"", u"Elemento", u"Element", u"Element", u"Elemento", u"Element", u"Elemento", u"Component", u"要素"}, // ours: fr it nl sv es da pt ja
    {u"X", u"horizontally", u"horizontalement", u"", u"orizzontalmente", u"horizontaal", u"horisontalt", u"horizontalmente", u"horisontalt", u"horizontalemente", u"horisontalt", u"水平に"},
    {u"Y", u"vertically", u"verticalement", u"", u"verticalmente", u"verticaal", u"vertikalt", u"verticalmente", u"lodret", u"verticalemente", u"loddrett", u"縦に"},
    {u"SEITEN-ID", u"Page-ID", u"Page-ID", u"", u"Pagina-ID", u"Pagina-ID", u"Blad-ID", u"Página-ID", u"Side-ID", u"Página-ID", u"Side-ID", u"ページ"},
    {u"TYP", u"Type", u"Type", u"", u"Tipo", u"Type", u"Typ", u"Tipo", u"Type", u"Tipo", u"Type", u"タイプ"}, // ours
    {u"DREHUNG", u"Rotation", u"Rotation", u"", u"Rotazione", u"Rotatie", u"Rotation", u"Rotación", u"Rotation", u"Rotação", u"Rotasjon", u"回転"}, // ours
    {u"ARTIKEL", u"Article", u"Article", u"", u"Articolo", u"Artikel", u"Artikel", u"Artículo", u"Artikel", u"Artigo", u"Artikkel", u"アイテム"}, // ours
    {u"LOKOMOTIVE", u"Vehicle", u"Véhicule", u"", u"Veicolo", u"Voertuig", u"Fordon", u"Lokomotive", u"Køretøj", u"Veículo", u"Kjøretøy", u"車両"}, // ours: fr it nl sv da pt no ja
    {u"SESSION", u"Session", u"Session", u"", u"Sessione", u"Sessie", u"Session", u"Session", u"Session", u"Sessão", u"Økt", u"セッション"}, // ours: fr it nl sv da pt no ja
    {u"UID", u"Internal identity", u"Identité interne", u"", u"Identità interna", u"Interne identiteit", u"Intern identitet", u"Identidad interna", u"Intern identitet", u"Identidade interna", u"Intern identitet", u"内部識別番号"}, // ours
    {u"ADRESSE", u"Address", u"Adresse", u"", u"Indirizzo", u"Adres", u"Adress", u"Código", u"Henvende", u"Endereço", u"Henvende", u"アドレス"}, // ours: fr it nl sv pt ja
    {u"SID", u"SID", u"SID", u"", u"SID", u"SID", u"SID", u"SID", u"SID", u"SID", u"SID", u"SID"},
    {u"MFXUID", u"mfx-MAC-Identity", u"Identité MAC mfx", u"", u"Identità MAC mfx", u"mfx-MAC-identiteit", u"mfx-MAC-identitet", u"Identidad MAC mfx", u"mfx-MAC-identitet", u"Identidade MAC mfx", u"mfx-MAC-identitet", u"mfx-MAC識別番号"}, // ours
    {u"ICON", u"Image", u"Image", u"", u"Immagine", u"Afbeelding", u"Bild", u"Imagen", u"Billede", u"Imagem", u"Bilde", u"画像"}, // ours
    {u"SYMBOL", u"Symbol", u"Symbole", u"", u"Simbolo", u"Symbool", u"Symbol", u"Symbol", u"Symbol", u"Symbol", u"Symbol", u"シンボル"}, // ours: fr it nl sv da no ja
    {u"AV", u"Acceleration delay", u"Temporisation d'accélération", u"Anfahrverzögerung", u"Ritardo di accelerazione", u"Optrekvertraging", u"Accelerationsfördröjning", u"Retardo de aceleración", u"Accelerationsforsinkelse", u"Temporisation aceleração", u"Akselerasjonsforsinkelse", u"加速遅延"}, // ours: fr it nl sv es da no ja
    {u"BV", u"Deceleration delay", u"Temporisation de freinage", u"Bremsverzögerung", u"Ritardo di frenatura", u"Remvertraging", u"Bromsfördröjning", u"Retardo de frenado", u"Bremseforsinkelse", u"Temporisation travagem", u"Bremseforsinkelse", u"減速遅延"}, // ours: fr it nl sv es da no ja
    {u"VOLUME", u"Volume", u"Volume", u"Lautstärke", u"Volume", u"Volume", u"Volym", u"Volumen", u"Lydstyrke", u"Volume", u"Lydstyrke", u"音量"}, // ours
    {u"VELOCITY", u"Speed", u"Vitesse", u"Geschwindigkeit", u"Velocità", u"Snelheid", u"Hastighet", u"Velocidad", u"Hastighed", u"Velocidade", u"Hastighet", u"速度"}, // ours
    {u"RICHTUNG", u"Direction", u"Direction", u"", u"Direzione", u"Richting", u"Riktning", u"Dirección", u"Ledelse", u"Direção", u"Ledelsen", u"方向"}, // ours: fr it nl sv es pt ja
    {u"TACHOMAX", u"Maximum on the tachometer", u"Maximum du tachymètre", u"Höchstwert am Tachometer", u"Massimo del tachimetro", u"Maximum van de snelheidsmeter", u"Maximum på hastighetsmätaren", u"Máximo del tacómetro", u"Maksimum på speedometeret", u"Máximo do velocímetro", u"Maksimum på speedometeret", u"速度計の最大値"}, // ours, German included
    {u"VMAX", u"Maximum speed", u"Vitesse maximale", u"", u"Velocità massima", u"Maximale snelheid", u"Maximal hastighet", u"Velocidad máxima", u"Maksimal hastighed", u"Velocidade máxima", u"Maksimal hastighet", u"最高速度"}, // ours
    {u"VMIN", u"Minimum speed", u"Vitesse minimale", u"", u"Velocità minima", u"Minimale snelheid", u"Minimal hastighet", u"Velocidad mínima", u"Minimal hastighed", u"Velocidade mínima", u"Minimal hastighet", u"最低速度"}, // ours
    {u"SPM", u"Mode of operation", u"Mode de jeu", u"Spielmodus", u"Modalità di Gioco", u"Speelmodus", u"Spelmodus", u"Modo de juego", u"Operationsmodus", u"Modo de jogo", u"Spelmodus", u"操作モードの世界"},
    {u"FT", u"Cab type", u"Type de cabine", u"Führerstandstyp", u"Tipo di cabina", u"Cabinetype", u"Förarhyttstyp", u"Tipo de cabina", u"Førerhustype", u"Tipo de cabine", u"Cab", u"運転台の種類"}, // ours: fr it nl sv es da pt ja
    {u"XPROTOKOLL", u"X-Protocol", u"Protocole X", u"", u"Protocollo X", u"X-protocol", u"X-protokoll", u"Protocolo X", u"X-protokol", u"Protocolo X", u"X-protokoll", u"Xプロトコル"}, // ours
    {u"MFXTYP", u"mfx-Type", u"Type mfx", u"", u"Tipo mfx", u"mfx-type", u"mfx-typ", u"Tipo mfx", u"mfx-type", u"Tipo mfx", u"mfx-type", u"mfxタイプ"}, // ours
    {u"STAND", u"while standing", u"à l'arrêt", u"", u"da fermo", u"bij stilstand", u"vid stillastående", u"parado", u"ved stilstand", u"parado", u"ved stillstand", u"停止中"}, // ours
    {u"FAHRT", u"while driving", u"en marche", u"", u"in marcia", u"tijdens het rijden", u"under körning", u"en marcha", u"under kørsel", u"em movimento", u"under kjøring", u"走行中"}, // ours
    {u"FUNKTIONEN", u"Functions", u"Fonctions", u"", u"Funzioni", u"Functies", u"Funktionen", u"Funciones", u"Funktioner", u"Funções", u"Funksjoner", u"機能"}, // ours: fr it nl es da pt no ja
    {u"NR", u"Numbering", u"Numérotation", u"", u"Numerazione", u"Nummering", u"Numrering", u"Numeración", u"Nummerering", u"Numeração", u"Nummerering", u"番号"}, // ours
    {u"DAUER", u"Duration", u"Durée", u"", u"Durata", u"Duur", u"Varaktighet", u"Duración", u"Varighed", u"Duração", u"Varighet", u"継続時間"}, // ours
    {u"WERT", u"Value", u"Valeur", u"", u"Valore", u"Waarde", u"Värde", u"Valor", u"Værdi", u"Valor", u"Salgsverdi", u"値"}, // ours: fr it nl sv es da pt ja
    {u"VORWAERTS", u"forward", u"en avant", u"", u"in avanti", u"door", u"framåt", u"hacia adelante", u"tilbage", u"para a frente", u"tilbakegang", u"前進"}, // ours: fr it sv es pt ja
    {u"RUECKWAERTS", u"backward", u"en arrière", u"", u"indietro", u"achteruit", u"bakåt", u"hacia atrás", u"på levering", u"para trás", u"videresende", u"後進"}, // ours: fr it sv es pt ja
    {u"INTRAKTION", u"Part of consist", u"Partie d'une traction multiple", u"", u"Parte di una trazione multipla", u"Deel van een meervoudige tractie", u"Del av multipeldrift", u"Parte de una tracción múltiple", u"Del af multitraktion", u"Parte de uma tração múltipla", u"Del av multitraksjon", u"重連の一部"}, // ours
    {u"SCHALTZEIT", u"Switching duration", u"Durée de commutation", u"", u"Durata di commutazione", u"Schakelduur", u"Omkopplingstid", u"Duración de conmutación", u"Omskiftningstid", u"Duração de comutação", u"Omkoblingstid", u"切替時間"}, // ours
    {u"UNGERADE", u"switched round", u"inversé", u"", u"invertito", u"omgekeerd", u"omvänd", u"invertido", u"omvendt", u"invertido", u"omvendt", u"反転"}, // ours
    {u"PENDELZUG", u"Pendulum train", u"Train navette", u"", u"Treno navetta", u"Pendeltrein", u"Pendeltåg", u"Tren lanzadera", u"Pendeltog", u"Trem pendular", u"Pendeltog", u"往復列車"}, // ours
    {u"LOK", u"Locomotive", u"Locomotive", u"", u"Locomotiva", u"Locomotief", u"Lok", u"Locomotive", u"Locomotive", u"Locomotiva", u"Locomotive", u"機関車"}, // ours: it nl sv pt ja
    {u"S88A", u"starting s88", u"s88 de début", u"", u"s88 iniziale", u"begin-s88", u"start-s88", u"s88 inicial", u"start-s88", u"s88 inicial", u"start-s88", u"開始s88"}, // ours
    {u"S88M", u"in the middle", u"au milieu", u"", u"nel mezzo", u"in het midden", u"i mitten", u"en el medio", u"i midten", u"no meio", u"i midten", u"中間"}, // ours
    {u"S88E", u"terminating s88", u"s88 de fin", u"", u"s88 finale", u"eind-s88", u"slut-s88", u"s88 final", u"slut-s88", u"s88 final", u"slutt-s88", u"終了s88"}, // ours
    {u"GESCHWINDIGKEIT", u"Speed", u"Vitesse", u"", u"Velocità", u"Snelheid", u"Hastighet", u"Velocidad", u"Hastighed", u"Velocidade", u"Hastighet", u"速度"}, // ours
    {u"WARTEZEIT", u"Time to wait", u"Temps d'attente", u"", u"Tempo di attesa", u"Wachttijd", u"Väntetid", u"Tiempo de espera", u"Ventetid", u"Tempo de espera", u"Ventetid", u"待ち時間"}, // ours
    {u"ZUSTAND", u"Condition", u"État", u"", u"Stato", u"Toestand", u"Tillstånd", u"Estado", u"Tilstand", u"Estado", u"Tilstand", u"状態"}, // ours
    {u"PREFERENCES", u"Preferences", u"Preferences", u"", u"Preferenze", u"Voorkeuren", u"Preferences", u"Preferencias", u"Præferencer", u"Preferências", u"Innstillinger", u"環境設定"}, // ours: it nl es da pt no ja
    {u"PAGE", u"Page", u"Page", u"", u"Pagina", u"Pagina", u"Blad", u"Página", u"Side", u"Página", u"Side", u"ページ"},
    {u"ENTRY", u"Entry", u"Entrée", u"", u"Voce", u"Invoer", u"Artikel", u"Entrada", u"Artikel", u"Entrada", u"Artikkel", u"エントリ"}, // ours: fr it nl es pt ja
    {u"KEY", u"Keyword", u"Mot-clé", u"", u"Parola chiave", u"Sleutelwoord", u"Nyckelord", u"Palabra clave", u"Keyword", u"Palavra-chave", u"Nøkkelord", u"キーワード"}, // ours: fr it nl sv es pt no ja
    {u"VALUE", u"Value", u"Valeur", u"", u"Valore", u"Waarde", u"Värde", u"Valor", u"Værdi", u"Valor", u"Salgsverdi", u"値"}, // ours: fr it nl sv es da pt ja
    {u"USEDLOKS", u"Used vehicles", u"Véhicules utilisés", u"", u"Veicoli usati", u"Gebruikte voertuigen", u"Använda fordon", u"Vehículos usados", u"Brugte køretøjer", u"Veículos usados", u"Brukte kjøretøy", u"私が使用した機関車"}, // ours: fr it nl sv es da pt no
    {u"LRULOKS", u"Lru vehicles", u"Véhicules lru", u"", u"Veicoli lru", u"Lru-voertuigen", u"Lru-fordon", u"Vehículos lru", u"Lru-køretøjer", u"Veículos lru", u"Lru-kjøretøy", u"lru"}, // ours: fr it nl sv es da pt no
    {u"LOKID", u"Identity of vehicle", u"Identité du véhicule", u"", u"Identità del veicolo", u"Identiteit van het voertuig", u"Fordonets identitet", u"Identidad del vehículo", u"Køretøjets identitet", u"Identidade do veículo", u"Kjøretøyets identitet", u"機関車の名前"}, // ours: fr it nl sv es da pt no
    {u"MASKE", u"Mask", u"Masque", u"", u"Maschera", u"Masker", u"Mask", u"Máscara", u"Maske", u"Máscara", u"Maske", u"マスク"}, // ours
    {u"KENNUNG", u"Call sign", u"Connaissance", u"", u"Conoscenza", u"Kennis", u"Underteckna", u"Conocimiento", u"Undertegne", u"Conhecimento", u"Undertegne", u"識別記号"}, // ours: ja
    {u"KANAL", u"Channel", u"Canal", u"", u"Canale", u"Kanaal", u"Kanal", u"Canal", u"Kanal", u"Canal", u"Kanal", u"チャンネル"}, // ours
    {u"TEXT", u"Text", u"Texte", u"", u"Testo", u"Tekst", u"Text", u"Text", u"Tekst", u"Texto", u"Tekst", u"テキスト"}, // ours: fr it nl sv da pt no ja
    {u"BLOCK", u"Block", u"Bloc", u"", u"Blocco", u"Blok", u"Block", u"Kloss", u"Blok", u"Bloco", u"Blokk", u"ブロック"}, // ours: fr it nl sv da pt no ja
};
// clang-format on

// The column of a language index; none for an index without a list (10, 12 and
// above, negative values), which must not fall back to English.
const QStringView DictionaryRow::*languageColumnOf(qint64 language)
{
    switch (language) {
    case 0: return &DictionaryRow::en;
    case 1: return &DictionaryRow::fr;
    case 2: return &DictionaryRow::de;
    case 3: return &DictionaryRow::it;
    case 4: return &DictionaryRow::nl;
    case 5: return &DictionaryRow::sv;
    case 6: return &DictionaryRow::es;
    case 7: return &DictionaryRow::da;
    case 8: return &DictionaryRow::pt;
    case 9: return &DictionaryRow::no;
    case 11: return &DictionaryRow::ja;
    default: return nullptr;
    }
}

} // namespace

QString LanguageApp::DictionaryTranslation(const QString &keyword, qint64 language)
{
    const QStringView DictionaryRow::*column = languageColumnOf(language);
    if (!column)
        return {};
    // QString::toUpper maps by Unicode alone, never by the locale: a Turkish
    // locale still turns "Seiten-ID" into "SEITEN-ID", not into a dotted İ.
    const QString key = keyword.toUpper();
    for (const DictionaryRow &row : dictionary) {
        if (row.keyword == key)
            return (row.*column).toString();
    }
    return {};
}
