// The shared captions of the mfx window's language refresh, from the buttons
// and the motor page to the play world: the prefix-byte pop-up keeps its
// choice, the read and write words reach every button array, captions built
// in stages never double, the language branches, and the sound pair the
// decoder's scan chose survives a refresh.
#include "mfx/WindowMfxProgramming.h"

#include "i18n/LanguageIndex.h"
#include "mfx/MfxPageIdentify.h"
#include "mfx/MfxPageSound.h"
#include "mfx/MfxTexts.h"

#include "support/AppFixture.h"
#include "support/MfxCaptionSnapshot.h"
#include "support/MfxSimulatedDecoderFixture.h"

#include <QComboBox>
#include <QGroupBox>
#include <QPointer>

namespace {

using MfxCaptionSnapshot::at;
using MfxCaptionSnapshot::Snapshot;

using LanguageIndex::kEnglish;
using LanguageIndex::kFrench;
using LanguageIndex::kGerman;
using LanguageIndex::kDutch;
using LanguageIndex::kJapanese;
using LanguageIndex::kPolish;
// Passed to every AdjustToLanguage call in this fixture.
constexpr qint64 kNetwork = 13;

// Builds the snapshot key "name.property".
QString key(const QString &name, const char *property)
{
    return name + QLatin1Char('.') + QLatin1String(property);
}

QString member(const char *array, qint64 index, const char *property)
{
    // arrayMemberName produces the name of one member of a control array, which gives keys such as
    // "GroupBoxTimer_3.title".
    return key(arrayMemberName(QString::fromLatin1(array), index), property);
}

class WindowMfxLanguageCaptionsTest : public AppFixture
{
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        window = WindowMfxProgramming::create();
        // Shown but never initialised. The refresh alone must supply every caption checked here.
        window->show();
    }

    void TearDown() override
    {
        delete window.data();
        AppFixture::TearDown();
    }

    // Sets the global language, refreshes, and records every control's captions. Repeated calls
    // refresh the same window one after another.
    Snapshot refreshIn(qint64 language)
    {
        app().gLanguage = language;
        window->AdjustToLanguage(kNetwork);
        return MfxCaptionSnapshot::take(window);
    }

    QComboBox &prefixPopup() const { return *window->pageIdentify->PopupMenuPrefixByte; }

    QPointer<WindowMfxProgramming> window;
};

// The prefix pop-up's position is the byte a scan sends: a refresh rewords
// the five rows, keeps the chosen position (or none) and is never taken for
// a choice.
TEST_F(WindowMfxLanguageCaptionsTest, PrefixBytePopupKeepsItsPositionInTheNewWords)
{
    int changes = 0;
    // Counts every index change of the pop-up. The counter is reset after each intended change, so
    // only the English refresh from no selection is finally checked.
    QObject::connect(&prefixPopup(), &QComboBox::currentIndexChanged, window, [&] { ++changes; });

    prefixPopup().setCurrentIndex(2);
    changes = 0;
    const Snapshot german = refreshIn(kGerman);
    // The snapshot joins the five rows with newlines. The fifth row is the "no changes" string.
    EXPECT_EQ(at(german, QStringLiteral("PopupMenuPrefixByte.rows")),
              QStringLiteral("F15 - sende Byte 01h\nF31 - sende Byte 02h\nSUSI - sende Byte 03h\n"
                             "Automatic - sende Byte 04h\n")
                  + App::LanguageStringNoChanges());
    EXPECT_EQ(at(german, QStringLiteral("PopupMenuPrefixByte.selected")), QStringLiteral("2"));
    EXPECT_EQ(at(german, QStringLiteral("StaticTextPrefixByte.text")), App::LanguageStringFunctionRange() + u':');

    const Snapshot japanese = refreshIn(kJapanese);
    EXPECT_EQ(at(japanese, QStringLiteral("PopupMenuPrefixByte.selected")), QStringLiteral("2"));
    EXPECT_TRUE(prefixPopup().itemText(3).startsWith(QLatin1String("Automatic - ")));
    // The refresh keeps exactly five rows, replacing the old words instead of adding rows.
    EXPECT_EQ(prefixPopup().count(), 5);

    prefixPopup().setCurrentIndex(-1);
    changes = 0;
    refreshIn(kEnglish);
    EXPECT_EQ(prefixPopup().currentIndex(), -1);
    EXPECT_EQ(prefixPopup().itemText(0), QStringLiteral("F15 - send byte 01h"));
    EXPECT_EQ(changes, 0);
}

