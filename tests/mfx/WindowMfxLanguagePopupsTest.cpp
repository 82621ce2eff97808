// The mfx window's language refresh for the pop-ups whose rows it rebuilds
// (decoder type, cross-fade, movement pattern), the signal to SUSI pages, the
// list headings and the version rows: rows and kept choices, a refresh that
// never runs a change handler, the energy page's joined captions and the
// version list.
#include "mfx/WindowMfxProgramming.h"

#include "core/ListBoxExt.h"
#include "decoder/FuncMapListBox.h"
#include "decoder/FuncMapMSD3ListBox.h"
#include "i18n/LanguageIndex.h"
#include "mfx/MfxPageEnergy.h"
#include "mfx/MfxPageIdentify.h"
#include "mfx/MfxPageInfo.h"
#include "mfx/MfxPageMapping.h"
#include "mfx/MfxPageMisc.h"
#include "mfx/MfxPageSignal.h"
#include "mfx/MfxTexts.h"

#include "support/AppFixture.h"
#include "support/MenuTexts.h"
#include "support/MfxCaptionSnapshot.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

using LanguageIndex::kEnglish;
using LanguageIndex::kFrench;
using LanguageIndex::kGerman;
using LanguageIndex::kPolish;

// Rows the decoder-type pop-up shows after its two leading rows when block 4 has version 1. With
// the prompt and "-" in front the pop-up has eleven rows, so positions 0 to 10 exist and the type
// names take positions 2 to 10.
const QStringList kTypes16{"LoPi 2/3 M4",
                           "Mrkl. M4 (2010)",
                           "LokSnd 3 M4",
                           "Mrkl. Snd M4 (2010)",
                           "Mrkl. SUSI/TELEX M4 (2012)",
                           "Mrkl. Spielewelt M4 (2014)",
                           "LokSnd 4 M4",
                           "-",
                           "Mrkl. mLD1/mSD1 M4 (16 Func.)"};
// Rows for block version 2. With the two leading rows the pop-up has only five rows (positions 0
// to 4), so a kept choice of 7 or 10 no longer exists and the rebuild must pick a position.
const QStringList kTypes64{"Mrkl. mLD3/mSD3 M4 (64 Func.)", "LokSnd 5 M4 (32 Func.)", "Zimo MS450P22 M4 (32 Func.)"};

// Counts every signal a pop-up gives its owner about a change of choice.
class ChangeCounter
{
public:
    // Both signals are counted. currentIndexChanged fires for changes made in code as well as by
    // the user, and activated fires only for the user's choices, so a single user choice can add
    // two.
    explicit ChangeCounter(QComboBox *popup)
        : m_changed(QObject::connect(popup, &QComboBox::currentIndexChanged, [this] { ++count; })),
          m_activated(QObject::connect(popup, &QComboBox::activated, [this] { ++count; }))
    {
    }
    // The lambdas capture this, so a copy would count nothing while the connections still pointed
    // at the original.
    ChangeCounter(const ChangeCounter &) = delete;
    ChangeCounter &operator=(const ChangeCounter &) = delete;
    // Disconnecting here keeps the pop-up, which outlives the counter, from calling a lambda on a
    // destroyed counter.
    ~ChangeCounter()
    {
        QObject::disconnect(m_changed);
        QObject::disconnect(m_activated);
    }
    // The number of signals since construction; the tests expect 0 whenever a rebuild must stay
    // silent.
    int count = 0;

private:
    // Kept only so that the destructor can undo exactly these two connections.
    QMetaObject::Connection m_changed;
    QMetaObject::Connection m_activated;
};

} // namespace

class WindowMfxLanguagePopupsTest : public AppFixture
{
protected:
    // The language is set before create, so every test starts from a window built in English.
    void SetUp() override
    {
        AppFixture::SetUp();
        app().gLanguage = kEnglish;
        window = WindowMfxProgramming::create();
        window->show();
    }

