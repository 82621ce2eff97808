// The set-up window's texts: the shared ones and the window's own in each
// language, the Connect help tag by the interface kind, and that applying the
// texts changes nothing but texts.
#include "support/AppFixture.h"
#include "support/FixedNetworkCards.h"

#include "link/WindowUDPSetup.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include <map>
#include <set>

namespace {

// Every test here reads the texts of the one WindowUDPSetup instance. The language and the device
// kind in App decide which texts it shows.
class SetupTextsTest : public AppFixture
{
protected:
    WindowUDPSetup &window() { return *WindowUDPSetup::instance(); }

    // Every text the window's texts set, by control and property.
    std::map<std::string, QString> texts(qint64 language)
    {
        // gLanguage must be set before AdjustControlsToLanguage reads it. It stays set after the
        // call, so a test that needs another language calls texts() again.
        app().gLanguage = language;
        WindowUDPSetup &w = window();
        // The Connect help tag and the adapter label also depend on gDevice as it is at this call.
        w.AdjustControlsToLanguage();
        // The keys are the test's own names. Comparing two whole maps fails on any single
        // differing text.
        std::map<std::string, QString> all{
            {"title", w.windowTitle()},
            {"scan tip", w.BevelButtonScanNetwork->toolTip()},
            {"adapter label", w.StaticTextEthernetAdapter->text()},
            {"unit tip", w.PopupMenuUnit->toolTip()},
            {"protocol tip", w.PopupMenuProtocol->toolTip()},
            {"adapter tip", w.PopupMenuEthernetAdapter->toolTip()},
            {"connect tip", w.PushButtonEthernetConnect->toolTip()},
            {"disconnect tip", w.PushButtonEthernetDisconnect->toolTip()},
            {"boot", w.CheckBoxCCSchnitteBootloaderOnInit->text()},
            {"boot tip", w.CheckBoxCCSchnitteBootloaderOnInit->toolTip()},
            {"icon group", w.GroupBoxIconPaths->title()},
            {"heading 0", w.ListBoxIconPaths->Heading(0)},
            {"heading 1", w.ListBoxIconPaths->Heading(1)},
            {"heading 2", w.ListBoxIconPaths->Heading(2)},
            {"unit", w.StaticTextUnit->text()},
            {"protocol", w.StaticTextProtocol->text()},
            {"port", w.StaticTextEthernetPort->text()},
            {"outgoing", w.StaticTextEthernetOutgoing->text()},
            {"incoming", w.StaticTextEthernetIncoming->text()},
            {"address", w.StaticTextEthernetIP->text()},
            {"address hint", w.StaticTextEthernetIPHint->text()},
            {"connect", w.PushButtonEthernetConnect->text()},
            {"disconnect", w.PushButtonEthernetDisconnect->text()},
            {"automatic", w.CheckBoxEthernetAutomaticStartup->text()},
            {"baud", w.StaticTextBaudrate->text()},
            {"data bits", w.StaticTextDatabits->text()},
            {"parity", w.StaticTextParity->text()},
            {"stop bits", w.StaticTextStoppbits->text()},
            {"cts", w.CheckBoxCTSon->text()},
            {"cts tip", w.CheckBoxCTSon->toolTip()},
            {"break", w.CheckBoxInitByBreak->text()},
            {"break tip", w.CheckBoxInitByBreak->toolTip()},
            {"leave dtr", w.CheckBoxLeaveDTRon->text()},
            {"leave dtr tip", w.CheckBoxLeaveDTRon->toolTip()},
            {"dtr", w.CheckBoxDTRon->text()},
            {"dtr tip", w.CheckBoxDTRon->toolTip()},
        };
        return all;
    }
};

TEST_F(SetupTextsTest, GermanTexts)
{
    // Language 2 gives German. Only some controls are pinned, and each is checked on its own so
    // that a failure names its control. The "\n" inside some captions is part of the expected
    // text.
    auto german = texts(2);
    const std::map<std::string, QString> expected{
        {"title", QStringLiteral("Schnittstelle einstellen")},
        {"unit", QStringLiteral("Zentrale:")},
        {"port", QStringLiteral("zu verbinden mit Port:")},
        {"address hint",
         QStringLiteral("(es kann auch die Broadcast-Adresse des Subnetzes eingetragen werden: #.#.#.255)")},
        {"connect", QStringLiteral("Verbinden mit CS2")},
        {"disconnect", QStringLiteral("Trennen")},
        {"automatic", QStringLiteral("automatische Wiederverbindung beim \nnächsten Programmstart")},
        {"parity", QStringLiteral("Parität:")},
        {"cts", QStringLiteral("CTS Kontrolle")},
        {"cts tip", QStringLiteral("CTS Portsteuerung an/aus - muss 'aus' für Selectrix.")},
        {"break", QStringLiteral("Initialisierung mittels\n'Break'")},
        {"leave dtr", QStringLiteral("DTR bleibt immer\neingeschaltet")},
        {"dtr tip", QStringLiteral("DTR Portsteuerung an/aus - sollte 'aus' sein für alle Zentralentypen.")},
        {"connect tip", QStringLiteral("drücke diesen Knopf um das Programm mit der CS2 zu verbinden")},
        {"boot", QStringLiteral("sende 'Boot' nach der Initialisierung, \num die GleisBox2 einzuschalten")},
        {"icon group", QStringLiteral("Suchpfade für Lok-Icons")},
        {"heading 0", QStringLiteral("Benutzen")},
        {"heading 1", QStringLiteral("Name")},
        {"heading 2", QStringLiteral("Suchpfad")},
        {"adapter label", QStringLiteral("Ethernet:")},
    };
    // german[control] is checked for each pinned control.
    for (const auto &[control, text] : expected) {
        SCOPED_TRACE(control);
        EXPECT_EQ(german[control], text);
    }
}

TEST_F(SetupTextsTest, PolishAndHungarianMixSharedTextsIntoEnglish)
{
    // Languages 25 and 26 have their own branches only for the shared texts in ownInBoth. Every
    // other text must equal the English one exactly.
    const auto english = texts(0);
    // The shared texts that have Polish and Hungarian branches.
    const std::set<std::string> ownInBoth{"boot", "boot tip", "icon group", "heading 0", "heading 2"};
    // The anchors pin one or two real texts per language, so the inequality checks cannot pass
    // with just any text that differs from English.
    const std::map<qint64, std::map<std::string, QString>> anchors{
        {25, {{"heading 0", QStringLiteral("Użyj tego")}, {"icon group", QStringLiteral("Szukaj ścieżek ikon lokomotyw")}}},
        {26, {{"heading 0", QStringLiteral("Használd")}, {"heading 2", QStringLiteral("Keresési útvonal")}}},
    };
    for (const auto &[language, expected] : anchors) {
        const auto mixed = texts(language);
        for (const auto &[control, text] : mixed) {
            SCOPED_TRACE("language " + std::to_string(language) + ", " + control);
            // Each control must be either its own text or the English one, whichever ownInBoth
            // says.
            if (ownInBoth.count(control))
                EXPECT_NE(text, english.at(control));
            else
                EXPECT_EQ(text, english.at(control));
        }
        for (const auto &[control, text] : expected) {
            SCOPED_TRACE(control);
            EXPECT_EQ(mixed.at(control), text);
        }
    }
}

TEST_F(SetupTextsTest, EveryLanguageHasItsTextsAndIndexesWithoutTextsShowEnglish)
{
    const auto english = texts(0);
    // These English texts are pinned first, so that the fallback comparisons below cannot pass
    // between two empty maps.
    EXPECT_EQ(english.at("automatic"), QStringLiteral("automatic connection \non next startup"));
    EXPECT_EQ(english.at("heading 0"), QStringLiteral("Use it"));
    // Indexes with no texts of their own, including 99 and -1 outside the range, must give the
    // English map in full.
    for (qint64 language : {10, 12, 24, 99, -1}) {
        SCOPED_TRACE(language);
        EXPECT_EQ(texts(language), english);
    }
    // Each of these languages has its own unit caption. All its texts must be non-blank, with no
    // carriage return (13) and at most one line feed (10).
    for (qint64 language : {1, 2, 3, 4, 5, 6, 7, 8, 9, 11}) {
        const auto own = texts(language);
        EXPECT_NE(own.at("unit"), english.at("unit"));
        for (const auto &[control, text] : own) {
            SCOPED_TRACE("language " + std::to_string(language) + ", " + control);
            EXPECT_FALSE(text.trimmed().isEmpty());
            EXPECT_FALSE(text.contains(QChar(13)));
            EXPECT_LE(text.count(QChar(10)), 1);
        }
        // Traces the checks that follow the inner loop, whose own trace has ended.
        SCOPED_TRACE(language);
        // The Connect caption names the CS2 in every language.
        EXPECT_TRUE(own.at("connect").contains(QStringLiteral("CS2")));
        EXPECT_TRUE(own.at("address hint").contains(QStringLiteral("#.#.#.255")));
        // The boot caption is the one text that must hold exactly one line break in every
        // language.
        EXPECT_EQ(own.at("boot").count(QChar(10)), 1);
    }
}

// The Connect help tag and the adapter label follow gDevice: 9 gives SerialPort and "COM-Port:",
// and 13 or 14 gives the CS2 and "Ethernet:".
TEST_F(SetupTextsTest, ConnectHelpTagAndAdapterLabelFollowTheKind)
{
    struct Case {
        const char *name;
        qint64 language;
        qint64 device;
        QString tip;
        QString label;
    };
    const Case cases[] = {
        {"serial, English", 0, 9, QStringLiteral("press here to connect to the SerialPort"), QStringLiteral("COM-Port:")},
        {"Ethernet, English", 0, 13, QStringLiteral("press here to connect to the CS2"), QStringLiteral("Ethernet:")},
        {"kind 14, English", 0, 14, QStringLiteral("press here to connect to the CS2"), QStringLiteral("Ethernet:")},
        {"serial, Japanese puts the name first", 11, 9, QStringLiteral("SerialPortに接続するためにここを押す"),
         QStringLiteral("COM-Port:")},
        {"serial, Polish is English", 25, 9, QStringLiteral("press here to connect to the SerialPort"),
         QStringLiteral("COM-Port:")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // gDevice is set before texts(), because texts() applies the texts at once.
        app().gDevice = c.device;
        const auto all = texts(c.language);
        EXPECT_EQ(all.at("connect tip"), c.tip);
        EXPECT_EQ(all.at("adapter label"), c.label);
        // The caption keeps naming the CS2.
        EXPECT_TRUE(all.at("connect").contains(QStringLiteral("CS2")));
    }
}

TEST_F(SetupTextsTest, ApplyingTheTextsChangesNoState)
{
    // FixedNetworkCards fixes the adapter list to two addresses, so the count and selected row of
    // the adapter pop-up are known.
    const FixedNetworkCards cards({QStringLiteral("10.0.0.1"), QStringLiteral("10.0.0.2")});
    WindowUDPSetup &w = window();
    w.show();
    // State that differs from the window's defaults is set up here. It includes a hidden box, a
    // disabled Connect, an enabled Disconnect and a typed address, so any reset would show.
    w.CheckBoxCTSon->setChecked(true);
    w.CheckBoxCTSon->hide();
    w.CheckBoxDTRon->setChecked(false);
    w.PushButtonEthernetConnect->setEnabled(false);
    w.PushButtonEthernetDisconnect->setEnabled(true);
    w.EditFieldServerIP->setText(QStringLiteral("192.168.1.2"));
    // Card 1 is chosen before the adapter pop-up is rebuilt, so the pop-up has a selected row that
    // a later reset would change.
    app().gEthernetCard = 1;
    w.InitPopupMenuEthernetAdapaterToPortType();
    w.StaticTextEthernetStatus->setText(QStringLiteral("status"));

    // Snapshots the window's controls and App's settings as strings, so two snapshots compare in
    // one EXPECT_EQ.
    auto state = [&w] {
        return QStringList{QString::number(w.CheckBoxCTSon->isChecked()), QString::number(w.CheckBoxCTSon->isVisible()),
                           QString::number(w.CheckBoxDTRon->isChecked()),
                           QString::number(w.PushButtonEthernetConnect->isEnabled()),
                           QString::number(w.PushButtonEthernetDisconnect->isEnabled()), w.EditFieldServerIP->text(),
                           QString::number(w.PopupMenuEthernetAdapter->currentIndex()),
                           QString::number(w.PopupMenuEthernetAdapter->count()), w.StaticTextEthernetStatus->text(),
                           QString::number(app().gDevice), QString::number(app().gEthernetCard),
                           QString::number(app().gComPort), QString::number(app().gEthernetProtocol)};
    };
    const QStringList before = state();
    // German, then Japanese, then German again must give the same map. Texts from an earlier
    // language must not stay behind.
    const auto german = texts(2);
    texts(11);
    EXPECT_EQ(texts(2), german);
    EXPECT_EQ(state(), before);
    // Hidden controls get their texts too.
    EXPECT_EQ(w.CheckBoxCTSon->text(), QStringLiteral("CTS Kontrolle"));
}

} // namespace
