// The mfx outputs page's vocabularies: the mode of each physical output and
// the sound type of each sound output, named in the user's language.
#include "App.h"
#include "core/Sonderzeichen.h"
#include "decoder/DecoderApp.h"
#include "decoder/IconPopupMenu.h"

#include <QMenu>
#include <QStringList>

namespace {

// Each outputModeNames list holds exactly this many names, so mode indexes 0..21 are always in
// range for names.at.
constexpr qint64 kModeCount = 22;

// Only French, German and Dutch name the modes; every other language shows
// English. The accented letters are joined in at each call, as the shared
// special characters are filled at start-up.
QStringList outputModeNames(qint64 language)
{
    using S = Sonderzeichen;
    // Each case builds a fresh list whose position is the mode number, so entry 0 is the
    // switched-off mode in every language.
    switch (language) {
    case 1:
        return {S::cGEa + QStringLiteral("teint"),
                QStringLiteral("Dimmer"),
                QStringLiteral("Clignotant 1"),
                QStringLiteral("Clignotant 2"),
                QStringLiteral("Strobe"),
                QStringLiteral("Double Strobe"),
                QStringLiteral("Effet al") + S::ckea + QStringLiteral("atoire"),
                QStringLiteral("G") + S::ckea + QStringLiteral("n") + S::ckea + QStringLiteral("rateur de fum")
                    + S::ckea + QStringLiteral("e"),
                QStringLiteral("Zoomage"),
                QStringLiteral("Mars"),
                QStringLiteral("Gyra"),
                QStringLiteral("Rule 17 en avant"),
                QStringLiteral("Rule 17 en arri") + S::ckeg + QStringLiteral("re"),
                QStringLiteral("Neon"),
                QStringLiteral("EnergySave"),
                QStringLiteral("Software Telex"),
                QStringLiteral("Cycle de service exactement"),
                QStringLiteral("Cycle de service minimum"),
                QStringLiteral("Cycle de service exactement avec le capteur ") + S::ckea + QStringLiteral("teint"),
                QStringLiteral("Cycle de service en permanence"),
                QStringLiteral("Contr") + S::ckoc + QStringLiteral("le tampon d'") + S::ckea + QStringLiteral("nergie"),
                QStringLiteral("FGL Telex")};
    case 2:
        return {QStringLiteral("ausgeschaltet"),
                QStringLiteral("Dimmer"),
                QStringLiteral("Blinklicht 1"),
                QStringLiteral("Blinklicht 2"),
                QStringLiteral("Blitzlicht einzeln"),
                QStringLiteral("Blitzlicht doppelt"),
                QStringLiteral("Zufallsgenerator / Feuerb") + S::ckue + QStringLiteral("chse"),
                QStringLiteral("Rauchgenerator"),
                QStringLiteral("Licht auf-/abblenden"),
                QStringLiteral("Marslight"),
                QStringLiteral("Gyrolight"),
                QStringLiteral("Rule 17 vorw") + S::ckae + QStringLiteral("rts"),
                QStringLiteral("Rule 17 r") + S::ckue + QStringLiteral("ckw") + S::ckae + QStringLiteral("rts"),
                QStringLiteral("Neonr") + S::ckoe + QStringLiteral("hre"),
                QStringLiteral("Energiesparlampe"),
                QStringLiteral("Software Telex"),
                QStringLiteral("Einschaltdauer genau"),
                QStringLiteral("Einschaltdauer mindestens"),
                QStringLiteral("Einschaltdauer genau mit Sensor aus"),
                QStringLiteral("Einschaltdauer dauerhaft"),
                QStringLiteral("Puffersteuerung"),
                QStringLiteral("FGL Kupplung")};
    case 4:
        // Smoke, Mars and Gyra keep their German names in Dutch.
        return {QStringLiteral("uitgeschakeld"),
                QStringLiteral("Dimmer"),
                QStringLiteral("Bliksem 1"),
                QStringLiteral("Bliksem 2"),
                QStringLiteral("Knipperlicht uniek"),
                QStringLiteral("Knipperlicht tweemaal"),
                QStringLiteral("Toevallig / Broeinest"),
                QStringLiteral("Rauchgenerator"),
                QStringLiteral("Licht fleuren en dim"),
                QStringLiteral("Marslight"),
                QStringLiteral("Gyrolight"),
                QStringLiteral("Rule 17 voorwaarts"),
                QStringLiteral("Rule 17 achteruit"),
                QStringLiteral("Neon"),
                QStringLiteral("Spaarlamp"),
                QStringLiteral("Software Telex"),
                QStringLiteral("Inschakelduur precies"),
                QStringLiteral("Inschakelduur minstens"),
                QStringLiteral("Inschakelduur precies met sensor uit"),
                QStringLiteral("Inschakelduur permanent"),
                QStringLiteral("Energiebuffer control"),
                QStringLiteral("FGL Telex")};
    // Also reached for language numbers that name sound types but not modes, such as 3 or 11, and
    // for any unknown number.
    default:
        return {QStringLiteral("None"),
                QStringLiteral("Dimmer"),
                QStringLiteral("Blink 1"),
                QStringLiteral("Blink 2"),
                QStringLiteral("Strobe"),
                QStringLiteral("Double Strobe"),
                QStringLiteral("Random"),
                QStringLiteral("Smoke"),
                QStringLiteral("Zoom"),
                QStringLiteral("Mars"),
                QStringLiteral("Gyra"),
                QStringLiteral("Rule 17 forward"),
                QStringLiteral("Rule 17 reverse"),
                QStringLiteral("Neon"),
                QStringLiteral("EnergySave"),
                QStringLiteral("Software Telex"),
                QStringLiteral("Duty cycle exactly"),
                QStringLiteral("Duty cycle  minimum"), // two blanks, as the decoder maker writes it
                QStringLiteral("Duty cycle exactly with sensor off"),
                QStringLiteral("Duty cycle permanently"),
                QStringLiteral("Buffer control"),
                QStringLiteral("FGL Telex")};
    }
}

// Types 0 (none), 1 (drive sound) and 2 (user sound slot).
QStringList soundTypeNames(qint64 language)
{
    using S = Sonderzeichen;
    // Most cases share this caption for type 2; only cases 2 and 11 use a caption of their own.
    const QString userSlot = QStringLiteral("User soundslot");
    // Every case returns three names, so nameAt answers for types 0..2 and gives an empty string
    // beyond them.
    switch (language) {
    case 1:
        return {QStringLiteral("rien"), QStringLiteral("Son moteur"), userSlot};
    case 2:
        return {QStringLiteral("ausgeschaltet"),
                QStringLiteral("Betriebsger") + S::ckae + QStringLiteral("usch"), QStringLiteral("User Soundslot")};
    case 3:
        return {QStringLiteral("niente"), QStringLiteral("Marchia suono"), userSlot};
    case 4:
        return {QStringLiteral("uitgeschakeld"), QStringLiteral("Rij geluid"), userSlot};
    case 5:
        return {QStringLiteral("avst") + S::ckae + QStringLiteral("ngd"),
                QStringLiteral("K") + S::ckoe + QStringLiteral("r ljud"), userSlot};
    case 6:
        return {QStringLiteral("apagado"), QStringLiteral("Sonido motor"), userSlot};
    case 7:
        return {QStringLiteral("slukkes"), QStringLiteral("K") + S::ckoo + QStringLiteral("rsels lyd"), userSlot};
    case 8:
        return {QStringLiteral("desligado"),
                QStringLiteral("Condu") + S::ckccedille + S::ckan + QStringLiteral("o som"), userSlot};
    case 9:
        return {QStringLiteral("sl") + S::ckao + QStringLiteral("tt av"),
                QStringLiteral("Kj") + S::ckoo + QStringLiteral("rer lyd"), userSlot};
    // UTF-16 literals carry the Japanese text directly, so this case needs no Sonderzeichen
    // members.
    case 11:
        return {QStringLiteral(u"オフ"), QStringLiteral(u"つぶやき"),
                QStringLiteral(u"ユーザー サウンド スロット")};
    // Used for every language number without a case of its own, for example 10 or 12.
    default:
        return {QStringLiteral("None"), QStringLiteral("Drive sound"), userSlot};
    }
}

// The one bounds check for both vocabularies: a negative or too large number gives an empty string
// instead of reaching QStringList::at out of range. Example: number 3 on a three-name list gives
// "".
QString nameAt(const QStringList &names, qint64 number)
{
    return number >= 0 && number < names.size() ? names.at(number) : QString();
}

} // namespace