    // The pass reads the language from the App rather than from an argument, so the global is set
    // first; 13 is the device passed to every pass here.
    void refresh(qint64 language)
    {
        app().gLanguage = language;
        window->AdjustToLanguage(13);
    }

    // Shortcut to the mapping page's decoder-type pop-up, which every decoder-type test observes.
    QComboBox *decoderType() const { return window->pageMapping->PopupMenuM4FuncMapping; }

    // The mapping buttons follow the decoder type only through the pop-up's
    // change handling; a state that contradicts the choice shows whether it ran.
    void setMappingButtons(bool enabled)
    {
        // Putting the buttons into a state that contradicts the chosen type lets a later check
        // show whether the change handling ran.
        for (QPushButton *button : mappingButtons())
            button->setEnabled(enabled);
    }
    // The states come back in the order mappingButtons gives, matching the expected lists below.
    QList<bool> mappingButtonStates() const
    {
        QList<bool> states;
        for (const QPushButton *button : mappingButtons())
            states << button->isEnabled();
        return states;
    }
    // The three buttons come in a fixed order, used both to set and to read their states.
    QList<QPushButton *> mappingButtons() const
    {
        const MfxPageMapping &page = *window->pageMapping;
        return {page.PushButtonMappingReadAllCVs, page.PushButtonMappingWriteSelectedCVs,
                page.PushButtonMappingReadIconCVs};
    }

    // The structure scan registers block 4 with the given version, as the
    // group-offset row of a scanned decoder describes it (no CVs to read).
    void scanMappingBlock(qint64 version)
    {
        ListBoxExt *offsets = window->pageIdentify->ListboxM4RootGroupOffsets;
        // Clearing the list first leaves exactly one row, so the check sees only block 4.
        offsets->DeleteAllRows();
        // The third cell is built from the version; for version 2 it reads "0104020000".
        offsets->AddRow(QStringList{QStringLiteral("4"), QStringLiteral("CV 80"),
                                    QStringLiteral("01040") + QString::number(version) + QStringLiteral("0000")});
        // Column 1's tag carries the CV number 80 that the row's text names.
        offsets->SetCellTag(0, 1, qint64(80));
        offsets->SetCellTag(0, 3, qint64(0));
        offsets->SetCellTag(0, 2, qint64(0));
        // Judging by the test below, this check is what makes the structure scan record the
        // block's version for block 4.
        window->CheckM4ValidBlockGroupEntries(4);
    }

    WindowMfxProgramming *window = nullptr;
};

