// The decoder vocabularies' pop-up menus, answered by the recording presenter.
#include "core/FunctionIcons.h"
#include "core/Pictures.h"

#include "support/AppFixture.h"
#include "support/MenuTexts.h"

#include <QMenu>

#include <optional>

namespace {

using Choice = RecordingPresenter::MenuChoice;
using Entry = RecordingPresenter::MenuEntry;

} // namespace

class DecoderPopupsTest : public AppFixture
{
protected:
    // The entries of the most recent pop-up shown through the recording presenter.
    const QList<Entry> &lastMenu() const { return presenter->shownEntries.last(); }

    // The menu ends: separator, edit entry, separator, clear entry.
    void expectClosingEntries(const QList<Entry> &entries) const
    {
        // Checks that the last four entries close the menu, and that edit and clear are told apart
        // by their tags.
        ASSERT_GE(entries.size(), 4);
        const auto closing = entries.mid(entries.size() - 4);
        EXPECT_EQ(closing[0].caption, QStringLiteral("-"));
        EXPECT_EQ(closing[1].caption, App::LanguageStringEditingAsMenuitem());
        EXPECT_EQ(closing[1].tag, QVariant(QStringLiteral("EDIT_THIS_ENTRY")));
        EXPECT_EQ(closing[2].caption, QStringLiteral("-"));
        EXPECT_EQ(closing[3].caption, App::LanguageStringDesaktivate());
        EXPECT_EQ(closing[3].tag, QVariant(QStringLiteral("CLEAR_THIS_ENTRY")));
    }
};

TEST_F(DecoderPopupsTest, MfxIconMenuOffersEveryRowByCodeThenTheClosingEntries)
{
    // With no queued choice the menu is dismissed and the answer is empty. 221 rows are offered,
    // each captioned with its code after three spaces and tagged with its name.
    EXPECT_EQ(App::IconCS3FuncBox(QString(), QString()), QString());
    const QList<Entry> &entries = lastMenu();
    ASSERT_EQ(entries.size(), 221 + 4);
    EXPECT_EQ(entries[0].caption, QStringLiteral("   2"));
    EXPECT_EQ(entries[0].tag, QVariant(QStringLiteral("#FUNC")));
    EXPECT_EQ(entries[220].caption, QStringLiteral("   49187"));
    EXPECT_EQ(entries[220].tag, QVariant(QStringLiteral("#HBEAMB")));
    expectClosingEntries(entries);
    // Without a current name nothing is checked.
    EXPECT_TRUE(checkedCaptions(entries).isEmpty());

    presenter->menuChoices << Choice::atPosition(0);
    // A heading becomes an extra first entry, so the rows move down by one, and choosing the
    // heading answers with the heading text.
    EXPECT_EQ(App::IconCS3FuncBox(QStringLiteral("F3 & F4"), QString()), QStringLiteral("F3 & F4"));
    EXPECT_EQ(lastMenu().size(), 222 + 4);
    EXPECT_EQ(lastMenu()[1].caption, QStringLiteral("   2"));
}

TEST_F(DecoderPopupsTest, CheckMarksFollowTheCurrentNameInEveryRowThatHasIt)
{
    const struct
    {
        const char *current;
        QStringList checked;
    } cases[] = {
        {"#bell", {QStringLiteral("   36"), QStringLiteral("   12324")}},
        {"#SNDWIN", {QStringLiteral("   2087"), QStringLiteral("   2087")}},
        {"#LIGHT", {QStringLiteral("   3")}},
        {"#HEAVYW", {}}, // decode-only: no entry
        {"#NOSUCHICON", {}},
        {"", {}},
    };
    for (const auto &c : cases) {
        App::IconCS3FuncBox(QString(), QString::fromUtf8(c.current));
        EXPECT_EQ(checkedCaptions(lastMenu()), c.checked) << c.current;
    }

    // Either "#BELL" entry answers with the name.
    presenter->menuChoices << QStringLiteral("   12324");
    EXPECT_EQ(App::IconCS3FuncBox(QString(), QStringLiteral("#BELL")), QStringLiteral("#BELL"));
    EXPECT_EQ(app().gIconResult, QStringLiteral("#BELL"));
}

