// The trigger/effect and condition pop-ups of the 64-function mapping list,
// answered by the recording presenter.
#include "decoder/MappingPopups.h"

#include "support/AppFixture.h"
#include "support/MenuTexts.h"

#include <optional>

namespace {

using Choice = RecordingPresenter::MenuChoice;
using Entry = RecordingPresenter::MenuEntry;

// Builds each expected tag as a QVariant holding a qint64, the form every comparison with a menu
// entry's tag in this file uses.
QVariant tag(qint64 value)
{
    return QVariant(value);
}

// The codes that have a name, as ranges, written out independently of the
// name table.
QList<qint64> namedCodes()
{
    // Both ends of each range are included: {0, 64} gives 65 codes. The twelve ranges add up to
    // 178, which the first test asserts. The ranges run in ascending order because the menu is
    // compared entry by entry in that order. The gaps, such as 65, 254 and 255, are codes without
    // a name.
    const std::pair<qint64, qint64> ranges[] = {{0, 64},    {66, 69},   {74, 75},   {79, 87},   {112, 114},
                                                {117, 121}, {128, 148}, {160, 171}, {176, 204}, {208, 219},
                                                {224, 231}, {240, 247}};
    QList<qint64> codes;
    for (const auto &[first, last] : ranges) {
        for (qint64 code = first; code <= last; ++code)
            codes << code;
    }
    return codes;
}

// Both pictures handed to ConditionBox. The tests only check whether an entry carries a picture,
// never what it shows.
QImage letterPicture()
{
    QImage picture(16, 12, QImage::Format_RGB32);
    picture.fill(Qt::white);
    return picture;
}

// The condition menu's entries by position: the bit group each one sets and
// the bits it sets there.
struct ConditionEntry
{
    // Index of the entry in the condition menu. Position 5 is the separator and has no row here.
    qsizetype position;
    // Mask of the bits the entry's group covers. For example, 48 means bits 4 and 5 (forward and
    // reverse).
    qint64 group;
    // Value the group must hold after this entry is chosen. Position 0 (defaults) clears all of
    // mask 63; position 9 sets both top bits.
    qint64 bits;
};
constexpr ConditionEntry kConditionEntries[] = {
    {0, 63, 0}, {1, 12, 4}, {2, 12, 8}, {3, 48, 16}, {4, 48, 32}, {6, 192, 0}, {7, 192, 64}, {8, 192, 128}, {9, 192, 192},
};

} // namespace

class MappingPopupsTest : public AppFixture
{
protected:
    // Each box call appends one shown menu, so this must be read right after the call it belongs
    // to.
    const QList<Entry> &lastMenu() const { return presenter->shownEntries.last(); }

    // The choice is queued before the box runs because the presenter answers from menuChoices.
    // Without a queued choice the menu counts as dismissed.
    qint64 condition(qint64 c, std::optional<Choice> choice = std::nullopt)
    {
        if (choice)
            presenter->menuChoices << *choice;
        return MappingPopups::ConditionBox(c, letterPicture(), letterPicture());
    }

    qint64 triggerEffect(qint64 current, std::optional<Choice> choice = std::nullopt)
    {
        if (choice)
            presenter->menuChoices << *choice;
        return MappingPopups::TriggerEffectBox(current);
    }

    // Both menus end: separator, edit entry (-1), separator, clear entry.
    void expectClosingEntries(const QList<Entry> &entries, qint64 clearTag) const
    {
        // Checked first so that the slice below cannot reach outside a short menu.
        ASSERT_GE(entries.size(), 4);
        const auto closing = entries.mid(entries.size() - 4);
        EXPECT_EQ(closing[0].caption, QStringLiteral("-"));
        EXPECT_EQ(closing[1].caption, App::LanguageStringEditingAsMenuitem());
        EXPECT_EQ(closing[1].tag, tag(-1));
        EXPECT_EQ(closing[2].caption, QStringLiteral("-"));
        EXPECT_EQ(closing[3].caption, App::LanguageStringDesaktivate());
        EXPECT_EQ(closing[3].tag, tag(clearTag));
    }
};

