// The console's texts: the captions per language, the hint that follows the
// entry mode and the long help text the help window shows.
#include "support/AppFixture.h"

#include "console/ConsoleTexts.h"
#include "console/WindowDirectSending.h"
#include "core/ListBoxExt.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace {

// Paragraphs of the help text are separated by two of these, and both firstParagraph and the
// per-language paragraph split depend on it.
const QString kCR = QStringLiteral("\r");

// This is the expected first paragraph of the help text in hex mode, which the hint's tooltip also
// shows.
QString englishHexDescription()
{
    return QStringLiteral(
        "Enter binary data in hexadecimal encoding in the input field, press button <Send:> to send the data "
        "through the Ethernet port to the controlling device. Its respond will be shown below. The kind of the "
        "line-end delimiter can be selected (for the CS2 -> no delimiter to be added, packet size must be always "
        "13 bytes!).");
}

// This is the ASCII-mode first paragraph, which in that mode is the whole tooltip.
QString englishAsciiDescription()
{
    return QStringLiteral(
        "Enter ASCII-Text in the input field, press button <Send:> to send the text through the Ethernet port to "
        "the controlling device. Its respond will be shown below. The kind of the line-end delimiter can be "
        "selected (for the CS1/ECoS -> LF).");
}

// Everything of the help text after its first paragraph, in English.
QString englishHelpAfterDescription()
{
    // The text is built from kCR pieces so it matches character for character. That includes the
    // firewall text, which is read from App at run time and so follows the current language.
    return kCR + kCR + QStringLiteral("Examples for the input of hexadecimal-coded commands using the CS2:") + kCR
        + kCR + QStringLiteral("000e6f6a 7 00 00 40 01 0c 4f 1a 00") + kCR
        + QStringLiteral("000e6f6a 07 00 00 40 01 0c 4f 1a 00") + kCR + QStringLiteral("000e6f6a07000040010c4f1a00")
        + kCR + QStringLiteral("000e 6f6a 0700 00 4001 0c4f 1a00") + kCR
        + QStringLiteral("000e 6f6a 0700 00 4001 0c4f 1a") + kCR + kCR
        + QStringLiteral("is in each case the same byte sequence which will be sent to the CS2") + kCR + kCR
        + QStringLiteral("00 0e 6f 6a 07 00 00 40 01 0c 4f 1a 00") + kCR + kCR
        + QStringLiteral("Missing zero bytes at the end will be added automatically, until the instruction is 13 "
                         "bytes long. Additional trailing bytes will be cut off. If blank-chars are inserted "
                         "between the bytes, leading zeros can be omitted.")
        + kCR + kCR + App::LanguageStringCheckFirewallLongText();
}

// Each test starts in language 0 with the console singleton, and the tests read its controls
// directly.
class ConsoleTextsTest : public AppFixture
{
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        m_app->gLanguage = 0;
        console = WindowDirectSending::instance();
    }

    // Returns the text before the first double CR. With none, indexOf gives -1 and left(-1)
    // returns the whole string.
    static QString firstParagraph(const QString &help) { return help.left(help.indexOf(kCR + kCR)); }

    WindowDirectSending *console = nullptr;
};

TEST_F(ConsoleTextsTest, EnglishHelpTextFollowsTheEntryMode)
{
    const QString hex = console->GetLongHelpTextCS2();
    EXPECT_EQ(hex, englishHexDescription() + englishHelpAfterDescription());
    // The second call checks that GetLongHelpTextCS2 rebuilds the text each time rather than
    // appending to a stored one.
    EXPECT_EQ(console->GetLongHelpTextCS2(), hex) << "the text is built anew, it never grows";
    EXPECT_EQ(console->StaticHinweis->toolTip(), firstParagraph(hex));
    EXPECT_EQ(console->StaticHinweis->text(),
              QStringLiteral("By pressing the button below, the entered hexadecimal data will be send as pure "
                             "binary data through the selected Ethernet port:"));

    // Index 0 is the ASCII button and index 1 the Hex button, matching the captions checked in
    // LanguageSwitchRecaptionsAnOpenConsole.
    console->RadioButtonHexASCII[0]->click();
    const QString ascii = console->GetLongHelpTextCS2();
    EXPECT_EQ(ascii, englishAsciiDescription() + englishHelpAfterDescription());
    EXPECT_EQ(console->StaticHinweis->toolTip(), englishAsciiDescription());
    EXPECT_EQ(console->StaticHinweis->text(),
              QStringLiteral("Entered text will be send through the selected Ethernet port as pure ASCII-chars by "
                             "pressing the button below:"));
}