TEST_F(DecoderPopupsTest, IconPopUpsAnswerNothingForDismissOrEditAndTheTagForClear)
{
    using Box = QString (*)(const QString &, const QString &);
    const struct
    {
        const char *name;
        Box box;
    } boxes[] = {{"mfx icons", &App::IconCS3FuncBox}, {"MS1 groups", &App::IconMS1FuncBox}};
    const struct
    {
        const char *action;
        std::optional<Choice> choice;
        QString result;
    } actions[] = {
        {"dismiss", std::nullopt, QString()},
        {"edit", Choice::withTag(QStringLiteral("EDIT_THIS_ENTRY")), QString()},
        {"clear", Choice::withTag(QStringLiteral("CLEAR_THIS_ENTRY")), QStringLiteral("CLEAR_THIS_ENTRY")},
    };
    for (const auto &box : boxes) {
        for (const auto &action : actions) {
            // gIconResult is preset to show that each pop-up overwrites it, even when its answer
            // is empty.
            app().gIconResult = QStringLiteral("#LIGHT"); // left over from an earlier pop-up
            if (action.choice)
                presenter->menuChoices << *action.choice;
            // Dismissing and choosing edit both answer empty; choosing clear answers with the
            // clear tag itself.
            EXPECT_EQ(box.box(QString(), QStringLiteral("#LIGHT")), action.result) << box.name << ", " << action.action;
            EXPECT_EQ(app().gIconResult, action.result) << box.name << ", " << action.action;
            expectClosingEntries(lastMenu());
        }
    }
}

TEST_F(DecoderPopupsTest, MenuItemAppendWithoutIconChecksTheCurrentTagAndKeepsSeparatorsBare)
{
    // Called without a menu, the helper adds nothing anywhere.
    App::gmMenuItemAppendWithoutIcon(nullptr, QStringLiteral("lost"), 1, 1); // nothing to append to

    QMenu menu;
    // The third argument is stored as the entry's data, and the entry is checked when it equals
    // the fourth.
    App::gmMenuItemAppendWithoutIcon(&menu, QStringLiteral("one"), 1, 2);
    App::gmMenuItemAppendWithoutIcon(&menu, QStringLiteral("two"), 2, 2);
    // A "-" caption becomes a separator with no data and no check, even though its tag equals the
    // current one.
    App::gmMenuItemAppendWithoutIcon(&menu, QStringLiteral("-"), 2, 2);
    // The closing-entry helpers take no menu here, and the count below shows they added nothing.
    App::SetupPopupMenuIconEditfield(nullptr);
    App::SetupPopupMenuIconClear(nullptr);
    const auto entries = menu.actions();
    ASSERT_EQ(entries.size(), 3);
    EXPECT_FALSE(entries[0]->isChecked());
    EXPECT_EQ(entries[0]->data(), QVariant(qint64(1)));
    EXPECT_TRUE(entries[1]->isChecked());
    EXPECT_TRUE(entries[2]->isSeparator());
    EXPECT_FALSE(entries[2]->isChecked());
    EXPECT_FALSE(entries[2]->data().isValid());
}

TEST_F(DecoderPopupsTest, MS1GroupMenuShowsPicturesOnlyAndIsChosenByPosition)
{
    // Position 3 is the fourth group, whose id is 4, because id 1 has no group.
    presenter->menuChoices << Choice::atPosition(3);
    const QString chosen = App::IconMS1FuncBox(QString(), QStringLiteral("#snail"));
    EXPECT_EQ(chosen, QStringLiteral("#LIGHT1"));
    EXPECT_EQ(App::TextToMS1IconID(chosen), 4);

    const QList<Entry> &entries = lastMenu();
    // Eleven pictures with empty captions, then a separator, and then the closing entries, which
    // begin with a separator of their own.
    ASSERT_EQ(entries.size(), 11 + 1 + 4);
    for (int i = 0; i < 11; ++i)
        EXPECT_TRUE(entries[i].caption.isEmpty()) << "entry " << i;
    EXPECT_EQ(entries[0].tag, QVariant(QStringLiteral("#NONE")));
    EXPECT_EQ(entries[10].tag, QVariant(QStringLiteral("#NOABV")));
    EXPECT_EQ(entries[11].caption, QStringLiteral("-")); // two separators in a row before the edit entry
    expectClosingEntries(entries);
    ASSERT_EQ(checkedCaptions(entries).size(), 1);
    // "#snail" checks the group at position 9; matching ignores case.
    EXPECT_TRUE(entries[9].checked); // "#SNAIL"

    // With a heading the groups move down by one, and the heading answers itself.
    presenter->menuChoices << Choice::atPosition(0) << Choice::atPosition(11);
    EXPECT_EQ(App::IconMS1FuncBox(QStringLiteral("F2"), QString()), QStringLiteral("F2"));
    EXPECT_EQ(App::IconMS1FuncBox(QStringLiteral("F2"), QString()), QStringLiteral("#NOABV"));
    EXPECT_EQ(lastMenu().size(), 1 + 11 + 1 + 4);
    // A separator cannot be chosen.
    presenter->menuChoices << Choice::atPosition(12);
    EXPECT_EQ(App::IconMS1FuncBox(QString(), QString()), QString());
}

