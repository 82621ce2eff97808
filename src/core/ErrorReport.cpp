/*
 * Turns a caught exception into a message in the chosen language and shows it in the error box,
 * and reads the operating system's version for the serial set-up. HandleException picks the texts
 * by app().gLanguage, names the error in errorName by rethrowing it, and passes the message to
 * ErrorMsgBox, which beeps and shows it through the app's presenter. With no App it writes the
 * report to the Qt log instead.
 */
#include "core/ErrorReport.h"

#include "App.h"
#include "core/Exceptions.h"
#include "core/Sonderzeichen.h"

#include <QSysInfo>
#include <QtDebug>

#include <any>
#include <new>
#include <optional>
#include <typeinfo>
#include <variant>

namespace {

struct ReportTexts
{
    QString runtimeError;
    QString unknownError;
    QString saveAndRestart;
};

ReportTexts reportTexts(qint64 language)
{
    // Language 1 gives the French texts, 2 the German and 3 the Italian; 0 and any other number
    // give the English ones.
    switch (language) {
    case 1:
        return {QStringLiteral("exception d'ex") + Sonderzeichen::ckea + QStringLiteral("cution"),
                QStringLiteral("erreur inconnu"),
                QStringLiteral(" - s'il vous pla") + Sonderzeichen::ckic
                    + QStringLiteral("t enregistrer les donn") + Sonderzeichen::ckea
                    + QStringLiteral("es et quitter/relancer ce programme!")};
    case 2:
        return {QStringLiteral("Laufzeitfehler"), QStringLiteral("unbekannter Fehler"),
                QStringLiteral(" - bitte Daten sichern und dieses Programm beenden/neu starten!")};
    case 3:
        return {QStringLiteral("eccezione di runtime"), QStringLiteral("eccezione sconosciuta"),
                QStringLiteral(" - si prega di salvare i dati e chiudere/riavviare questo programma!")};
    default:
        return {QStringLiteral("runtime exception"), QStringLiteral("unknown exception"),
                QStringLiteral(" - please save data and quit/restart this program!")};
    }
}

QString genericText(const ReportTexts &texts, const char *what, qint64 errorNumber)
{
    // A RuntimeException("disk full", 5) gives the runtime-error text, the separator
    // Sonderzeichen::cCR, then "disk full  Error Code: 5".
    return texts.runtimeError + Sonderzeichen::cCR + QString::fromUtf8(what)
           + QStringLiteral("  Error Code: ") + QString::number(errorNumber);
}

// Names the error by the first class of the report's table it belongs to. The
// standard library's own errors are named by the class they stand for here;
// classes with no counterpart on this platform simply never match.
QString errorName(const std::exception_ptr &error, const ReportTexts &texts)
{
    // Checked first because std::rethrow_exception needs a non-null pointer.
    if (!error)
        return texts.unknownError;
    try {
        // Rethrowing lets the catch clauses below pick the type; each of the program's own classes
        // comes before RuntimeException and that before std::exception, since a base-class clause
        // placed earlier would catch the derived ones too.
        std::rethrow_exception(error);
    } catch (const NilObjectException &) {
        return QStringLiteral("NilObjectException");
    } catch (const std::bad_optional_access &) {
        return QStringLiteral("NilObjectException");
    } catch (const OutOfBoundsException &) {
        return QStringLiteral("OutOfBoundsException");
    } catch (const std::out_of_range &) {
        return QStringLiteral("OutOfBoundsException");
    } catch (const OutOfMemoryException &) {
        return QStringLiteral("OutOfMemoryException");
    } catch (const std::bad_alloc &) {
        return QStringLiteral("OutOfMemoryException");
    } catch (const IllegalCastException &) {
        return QStringLiteral("IllegalCastException");
    } catch (const std::bad_cast &) { // std::bad_any_cast too
        return QStringLiteral("IllegalCastException");
    } catch (const std::bad_variant_access &) {
        return QStringLiteral("IllegalCastException");
    } catch (const KeyNotFoundException &) {
        return QStringLiteral("KeyNotFoundException");
    } catch (const TypeMismatchException &) {
        return QStringLiteral("TypeMismatchException");
    } catch (const UnsupportedFormatException &) {
        return QStringLiteral("UnsupportedFormatException");
    } catch (const FunctionNotFoundException &) {
        return QStringLiteral("FunctionNotFoundException");
    } catch (const JSONException &) {
        return QStringLiteral("JSONexception");
    } catch (const RuntimeException &e) {
        // Any other program error shows its own message and error number.
        return genericText(texts, e.what(), e.errorNumber());
    } catch (const std::exception &e) {
        // Standard errors carry no number, so the code shown is 0.
        return genericText(texts, e.what(), 0);
    } catch (...) {
        // Something that is no error object at all.
        return texts.unknownError;
    }
}

} // namespace