TEST_F(MappingPopupsTest, TriggerEffectMenuOffersExactlyTheNamedCodesThenTheClosingEntries)
{
    // The code 5 only opens the menu. Only the offered entries are inspected here.
    triggerEffect(5);
    const QList<Entry> &entries = lastMenu();
    const QList<qint64> codes = namedCodes();
    // Guards the hand-written ranges themselves, so that a slip in them cannot mask or fake a menu
    // difference.
    ASSERT_EQ(codes.size(), 178);
    // 178 named codes followed by the four closing entries.
    ASSERT_EQ(entries.size(), 178 + 4);
    for (qsizetype i = 0; i < codes.size(); ++i) {
        EXPECT_EQ(entries[i].tag, tag(codes[i])) << "entry " << i;
        EXPECT_TRUE(entries[i].caption.startsWith(QString::number(codes[i]) + QStringLiteral(" - ")))
            << entries[i].caption.toStdString();
        // Trigger/effect entries never carry a picture, unlike most condition entries.
        EXPECT_FALSE(entries[i].hasPicture) << "entry " << i;
    }
    // The clear entry answers 255 here, while the condition menu's clear answers 0.
    expectClosingEntries(entries, 255);

    // Spot checks at range edges (0, 64, 87, 121, 148, 219, 224, 240) catch a range that is one
    // short or one long.
    const QStringList captions = presenter->shownMenus.last();
    for (const char *caption : {"0 - F0", "64 - immer", "87 - AUX6", "121 - Alt. Motorsound", "148 - SUSI-20",
                                "224 - Und9", "219 - Xoder4", "240 - Flipflop 1 setzen"})
        EXPECT_TRUE(captions.contains(QString::fromUtf8(caption))) << caption;
    EXPECT_TRUE(captions.contains(QStringLiteral("75 - zwischen Dampfst\u00f6ssen (Wuff2)")));
    EXPECT_TRUE(captions.contains(QStringLiteral("247 - Flipflop 4 r\u00fccksetzen")));
}

TEST_F(MappingPopupsTest, TriggerEffectMenuChecksOnlyAnOfferedCurrentCode)
{
    // Only a code that the menu offers gets a check mark. Reserved, empty, negative and too large
    // codes show nothing checked.
    const struct
    {
        qint64 current;
        QStringList checked;
    } cases[] = {
        {5, {QStringLiteral("5 - F5")}},
        {0, {QStringLiteral("0 - F0")}},
        {247, {QStringLiteral("247 - Flipflop 4 r\u00fccksetzen")}},
        {65, {}},  // reserved, typed into the cell
        {254, {}}, // reserved
        {255, {}}, // empty cell
        {-1, {}},
        {1000, {}},
    };
    for (const auto &c : cases) {
        triggerEffect(c.current);
        EXPECT_EQ(checkedCaptions(lastMenu()), c.checked) << c.current;
    }
}

TEST_F(MappingPopupsTest, TriggerEffectMenuAnswersTheChosenTagOrTheCurrentCodeWhenDismissed)
{
    const struct
    {
        const char *action;
        qint64 current;
        std::optional<Choice> choice;
        qint64 result;
    } cases[] = {
        {"dismiss", 12, std::nullopt, 12},
        {"dismiss a reserved code", 65, std::nullopt, 65},
        {"code", 12, Choice(QStringLiteral("176 - Fahrsound")), 176},
        {"code 0", 255, Choice::withTag(tag(0)), 0},
        {"the checked code", 12, Choice::withTag(tag(12)), 12},
        {"edit", 12, Choice::withTag(tag(-1)), -1},
        {"clear", 12, Choice::withTag(tag(255)), 255},
        {"clear an empty cell", 255, Choice::withTag(tag(255)), 255},
    };
    // After each call the queued choice must be used up. Otherwise it would answer the next case's
    // menu.
    for (const auto &c : cases) {
        EXPECT_EQ(triggerEffect(c.current, c.choice), c.result) << c.action;
        EXPECT_TRUE(presenter->menuChoices.isEmpty()) << c.action;
    }
    // Choosing from this menu must leave the icon result empty.
    EXPECT_EQ(app().gIconResult, QString());
}

TEST_F(MappingPopupsTest, ConditionMenuEntriesCarryTheirTextsPicturesAndTags)
{
    // Language 0 makes the first entry read "Defaults", as the next test shows.
    app().gLanguage = 0;
    condition(0);
    const QList<Entry> &entries = lastMenu();
    // Ten condition entries (positions 0 to 9) plus the four closing entries.
    ASSERT_EQ(entries.size(), 10 + 4);
    const struct
    {
        QString caption;
        qint64 tag;
    } expected[] = {
        {QStringLiteral("Defaults"), -96},
        {App::LanguageStringNurImStand(), 4},
        {App::LanguageStringNurBeiFahrt(), 8},
        {App::LanguageStringNurVorwaerts(), 16},
        {App::LanguageStringNurRueckwaerts(), 32},
        {QStringLiteral("-"), 0},
        {App::LanguageStringPegelMit(), -95},
        {App::LanguageStringPegelOhne(), 64},
        {QStringLiteral("voltage high, rising flank"), 128},
        {QStringLiteral("voltage low, falling flank"), 192},
    };
    for (qsizetype i = 0; i < 10; ++i) {
        const auto &e = expected[i];
        EXPECT_EQ(entries[i].caption, e.caption) << "entry " << i;
        const bool separator = e.caption == QLatin1String("-");
        // A separator has neither tag nor picture. Every other condition entry has both.
        EXPECT_EQ(entries[i].tag, separator ? QVariant() : tag(e.tag)) << "entry " << i;
        EXPECT_EQ(entries[i].hasPicture, !separator) << "entry " << i;
    }
    expectClosingEntries(entries, 0);
}

