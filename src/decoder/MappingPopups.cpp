#include "decoder/MappingPopups.h"

#include "App.h"
#include "core/Pictures.h"
#include "decoder/DecoderApp.h"
#include "decoder/FuncMapMSD3ListBox.h"
#include "decoder/IconPopupMenu.h"
#include "i18n/LanguageIndex.h"

#include <QAction>
#include <QCursor>
#include <QMenu>

namespace {

using LanguageIndex::kGerman;
// The defaults entry stands for none of bits 0..5.
constexpr qint64 kBelowLevelMask = 63;

// The tag of the chosen entry; none when the menu was dismissed or the entry
// carries no integer.
std::optional<qint64> chosenTag(QMenu &menu)
{
    QAction *chosen = app().presenter().popUpMenu(menu, QCursor::pos());
    if (!chosen || !chosen->data().isValid())
        return std::nullopt;
    bool ok = false;
    const qint64 tag = chosen->data().toLongLong(&ok);
    return ok ? std::optional<qint64>(tag) : std::nullopt;
}

// The closing entries carry text tags of their own; these menus answer with
// integers, so each tag is replaced right after its entry is appended.
void appendClosingEntries(QMenu &menu, qint64 editTag, qint64 clearTag)
{
    DecoderApp::SetupPopupMenuIconEditfield(&menu);
    menu.actions().constLast()->setData(editTag);
    DecoderApp::SetupPopupMenuIconClear(&menu);
    menu.actions().constLast()->setData(clearTag);
}

struct ConditionEntry
{
    QString text;
    QImage picture;
    qint64 bits;  // the value the entry sets in its group
    qint64 group; // the mask of that group
    qint64 tag;   // the bits, or a marker where the bits are 0
};

} // namespace

qint64 MappingPopups::TriggerEffectBox(qint64 current)
{
    QMenu menu;
    menu.setObjectName(QStringLiteral("TriggerEffectBox"));
    // 255 stands for no entry and is offered only as the clear entry.
    for (qint64 code = 0; code < kNoCode; ++code) {
        const QString name = FuncMapMSD3ListBox::TextTriggerMSD3(code);
        if (name == QLatin1String("reserved"))
            continue;
        DecoderApp::gmMenuItemAppendWithoutIcon(&menu, QString::number(code) + QStringLiteral(" - ") + name, code,
                                                current);
    }
    appendClosingEntries(menu, kEditEntry, kNoCode);
    return chosenTag(menu).value_or(current);
}

qint64 MappingPopups::ConditionBox(qint64 c, const QImage &pictCharS, const QImage &pictCharF)
{
    const QString defaults = app().gLanguage == kGerman ? QStringLiteral("Standard") : App::LanguageStringDefaults();
    const QString joint = QStringLiteral(", ");
    const ConditionEntry entries[] = {
        {defaults, Pictures::named(QStringLiteral("blacktriangledirboth")), 0, kBelowLevelMask, kDefaultsMarker},
        {App::LanguageStringNurImStand(), pictCharS, 4, kStandDriveMask, 4},
        {App::LanguageStringNurBeiFahrt(), pictCharF, 8, kStandDriveMask, 8},
        {App::LanguageStringNurVorwaerts(), Pictures::named(QStringLiteral("blacktriangledirforward")), 16,
         kDirectionMask, 16},
        {App::LanguageStringNurRueckwaerts(), Pictures::named(QStringLiteral("blacktriangledirbackward")), 32,
         kDirectionMask, 32},
        {QStringLiteral("-"), {}, 0, 0, 0},
        {App::LanguageStringPegelMit(), Pictures::named(QStringLiteral("pegelistan")), 0, kLevelMask, kLevelOnMarker},
        {App::LanguageStringPegelOhne(), Pictures::named(QStringLiteral("pegelistaus")), 64, kLevelMask, 64},
        {App::LanguageStringPegelMit() + joint + App::LanguageStringFlankeSteigend(),
         Pictures::named(QStringLiteral("pegelflankesteigend")), 128, kLevelMask, 128},
        {App::LanguageStringPegelOhne() + joint + App::LanguageStringFlankeFallend(),
         Pictures::named(QStringLiteral("pegelflankefallend")), 192, kLevelMask, 192},
    };

    QMenu menu;
    menu.setObjectName(QStringLiteral("ConditionBox"));
    for (const ConditionEntry &entry : entries) {
        if (entry.text == QLatin1String("-")) {
            menu.addSeparator();
            continue;
        }
        // An entry is checked when its group holds exactly its bits.
        IconPopupMenu::appendEntry(menu, entry.text, entry.tag, entry.picture, (c & entry.group) == entry.bits);
    }
    appendClosingEntries(menu, kEditEntry, kConditionCleared);
    return conditionAfterChoice(c, chosenTag(menu));
}