void ErrorReport::ErrorMsgBox(const QString &text)
{
    Presenter &presenter = app().presenter();
    // The beep comes before the box, since showMessage returns only once the user closes it.
    presenter.beep();
    presenter.showMessage(text);
}

void ErrorReport::HandleException(std::exception_ptr error, const QString &place)
{
    if (!App::exists()) {
        // Before start-up or after shut-down there is no box to show it in.
        const QString text = errorName(error, reportTexts(0));
        qCritical().noquote() << (place.isEmpty() ? text : place + QStringLiteral(": ") + text);
        return;
    }
    const ReportTexts texts = reportTexts(app().gLanguage);
    // A std::bad_alloc caught at "Save" with language 2 gives "Save: OutOfMemoryException - bitte
    // Daten sichern und dieses Programm beenden/neu starten!".
    QString message = errorName(error, texts) + texts.saveAndRestart;
    if (!place.isEmpty())
        message = place + QStringLiteral(": ") + message;
    ErrorMsgBox(message);
}

qint64 ErrorReport::GetMacOSXSubVersion()
{
#ifdef Q_OS_MACOS
    // On macOS "14.2.1" gives 2; elsewhere the kernel version is read, where "6.5.0-14-generic"
    // gives 5.
    return subVersionOf(QSysInfo::productVersion());
#else
    return subVersionOf(QSysInfo::kernelVersion());
#endif
}

qint64 ErrorReport::subVersionOf(const QString &versionText)
{
    // section() gives an empty field when the text has no dot, which toLongLong rejects, so the
    // result is 0.
    const QString field = versionText.section(QLatin1Char('.'), 1, 1);
    // Like a numeric conversion that stops at the first character that cannot
    // continue the number: "10-amd64" is 10, "x" is 0.
    qsizetype i = 0;
    while (i < field.size() && field.at(i).isSpace())
        ++i;
    const qsizetype numberStart = i;
    // An optional sign is kept in the number, so ".-3" gives -3; a sign with no digits after it
    // fails to convert and gives 0.
    if (i < field.size() && (field.at(i) == QLatin1Char('-') || field.at(i) == QLatin1Char('+')))
        ++i;
    while (i < field.size() && field.at(i) >= QLatin1Char('0') && field.at(i) <= QLatin1Char('9'))
        ++i;
    bool ok = false;
    const qint64 value = field.mid(numberStart, i - numberStart).toLongLong(&ok);
    return ok ? value : 0;
}

bool ErrorReport::highBaudRatesOffered()
{
#ifdef Q_OS_MACOS
    // From 10.4 on; the major number left 10 with macOS 11, whose minor starts again at 0.
    const QString version = QSysInfo::productVersion();
    // "10.3.9" gives false (major 10, minor 3), "10.4" true by its minor and "11.0" true by its
    // major.
    return version.section(QLatin1Char('.'), 0, 0).toLongLong() > 10 || subVersionOf(version) > 3;
#else
    return true;
#endif
}