TEST_F(WindowMfxLanguagePopupsTest, DecoderTypeRowsFollowTheBlockVersionAndKeepOrChooseThePosition)
{
    // In the case table, a chosen value of -1 means no choice, and a manufacturer of -1 means none
    // was read.
    const struct
    {
        const char *name;
        qint64 version;
        int chosen;
        qint64 manufacturer;
        int expected;
    } cases[] = {
        {"version 1 keeps 3", 1, 3, 131, 3},
        {"version 1 keeps 7", 1, 7, 151, 7},
        {"version 1 keeps 10", 1, 10, -1, 10},
        {"version 1 keeps no choice", 1, -1, 131, -1},
        {"version 2 keeps 3", 2, 3, 162, 3},
        {"version 2, 7 gone: Maerklin", 2, 7, 131, 2},
        {"version 2, 10 gone: ESU", 2, 10, 151, 3},
        {"version 2, 7 gone: Zimo", 2, 7, 145, 4},
        {"version 2, 10 gone: Piko", 2, 10, 162, 0},
        {"version 2, 7 gone: no manufacturer read", 2, 7, -1, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QComboBox *popup = decoderType();
        // Each case first rebuilds with version 1, so all eleven rows exist and the chosen
        // position can be set whatever the later version is.
        window->SetBlockVersion(4, 1);
        window->AdjustSelectDecoderTypePopupToLanguage(popup);
        popup->setCurrentIndex(c.chosen);
        window->SetBlockVersion(4, c.version);
        // The manufacturer is set before the second rebuild; in the cases it decides where a
        // vanished choice lands, for example 151 gives position 3 and 145 gives position 4.
        window->SetActualDecoderManufacturer(c.manufacturer);

        // The counter is attached after the first rebuild and setCurrentIndex, so only the second
        // rebuild's signals are counted.
        ChangeCounter changes(popup);
        window->AdjustSelectDecoderTypePopupToLanguage(popup);

        // Row 0 and row 1 stay in front whatever the version; only the type rows change.
        EXPECT_EQ(rowsOf(popup), QStringList({"select type of decoder", "-"}) + (c.version == 2 ? kTypes64 : kTypes16));
        EXPECT_EQ(popup->currentIndex(), c.expected);
        // Even a moved choice, as in the Piko case going from 10 to 0, must come with no signal.
        EXPECT_EQ(changes.count, 0);
    }
}

TEST_F(WindowMfxLanguagePopupsTest, RefreshKeepsTheDecoderTypeAndNeverRunsItsChangeHandling)
{
    // Version 1 gives the sixteen-function list, so position 7 exists.
    window->SetBlockVersion(4, 1);
    refresh(kEnglish);
    // The choice is made before the counter exists, so its own signal does not count.
    decoderType()->setCurrentIndex(7);
    // Position 7 enables the buttons when the user chooses it; disabled
    // buttons after the refresh show the handling stayed out.
    setMappingButtons(false);

    ChangeCounter changes(decoderType());
    refresh(kGerman);
    // The German rows are saved here to compare with the French ones after the next pass.
    const QStringList german = rowsOf(decoderType());
    refresh(kFrench);

    EXPECT_EQ(changes.count, 0);
    EXPECT_EQ(decoderType()->currentIndex(), 7);
    // From row 1 on, the rows are the same in German and French; only the prompt in row 0 is
    // translated.
    EXPECT_EQ(rowsOf(decoderType()).mid(1), german.mid(1));
    // The type names are never translated; they match the English table.
    EXPECT_EQ(rowsOf(decoderType()).mid(2), kTypes16);
    EXPECT_EQ(mappingButtonStates(), QList<bool>({false, false, false}));
}

// The scan's rebuild that moves the choice is handled once, as the user's
// choice would be: the handling shows the list of the version (the scan's
// rebuild alone does not); one that keeps the choice leaves the handling out.
TEST_F(WindowMfxLanguagePopupsTest, ScanHandlesAMovedDecoderTypeOnce)
{
    const MfxPageMapping &page = *window->pageMapping;
    // The sixty-four-function list counts as shown when it is not explicitly hidden.
    const auto shown64 = [&] { return !page.ListboxFuncMapping64->isHidden(); };
    // Resetting to the sixteen-function list leaves showing the sixty-four-function list to the
    // change handling alone.
    const auto show16 = [&] {
        page.ListboxFuncMapping16->setVisible(true);
        page.ListboxFuncMapping64->setVisible(false);
    };
    // Manufacturer 131 leads to position 2 once version 2 drops position 7, as in the Maerklin
    // case of the table.
    window->SetActualDecoderManufacturer(131);
    decoderType()->setCurrentIndex(7);
    show16();
    // The first scan raises the version from the default to 2, so choice 7 disappears, moves to 2,
    // and the handling shows the sixty-four-function list.
    scanMappingBlock(2);
    EXPECT_EQ(window->GetBlockVersion(4), 2);
    EXPECT_EQ(decoderType()->currentIndex(), 2);
    EXPECT_TRUE(shown64());

    show16();
    ChangeCounter changes(decoderType());
    // The second scan finds version 2 already there, so choice 2 stays, the list stays hidden and
    // no signal is raised.
    scanMappingBlock(2);
    EXPECT_EQ(decoderType()->currentIndex(), 2);
    EXPECT_FALSE(shown64());
    EXPECT_EQ(changes.count, 0);
}

TEST_F(WindowMfxLanguagePopupsTest, SignalPopupsFollowTheLanguageKeepingPositionAndValueField)
{
    MfxPageSignal &signal = *window->pageSignal;
    // Members 3 and 7 of the configuration list are cross-fade pop-ups; member 7 is used below to
    // keep "no choice".
    QComboBox *crossFade = signal.PopupMenuSemaphoreKonfigurationsListe(3);
    QComboBox *distantCrossFade = signal.PopupMenuSemaphoreKonfigurationsListe(7);
    QComboBox *movement = signal.PopupMenuSemaphoreBewegungsmuster;
    refresh(kEnglish);
    EXPECT_EQ(rowsOf(crossFade), QStringList({"simultaneously", "one after the other",
                                              "one after the other, 0.1 sec. pause",
                                              "one after the other, 0.5 sec. pause"}));
    EXPECT_EQ(rowsOf(movement).first(), QStringLiteral("slowly"));
    EXPECT_EQ(rowsOf(movement).last(), QStringLiteral("medium fast movement with bouncing of arm 1"));

    crossFade->setCurrentIndex(3);
    distantCrossFade->setCurrentIndex(-1);
    movement->setCurrentIndex(5);
    // The values in these edit fields must survive the pass untouched.
    signal.EditFieldSemaphoreKonfigCV(10)->setText(QStringLiteral("3"));
    signal.EditFieldSemaphoreKonfigCV(15)->setText(QStringLiteral("5"));
    // The duration rows are captured before the German pass, to show they are not rewritten.
    const QStringList durations = rowsOf(signal.PopupMenuSemaphoreKonfigurationsListe(0));
    // The counters are attached after the choices, so only the German pass can add to them.
    ChangeCounter crossFadeChanges(crossFade);
    ChangeCounter movementChanges(movement);
    refresh(kGerman);

    EXPECT_EQ(crossFade->itemText(3), QStringLiteral("nacheinander mit 0,5s Pause"));
    EXPECT_EQ(crossFade->currentIndex(), 3);
    EXPECT_EQ(distantCrossFade->currentIndex(), -1);
    // Position 5 survives the pass, so it now shows the German wording of the same movement.
    EXPECT_EQ(movement->currentText(), QStringLiteral("Mittel und Flügel 2 wippt"));
    EXPECT_EQ(crossFadeChanges.count + movementChanges.count, 0);
    EXPECT_EQ(signal.EditFieldSemaphoreKonfigCV(10)->text(), QStringLiteral("3"));
    EXPECT_EQ(signal.EditFieldSemaphoreKonfigCV(15)->text(), QStringLiteral("5"));
    // The durations of the other members are no language's words.
    EXPECT_EQ(rowsOf(signal.PopupMenuSemaphoreKonfigurationsListe(0)), durations);
}

TEST_F(WindowMfxLanguagePopupsTest, EnergyCaptionsJoinTheirPiecesWithTheLanguagesSeparator)
{
    const MfxPageEnergy &energy = *window->pageEnergy;
    // These helpers read check-box and static-text captions by member index.
    const auto buffer = [&](qint64 i) { return energy.CheckBoxBufferEnergyCV(i)->text(); };
    const auto times = [&](qint64 i) { return energy.StaticTextEnergyZeitenCV(i)->text(); };

    // Twice, so that a doubled prefix or suffix would show.
    refresh(kEnglish);
    // A caption that merely appended to its old text would now differ from the expected one.
    refresh(kEnglish);
    EXPECT_EQ(energy.GroupBoxEnergy(0)->title(), QStringLiteral("Voltage buffer: Configuration"));
    EXPECT_EQ(energy.GroupBoxEnergy(4)->title(), QStringLiteral("Voltage buffer: Wait (Spur G)"));
    EXPECT_EQ(buffer(0), QStringLiteral("Motor buffering"));
    EXPECT_EQ(buffer(1), QStringLiteral("Sounds buffering"));
    EXPECT_EQ(buffer(2), QStringLiteral("Analog Sounds buffering"));
    EXPECT_EQ(buffer(3), QStringLiteral("SUSI-Bus buffering"));
    // Each member index is paired with the AUX name its caption must begin with.
    const std::pair<qint64, const char *> aux[] = {{8, "AUX15"},  {11, "AUX18"}, {16, "AUX7"},
                                                   {23, "AUX14"}, {26, "AUX1"},  {31, "AUX6"}};
    for (const auto &[member, name] : aux)
        EXPECT_EQ(buffer(member), QString::fromLatin1(name) + QStringLiteral(" buffering")) << member;
    EXPECT_EQ(buffer(24), QStringLiteral("Light front buffering"));
    EXPECT_EQ(times(0), QStringLiteral("Time to be buffered AUX [0.05s]"));
    EXPECT_EQ(times(1), QStringLiteral("Time to be buffered Sounds [0.05s]"));
    EXPECT_EQ(times(2), QStringLiteral("Time to be buffered SUSI-Bus [0.05s]"));
    EXPECT_EQ(energy.StaticTextEnergyFaktorCV(0)->text(), QStringLiteral("Voltage buffer - Charging threshold [0.1V]"));
    EXPECT_EQ(energy.StaticTextEnergyWartenCV(1)->text(),
              QStringLiteral("Voltage buffer - 'Wait' Charging threshold [0.1V]"));

    // German keeps the word "Sounds" and takes its comma.
    refresh(kGerman);
    // Taken after the German pass; each time caption is this word followed by a space, the name
    // and the bracketed unit.
    const QString germanTime = MfxTexts::LanguageTextUeberbrueckungszeit();
    EXPECT_EQ(buffer(1), QStringLiteral("Sounds puffern"));
    EXPECT_EQ(buffer(2), QStringLiteral("Analog Sounds puffern"));
    // The German caption uses a decimal comma in the unit: 0,05 instead of 0.05.
    EXPECT_EQ(times(1), germanTime + QStringLiteral(" Sounds [0,05s]"));
    EXPECT_EQ(times(0), germanTime + QStringLiteral(" AUX [0,05s]"));
    EXPECT_EQ(window->GetTabPanelCaption(17), QStringLiteral("Einstellungen"));

    // An index without words of its own: English words, the comma.
    refresh(12);
    // Index 12 has no words of its own, yet it takes the comma, so the separator is chosen apart
    // from the words.
    EXPECT_EQ(times(0), QStringLiteral("Time to be buffered AUX [0,05s]"));
    EXPECT_EQ(energy.StaticTextEnergyFaktorCV(0)->text(), QStringLiteral("Voltage buffer - Charging threshold [0,1V]"));
    EXPECT_EQ(buffer(0), QStringLiteral("Motor buffering"));
}

TEST_F(WindowMfxLanguagePopupsTest, PageNamesAndShortWaysQuoteTheLanguagesNames)
{
    refresh(kFrench);
    // In French the page name carries the English name in parentheses after its own.
    EXPECT_EQ(window->GetTabPanelCaption(5), QStringLiteral("Minuteur (Timer)"));
    // The short-way caption joins the shared text with the page name quoted in single quotes.
    EXPECT_EQ(window->pageIdentify->PushButtonM4ShortWayMotor->text(),
              MfxTexts::LanguageTextShortWay() + QStringLiteral(" 'Moteur'"));
    refresh(kEnglish);
    EXPECT_EQ(window->GetTabPanelCaption(5), QStringLiteral("Timer"));
    EXPECT_EQ(window->GetTabPanelCaption(16), QStringLiteral("SUSI-CVs"));
    EXPECT_EQ(window->pageIdentify->PushButtonM4ShortWayspieleweltSim->text(), QStringLiteral("Short manner 'Fuel'"));
    EXPECT_EQ(window->pageSignal->GroupBoxSemaphoreKonfig(10)->title(),
              QStringLiteral("Cross fading behavior (Home signal)"));
}

TEST_F(WindowMfxLanguagePopupsTest, VersionRowsAndHeadingsInEnglish)
{
    // German runs first, so the English pass must overwrite rows written in another language.
    refresh(kGerman);
    refresh(kEnglish);
    const ListBoxExt *versions = window->pageInfo->ListboxM4VersionStrings;
    QStringList labels;
    // Only the first column holds the labels the pass writes.
    for (qint64 row = 0; row < versions->ListCount(); ++row)
        labels << versions->Cell(row, 0);
    EXPECT_EQ(labels, QStringList({"Manufacturer", "Product", "Date of production", "Bootloader", "Firmware",
                                   "Hardcode", "Protocol", "Group", "Auth"}));
    // Heading 0 is a single space, not an empty string.
    EXPECT_EQ(versions->Heading(0), QStringLiteral(" "));
    EXPECT_EQ(versions->Heading(1), QStringLiteral("Version"));
    EXPECT_EQ(versions->Heading(2), QStringLiteral("Date"));

    const MfxPageIdentify &identify = *window->pageIdentify;
    // Every directory list gets the same four headings; streaming k names the list that fails.
    for (qint64 k = 0; k < identify.ListboxM4Directory.size(); ++k) {
        const ListBoxExt *directory = identify.ListboxM4Directory(k);
        EXPECT_EQ(QStringList({directory->Heading(0), directory->Heading(1), directory->Heading(2),
                               directory->Heading(3)}),
                  QStringList({"Idx", "Value", "Meaning", "Size"}))
            << k;
    }
}

TEST_F(WindowMfxLanguagePopupsTest, ShortVersionListKeepsItsLabels)
{
    ListBoxExt *versions = window->pageInfo->ListboxM4VersionStrings;
    // Six rows replace the nine the window builds.
    versions->DeleteAllRows();
    for (const char *label : {"a", "b", "c", "d", "e", "f"})
        versions->AddRow(QString::fromLatin1(label));
    // With six rows the pass leaves the labels as they stand but still writes the headings.
    refresh(kGerman);
    EXPECT_EQ(versions->Cell(0, 0), QStringLiteral("a"));
    EXPECT_EQ(versions->Cell(5, 0), QStringLiteral("f"));
    EXPECT_EQ(versions->Heading(1), QStringLiteral("Version"));
}

// Polish has some shared texts of its own, so a Polish window mixes them with
// English.
TEST_F(WindowMfxLanguagePopupsTest, PolishMixesItsOwnTextsWithEnglish)
{
    refresh(kPolish);
    // Polish supplies only the word "Tor"; the rest of the caption stays English.
    EXPECT_EQ(window->pageMisc->CheckBoxMiscPorts1Bit(2)->text(), QStringLiteral("Tor: invert the connections"));
    EXPECT_EQ(window->pageSignal->ListBoxSemaphoreKonfigSidings->Heading(0), QStringLiteral("Tor"));
    const ListBoxExt *versions = window->pageInfo->ListboxM4VersionStrings;
    // Row 0 has a Polish text of its own, while rows 1 and 6 fall back to English.
    EXPECT_EQ(versions->Cell(0, 0), QStringLiteral("Producent"));
    EXPECT_EQ(versions->Cell(1, 0), QStringLiteral("Product"));
    EXPECT_EQ(versions->Cell(6, 0), QStringLiteral("Protocol"));
    // Only the last seven characters are compared, which shows that Polish takes the comma.
    EXPECT_EQ(window->pageEnergy->StaticTextEnergyZeitenCV(0)->text().right(7), QStringLiteral("[0,05s]"));
}

TEST_F(WindowMfxLanguagePopupsTest, RefreshFindsEveryControlAndRepeatsItself)
{
    // The indexes span every inline block as well as indexes that fall back to English.
    for (const qint64 language : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 25, 26}) {
        SCOPED_TRACE(language);
        refresh(language);
        // The snapshot is taken after the first pass, so the comparison shows that a second pass
        // changes nothing.
        const auto first = MfxCaptionSnapshot::take(window);
        refresh(language);
        EXPECT_SNAPSHOTS_EQ(first, MfxCaptionSnapshot::take(window));
    }
    // Counted across every pass above, so no language's pass may miss a control.
    EXPECT_EQ(window->LanguageMissingControls(), 0);
}