// Every read and write button, the last member of each array included, ends
// with the words of the motor page's first pair; the random group's buttons
// too.
TEST_F(WindowMfxLanguageCaptionsTest, ReadAndWriteWordsReachEveryButtonArray)
{
    const struct
    {
        const char *read;
        const char *write;
        // Index of the array's last member. The test checks member 0 and this one.
        qint64 last;
    } arrays[] = {
        {"PushButtonMotorReadCV", "PushButtonMotorWriteCV", 40},
        {"PushButtonTimerReadCV", "PushButtonTimerWriteCV", 3},
        {"PushButtonRandomReadCV", "PushButtonRandomWriteCV", 2},
        {"PushButtonLegacyReadCV", "PushButtonLegacyWriteCV", 19},
        {"PushButtonMiscReadCV", "PushButtonMiscWriteCV", 11},
        {"PushButtonSoundReadCV", "PushButtonSoundWriteCV", 14},
        {"PushButtonSpieleweltSimReadCV", "PushButtonSpieleweltSimWriteCV", 23},
        {"PushButtonSemaphoreKonfigReadCV", "PushButtonSemaphoreKonfigWriteCV", 22},
        {"PushButtonSemaphoreServoReadCV", "PushButtonSemaphoreServoWriteCV", 0},
        {"PushButtonTelemetryReadCV", "PushButtonTelemetryWriteCV", 3},
        {"PushButtonEnergyReadCV", "PushButtonEnergyWriteCV", 12},
        {"PushButtonSusiReadCV", "PushButtonSusiWriteCV", 5},
    };
    for (const qint64 language : {kEnglish, kGerman}) {
        const Snapshot s = refreshIn(language);
        const QString read = App::LanguageStringRead();
        const QString write = App::LanguageStringWrite();
        for (const auto &a : arrays) {
            SCOPED_TRACE(a.read);
            // qint64(0) keeps both braced values the same type.
            for (const qint64 i : {qint64(0), a.last}) {
                EXPECT_EQ(at(s, member(a.read, i, "caption")), read) << language << " member " << i;
                EXPECT_EQ(at(s, member(a.write, i, "caption")), write) << language << " member " << i;
            }
        }
        EXPECT_EQ(at(s, QStringLiteral("PushButtonM4RootBlockbeschreibung.caption")), read);
        const QString readAll = App::LanguageStringReadAllCVs();
        for (const char *name : {"PushButtonSpeedReadAllSpeedCVs", "PushButtonMappingReadAllCVs",
                                 "PushButtonOutputsReadAllCVs", "PushButtonM4ScanVersion",
                                 "PushButtonM4CmdAnalogInfoScan", "PushButtonRootInfoReadCV_2"}) {
            EXPECT_EQ(at(s, key(QString::fromLatin1(name), "caption")), readAll) << name;
        }
        EXPECT_EQ(at(s, QStringLiteral("PushButtonRootInfoWriteCV_2.caption")), App::LanguageStringWriteAllCVs());
    }
    // The last refresh was German, so the global read word now comes out in German.
    EXPECT_EQ(App::LanguageStringRead(), QStringLiteral("Lesen"));
}

// German keeps the outputs write button's own words; every other language
// gives it the mapping write button's caption and help tag.
TEST_F(WindowMfxLanguageCaptionsTest, OutputsWriteButtonFollowsMappingButOwnsItsGermanWords)
{
    const QString outputsCaption = QStringLiteral("PushButtonOutputsWriteSelectedCVs.caption");
    const QString outputsTip = QStringLiteral("PushButtonOutputsWriteSelectedCVs.tip");
    const QString mappingCaption = QStringLiteral("PushButtonMappingWriteSelectedCVs.caption");
    const QString mappingTip = QStringLiteral("PushButtonMappingWriteSelectedCVs.tip");

    const Snapshot english = refreshIn(kEnglish);
    EXPECT_EQ(at(english, outputsCaption), QStringLiteral("Write changed CVs"));
    EXPECT_EQ(at(english, outputsTip), QStringLiteral("write all changed CVs in the list back to the decoder."));

    const Snapshot german = refreshIn(kGerman);
    // In German the outputs button's help differs from the mapping button's and from its own
    // English help.
    EXPECT_NE(at(german, outputsTip), at(german, mappingTip));
    EXPECT_NE(at(german, outputsTip), at(english, outputsTip));
    EXPECT_NE(at(german, outputsCaption), at(english, outputsCaption));

    // English is refreshed again after French and Japanese, so a German caption left over from
    // earlier would show up here.
    for (const qint64 language : {kFrench, kJapanese, kEnglish}) {
        const Snapshot s = refreshIn(language);
        EXPECT_EQ(at(s, outputsCaption), at(s, mappingCaption)) << language;
        EXPECT_EQ(at(s, outputsTip), at(s, mappingTip)) << language;
    }
}

