// The console's texts in every language it speaks, composed for one language
// and entry mode: captions, the hint and the long help text. Widget-free.
#pragma once

#include <QString>
#include <QtGlobal>

namespace ConsoleTexts {

struct Texts
{
    QString title;
    QString hint;            // the label above the send button
    QString modeDescription; // the hint's help tag and the help text's first paragraph
    QString sendCaption;
    QString appendCR;
    QString appendLF;
    QString appendXOR;
    QString modeLabel;
    QString helpText;        // paragraphs joined by CR
};

// Languages without texts of their own take the English ones. The help text
// ends with the firewall advice, which the caller gives in the same language.
Texts forLanguage(qint64 language, bool asciiMode, const QString &firewallAdvice);

// The reply-list row that says why a hex-mode input was not sent: the
// characters that are not hexadecimal, each once, apart by blanks; one that
// does not print is named by its code (U+0001).
QString notSentNotHexadecimal(qint64 language, const QString &characters);

} // namespace ConsoleTexts
