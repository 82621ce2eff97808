/*
 * Holds the calculator windows' texts: the labels, choices, buttons and note of the CV29
 * calculator, the title, label, buttons and note of the long-address calculator, and the two
 * buttons that convert between hex and decimal. Each entry is a LanguageTexts row with the same
 * text in eleven languages, from English first to Japanese last. The accessors pass an entry to
 * pick, which returns one of its variants as a QString. The two indexed accessors check their
 * index against the table size and return an empty string outside it, so a caller can ask for any
 * number without going past the end of an array.
 */
#include "tools/CalculatorTexts.h"

#include "i18n/TextMethod.h"

#include <array>

// The English texts, the Spanish hex captions shared by Portuguese and the
// Danish long-address title and label shared by Norwegian are the program's
// long-standing wording; the other languages' texts are our own translations.

namespace {

// clang-format off
const std::array<LanguageTexts, 6> kCV29Groups{{
    {u"Bit 0: direction of loco movement", u"Bit 0 : sens de marche de la loco", u"Bit 0: Fahrtrichtung der Lok", u"Bit 0: senso di marcia della loco", u"Bit 0: rijrichting van de loc", u"Bit 0: lokets körriktning", u"Bit 0: sentido de marcha de la locomotora", u"Bit 0: lokomotivets kørselsretning", u"Bit 0: sentido de marcha da locomotiva", u"Bit 0: lokomotivets kjøreretning", u"ビット0: 機関車の進行方向"},
    {u"Bit 1: speed steps", u"Bit 1 : crans de vitesse", u"Bit 1: Fahrstufen", u"Bit 1: passi di velocità", u"Bit 1: rijstappen", u"Bit 1: hastighetssteg", u"Bit 1: pasos de velocidad", u"Bit 1: hastighedstrin", u"Bit 1: passos de velocidade", u"Bit 1: hastighetstrinn", u"ビット1: 速度ステップ"},
    {u"Bit 2: analogue operation", u"Bit 2 : mode analogique", u"Bit 2: Analogbetrieb", u"Bit 2: funzionamento analogico", u"Bit 2: analoog bedrijf", u"Bit 2: analog drift", u"Bit 2: funcionamiento analógico", u"Bit 2: analog drift", u"Bit 2: operação analógica", u"Bit 2: analog drift", u"ビット2: アナログ運転"},
    {u"Bit 3: bidirectional operation (Railcom)", u"Bit 3 : communication bidirectionnelle (Railcom)", u"Bit 3: bidirektionale Kommunikation (Railcom)", u"Bit 3: comunicazione bidirezionale (Railcom)", u"Bit 3: bidirectionele communicatie (Railcom)", u"Bit 3: dubbelriktad kommunikation (Railcom)", u"Bit 3: comunicación bidireccional (Railcom)", u"Bit 3: tovejskommunikation (Railcom)", u"Bit 3: comunicação bidirecional (Railcom)", u"Bit 3: toveis kommunikasjon (Railcom)", u"ビット3: 双方向通信 (Railcom)"},
    {u"Bit 4: speed curve selection", u"Bit 4 : choix de la courbe de vitesse", u"Bit 4: Wahl der Geschwindigkeitskennlinie", u"Bit 4: scelta della curva di velocità", u"Bit 4: keuze van de snelheidscurve", u"Bit 4: val av hastighetskurva", u"Bit 4: selección de la curva de velocidad", u"Bit 4: valg af hastighedskurve", u"Bit 4: seleção da curva de velocidade", u"Bit 4: valg av hastighetskurve", u"ビット4: 速度カーブの選択"},
    {u"Bit 5: addressing mode", u"Bit 5 : mode d'adressage", u"Bit 5: Adressierungsart", u"Bit 5: modo di indirizzamento", u"Bit 5: adresseringsmodus", u"Bit 5: adresseringsläge", u"Bit 5: modo de direccionamiento", u"Bit 5: adresseringstilstand", u"Bit 5: modo de endereçamento", u"Bit 5: adresseringsmodus", u"ビット5: アドレスモード"},
}};

// The choices come in pairs: the pair at 2b and 2b + 1 belongs to bit b for bits 0 to 4; for
// example, index 6 and 7 are Railcom off and on for bit 3. Bit 5 has no pair in this table.
const std::array<LanguageTexts, 10> kCV29Choices{{
    {u"normal direction", u"sens normal", u"normale Richtung", u"senso normale", u"normale richting", u"normal riktning", u"sentido normal", u"normal retning", u"sentido normal", u"normal retning", u"通常の方向"},
    {u"reverse direction", u"sens inversé", u"umgekehrte Richtung", u"senso inverso", u"omgekeerde richting", u"omvänd riktning", u"sentido inverso", u"omvendt retning", u"sentido inverso", u"omvendt retning", u"逆方向"},
    {u"14 speed steps", u"14 crans", u"14 Fahrstufen", u"14 passi", u"14 rijstappen", u"14 hastighetssteg", u"14 pasos", u"14 hastighedstrin", u"14 passos", u"14 hastighetstrinn", u"14 速度ステップ"},
    {u"28 / 128 speed steps", u"28 / 128 crans", u"28 / 128 Fahrstufen", u"28 / 128 passi", u"28 / 128 rijstappen", u"28 / 128 hastighetssteg", u"28 / 128 pasos", u"28 / 128 hastighedstrin", u"28 / 128 passos", u"28 / 128 hastighetstrinn", u"28 / 128 速度ステップ"},
    {u"deny", u"interdire", u"sperren", u"negare", u"weigeren", u"neka", u"denegar", u"afvis", u"negar", u"avvis", u"禁止"},
    {u"allow", u"autoriser", u"erlauben", u"consentire", u"toestaan", u"tillåt", u"permitir", u"tillad", u"permitir", u"tillat", u"許可"},
    {u"Railcom off", u"Railcom désactivé", u"Railcom aus", u"Railcom spento", u"Railcom uit", u"Railcom av", u"Railcom apagado", u"Railcom fra", u"Railcom desligado", u"Railcom av", u"Railcom オフ"},
    {u"Railcom on", u"Railcom activé", u"Railcom ein", u"Railcom acceso", u"Railcom aan", u"Railcom på", u"Railcom encendido", u"Railcom til", u"Railcom ligado", u"Railcom på", u"Railcom オン"},
    {u"use CV #2, #5, #6", u"utiliser CV #2, #5, #6", u"CV #2, #5, #6 nutzen", u"usare CV #2, #5, #6", u"CV #2, #5, #6 gebruiken", u"använd CV #2, #5, #6", u"usar CV #2, #5, #6", u"brug CV #2, #5, #6", u"usar CV #2, #5, #6", u"bruk CV #2, #5, #6", u"CV #2, #5, #6 を使用"},
    {u"use CV #67 - #96", u"utiliser CV #67 - #96", u"CV #67 - #96 nutzen", u"usare CV #67 - #96", u"CV #67 - #96 gebruiken", u"använd CV #67 - #96", u"usar CV #67 - #96", u"brug CV #67 - #96", u"usar CV #67 - #96", u"bruk CV #67 - #96", u"CV #67 - #96 を使用"},
}};

// The two button captions of the CV29 calculator.
constexpr LanguageTexts kCV29Live{u"Live", u"Direct", u"Live", u"Diretto", u"Live", u"Direkt", u"Directo", u"Direkte", u"Direto", u"Direkte", u"ライブ"};
constexpr LanguageTexts kCV29Calculate{u"Calculate", u"Calculer", u"Berechnen", u"Calcolare", u"Berekenen", u"Beräkna", u"Calcular", u"Beregn", u"Calcular", u"Beregn", u"計算"};
// The note that closes the CV29 calculator's list of bits.
constexpr LanguageTexts kCV29Note{u"(Bit 6 is reserved; Bit 7 must be set to 0 for locomotive-decoders)", u"(Bit 6 réservé ; Bit 7 doit valoir 0 pour les décodeurs de locomotive)", u"(Bit 6 ist reserviert; Bit 7 muss bei Lok-Decodern 0 sein)", u"(Bit 6 è riservato; Bit 7 deve essere 0 per i decoder di locomotive)", u"(Bit 6 is gereserveerd; Bit 7 moet 0 zijn voor locdecoders)", u"(Bit 6 är reserverad; Bit 7 måste vara 0 för lokdekodrar)", u"(Bit 6 está reservado; Bit 7 debe ser 0 para decodificadores de locomotora)", u"(Bit 6 er reserveret; Bit 7 skal være 0 for lokomotivdekodere)", u"(Bit 6 é reservado; Bit 7 deve ser 0 para decodificadores de locomotiva)", u"(Bit 6 er reservert; Bit 7 må være 0 for lokomotivdekodere)", u"(ビット6は予約済み。機関車デコーダではビット7を0にすること)"};

// The texts of the long-address calculator: its title, its input label, its two buttons (one for
// each direction) and its note about CV17.
constexpr LanguageTexts kLongAddressTitle{u"DCC long address to CV calculation", u"Calcul des CV d'une adresse longue DCC", u"DCC lange Adresse in CVs umrechnen", u"Calcolo dei CV di un indirizzo lungo DCC", u"DCC lang adres naar CV's omrekenen", u"DCC lång adress till CV-beräkning", u"Cálculo de CV de una dirección larga DCC", u"DCC lang adresse til CV-beregning", u"Cálculo de CV de um endereço longo DCC", u"DCC lang adresse til CV-beregning", u"DCC長アドレスからCVへの計算"};
constexpr LanguageTexts kLongAddressLabel{u"long address:", u"adresse longue :", u"lange Adresse:", u"indirizzo lungo:", u"lang adres:", u"lång adress:", u"dirección larga:", u"lang adresse:", u"endereço longo:", u"lang adresse:", u"長アドレス:"};
constexpr LanguageTexts kLongAddressToCVs{u"Calculate CVs", u"Calculer les CV", u"CVs berechnen", u"Calcolare CV", u"CV's berekenen", u"Beräkna CV", u"Calcular CV", u"Beregn CV'er", u"Calcular CV", u"Beregn CV-er", u"CVを計算"};
constexpr LanguageTexts kLongAddressFromCVs{u"Calculate addr.", u"Calculer l'adr.", u"Adresse berechnen", u"Calcolare indir.", u"Adres berekenen", u"Beräkna adress", u"Calcular dir.", u"Beregn adresse", u"Calcular end.", u"Beregn adresse", u"アドレスを計算"};
constexpr LanguageTexts kLongAddressNote{u"(CV17's bits 6 + 7 must be always set to 1)", u"(les bits 6 + 7 de CV17 doivent toujours valoir 1)", u"(Bits 6 + 7 von CV17 müssen immer 1 sein)", u"(i bit 6 + 7 di CV17 devono essere sempre 1)", u"(bits 6 + 7 van CV17 moeten altijd 1 zijn)", u"(CV17:s bitar 6 + 7 måste alltid vara 1)", u"(los bits 6 + 7 de CV17 siempre deben ser 1)", u"(CV17's bit 6 + 7 skal altid være 1)", u"(os bits 6 + 7 de CV17 devem ser sempre 1)", u"(CV17s bit 6 + 7 må alltid være 1)", u"(CV17のビット6と7は常に1)"};

// The two button captions of the hex and decimal conversion.
constexpr LanguageTexts kHexToDecimal{u"Calculate Dec", u"Calculer Déc", u"Berechne Dez", u"Calcola Dec", u"Bereken Dec", u"Beräkna Dec", u"Calcular Dec", u"Beregn Dec", u"Calcular Dec", u"Beregn Des", u"10進数を計算"};
constexpr LanguageTexts kDecimalToHex{u"Calculate Hex", u"Calculer Hex", u"Berechne Hex", u"Calcola Hex", u"Bereken Hex", u"Beräkna Hex", u"Calcular Hex", u"Beregn Hex", u"Calcular Hex", u"Beregn Hex", u"16進数を計算"};
// clang-format on

} // namespace