// Clicking the Hex button while it is already checked must leave the hint unchanged. Switching to
// ASCII must change the hint, and its tooltip must be the first paragraph of the pHelpText stored
// on the window.
TEST_F(ConsoleTextsTest, ModeClickChangesTheHintAtOnce)
{
    const QString hexHint = console->StaticHinweis->text();
    console->RadioButtonHexASCII[1]->click();
    EXPECT_EQ(console->StaticHinweis->text(), hexHint) << "the mode already selected";
    console->RadioButtonHexASCII[0]->click();
    EXPECT_NE(console->StaticHinweis->text(), hexHint);
    EXPECT_EQ(console->StaticHinweis->toolTip(), firstParagraph(console->pHelpText));
    console->RadioButtonHexASCII[1]->click();
    EXPECT_EQ(console->StaticHinweis->text(), hexHint);
}

TEST_F(ConsoleTextsTest, IndicesWithoutTextsOfTheirOwnShowEnglish)
{
    // forLanguage returns all captions as a value from the language index, the ASCII flag and a
    // third string, so the texts can be checked without the window.
    const ConsoleTexts::Texts english = ConsoleTexts::forLanguage(0, false, QStringLiteral("F"));
    EXPECT_EQ(english.title, QStringLiteral("Sending Command Directly"));
    EXPECT_EQ(english.sendCaption, QStringLiteral("Send:"));
    EXPECT_EQ(english.appendCR, QStringLiteral("append CR-char to the text when sending"));
    EXPECT_EQ(english.appendLF, QStringLiteral("append LF-char to the text when sending"));
    EXPECT_EQ(english.appendXOR, QStringLiteral("append XOR-complement to the binary input when sending"));
    EXPECT_EQ(english.modeLabel, QStringLiteral("Data entering- and display-mode:"));

    // These indices have no texts of their own. AdjustToLanguage must fall back to the English
    // captions and the hex help text instead of keeping earlier ones or leaving them empty.
    for (const qint64 language : {10, 12, 25, 26, -1}) {
        SCOPED_TRACE(language);
        m_app->gLanguage = language;
        console->AdjustToLanguage();
        EXPECT_EQ(console->windowTitle(), english.title);
        EXPECT_EQ(console->PushButtonSende->text(), english.sendCaption);
        EXPECT_EQ(console->CheckBoxAppendXOR->text(), english.appendXOR);
        EXPECT_EQ(console->pHelpText, englishHexDescription() + englishHelpAfterDescription());
    }
}

// First a known title, send caption and interface name are checked for each listed language in
// ASCII mode. Then every translated text must differ from English in both modes.
TEST_F(ConsoleTextsTest, EveryLanguageHasItsOwnTexts)
{
    struct Given
    {
        qint64 language;
        const char16_t *title;
        const char16_t *send;
        const char16_t *interfaceName;
    };
    const Given given[] = {
        {1, u"Transmission directement", u"Envoie:", u"l'interface Ethernet"},
        {2, u"Befehle senden", u"Sende:", u"Ethernet-Schnittstelle"},
        {3, u"Trasmissione directement", u"Invia:", u"l'interfaccia Ethernet"},
        {4, u"Direct verzendend bevel", u"Verzenden:", u"Ethernet port"},
        {7, u"Sende befalinger direkte", u"Sende:", u"Ethernet port"},
        {9, u"Sende kommandoene direkte", u"Sende:", u"Ethernet port"},
        {11, u"命令を直接送る", u"送りなさい", u"港 Ethernet"},
    };
    for (const Given &g : given) {
        SCOPED_TRACE(g.language);
        const ConsoleTexts::Texts texts = ConsoleTexts::forLanguage(g.language, true, QString());
        EXPECT_EQ(texts.title, QString::fromUtf16(g.title));
        EXPECT_EQ(texts.sendCaption, QString::fromUtf16(g.send));
        // The interface name sits inside a longer sentence, so it is checked by containment;
        // printing the hint makes a mismatch readable.
        EXPECT_TRUE(texts.hint.contains(QString::fromUtf16(g.interfaceName))) << texts.hint.toStdString();
        EXPECT_TRUE(texts.modeDescription.contains(QString::fromUtf16(g.interfaceName)));
    }

    const ConsoleTexts::Texts english[2] = {ConsoleTexts::forLanguage(0, false, QString()),
                                            ConsoleTexts::forLanguage(0, true, QString())};
    // Languages 5, 6 and 8 have no row in the table above, yet they must still differ from English
    // and have their placeholders filled.
    for (const qint64 language : {1, 2, 3, 4, 5, 6, 7, 8, 9, 11}) {
        for (const bool ascii : {false, true}) {
            SCOPED_TRACE(testing::Message() << language << (ascii ? " ASCII" : " hex"));
            const ConsoleTexts::Texts texts = ConsoleTexts::forLanguage(language, ascii, QString());
            const ConsoleTexts::Texts &en = english[ascii];
            EXPECT_NE(texts.title, en.title);
            EXPECT_NE(texts.hint, en.hint);
            EXPECT_NE(texts.modeDescription, en.modeDescription);
            EXPECT_NE(texts.appendCR, en.appendCR);
            EXPECT_NE(texts.appendLF, en.appendLF);
            EXPECT_NE(texts.appendXOR, en.appendXOR);
            EXPECT_NE(texts.modeLabel, en.modeLabel);
            // A leftover %1 would show that the argument substitution did not happen for this
            // language.
            EXPECT_FALSE(texts.modeDescription.contains(QStringLiteral("%1")));
            EXPECT_FALSE(texts.hint.contains(QStringLiteral("%1")));
            // Heading, closing sentence and padding rules are the language's own.
            const QStringList paragraphs = texts.helpText.split(kCR + kCR);
            const QStringList englishParagraphs = en.helpText.split(kCR + kCR);
            // The ASSERT stops the test before the indices below could run past a shorter list.
            ASSERT_EQ(paragraphs.size(), englishParagraphs.size());
            // Paragraph 1 is the examples heading, 3 the sentence after the examples and 5 the
            // padding rule; these are translated. Paragraphs 2 and 4 hold hex lines, which must
            // stay identical.
            for (const int own : {1, 3, 5})
                EXPECT_NE(paragraphs[own], englishParagraphs[own]) << own;
            EXPECT_EQ(paragraphs[2], englishParagraphs[2]) << "the example lines";
            EXPECT_EQ(paragraphs[4], englishParagraphs[4]) << "the frame";
        }
    }
}

