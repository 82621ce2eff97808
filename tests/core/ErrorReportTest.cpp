/*
 * Tests how App::HandleException turns an exception into the beep and message that the fixture's
 * presenter records. It also tests how errors thrown in guarded calls, sent and posted events,
 * timer slots and click handlers reach that report. The report text is the place and a colon when
 * a place is given, then the error's name or its message and code, then a save-and-restart request
 * in the chosen language. Standard library exceptions are mapped onto the program's named
 * exception types.
 */
#include "core/ErrorReport.h"
#include "core/Exceptions.h"
#include "core/ZelmApplication.h"
#include "support/AppFixture.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <any>
#include <functional>
#include <new>
#include <optional>
#include <typeinfo>
#include <variant>
#include <vector>

namespace {

// Appended to every English report, and to reports in languages that have no text of their own.
const QString kSaveEnglish = QStringLiteral(" - please save data and quit/restart this program!");

template <typename E>
std::function<std::exception_ptr()> thrown(E e)
{
    // The error is copied into the lambda and thrown into a new exception_ptr on each call, so
    // every case builds its error fresh.
    return [e] { return std::make_exception_ptr(e); };
}

// What the standard library itself throws, caught as it would be in a handler.
template <typename F>
std::function<std::exception_ptr()> caughtFrom(F f)
{
    return [f] {
        try {
            f();
        } catch (...) {
            return std::current_exception();
        }
        // If f throws nothing, the result is a null exception_ptr, which reports as an unknown
        // exception.
        return std::exception_ptr();
    };
}

} // namespace

using ErrorReportTest = AppFixture;

TEST_F(ErrorReportTest, ErrorMsgBoxBeepsThenShowsTheText)
{
    App::ErrorMsgBox(QStringLiteral("Line one\rline two"));
    EXPECT_EQ(presenter->events,
              QStringList({QStringLiteral("beep"), QStringLiteral("message: Line one\rline two")}));
}

TEST_F(ErrorReportTest, ReportTextByLanguageErrorAndPlace)
{
    struct Case
    {
        const char *name;
        qint64 language;
        std::function<std::exception_ptr()> error;
        QString place;
        QString expected;
    };
    const QString french = QStringLiteral(" - s'il vous pla\u00eet enregistrer les donn\u00e9es et quitter/relancer ce programme!");
    const QString german = QStringLiteral(" - bitte Daten sichern und dieses Programm beenden/neu starten!");
    const QString italian = QStringLiteral(" - si prega di salvare i dati e chiudere/riavviare questo programma!");
    // A null exception_ptr stands for an error with no object, and it is reported as unknown.
    const std::function<std::exception_ptr()> none = [] { return std::exception_ptr(); };
    // Generic errors show their class word, a carriage return, the message and an Error Code. The
    // code is 0 for standard exceptions and the given number, such as 42, for RuntimeException.
    // Language 11 has no text of its own and uses English.
    const Case cases[] = {
        {"English named error with place", 0, thrown(NilObjectException()), QStringLiteral("App.InitMyCursors"),
         QStringLiteral("App.InitMyCursors: NilObjectException") + kSaveEnglish},
        {"English unknown, empty place", 0, none, QString(), QStringLiteral("unknown exception") + kSaveEnglish},
        {"English generic runtime error", 0, thrown(std::runtime_error("socket closed")),
         QStringLiteral("SerialCU.SetPort"),
         QStringLiteral("SerialCU.SetPort: runtime exception\rsocket closed  Error Code: 0") + kSaveEnglish},
        {"Japanese falls back to English", 11, thrown(std::runtime_error("boom")), QString(),
         QStringLiteral("runtime exception\rboom  Error Code: 0") + kSaveEnglish},
        {"Japanese unknown", 11, none, QString(), QStringLiteral("unknown exception") + kSaveEnglish},
        {"French generic with accents", 1, thrown(std::runtime_error("boom")), QStringLiteral("InitSonderzeichen"),
         QStringLiteral("InitSonderzeichen: exception d'ex\u00e9cution\rboom  Error Code: 0") + french},
        {"French unknown", 1, none, QString(), QStringLiteral("erreur inconnu") + french},
        {"German named standard error", 2, thrown(std::bad_alloc()), QString(),
         QStringLiteral("OutOfMemoryException") + german},
        {"German own error with number and Unicode message", 2,
         thrown(RuntimeException(QStringLiteral("Gr\u00f6\u00dfe falsch"), 42)), QStringLiteral("zlibCompress"),
         QStringLiteral("zlibCompress: Laufzeitfehler\rGr\u00f6\u00dfe falsch  Error Code: 42") + german},
        {"German unknown", 2, none, QString(), QStringLiteral("unbekannter Fehler") + german},
        {"Italian JSON error keeps its odd spelling", 3, thrown(JSONException()), QString(),
         QStringLiteral("JSONexception") + italian},
        {"Italian generic", 3, thrown(std::invalid_argument("bad")), QString(),
         QStringLiteral("eccezione di runtime\rbad  Error Code: 0") + italian},
        {"Italian unknown", 3, none, QString(), QStringLiteral("eccezione sconosciuta") + italian},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        app().gLanguage = c.language;
        presenter->events.clear();
        App::HandleException(c.error(), c.place);
        EXPECT_EQ(presenter->events,
                  QStringList({QStringLiteral("beep"), QStringLiteral("message: ") + c.expected}));
    }
}

