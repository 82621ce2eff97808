#include "App.h"
#include "core/MenuBar1.h"
#include "i18n/LanguageClient.h"
#include "i18n/MenuCaptions.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>

void LanguageApp::SetLanguage(qint64 language)
{
    app().gLanguage = language;
    MenuBar1 &menus = app().menuBar1();
    for (const auto &[name, index] : MenuBar1::languageItems()) {
        if (QAction *item = menus.item(name))
            item->setChecked(index == app().gLanguage);
    }
    AdjustMenusToLanguage();
    App::RefreshStartWindowMark();
}

void LanguageApp::AdjustMenusToLanguage()
{
    MenuCaptions::apply(app().menuBar1());

    // A language method may open or close windows; the guarded snapshot skips
    // those closed meanwhile and leaves the new ones to their own opening code.
    QList<QPointer<QWidget>> windows;
    for (QWidget *window : QApplication::topLevelWidgets())
        windows.append(window);
    for (const QPointer<QWidget> &window : windows) {
        if (!window || !window->isVisible())
            continue;
        // The start window, the editors, the traffic log and the sheets do not
        // implement LanguageClient and so keep their texts.
        if (auto *client = dynamic_cast<LanguageClient *>(window.data()))
            client->AdjustToLanguage();
    }
}

QString LanguageApp::LanguageDecimalSeparator()
{
    const qint64 language = app().gLanguage;
    const bool comma = (language >= 1 && language <= 9) || (language >= 12 && language <= 15)
        || (language >= 17 && language <= 18) || language >= 24;
    return comma ? QStringLiteral(",") : QStringLiteral(".");
}
