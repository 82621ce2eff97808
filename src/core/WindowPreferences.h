// The preferences window: the program-wide settings that belong to no tool
// window. Every control writes its App setting the moment it changes; the
// window keeps no copy, and closing it destroys it.
#pragma once

#include "core/MenuClient.h"
#include "i18n/LanguageClient.h"

#include <QMainWindow>

class QCheckBox;
class QComboBox;
class QLabel;
class QToolButton;

class WindowPreferences : public QMainWindow, public LanguageClient, public MenuClient
{
public:
    // The one instance, made hidden on first use and anew after a close.
    static WindowPreferences *instance();

    WindowPreferences();

    // Fills and selects the pop-up menus from the App settings.
    void InitControls();
    // Rebuilds the reopen menu for the current recent-files count.
    void InitLoadLastRecent();
    // Sets the title and every text for app().gLanguage, and records the none
    // text of that language when no zlib version is known.
    void AdjustControlsToLanguage();
    void AdjustToLanguage() override { AdjustControlsToLanguage(); }

    // The zlib label's text, its two lines joined by a carriage return.
    QString ZlibPathText() const { return m_zlibPathText; }

    // True when a recorded zlib version means that none was found: empty,
    // the start-up probe's "not found", or the none text of any language.
    static bool isZlibNone(const QString &versionFound);

    bool handlesMenuItem(const QString &name) const override;
    void menuAction(const QString &name) override;

    bool WeAreInitializing = false;

    QLabel *StaticTextRememberRecent = nullptr;
    QComboBox *PopupMenuRememberRecent = nullptr;
    QLabel *StaticTextLoadRecent = nullptr;
    QComboBox *PopupMenuLoadRecent = nullptr;
    QCheckBox *CheckBoxWindowUDPOnStart = nullptr;
    QCheckBox *CheckBoxListHeadingDefaults = nullptr;
    QCheckBox *CheckBoxListHeadingExtDefaults = nullptr;
    QCheckBox *CheckBoxSyntaxIgnoreSensorEvents = nullptr;
    QLabel *StaticTextFuelActualPollrate = nullptr;
    QToolButton *BevelButtonFuelActual = nullptr;
    QComboBox *PopupMenuFuelActualPollrate = nullptr;
    QLabel *StaticTextZlibPath = nullptr;

protected:
    bool event(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void Event_Open();
    void PopupMenuRememberRecent_Change(int index);
    void PopupMenuLoadRecent_Change(int index);
    void PopupMenuFuelActualPollrate_Change(int index);

    QString m_zlibPathText;
};
