// The direct command console: the user types a command as hexadecimal bytes or
// as text, sends it line by line through the active link, and sees the first
// frame any link receives afterwards as a row of the reply list. One window,
// made hidden on first use (also by the links, which ask it on every frame
// whether it waits, and by the help window, which fetches its help text).
//
// The code is split by topic: layout, life and menus (this header's .cpp),
// sending and the reply list, texts.
#pragma once

#include "core/MenuClient.h"
#include "i18n/LanguageClient.h"

#include <QByteArray>
#include <QMainWindow>
#include <QString>

#include <array>

class ListBoxExt;
class QAction;
class QCheckBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;

class WindowDirectSending : public QMainWindow, public LanguageClient, public MenuClient
{
public:
    static constexpr int kDesignWidth = 373;
    static constexpr int kDesignHeight = 360;
    static constexpr int kMinWidth = 373;
    static constexpr int kMinHeight = 175;
    static constexpr int kMaxWidth = 640;
    static constexpr int kMaxHeight = 728;
    // Replies past this many rows push the oldest out.
    static constexpr qint64 kMaxReplyRows = 500;
    // pDeviceType of a central unit that exchanges CAN frames.
    static constexpr qint64 kDeviceCanCentralUnit = 2;

    // The one instance, made hidden on first use.
    static WindowDirectSending *instance();
    // The window if one exists, without making one.
    static WindowDirectSending *existing();

    WindowDirectSending();

    // --- sending ---
    void PushButtonSende_Action();
    QByteArray DataLinePreparedToSend(const QByteArray &line) const;
    void SetWaitingForReply(bool value) { pWaitingForReply = value; }
    bool GetWaitingForReply() const { return pWaitingForReply; }

    // --- the reply list ---
    void ResponseToDataAvailable(const QString &text);
    bool ListBoxAntwort_ConstructContextualMenu(QMenu &base, int x, int y);
    bool ListBoxAntwort_ContextualMenuAction(const QAction *chosen);
    // The edit action whose Edit menu item has this caption right now; false
    // for any other caption.
    bool UnifiedCMMAction(const QString &caption);

    // --- menus ---
    bool _EditCut_Action();
    bool _EditCopy_Action();
    bool _EditClear_Action();
    bool _EditSelectAll_Action();
    bool _FileClose_Action();
    bool _AboutMenuItem_Action();
    bool _PreferencesMenuItem_Action();
    bool handlesMenuItem(const QString &name) const override;
    void menuAction(const QString &name) override;
    void enableMenuItems(MenuBar1 &menus) override;

    // --- layout and buttons ---
    void AdjustControlsToWindowSize();
    void RadioButtonHexASCII_Action(int index);
    void PushButtonHelp_Action();

    // --- texts ---
    void AdjustToLanguage() override;
    // Re-applies the texts first, so the help text follows language and mode.
    QString GetLongHelpTextCS2();

    qint64 pProtocolType = 1;
    qint64 pDeviceType = 0;
    QString pHelpText;
    bool pWaitingForReply = false;

    QLabel *StaticHinweis = nullptr;
    QPushButton *PushButtonSende = nullptr;
    QLineEdit *EditFieldSending = nullptr;
    QLabel *StaticTextModus = nullptr;
    std::array<QRadioButton *, 2> RadioButtonHexASCII{}; // 0 "ASCII", 1 "Hex"
    QCheckBox *CheckBoxAppendCR = nullptr;
    QPushButton *PushButtonHelp = nullptr;
    QCheckBox *CheckBoxAppendLF = nullptr;
    QCheckBox *CheckBoxAppendXOR = nullptr;
    ListBoxExt *ListBoxAntwort = nullptr;

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void layOutControls(QWidget *content);
    void Event_Open();
    void Event_Activate();
    bool asciiMode() const;
};