// Captions the refresh builds in stages are set afresh each time, so a
// second refresh doubles no suffix, and the language branches of the middle
// pages pick their own words.
TEST_F(WindowMfxLanguageCaptionsTest, StagedCaptionsAndLanguageBranches)
{
    const struct
    {
        const char *name;
        qint64 language;
        const char *key; // a page name when it starts with "page "
        QString expected;
    } rows[] = {
        {"page 3 in German", kGerman, "page 3", QStringLiteral("Fahrstufenkurve")},
        {"page 3 in English", kEnglish, "page 3", QStringLiteral("Speed table")},
        {"braking configuration", kEnglish, "GroupBoxMotor_29.title",
         QStringLiteral("Constant braking distance - Configuration")},
        {"braking forward", kEnglish, "GroupBoxMotor_30.title", QStringLiteral("Constant braking distance - forward")},
        {"braking reverse", kEnglish, "GroupBoxMotor_31.title", QStringLiteral("Constant braking distance - reverse")},
        {"regulation suffix", kEnglish, "GroupBoxMotor_40.title",
         QStringLiteral("Regulation parameter D  (ControlInfoMT)")},
        {"layout caption kept", kGerman, "GroupBoxMotor_33.title", QStringLiteral("Unknown 1Eh - 2")},
        {"English timer", kEnglish, "GroupBoxTimer_0.title", QStringLiteral("Timer 1 (mSD3)")},
        {"French timer", kFrench, "GroupBoxTimer_0.title", QStringLiteral("Minuteur 1 (Timer mSD3)")},
        {"French last timer", kFrench, "GroupBoxTimer_3.title", QStringLiteral("Minuteur 4 (Timer mSD3)")},
        {"Japanese timer", kJapanese, "GroupBoxTimer_1.title", QStringLiteral("タイマー 2 (Timer mSD3)")},
        {"German timer", kGerman, "GroupBoxTimer_2.title", QStringLiteral("Timer 3 (mSD3)")},
        {"random group", kEnglish, "GroupBoxRandom_2.title", QStringLiteral("Random 1: Deviation (mSD3)")},
        {"play world English", kEnglish, "CheckBoxSpieleweltSimMode.caption",
         QStringLiteral("'Spielewelt' activated   ('World of Operation')")},
        {"play world German", kGerman, "CheckBoxSpieleweltSimMode.caption", QStringLiteral("'Spielewelt' aktiviert")},
        {"play world Dutch", kDutch, "CheckBoxSpieleweltSimMode.caption",
         QStringLiteral("'Spielewelt' geactiveerd   (Speelwereld)")},
        {"German station direction", kGerman, "CheckBoxSoundCVMultiBahnhof_1.caption", QStringLiteral("Lokrichtung")},
        {"English station direction", kEnglish, "CheckBoxSoundCVMultiBahnhof_1.caption", QStringLiteral("Direction")},
        {"Polish mixing", kPolish, "CheckBoxMiscPorts1Bit_2.caption", QStringLiteral("Tor: invert the connections")},
        {"port copy", kEnglish, "CheckBoxMiscPorts4Bit_1.caption", QStringLiteral("Light: invert the connections")},
        {"single port bit", kGerman, "CheckBoxMiscPorts3Bit_4.caption", QStringLiteral("SUSI dir. invers")},
        {"fuel capacity", kEnglish, "StaticTextExplainFuelCapacityBCV.text", QStringLiteral("Coal / Oil  [kg] / [l]")},
        {"fuel interval", kEnglish, "StaticTextExplainFuelIntervallACV.text", QStringLiteral("Water / Diesel")},
        {"over-current", kEnglish, "StaticTextOCinfo_2.text", QStringLiteral("Motor current threshold - AUX")},
        {"page 8", kJapanese, "page 8", QStringLiteral("MM2/DCC")},
        {"page 7", kEnglish, "page 7", QStringLiteral("Analog")},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        // Each row is refreshed twice in the same language. The second pass must match the first,
        // so no staged suffix is appended twice.
        for (int pass = 0; pass < 2; ++pass) {
            const Snapshot s = refreshIn(row.language);
            const QString name = QString::fromLatin1(row.key);
            if (name.startsWith(QLatin1String("page "))) {
                // The text after "page " is the tab number, for example "page 3" gives 3.
                EXPECT_EQ(window->GetTabPanelCaption(name.mid(5).toLongLong()), row.expected) << "pass " << pass;
            } else {
                EXPECT_EQ(at(s, name), row.expected) << "pass " << pass;
            }
        }
    }
}

