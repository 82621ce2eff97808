// The pop-ups whose rows follow the language or the decoder (movement pattern,
// cross-fade, decoder type) and the list headings and version rows of the
// language refresh.
//
// A pop-up's row carries no tag: its position is the value the page writes to
// the decoder and the decoder type the mapping page works with. A rebuild
// therefore keeps the position, and it keeps the pop-up quiet while it empties,
// refills and reselects, so that bringing the window to the front never runs a
// change handler (which would rewrite a signal value field or switch the
// mapping list and codec).
#include "mfx/WindowMfxProgramming.h"

#include "App.h"
#include "decoder/FuncMapIconBasic.h"
#include "decoder/FuncMapListBox.h"
#include "decoder/FuncMapMSD3ListBox.h"
#include "mfx/MfxCaptionWriter.h"
#include "mfx/MfxHandlerSupport.h"
#include "mfx/MfxPageIdentify.h"
#include "mfx/MfxPageInfo.h"
#include "mfx/MfxPageMapping.h"
#include "mfx/MfxPageOutputs.h"
#include "mfx/MfxPageSpeedTable.h"

#include <QComboBox>
#include <QSignalBlocker>

#include <span>
#include <utility>

namespace {

// clang-format off

// Movement pattern of a semaphore's arms, by position. Positions 5 and 6 name
// arm 2 and arm 1 in this order in every language.
constexpr LanguageTexts kMovementPatternRows[] = {
    {u"slowly", u"Mouvement lent", u"Langsam", u"Movimento lento", u"Langzaam bewegen", u"Långsam rörelse",
     u"Movimiento lento", u"Langsom bevægelse", u"Movimento lento", u"Sakte bevegelse", u"ゆっくり"},
    {u"medium fast", u"Mouvement de vitesse moyenne", u"Mittel", u"Movimento a media velocità",
     u"Middel snel bewegen", u"Medelsnabb rörelse", u"Movimiento semirrápido", u"Mellemhurtig bevægelse",
     u"Movimento rápido médio", u"Mellemhurtig bevegelse", u"高速メディア"},
    {u"fast", u"Mouvement rapide", u"Schnell", u"Movimento rapido", u"Snel bewegen", u"Snabb rörelse",
     u"Movimiento rápido", u"Hurtig bevægelse", u"Movimento rápido", u"Hurtig bevegelse", u"速いです"},
    {u"medium fast movement with bouncing", u"Mouvement de vitesse moyenne avec mouvement de ressort",
     u"Mittel und Wippen", u"Movimento a media velocità con rimbalzo", u"Middel snel bewegen met nawippen",
     u"Medelsnabb rörelse med omställning", u"Movimiento semirrápido con rebasculación",
     u"Mellemhurtig bevægelse med eftervip", u"Movimento rápido médio com saltando",
     u"Mellemhurtig bevegelse med eftervip", u"バウンスとミディアム高速移動"},
    {u"fast movement with bouncing", u"Mouvement de vitesse rapide avec mouvement de ressort",
     u"Schnell und Wippen", u"Movimento rapido con rimbalzo", u"Snel bewegen met nawippen",
     u"Snabb rörelse med omställning", u"Movimiento rápido con rebasculación", u"Hurtig bevægelse med eftervip",
     u"Movimento rápido com saltando", u"Hurtig bevegelse med eftervip", u"バウンスと高速移動"},
    {u"medium fast movement with bouncing of arm 2",
     u"Mouvement de vitesse moyenne avec mouvement de ressort aile 2", u"Mittel und Flügel 2 wippt",
     u"Movimento a media velocità con rimbalzo ala 2", u"Middel snel bewegen met nawippen arm 2",
     u"Medelsnabb rörelse med omställning vinge 2", u"Movimiento semirrápido con rebasculación de brazo 2",
     u"Mellemhurtig bevægelse med eftervip vinge 2", u"Movimento rápido médio com saltando de braço 2",
     u"Mellemhurtig bevegelse med eftervip vinge 2", u"アーム 2 のバウンスと中型の速い動き"},
    {u"medium fast movement with bouncing of arm 1",
     u"Mouvement de vitesse moyenne avec mouvement de ressort aile 1", u"Mittel und Flügel 1 wippt",
     u"Movimento a media velocità con rimbalzo ala 1", u"Middel snel bewegen met nawippen arm 1",
     u"Medelsnabb rörelse med omställning vinge 1", u"Movimiento semirrápido con rebasculación de brazo 1",
     u"Mellemhurtig bevægelse med eftervip vinge 1", u"Movimento rápido médio com saltando de braço 1",
     u"Mellemhurtig bevegelse med eftervip vinge 1", u"アーム 1 のバウンスと中型の速い動き"},
};

// How a light signal passes from one aspect to the next, by position. The
// number's decimal mark is part of each language's wording, not the
// language's decimal separator.
constexpr LanguageTexts kCrossFadeRows[] = {
    {u"simultaneously", u"simultanément", u"gleichzeitig", u"contemporaneamente", u"gelijktijdig", u"samtidigt",
     u"junto", u"samtidigt", u"juntos", u"samtidig", u"同時に"},
    {u"one after the other", u"successivement", u"nacheinander", u"successivamente", u"na elkaar",
     u"en efter en", u"sucesivamente", u"ene efter den anden", u"sucessivamente", u"etter hverandre", u"逐次"},
    {u"one after the other, 0.1 sec. pause", u"successivement avec pause 0,1s", u"nacheinander mit 0,1s Pause",
     u"successivamente con pausa 0.1s", u"na elkaar 0,1s pauze", u"en efter en med 0,1s paus",
     u"sucesivamente con 0,1s ruptura", u"ene efter den anden med 0,1s pause", u"sucessivamente com 0.1s pausa",
     u"etter hverandre med 0,1s pause", u"逐次 - 続いて、0.1秒の間隔で"},
    {u"one after the other, 0.5 sec. pause", u"successivement avec pause 0,5s", u"nacheinander mit 0,5s Pause",
     u"successivamente con pausa 0.5s", u"na elkaar 0,5s pauze", u"en efter en med 0,5s paus",
     u"sucesivamente con 0,5s ruptura", u"ene efter den anden med 0,5s pause", u"sucessivamente com 0.5s pausa",
     u"etter hverandre med 0,5s pause", u"逐次 - 続いて、0.5秒の間隔で"},
};

// clang-format on

// Decoder types from position 2 on; the names are the same in every language.
// The 16-function list's positions are the decoder kinds that
// AdjustFuncMappingListboxAccordingToDecoderType reads off them.
constexpr QStringView kDecoderTypes16[] = {
    u"LoPi 2/3 M4",
    u"Mrkl. M4 (2010)",
    u"LokSnd 3 M4",
    u"Mrkl. Snd M4 (2010)",
    u"Mrkl. SUSI/TELEX M4 (2012)",
    u"Mrkl. Spielewelt M4 (2014)",
    u"LokSnd 4 M4",
    u"-",
    u"Mrkl. mLD1/mSD1 M4 (16 Func.)",
};
constexpr QStringView kDecoderTypes64[] = {
    u"Mrkl. mLD3/mSD3 M4 (64 Func.)",
    u"LokSnd 5 M4 (32 Func.)",
    u"Zimo MS450P22 M4 (32 Func.)",
};

constexpr int kPromptRow = 0;

// The 64-function row of a manufacturer's decoder; the prompt for any other.
int rowOfManufacturer(qint64 manufacturerId)
{
    switch (manufacturerId) {
    case 131: return 2; // Märklin: mLD3/mSD3
    case 151: return 3; // ESU: LokSnd 5
    case 145: return 4; // Zimo: MS450P22
    default: return kPromptRow;
    }
}

template <std::size_t N>
QStringList rowsInLanguage(const LanguageTexts (&rows)[N])
{
    QStringList out;
    for (const LanguageTexts &row : rows)
        out.append(pick(row));
    return out;
}

// The same position in the new rows; every language has as many rows.
void refillKeepingPosition(QComboBox *popup, const QStringList &rows)
{
    const QSignalBlocker quiet(popup);
    const int position = popup->currentIndex();
    popup->clear();
    popup->addItems(rows);
    popup->setCurrentIndex(position);
}

void setHeading(MfxCaptionWriter &w, ListBox *list, qint64 column, const QString &text)
{
    if (w.present(list))
        list->SetHeading(column, text);
}

QString headingOf(MfxCaptionWriter &w, const ListBox *list, qint64 column)
{
    return w.present(list) ? list->Heading(column) : QString();
}

// Rows 1 and 2 of the version list: product and date of production.
struct ProductRows
{
    qint64 language;
    QStringView product;
    QStringView date;
};
constexpr ProductRows kProductRows[] = {
    {1, u"Produit", u"Date de produit"},
    {2, u"Produkt", u"Produktionsdatum"},
    {3, u"Prodotto", u"Data di produzione"},
    {4, u"Product", u"Datum van productie"},
    {5, u"Produkt", u"Dadel om produktionen"},
    {6, u"Producto", u"Fecha de la producción"},
    {7, u"Fabrikat", u"Aldersbestemme i fabrikat"},
    {8, u"Produto", u"Data da produção"},
    {9, u"Fabrikat", u"Dato av produksjon"},
    {11, u"プロダクト", u"生産の日付"},
};
constexpr ProductRows kEnglishProductRows{0, u"Product", u"Date of production"};

// Rows 7 and 8 (group, auth) are the decoder's own words and stay English.
constexpr qint64 kFirstUnnamedVersionRow = 7;

} // namespace