TEST_F(MappingPopupsTest, ConditionMenuNamesItsFirstEntryStandardInGermanOnly)
{
    // German shows the literal, not its own defaults text; every other
    // language its defaults text, English where it has none.
    const struct
    {
        qint64 language;
        const char *first;
    } cases[] = {
        {2, "Standard"}, {0, "Defaults"}, {4, "Standaard"}, {7, "Standard"}, {26, "Defaults"},
    };
    for (const auto &c : cases) {
        app().gLanguage = c.language;
        condition(0);
        EXPECT_EQ(lastMenu().first().caption, QString::fromUtf8(c.first)) << c.language;
        EXPECT_EQ(lastMenu()[1].caption, App::LanguageStringNurImStand()) << c.language;
    }
}

TEST_F(MappingPopupsTest, ConditionMenuChecksTheEntriesItsGroupsHold)
{
    // Collects the tags of the checked entries in menu order, so a list such as {4, 32, 64} also
    // pins their order.
    const auto checkedTags = [this](qint64 c) {
        condition(c);
        QList<qint64> tags;
        for (const Entry &entry : lastMenu()) {
            if (entry.checked)
                tags << entry.tag.toLongLong();
        }
        return tags;
    };
    // With 0, none of bits 2 to 5 is set, so defaults (-96) is checked. Both top bits are clear,
    // so level on (-95) is checked.
    EXPECT_EQ(checkedTags(0), (QList<qint64>{-96, -95}));
    // 140 = 128 + 8 + 4. Bits 2 and 3 together mark neither standing nor driving, and the top bits
    // 10 pick the rising-flank entry.
    EXPECT_EQ(checkedTags(140), (QList<qint64>{128}));    // standing and driving both set
    EXPECT_EQ(checkedTags(3), (QList<qint64>{-95}));      // bits 0 and 1 defeat the defaults mark
    // 100 sets standing, reverse, and top bits 01, which is level off.
    EXPECT_EQ(checkedTags(4 + 32 + 64), (QList<qint64>{4, 32, 64}));
    EXPECT_EQ(checkedTags(-1), (QList<qint64>{192}));     // all bits of the two's complement
    // 264 = 256 + 8. Bit 8 lies outside the byte and is ignored, leaving driving with both top
    // bits clear.
    EXPECT_EQ(checkedTags(256 + 8), (QList<qint64>{8, -95}));

    // Exactly one level entry is checked for every byte.
    for (qint64 c = 0; c <= 255; ++c) {
        condition(c);
        int levelMarks = 0;
        for (qsizetype i = 6; i <= 9; ++i)
            levelMarks += lastMenu()[i].checked ? 1 : 0;
        EXPECT_EQ(levelMarks, 1) << c;
    }
}

TEST_F(MappingPopupsTest, ConditionChoiceReplacesItsGroupAndKeepsEveryOtherBit)
{
    // Every byte plus negative and over-large values. The result must still fall between 0 and
    // 255.
    QList<qint64> arguments;
    for (qint64 c = 0; c <= 255; ++c)
        arguments << c;
    arguments << -1 << -200 << 256 << 1000 << 4095;

    for (const qint64 c : arguments) {
        for (const ConditionEntry &entry : kConditionEntries) {
            const qint64 result = condition(c, Choice::atPosition(entry.position));
            ASSERT_GE(result, 0) << c << " entry " << entry.position;
            ASSERT_LE(result, 255) << c << " entry " << entry.position;
            // Only the chosen group changes. For example, c = 1000 with forward (group 48): 1000 &
            // 255 = 232, clearing bit 5 gives 200, and setting 16 gives 216.
            ASSERT_EQ(result & entry.group, entry.bits) << c << " entry " << entry.position;
            ASSERT_EQ(result & ~entry.group, c & ~entry.group & 255) << c << " entry " << entry.position;
        }
        // The closing entries sit at 10 (separator), 11 (edit), 12 (separator) and 13 (clear).
        EXPECT_EQ(condition(c, Choice::atPosition(11)), -1) << c; // edit
        EXPECT_EQ(condition(c, Choice::atPosition(13)), 0) << c;  // clear
        EXPECT_EQ(condition(c), c) << c;                          // dismissed
        EXPECT_EQ(condition(c, Choice::atPosition(5)), c) << c;   // the separator cannot be chosen
    }
}

TEST_F(MappingPopupsTest, ConditionWorkedExamples)
{
    const struct
    {
        qint64 c;
        qsizetype position;
        qint64 result;
    } cases[] = {
        {0, 2, 8},     // driving
        {140, 4, 172}, // reverse
        {140, 0, 128}, // defaults keep the edge
        {140, 6, 12},  // level on keeps standing and driving
        {3, 1, 7},     // standing keeps bits 0 and 1
        {3, 0, 0},     // defaults clear them
        {0, 13, 0},    // clear on an empty condition: no change for the caller
    };
    // 140 with reverse: 140 has neither bit 4 nor bit 5, so adding 32 gives 172. 3 with standing:
    // 3 | 4 = 7.
    for (const auto &c : cases)
        EXPECT_EQ(condition(c.c, Choice::atPosition(c.position)), c.result) << c.c << " entry " << c.position;
}
