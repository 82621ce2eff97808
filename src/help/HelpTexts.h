// The texts of the help window for one language, built without widgets: what
// goes in, what comes out and the one run that joins them. Every text keeps CR
// as its line break; the window turns it into its own when it shows the texts.
#pragma once

#include <QString>

#include <array>
#include <functional>

// What one run reads. The captions and words are as the user reads them (no
// access-key markers); the functions are asked at the moment the run needs
// them, so a block that never joins a value never asks for it.
struct HelpSources
{
    qint64 language = 0;
    QString appName;
    QString helpMenuCaption;
    QString newsCaption;
    QString uploadWord;
    QString sendingWord;
    QString firewallNote;
    std::function<QString()> editCaption;
    std::function<QString()> undoCaption;
    std::function<QString(const QString &keyword)> dictionary;
    std::function<QString()> consoleHelpText;
};

// Everything one run writes. Page 3's caption and page 0's labels 2 and 4 are
// never written: they keep what the window was built with, so they stay empty
// here.
struct HelpTexts
{
    static constexpr int kPages = 6;
    static constexpr int kWhatToEditPage = 0;
    static constexpr int kEditorPage = 1;
    static constexpr int kUploadPage = 2;
    static constexpr int kRepackingPage = 3;
    static constexpr int kSendingPage = 4;
    static constexpr int kNewsPage = 5;

    QString title;
    std::array<QString, kPages> captions;
    std::array<QString, 6> taskEdit;
    std::array<QString, 9> terrEdit;
    std::array<QString, 6> terrUpload;
    QString repacking;
    QString sending;
    QString news;
};

namespace HelpAssembly {

// The languages with help texts of their own; every other index reads English.
enum class Block { English, French, German, Italian, Dutch, Spanish, Portuguese };
Block blockFor(qint64 language);

// One run for the sources' language, in the order the texts are joined: the
// common head, the language's block, then the news and the sending page.
HelpTexts run(const HelpSources &sources);

} // namespace HelpAssembly
