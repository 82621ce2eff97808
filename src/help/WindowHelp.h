// The help window: one shared instance with six pages of built-in help (what
// the tool edits, using the editor, uploading, repacking the backup archive,
// sending commands, the version history), written for the current language
// each time the window comes to the front and at every language switch.
//
// Every control has its place in window coordinates, as the pages were laid
// out; the controls stand on the content beside the page control and show
// with their page. The texts come from HelpAssembly; the layout is
// WindowHelpLayout.cpp.
#pragma once

#include "core/MenuClient.h"
#include "help/HelpTexts.h"
#include "i18n/LanguageClient.h"

#include <QMainWindow>

#include <array>

class Canvas;
class QLabel;
class QPlainTextEdit;
class QTabWidget;
class QToolButton;

class WindowHelp : public QMainWindow, public LanguageClient, public MenuClient
{
public:
    static constexpr int kDesignWidth = 632;
    static constexpr int kDesignHeight = 500;

    // The one window, made hidden (with its opening steps) when none exists.
    static WindowHelp *instance();
    // The window if one exists, without making one.
    static WindowHelp *existing();

    WindowHelp();

    // Shows the window and brings it to the front; the page stays.
    static void ShowMeNow();
    // Selects the news page; does not show the window.
    static void ShowNews();
    // The console's Help button: the window in front on the sending page.
    static void ShowSendingHelp();

    void InitMe();
    // Fits the page control, labels and text areas to the content's size.
    void AdjustTabPanelSize();
    void AdjustToLanguage() override;

    // The texts of the last run, CR as their line break.
    const HelpTexts &texts() const { return m_texts; }

    bool handlesMenuItem(const QString &name) const override;
    void menuAction(const QString &name) override;

    QTabWidget *TabPanelHelp = nullptr;
    std::array<QLabel *, 6> StaticTextTaskEdit{};
    std::array<QLabel *, 9> StaticTextTerrEdit{};
    std::array<QLabel *, 6> StaticTextTerrUpload{};
    std::array<QLabel *, 1> StaticTextSending{};
    std::array<QToolButton *, 7> BevelButtonTerrEdit{};
    std::array<Canvas *, 2> CanvasTerrEdit{};
    QPlainTextEdit *EditFieldAreaRepack = nullptr;
    QPlainTextEdit *EditFieldAreaNews = nullptr;

    bool thisWeAreResizingMoving = false;

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void Event_Open();
    void Event_Activate();
    // Builds the controls at their design places with their design texts.
    void layOutControls();
    // Shows the controls of the selected page and hides the others.
    void showPageControls();
    void apply(const HelpTexts &texts);

    QWidget *m_content = nullptr;
    QList<std::pair<QWidget *, int>> m_pageOf; // every control with its page
    HelpTexts m_texts;
};
