#include "i18n/LanguageApp.h"

#include "App.h"
#include "core/MenuBar1.h"

QString LanguageApp::LanguageStringRequiresZLIB()
{
    const QString address = QStringLiteral("https://zlib.net/");
    switch (app().gLanguage) {
    case 1:
        return QStringLiteral("Requiert la bibliothèque ZLIB pour envoyer des données vers CS2: ") + address;
    case 2:
        return QStringLiteral("Das Hochladen von Daten in die CS2 erfordert die Installation der ZLIB-Bibliothek: ")
            + address;
    case 3:
        return QStringLiteral("Richiede la libreria ZLIB per il caricamento dei dati per il CS2: ") + address;
    case 4:
        return QStringLiteral("ZLIB-bibliotheek vereist voor het uploaden van gegevens naar de CS2: ") + address;
    case 5:
        return QStringLiteral("Kräver ZLIB-bibliotek för att ladda upp data till CS2: ") + address;
    case 6:
        return QStringLiteral("Requiere la biblioteca ZLIB para cargar datos en la CS2: ") + address;
    case 7:
        return QStringLiteral("Kræver ZLIB-bibliotek for at uploade data til CS2: ") + address;
    case 8:
        return QStringLiteral("Requer a biblioteca ZLIB para envio de dados para o CS2: ") + address;
    case 9:
        return QStringLiteral("Krever ZLIB-bibliotek for å laste opp data til i CS2: ") + address;
    case 11:
        return QStringLiteral("CS2 にデータをアップロードするために ZLIB ライブラリが必要です: ") + address;
    default:
        return QStringLiteral("Requires installed ZLIB-library for uploading data to the CS2: ") + address;
    }
}

QString LanguageApp::LanguageStringNone()
{
    return QStringLiteral("none");
}

QString LanguageApp::LanguageStringSingleListOfSensors()
{
    return QStringLiteral("Feedback sensor list");
}

QString LanguageApp::LanguageStringClose()
{
    return QStringLiteral("Close");
}

void LanguageApp::SetLanguage(qint64 language)
{
    app().gLanguage = language;
    MenuBar1 &menus = app().menuBar1();
    for (const auto &[name, index] : MenuBar1::languageItems()) {
        if (QAction *item = menus.item(name))
            item->setChecked(index == language);
    }
}
