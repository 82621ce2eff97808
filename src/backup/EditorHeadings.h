// The editor's decorated texts: a column heading, a sub-entry caption or the
// window title is its key followed by the key's meaning in the user's
// language, and the title of a CV or track-diagram page document also names
// the document. Everything is derived afresh from the key, so decorating
// again never stacks a second bracket or a second name. No widgets here.
#pragma once

#include <QString>
#include <QtGlobal>

namespace EditorHeadings {

// Where a text stands: Japanese captions and titles carry a blank inside each
// bracket, Japanese list headings do not.
enum class Place { Heading, Caption };

// key + " (" + meaning + ")", or the bare key when the dictionary has no
// meaning for it in that language (an empty key stays empty).
QString Decorated(const QString &key, qint64 language, Place place);

// What the title's rules read besides the kind.
struct TitleRules
{
    QString cvExtension;   // a document named with this ending gets its name shown
    QString trackPageKind; // a title of exactly this kind gets its name shown
};

// The window title of a document of kind named fileName: the decorated kind,
// then three blanks and the name (what follows its first "/") for a CV
// document or a track-diagram page. Letter case is ignored throughout.
QString WindowTitle(const QString &kind, const QString &fileName, qint64 language, const TitleRules &rules);

} // namespace EditorHeadings