// Checked against kModeCount before the list is built, so an out-of-range mode costs no string
// building; nameAt would reject it as well.
QString DecoderApp::M4OutputModes(qint64 mode)
{
    if (mode < 0 || mode >= kModeCount)
        return {};
    return nameAt(outputModeNames(app().gLanguage), mode);
}

// No range check of its own: nameAt alone turns types outside 0..2 into an empty string.
QString DecoderApp::M4OutputSoundTypes(qint64 type)
{
    return nameAt(soundTypeNames(app().gLanguage), type);
}

// Shows all 22 modes with the current one checked and answers the chosen mode as decimal text;
// choosing mode 9 returns "9", and a dismissed menu returns an empty string.
QString DecoderApp::M4OutputsModusBox(qint64 current)
{
    QMenu menu;
    menu.setObjectName(QStringLiteral("M4OutputsModusBox"));
    // Built once for the whole loop instead of once per entry, as repeated M4OutputModes calls
    // would do.
    const QStringList names = outputModeNames(app().gLanguage);
    // No mode name is "-", so every mode becomes a real entry and none turns into a separator.
    for (qint64 mode = 0; mode < kModeCount; ++mode)
        gmMenuItemAppendWithoutIcon(&menu, names.at(mode), mode, current);
    // false, since this menu has no edit or clear entries whose tag would need turning into an
    // empty result.
    return IconPopupMenu::showTextPopUp(menu, false);
}

// Offers only types 1 and 2 and answers "1", "2", or an empty string when the menu is dismissed.
QString DecoderApp::M4OutputsSoundTypeBox(qint64 current)
{
    QMenu menu;
    menu.setObjectName(QStringLiteral("M4OutputsSoundTypeBox"));
    const QStringList names = soundTypeNames(app().gLanguage);
    // Type 0 ("None") is not offered: the user types it into the cell instead.
    for (qint64 type = 1; type <= 2; ++type)
        gmMenuItemAppendWithoutIcon(&menu, names.at(type), type, current);
    // false for the same reason as the modes menu: there are no closing entries.
    return IconPopupMenu::showTextPopUp(menu, false);
}