// notSentNotHexadecimal lists the refused characters separated by blanks. Control and invisible
// characters such as U+0001 and U+200B are named by code point, while a comma or ä appears as
// itself.
TEST_F(ConsoleTextsTest, TheRefusalOfTextThatIsNotHexadecimalInEveryLanguage)
{
    const QString english = QStringLiteral("Not sent, not hexadecimal: z h l o");
    EXPECT_EQ(ConsoleTexts::notSentNotHexadecimal(0, QStringLiteral("zhlo")), english);
    for (const qint64 language : {10, 25, -1})
        EXPECT_EQ(ConsoleTexts::notSentNotHexadecimal(language, QStringLiteral("zhlo")), english) << language;
    EXPECT_EQ(ConsoleTexts::notSentNotHexadecimal(0, QStringLiteral("\u0001,\u00e4\u200b")),
              QStringLiteral("Not sent, not hexadecimal: U+0001 , \u00e4 U+200B"));

    // A row of the reply list: with four characters named it fits the list.
    const QFontMetrics metrics(console->ListBoxAntwort->font());
    // 24 pixels are held back from the list's width. Each translation, with four characters named,
    // must fit in that room in the list's font.
    const int room = console->ListBoxAntwort->width() - 24;
    for (const qint64 language : {1, 2, 3, 4, 5, 6, 7, 8, 9, 11}) {
        SCOPED_TRACE(language);
        const QString text = ConsoleTexts::notSentNotHexadecimal(language, QStringLiteral("zhlo"));
        EXPECT_NE(text, english);
        // The characters come last in every language, so a translation changes only the words in
        // front of them.
        EXPECT_TRUE(text.endsWith(QStringLiteral("z h l o"))) << text.toStdString();
        EXPECT_LE(metrics.horizontalAdvance(text), room) << text.toStdString();
    }
}

// SetLanguage on the application must reach a console that is already open. Its help text must
// then end with the firewall text of the new language.
TEST_F(ConsoleTextsTest, LanguageSwitchRecaptionsAnOpenConsole)
{
    console->show();
    m_app->SetLanguage(2);
    EXPECT_EQ(console->windowTitle(), QStringLiteral("Befehle senden"));
    EXPECT_EQ(console->PushButtonSende->text(), QStringLiteral("Sende:"));
    EXPECT_TRUE(console->pHelpText.endsWith(App::LanguageStringCheckFirewallLongText()));
    // The mode buttons keep their captions and help tags in every language.
    EXPECT_EQ(console->RadioButtonHexASCII[0]->text(), QStringLiteral("ASCII"));
    EXPECT_EQ(console->RadioButtonHexASCII[1]->text(), QStringLiteral("Hex"));
    EXPECT_EQ(console->RadioButtonHexASCII[0]->toolTip(),
              QStringLiteral("enter as ASCII, sending will be done as ASCII, result will be shown as ASCII"));

    // After close, instance() yields a window that reads the current language when it is built, so
    // the language 2 title appears again.
    console->close();
    EXPECT_EQ(WindowDirectSending::instance()->windowTitle(), QStringLiteral("Befehle senden"))
        << "a console made later takes the language when it opens";
}

} // namespace