TEST_F(DecoderPopupsTest, MS1GroupIdsAndNamesConvertBothWays)
{
    const struct
    {
        const char *text;
        qint64 id;
    } cases[] = {
        {"#light1", 4}, {"#NONE", 0}, {"#NOABV", 11}, {"#DRIVE", 0}, {"", 0}, {"CLEAR_THIS_ENTRY", 0},
    };
    for (const auto &c : cases)
        EXPECT_EQ(App::TextToMS1IconID(QString::fromUtf8(c.text)), c.id) << '"' << c.text << '"';
    // 1 lies inside the range but has no name, just like 12 and -1 outside it.
    for (const qint64 id : {qint64(1), qint64(12), qint64(-1)})
        EXPECT_EQ(App::Index2MS1IconText(id), QString()) << id;
    const QStringList catalogue = FunctionIcons::FuncIconNameList().split(QLatin1Char(';'));
    // Every other id from 0 to 11 converts to a catalogue name and back to the same id.
    for (qint64 id = 0; id <= 11; ++id) {
        if (id == 1)
            continue;
        const QString name = App::Index2MS1IconText(id);
        EXPECT_TRUE(catalogue.contains(name)) << name.toStdString();
        EXPECT_EQ(App::TextToMS1IconID(name), id) << name.toStdString();
        EXPECT_EQ(App::Index2MS1IconText(App::TextToMS1IconID(name)), name);
    }
}

TEST_F(DecoderPopupsTest, MS1SymbolsShowByTheirRemainderAndThePopUpOffersThree)
{
    EXPECT_EQ(App::MS1Symbol2Icon(13), Pictures::named(QStringLiteral("colorminisymbolelectric")));
    EXPECT_EQ(App::MS1Symbol2Icon(12), Pictures::named(QStringLiteral("colorminisymbolmissing")));
    EXPECT_EQ(App::MS1Symbol2Icon(10), Pictures::named(QStringLiteral("colorminisymboldiesel")));
    // 12 and -4 share the missing picture, while -1 gives no picture at all.
    EXPECT_TRUE(App::MS1Symbol2Icon(-1).isNull());
    EXPECT_EQ(App::MS1Symbol2Icon(-4), Pictures::named(QStringLiteral("colorminisymbolmissing")));

    // The symbol menu is chosen by caption, and the answer is the caption text.
    presenter->menuChoices << QStringLiteral("11");
    EXPECT_EQ(App::IconMS1SymbolBox(QStringLiteral("10")), QStringLiteral("11"));
    const QList<Entry> &entries = lastMenu();
    ASSERT_EQ(entries.size(), 3); // no closing entries
    EXPECT_EQ(checkedCaptions(entries), QStringList{QStringLiteral("10")});
    // 12 is not among the three entries, so nothing is checked, and with no queued choice the
    // answer is empty.
    EXPECT_EQ(App::IconMS1SymbolBox(QStringLiteral("12")), QString());
    EXPECT_TRUE(checkedCaptions(lastMenu()).isEmpty());
}