// The energy page numbers its AUX boxes as the decoder does, not as the
// members run.
TEST_F(WindowMfxLanguageCaptionsTest, EnergyBoxesCarryTheDecodersAuxNumbers)
{
    const Snapshot s = refreshIn(kEnglish);
    const QString buffering = MfxTexts::LanguageTextPuffern();
    // The box member numbers 8, 16 and 26 carry AUX15, AUX7 and AUX1, followed by the buffering
    // word.
    EXPECT_EQ(at(s, QStringLiteral("CheckBoxBufferEnergyCV_8.caption")), QStringLiteral("AUX15 ") + buffering);
    EXPECT_EQ(at(s, QStringLiteral("CheckBoxBufferEnergyCV_16.caption")), QStringLiteral("AUX7 ") + buffering);
    EXPECT_EQ(at(s, QStringLiteral("CheckBoxBufferEnergyCV_26.caption")), QStringLiteral("AUX1 ") + buffering);
}

// A built window has every control the refresh writes, in every language.
TEST_F(WindowMfxLanguageCaptionsTest, NoControlIsMissingInAnyLanguage)
{
    // Languages 0 to 11 plus 25 and 26 are all refreshed. The count of controls the refresh could
    // not find must stay 0 after all of them.
    for (const qint64 language : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 25, 26})
        refreshIn(language);
    EXPECT_EQ(window->LanguageMissingControls(), 0);
}

// ------------------------------------------------------------ sound pair

class WindowMfxLanguageSoundPairTest : public MfxSimulatedDecoderFixture
{
protected:
    QString title(qint64 box) const { return window->pageSound->GroupBoxSound(box)->title(); }
    void refresh()
    {
        // Passes the window's own connection value, unlike the fixed 13 used by the caption tests.
        window->AdjustToLanguage(window->thisDeviceConnected);
    }
};

// A decoder whose sound mode has code 17 has a drive sound, not steam: the
// scan's choice, and later a mode read's, survive every refresh; clearing
// the page goes back to steam.
TEST_F(WindowMfxLanguageSoundPairTest, RefreshKeepsThePairTheDecoderChose)
{
    using G = MfxDecoderLayout::Group;
    // The language is set before opening, so the scan's titles are already English.
    app().gLanguage = kEnglish;
    openWithDecoder(MfxDecoderLayout()
                        .rootElement(MfxCodes::Blocks)
                        .block(MfxCodes::SoundBlock, 1, {G{16, QByteArray(1, char(200))}, G{17, QByteArray(2, 3)}}, 1,
                               8)
                        .build());
    // Scans only the sound area, which is enough to find the sound mode CV.
    ASSERT_TRUE(scanOnly({&MfxPageIdentify::CheckBoxReadSoundElements}));
    ASSERT_GE(window->pSoundModeCV, 0);
    EXPECT_EQ(title(1), MfxTexts::LanguageTextSndModeDieselFS1());

    refresh();
    EXPECT_EQ(title(1), MfxTexts::LanguageTextSndModeDieselFS1());
    EXPECT_EQ(title(2), MfxTexts::LanguageTextSndModeDieselFS2());
    app().gLanguage = kGerman;
    refresh();
    EXPECT_EQ(title(2), MfxTexts::LanguageTextSndModeDieselFS2());

    // Mode 18 switches the pair to steam, and the refresh keeps it.
    window->SetMFXSoundValue(window->pSoundModeCV, 0, 18);
    refresh();
    EXPECT_EQ(title(1), MfxTexts::LanguageTextSndModeSteamFS1());

    window->SetMFXSoundValue(window->pSoundModeCV, 0, 17);
    // Setting mode 17 switches the second title back without a refresh.
    EXPECT_EQ(title(2), MfxTexts::LanguageTextSndModeDieselFS2());
    // Clearing the sound fields discards the decoder's choice, so the next refresh falls back to
    // the steam pair.
    window->ClearAllSoundCVInputFields();
    refresh();
    EXPECT_EQ(title(1), MfxTexts::LanguageTextSndModeSteamFS1());
    EXPECT_EQ(window->LanguageMissingControls(), 0);
}

} // namespace