void WindowMfxProgramming::AdjustBewegungsmusterPopupToLanguage(QComboBox *popup)
{
    MfxCaptionWriter w(m_languageMissingControls);
    if (w.present(popup))
        refillKeepingPosition(popup, rowsInLanguage(kMovementPatternRows));
}

void WindowMfxProgramming::AdjustUeberblendenPopupToLanguage(QComboBox *popup)
{
    MfxCaptionWriter w(m_languageMissingControls);
    if (w.present(popup))
        refillKeepingPosition(popup, rowsInLanguage(kCrossFadeRows));
}

void WindowMfxProgramming::AdjustSelectDecoderTypePopupToLanguage(QComboBox *popup)
{
    MfxCaptionWriter w(m_languageMissingControls);
    if (!w.present(popup))
        return;
    const bool layout64 = GetBlockVersion(kMappingBlock) == kVersion64;
    QStringList rows{App::LanguageStringSelectDecoderType(), QStringLiteral("-")};
    const std::span<const QStringView> types = layout64 ? std::span<const QStringView>(kDecoderTypes64)
                                                        : std::span<const QStringView>(kDecoderTypes16);
    for (const QStringView type : types)
        rows.append(type.toString());

    const QSignalBlocker quiet(popup);
    const int position = popup->currentIndex();
    popup->clear();
    popup->addItems(rows);
    if (position < popup->count())
        popup->setCurrentIndex(position);
    else if (GetBlockVersion(kMappingBlock) == kVersion64)
        popup->setCurrentIndex(rowOfManufacturer(GetActualDecoderManufacturer()));
    else
        popup->setCurrentIndex(kPromptRow);
}