TEST_F(DecoderPopupsTest, OutputModePopUpAnswersTheModeNumber)
{
    // Language 0 gives the English captions expected below.
    app().gLanguage = 0;
    presenter->menuChoices << Choice::withTag(qint64(20));
    // Modes are chosen by their numeric tag and answered as text. The menu lists 22 modes, 0 to
    // 21, with the current mode checked.
    EXPECT_EQ(App::M4OutputsModusBox(0), QStringLiteral("20"));
    const QList<Entry> &entries = lastMenu();
    ASSERT_EQ(entries.size(), 22);
    EXPECT_EQ(entries[20].caption, QStringLiteral("Buffer control"));
    EXPECT_EQ(checkedCaptions(entries), QStringList{QStringLiteral("None")});

    // 25 is out of range, so no entry is checked, and the dismissal answers empty.
    EXPECT_EQ(App::M4OutputsModusBox(25), QString());
    EXPECT_TRUE(checkedCaptions(lastMenu()).isEmpty());
}

TEST_F(DecoderPopupsTest, SoundTypePopUpOffersOnlyTypesOneAndTwo)
{
    app().gLanguage = 0;
    presenter->menuChoices << QStringLiteral("User soundslot");
    // Only types 1 and 2 are listed, so the second entry answers "2".
    EXPECT_EQ(App::M4OutputsSoundTypeBox(0), QStringLiteral("2"));
    EXPECT_EQ(presenter->shownMenus.last(),
              (QStringList{QStringLiteral("Drive sound"), QStringLiteral("User soundslot")}));
    EXPECT_TRUE(checkedCaptions(lastMenu()).isEmpty()); // type 0 has no entry to check
    App::M4OutputsSoundTypeBox(1);
    EXPECT_EQ(checkedCaptions(lastMenu()), QStringList{QStringLiteral("Drive sound")});
}

TEST_F(DecoderPopupsTest, ModesAndSoundTypesFollowTheLanguage)
{
    const struct
    {
        qint64 language;
        QString mode0;
        QString mode20;
        QString sound1;
    } cases[] = {
        {0, QStringLiteral("None"), QStringLiteral("Buffer control"), QStringLiteral("Drive sound")},
        {1, QStringLiteral("Éteint"), QStringLiteral("Contrôle tampon d'énergie"), QStringLiteral("Son moteur")},
        {2, QStringLiteral("ausgeschaltet"), QStringLiteral("Puffersteuerung"), QStringLiteral("Betriebsgeräusch")},
        // Italian has sound types of its own but shows the modes in English.
        {3, QStringLiteral("None"), QStringLiteral("Buffer control"), QStringLiteral("Marchia suono")},
        {4, QStringLiteral("uitgeschakeld"), QStringLiteral("Energiebuffer control"), QStringLiteral("Rij geluid")},
        {8, QStringLiteral("None"), QStringLiteral("Buffer control"), QStringLiteral("Condução som")},
        {9, QStringLiteral("None"), QStringLiteral("Buffer control"), QStringLiteral("Kjører lyd")},
        {10, QStringLiteral("None"), QStringLiteral("Buffer control"), QStringLiteral("Drive sound")},
        {11, QStringLiteral("None"), QStringLiteral("Buffer control"), QStringLiteral("つぶやき")},
    };
    // The out-of-range checks hold in every language: modes 22 and -1 and sound types 3 and -1
    // have no caption.
    for (const auto &c : cases) {
        app().gLanguage = c.language;
        EXPECT_EQ(App::M4OutputModes(0), c.mode0) << "language " << c.language;
        EXPECT_EQ(App::M4OutputModes(20), c.mode20) << "language " << c.language;
        EXPECT_EQ(App::M4OutputSoundTypes(1), c.sound1) << "language " << c.language;
        EXPECT_EQ(App::M4OutputModes(22), QString());
        EXPECT_EQ(App::M4OutputModes(-1), QString());
        EXPECT_EQ(App::M4OutputSoundTypes(3), QString());
        EXPECT_EQ(App::M4OutputSoundTypes(-1), QString());
    }

    app().gLanguage = 3;
    App::M4OutputsModusBox(-1);
    // Mode captions for language 3 come from the English list.
    EXPECT_EQ(presenter->shownMenus.last().at(17), QStringLiteral("Duty cycle  minimum"));
    App::M4OutputsSoundTypeBox(-1);
    // Sound types for language 3 mix that language's first entry with the English second.
    EXPECT_EQ(presenter->shownMenus.last(),
              (QStringList{QStringLiteral("Marchia suono"), QStringLiteral("User soundslot")}));
}