namespace CalculatorTexts {

QString cv29Group(int bit)
{
    // Valid bits are 0 to 5, one per row of kCV29Groups; for example, bit 6 gives an empty string.
    return bit >= 0 && bit < int(kCV29Groups.size()) ? pick(kCV29Groups[bit]) : QString();
}

QString cv29Choice(int index)
{
    // Valid indices are 0 to 9; for example, index 10 or −1 gives an empty string.
    return index >= 0 && index < int(kCV29Choices.size()) ? pick(kCV29Choices[index]) : QString();
}

QString cv29Live()
{
    // Each accessor from here on passes its single entry to pick, without an index and without a
    // range check.
    return pick(kCV29Live);
}

QString cv29Calculate()
{
    return pick(kCV29Calculate);
}

QString cv29Note()
{
    return pick(kCV29Note);
}

QString longAddressTitle()
{
    // The title, the label, the two buttons and the note are separate entries, so each control can
    // be given its text on its own.
    return pick(kLongAddressTitle);
}

QString longAddressLabel()
{
    return pick(kLongAddressLabel);
}

QString longAddressToCVs()
{
    return pick(kLongAddressToCVs);
}

QString longAddressFromCVs()
{
    return pick(kLongAddressFromCVs);
}

QString longAddressNote()
{
    return pick(kLongAddressNote);
}

QString hexToDecimal()
{
    // This caption is for the button that turns a hex value into decimal; decimalToHex below is
    // the reverse.
    return pick(kHexToDecimal);
}

QString decimalToHex()
{
    return pick(kDecimalToHex);
}

} // namespace CalculatorTexts