// Later steps copy headings written by earlier ones, so the order is binding:
// the index and value columns of every root list and directory follow the
// speed table's value column and the block description's index column.
void WindowMfxProgramming::AdjustListBoxHeadingsToLanguage()
{
    MfxCaptionWriter w(m_languageMissingControls);
    ListBoxExt *speed = pageSpeedTable->ListboxCVSpeed;
    ListBoxExt *description = pageIdentify->ListboxM4RootBlockbeschreibung;
    ListBoxExt *elements = pageIdentify->ListboxM4RootElements;
    ListBoxExt *offsets = pageIdentify->ListboxM4RootGroupOffsets;
    ListBoxExt *versions = pageInfo->ListboxM4VersionStrings;

    setHeading(w, speed, 0, LanguageTextSpeedstep());
    setHeading(w, speed, 1, App::LanguageStringValue());
    setHeading(w, elements, 2, LanguageTextMeaning());
    setHeading(w, offsets, 2, LanguageTextContents());
    setHeading(w, versions, 0, QStringLiteral(" "));
    setHeading(w, versions, 1, App::LanguageStringVersion());
    setHeading(w, versions, 2, LanguageTextDatum());
    setHeading(w, description, 0, QStringLiteral("Idx"));
    setHeading(w, description, 1, headingOf(w, speed, 1));
    setHeading(w, elements, 0, headingOf(w, description, 0));
    setHeading(w, elements, 1, headingOf(w, speed, 1));
    setHeading(w, offsets, 0, headingOf(w, description, 0));
    setHeading(w, offsets, 1, headingOf(w, speed, 1));

    const QString size = App::LanguageStringSize();
    for (qint64 k = 0; k < pageIdentify->ListboxM4Directory.size(); ++k) {
        ListBoxExt *directory = pageIdentify->ListboxM4Directory(k);
        setHeading(w, directory, 0, headingOf(w, description, 0));
        setHeading(w, directory, 1, headingOf(w, speed, 1));
        setHeading(w, directory, 2, headingOf(w, elements, 2));
        setHeading(w, directory, 3, size);
    }

    if (FuncMapMSD3ListBox *list64 = pageMapping->ListboxFuncMapping64; w.present(list64))
        list64->AdjustToLanguage();
    if (FuncMapListBox *list16 = pageMapping->ListboxFuncMapping16; w.present(list16)) {
        list16->AdjustToLanguage();
        // The direction word over the list's first data column replaces the
        // list's own.
        if (list16->HasHeading())
            list16->SetHeading(1, LanguageTextRichtung());
    }
    if (FuncMapIconBasic *basic = pageMapping->ListboxFuncBasic; w.present(basic))
        basic->AdjustToLanguage();

    // Index, bytes and changed (0, 3, 10) keep the layout's headings.
    if (ListBoxExt *outputs = pageOutputs->ListboxOutputs; w.present(outputs) && outputs->HasHeading()) {
        const std::pair<qint64, QString> headings[] = {
            {1, App::LanguageStringName()}, {2, LanguageTextType()},          {4, LanguageTextMode()},
            {5, LanguageTextDimmer()},      {6, LanguageTextBlinkingStyle()}, {7, LanguageTextParameter()},
            {8, LanguageTextSndType()},     {9, App::LanguageStringVolume()},
        };
        for (const auto &[column, text] : headings)
            outputs->SetHeading(column, text);
    }
}

void WindowMfxProgramming::AdjustListBoxRowsToLanguage()
{
    MfxCaptionWriter w(m_languageMissingControls);
    ListBoxExt *versions = pageInfo->ListboxM4VersionStrings;
    if (!w.present(versions) || versions->ListCount() < kFirstUnnamedVersionRow)
        return;
    versions->SetCell(0, 0, LanguageTextHersteller());
    versions->SetCell(3, 0, QStringLiteral("Bootloader"));
    versions->SetCell(4, 0, QStringLiteral("Firmware"));
    versions->SetCell(5, 0, QStringLiteral("Hardcode"));
    versions->SetCell(6, 0, App::LanguageStringProtocol());

    const qint64 language = app().gLanguage;
    ProductRows rows = kEnglishProductRows;
    for (const ProductRows &own : kProductRows) {
        if (own.language == language)
            rows = own;
    }
    versions->SetCell(1, 0, rows.product.toString());
    versions->SetCell(2, 0, rows.date.toString());
}
