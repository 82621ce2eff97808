// The console's texts: title, captions, the hint on the entry mode and the long
// help text that the help window shows on its page on sending commands.
#include "console/WindowDirectSending.h"

#include "App.h"
#include "console/ConsoleTexts.h"
#include "core/CaptionFit.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

void WindowDirectSending::AdjustToLanguage()
{
    const ConsoleTexts::Texts texts =
        ConsoleTexts::forLanguage(app().gLanguage, asciiMode(), App::LanguageStringCheckFirewallLongText());
    setWindowTitle(texts.title);
    StaticHinweis->setText(texts.hint);
    PushButtonSende->setText(texts.sendCaption);
    CheckBoxAppendCR->setText(texts.appendCR);
    CheckBoxAppendLF->setText(texts.appendLF);
    CheckBoxAppendXOR->setText(texts.appendXOR);
    StaticTextModus->setText(texts.modeLabel);
    StaticHinweis->setToolTip(texts.modeDescription);
    pHelpText = texts.helpText;
    CaptionFit::fitWindow(this);
}

QString WindowDirectSending::GetLongHelpTextCS2()
{
    AdjustToLanguage();
    return pHelpText;
}