TEST_F(ErrorReportTest, ErrorTypesAreNamedByTheirClass)
{
    struct Case
    {
        const char *name;
        std::function<std::exception_ptr()> error;
        QString expected;
    };
    // Standard exceptions fold into the program's names. bad_optional_access becomes
    // NilObjectException, out_of_range becomes OutOfBoundsException, bad_array_new_length becomes
    // OutOfMemoryException, and the cast and variant errors become IllegalCastException. A thrown
    // int is no error object and reports as unknown.
    const Case cases[] = {
        {"NilObjectException", thrown(NilObjectException(QStringLiteral("ignored"))),
         QStringLiteral("NilObjectException")},
        {"std::bad_optional_access", caughtFrom([] { return std::optional<int>().value(); }),
         QStringLiteral("NilObjectException")},
        {"OutOfBoundsException", thrown(OutOfBoundsException()), QStringLiteral("OutOfBoundsException")},
        {"std::out_of_range", caughtFrom([] { return std::vector<int>().at(3); }),
         QStringLiteral("OutOfBoundsException")},
        {"OutOfMemoryException", thrown(OutOfMemoryException()), QStringLiteral("OutOfMemoryException")},
        {"std::bad_array_new_length", thrown(std::bad_array_new_length()), QStringLiteral("OutOfMemoryException")},
        {"IllegalCastException", thrown(IllegalCastException()), QStringLiteral("IllegalCastException")},
        {"std::bad_cast", thrown(std::bad_cast()), QStringLiteral("IllegalCastException")},
        {"std::bad_any_cast", caughtFrom([] { return std::any_cast<int>(std::any(1.5)); }),
         QStringLiteral("IllegalCastException")},
        {"std::bad_variant_access", caughtFrom([] { return std::get<int>(std::variant<int, double>(1.5)); }),
         QStringLiteral("IllegalCastException")},
        {"KeyNotFoundException", thrown(KeyNotFoundException()), QStringLiteral("KeyNotFoundException")},
        {"TypeMismatchException", thrown(TypeMismatchException()), QStringLiteral("TypeMismatchException")},
        {"UnsupportedFormatException", thrown(UnsupportedFormatException()),
         QStringLiteral("UnsupportedFormatException")},
        {"FunctionNotFoundException", thrown(FunctionNotFoundException()),
         QStringLiteral("FunctionNotFoundException")},
        {"JSONException", thrown(JSONException()), QStringLiteral("JSONexception")},
        {"plain RuntimeException", thrown(RuntimeException(QStringLiteral("plain"), 7)),
         QStringLiteral("runtime exception\rplain  Error Code: 7")},
        {"not an error object", thrown(42), QStringLiteral("unknown exception")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Only the message text is compared here, without the beep.
        presenter->messages.clear();
        App::HandleException(c.error(), QString());
        EXPECT_EQ(presenter->messages, QStringList(c.expected + kSaveEnglish));
    }
}

TEST(ErrorReportWithoutApp, ReportBeforeStartUpDoesNotCrash)
{
    // No App exists in this plain test, so the report has to run without one, both for an error
    // and for a null pointer.
    ASSERT_FALSE(App::exists());
    App::HandleException(std::make_exception_ptr(std::runtime_error("early")), QStringLiteral("main"));
    App::HandleException(std::exception_ptr(), QString());
}

TEST(ErrorReportVersion, SubVersionIsTheLeadingNumberOfTheSecondField)
{
    struct Case
    {
        const char *text;
        qint64 expected;
    };
    // The leading digits of the second dot-separated field count. 6.1.0-13-amd64 gives 1 and
    // 5.10-rc1 gives 10. No second field, or no leading digit as in 1.x, gives 0.
    const Case cases[] = {
        {"Version 11.7.10 (Build 20G1427)", 7},
        {"11.7.10", 7},
        {"14.5", 5},
        {"Version 14", 0},
        {"", 0},
        {"6.1.0-13-amd64", 1},
        {"5.10-rc1", 10},
        {"1.x", 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(App::subVersionOf(QString::fromUtf8(c.text)), c.expected);
    }
}

#ifdef Q_OS_LINUX
TEST(ErrorReportVersion, LinuxOffersTheHighBaudRates)
{
    // The kernel's minor version says nothing about serial ports.
    EXPECT_TRUE(App::highBaudRatesOffered());
}
#endif

TEST_F(ErrorReportTest, GuardedReportsWhatItsHandlerThrowsAndReturns)
{
    bool after = false;
    // The throw stops inside guarded, so the next line still runs, and the report carries the
    // place.
    guarded(QStringLiteral("App.InitMyCursors"), [] { throw NilObjectException(); });
    after = true;
    EXPECT_TRUE(after);
    EXPECT_EQ(presenter->messages, QStringList(QStringLiteral("App.InitMyCursors: NilObjectException") + kSaveEnglish));

    int runs = 0;
    // A handler that throws nothing runs once and adds no message.
    guarded(QStringLiteral("quiet"), [&runs] { ++runs; });
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(presenter->messages.size(), 1);
}

namespace {

class ThrowingObject : public QObject
{
public:
    // User events throw, User+1 events are counted and accepted, and all other events go to
    // QObject.
    bool event(QEvent *e) override
    {
        if (e->type() == QEvent::User)
            throw std::runtime_error("handler failed");
        if (e->type() == QEvent::User + 1) {
            ++quietEvents;
            return true;
        }
        return QObject::event(e);
    }
    int quietEvents = 0;
};

const QString kHandlerFailed = QStringLiteral("runtime exception\rhandler failed  Error Code: 0") + kSaveEnglish;

} // namespace

TEST_F(ErrorReportTest, TheTestsRunUnderTheProgramsApplication)
{
    // The event tests below rely on the instance being the program's application class.
    EXPECT_NE(dynamic_cast<ZelmApplication *>(QCoreApplication::instance()), nullptr);
}

TEST_F(ErrorReportTest, ErrorEscapingASentEventIsReportedWithoutPlace)
{
    ThrowingObject target;
    QEvent event(QEvent::User);
    // The exception does not leave sendEvent, which returns false. The report has no place because
    // none was given.
    EXPECT_FALSE(QCoreApplication::sendEvent(&target, &event));
    EXPECT_EQ(presenter->events, QStringList({QStringLiteral("beep"), QStringLiteral("message: ") + kHandlerFailed}));
}

TEST_F(ErrorReportTest, EventLoopCarriesOnAfterAPostedEventThrows)
{
    ThrowingObject target;
    QCoreApplication::postEvent(&target, new QEvent(QEvent::User));
    QCoreApplication::postEvent(&target, new QEvent(QEvent::Type(QEvent::User + 1)));
    // Waiting zero ticks processes the posted events, and the second is still delivered after the
    // first has thrown.
    App::gmWaitTicks(0);
    EXPECT_EQ(presenter->messages, QStringList(kHandlerFailed));
    EXPECT_EQ(target.quietEvents, 1);
}

TEST_F(ErrorReportTest, ErrorEscapingATimerSlotIsReported)
{
    // The slot throws from inside the event loop, and the report names OutOfBoundsException with
    // no place.
    QTimer::singleShot(0, m_app.get(), [] { throw OutOfBoundsException(); });
    App::gmWaitTicks(0);
    EXPECT_EQ(presenter->messages, QStringList(QStringLiteral("OutOfBoundsException") + kSaveEnglish));
}

TEST_F(ErrorReportTest, GuardedClickHandlerReportsAndTheButtonStaysUsable)
{
    QPushButton button(QStringLiteral("Go"));
    button.show();
    int clicks = 0;
    QObject::connect(&button, &QPushButton::clicked, &button, [&clicks] {
        guarded(QStringLiteral("WindowMain.Go"), [&clicks] {
            ++clicks;
            throw KeyNotFoundException();
        });
    });
    QTest::mouseClick(&button, Qt::LeftButton);
    QTest::mouseClick(&button, Qt::LeftButton);
    EXPECT_EQ(clicks, 2);
    // After two throwing clicks the button is not left pressed, and each click produced one
    // report.
    EXPECT_FALSE(button.isDown());
    const QString shown = QStringLiteral("WindowMain.Go: KeyNotFoundException") + kSaveEnglish;
    EXPECT_EQ(presenter->messages, QStringList({shown, shown}));
}
