/*
 * Checks App::ErrorMsgDisableCS2GUI, which beeps and then shows one warning in the language set in
 * app().gLanguage. When its flag is true it adds a second paragraph about signals after two
 * carriage returns. shownText clears the fixture presenter's recorded events, messages and beeps,
 * runs the warning, checks for exactly one beep before exactly one message, and returns the
 * message. The tests cover English, each translated language, the English fallback for other
 * indexes, and that zero-width spaces and blanks inside the texts are kept.
 */
#include "support/AppFixture.h"

namespace {

const QString kEnglishFirst = QStringLiteral(
    "Please ensure that the CV-programming dialog is not active in the CS2 itself! Otherwise, the CS2 will crash.");
const QString kEnglishSecond = QStringLiteral(
    "When reading signals, please ensure that the user interface of the CS2 is set to 'Keyboard', otherwise the "
    "signal will be entered as a locomotive into the database of the CS2.");

} // namespace

class ProgrammingWarningsTest : public AppFixture
{
protected:
    // The one text the warning shows, checked to come as one beep, then one box.
    QString shownText(qint64 language, bool signal)
    {
        app().gLanguage = language;
        presenter->events.clear();
        presenter->messages.clear();
        presenter->beeps = 0;
        App::ErrorMsgDisableCS2GUI(signal);
        EXPECT_EQ(presenter->beeps, 1);
        EXPECT_EQ(presenter->messages.size(), 1);
        // Returns early so that first() is not called on an empty list when no message was
        // recorded.
        if (presenter->messages.size() != 1)
            return {};
        // Events are recorded in order, so the beep must come before the message.
        EXPECT_EQ(presenter->events,
                  QStringList({QStringLiteral("beep"), QStringLiteral("message: ") + presenter->messages.first()}));
        return presenter->messages.first();
    }
};

TEST_F(ProgrammingWarningsTest, EnglishTexts)
{
    EXPECT_EQ(shownText(0, false), kEnglishFirst);
    // The signal paragraph follows the first one after two carriage returns.
    EXPECT_EQ(shownText(0, true), kEnglishFirst + QStringLiteral("\r\r") + kEnglishSecond);
}

TEST_F(ProgrammingWarningsTest, EveryLanguageAddsTheSignalParagraphAfterTwoReturns)
{
    QStringList seen;
    for (const qint64 language : {1, 2, 3, 4, 5, 6, 7, 8, 9, 11}) {
        SCOPED_TRACE(language);
        const QString vehicle = shownText(language, false);
        const QString signal = shownText(language, true);
        EXPECT_FALSE(vehicle.contains(QLatin1Char('\r')));
        ASSERT_TRUE(signal.startsWith(vehicle + QStringLiteral("\r\r")));
        // Skips the first paragraph and the two carriage returns to get the signal paragraph
        // alone.
        const QString second = signal.mid(vehicle.size() + 2);
        EXPECT_FALSE(second.isEmpty());
        EXPECT_FALSE(second.contains(QLatin1Char('\r')));
        EXPECT_TRUE(second.contains(QStringLiteral("'Keyboard'")));
        EXPECT_EQ(signal, signal.normalized(QString::NormalizationForm_C));
        EXPECT_NE(vehicle, kEnglishFirst);
        EXPECT_FALSE(seen.contains(vehicle));
        seen << vehicle;
    }
}

TEST_F(ProgrammingWarningsTest, IndexesWithoutTextsShowEnglish)
{
    // Negative, Hebrew and the indexes from 12 upward, which have no texts of their own.
    for (const qint64 language : {-1, 10, 12, 24, 25, 26, 27}) {
        SCOPED_TRACE(language);
        EXPECT_EQ(shownText(language, false), kEnglishFirst);
        EXPECT_EQ(shownText(language, true), kEnglishFirst + QStringLiteral("\r\r") + kEnglishSecond);
    }
}

TEST_F(ProgrammingWarningsTest, InvisibleAndBlankCharactersBelongToTheTexts)
{
    const QString japanese = shownText(11, true);
    EXPECT_TRUE(japanese.endsWith(QStringLiteral("入 力されます。 ")));
    EXPECT_TRUE(shownText(11, false).contains(QStringLiteral("こと を確認")));

    const QString danish = shownText(7, true);
    // Two zero-width spaces (U+200B) stand before "CS2" twice in the Danish text and must be kept
    // as they are.
    EXPECT_EQ(danish.count(QStringLiteral("af \u200B\u200BCS2")), 2);
    EXPECT_TRUE(danish.endsWith(QStringLiteral("databasen af \u200B\u200BCS2.")));
    EXPECT_EQ(shownText(2, false), QStringLiteral("Bitte stellen Sie sicher, dass an der CS2 selbst der "
                                                  "CV-Programmierdialog nicht aktiv ist! Andernfalls wird die CS2 "
                                                  "abstürzen."));
}
