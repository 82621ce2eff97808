/*
 * Builds the editor's bracketed texts: Decorated looks up the key's dictionary meaning and appends
 * it in brackets, and WindowTitle runs the kind through Decorated as a caption, then may append
 * the document's name.
 */
#include "backup/EditorHeadings.h"

#include "i18n/LanguageApp.h"
#include "i18n/LanguageIndex.h"

namespace {

using LanguageIndex::kJapanese;
const QString kNameGap = QStringLiteral("   ");

} // namespace

namespace EditorHeadings {

QString Decorated(const QString &key, qint64 language, Place place)
{
    // An empty key skips the lookup; its meaning is then empty and the key itself, empty too,
    // comes back.
    const QString meaning = key.isEmpty() ? QString() : LanguageApp::DictionaryTranslation(key, language);
    if (meaning.isEmpty())
        return key;
    // Japanese captions read "key ( meaning )"; every other case reads "key (meaning)".
    if (language == kJapanese && place == Place::Caption)
        return key + QStringLiteral(" ( ") + meaning + QStringLiteral(" )");
    return key + QStringLiteral(" (") + meaning + QLatin1Char(')');
}

QString WindowTitle(const QString &kind, const QString &fileName, qint64 language, const TitleRules &rules)
{
    QString title = Decorated(kind, language, Place::Caption);
    // A kind that already ends with the CV extension gets no name appended.
    const bool cvDocument = !rules.cvExtension.isEmpty() && fileName.endsWith(rules.cvExtension, Qt::CaseInsensitive)
        && !title.endsWith(rules.cvExtension, Qt::CaseInsensitive);
    // The comparison is against the decorated title, so it matches only when Decorated returned
    // the bare kind or trackPageKind holds the same bracket.
    const bool trackPage =
        !rules.trackPageKind.isEmpty() && title.compare(rules.trackPageKind, Qt::CaseInsensitive) == 0;
    if (cvDocument || trackPage) {
        // Only the first slash counts: "a/b/c.x" gives "b/c.x", and a name without a slash is
        // shown whole.
        const qsizetype slash = fileName.indexOf(QLatin1Char('/'));
        title += kNameGap + (slash < 0 ? fileName : fileName.mid(slash + 1));
    }
    return title;
}

} // namespace EditorHeadings
