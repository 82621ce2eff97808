// The connection set-up window: how the program reaches the central unit
// (interface kind, protocol, adapter or serial port, address and ports, serial
// line parameters, automatic connection at start), the Connect and Disconnect
// buttons, the status line, the ping list and the search paths for locomotive
// pictures. One instance lives from its first use to the end of the run;
// closing it only hides it, and the status line, ping list and search paths
// serve the rest of the program while it is hidden. Start-up makes it only when
// it shows at start or the connection at start reports to it.
//
// The window keeps no settings of its own: each control shows an App setting
// and writes it back when it changes (the address and port fields when Connect
// runs). Its code is split by topic: WindowUDPSetup.cpp (layout, opening,
// closing, kind and protocol, fields and validation), WindowUDPSetupConnect.cpp,
// WindowUDPSetupAdapters.cpp, WindowUDPSetupIconPaths.cpp,
// WindowUDPSetupPingList.cpp and WindowUDPSetupTexts.cpp.
#pragma once

#include "core/ListBox.h"
#include "core/ListBoxExt.h"
#include "core/MenuClient.h"
#include "i18n/LanguageClient.h"

#include <QList>
#include <QMainWindow>

#include <array>

class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QToolButton;

class WindowUDPSetup : public QMainWindow, public LanguageClient, public MenuClient
{
public:
    // The one instance, made on first use, as its layout leaves it.
    static WindowUDPSetup *instance();
    // The one instance, made on first use and then filled from the settings
    // of that moment: what the program asks for.
    static WindowUDPSetup *openedInstance();
    // The one instance when it exists, without making it.
    static WindowUDPSetup *existing();

    WindowUDPSetup();
    ~WindowUDPSetup() override;

    // --- life cycle ---
    // Fills the window from the settings; runs once, when the window is first
    // needed.
    void Event_Open();
    // Hides the window and copies the icon search paths into the settings;
    // true (the window stays) unless the program is quitting.
    bool Event_CancelClose(bool appQuitting);
    // Each activation re-applies the texts, nothing else.
    void Event_Activate();
    // The ping list follows the window's height; nothing else moves.
    void Event_Resizing();

    bool handlesMenuItem(const QString &name) const override;
    void menuAction(const QString &name) override;
    void enableMenuItems(MenuBar1 &menus) override;

    // --- interface kind and protocol ---
    void PopupMenuUnit_Change();
    void PopupMenuProtocol_Change();
    void AdjustControlsToSelectedProtocol();

    // --- fields and validation ---
    // Enables Connect (and Disconnect alike) by the fields and the settings.
    void CheckForValidInputData();
    void BevelButtonScanNetwork_Action();
    // The serial line settings and the automatic connection; each writes its
    // control's row or tick into its setting (the serial ones not while the
    // adapter pop-up is being rebuilt).
    void PopupMenuBaud_Change();
    void PopupMenuData_Change();
    void PopupMenuParity_Change();
    void PopupMenuStop_Change();
    void CheckBoxCTSon_Action();
    void CheckBoxDTRon_Action();
    void CheckBoxLeaveDTRon_Action();
    void CheckBoxInitByBreak_Action();
    void CheckBoxCCSchnitteBootloaderOnInit_Action();
    void CheckBoxEthernetAutomaticStartup_Action();

    // --- connecting (WindowUDPSetupConnect.cpp) ---
    // Connect first tells, in the status line, each setting it lacks and
    // then connects nothing, so a working link stays as it is: a protocol,
    // the address, a port field without a whole number from 1 to 65535 (the
    // UDP ports of the objects in use, the TCP port), or the serial port.
    void PushButtonEthernetConnect_Action();
    void PushButtonEthernetDisconnect_Action();
    // Port is the one port of TCP (or of no protocol chosen), the outgoing
    // field as its face captions it; OutgoingPort and IncomingPort are UDP's.
    enum class MissingSetting { Protocol, Address, Port, OutgoingPort, IncomingPort, SerialPort };
    QList<MissingSetting> MissingConnectionSettings() const;
    static QString MissingSettingText(MissingSetting setting);
    // While the status line still shows the note of missing settings, a
    // choice that supplies one of them rewrites the note to what Connect
    // lacks now, or empties the line when it lacks nothing.
    void FollowMissingSettingsNote();
    // The status line wraps a report too long for its one line and grows
    // upward into the free rows above it, its foot staying where it is.
    void FitStatusLine();

    // --- the adapter pop-up (WindowUDPSetupAdapters.cpp) ---
    void InitPopupMenuEthernetAdapaterToPortType();
    void PopupMenuEthernetAdapterAddingRow(const QString &text);
    void PopupMenuEthernetAdapter_Change();
    void AdjustMenuEthernetAdapterToLanguage();
    void AdjustPortLabelToLanguage();

    // --- the icon search paths (WindowUDPSetupIconPaths.cpp) ---
    // Sets up the list's columns and its contextual menu; the constructor calls it.
    void SetUpListboxIconPaths();
    void InitListboxIconPaths();
    void AddRowToListboxIconPaths(const QString &name, const QString &path, bool device);
    qint64 GetRowListboxIconPaths(const QString &path) const;
    void SetRowListboxIconPaths(bool use, const QString &name, const QString &path);
    void GetIconPathsFromCS3();
    void PopupMenuListBoxContextual(QMenu &base, ListBox *list);
    bool UnifiedCMMAction(const QString &text, ListBox *list);

    // --- the ping list (WindowUDPSetupPingList.cpp) ---
    // Adds a row for the device unless its UID is listed; true when added.
    bool AddPingRow(qint64 uid, qint64 deviceType);
    // Column 2 of the rows of that UID.
    void SetGeraeteKenner(qint64 uid, qint64 identifier);

    // --- texts (WindowUDPSetupTexts.cpp) ---
    void AdjustControlsToLanguage();
    void AdjustToLanguage() override { AdjustControlsToLanguage(); }

    // --- own state ---
    bool WeAreInitialisingPopupMenus = false;
    std::array<qint64, 41> MenuPortsPortNumbers{};

    // --- controls ---
    QLabel *StaticTextUnit = nullptr;
    QComboBox *PopupMenuUnit = nullptr;
    QLabel *StaticTextProtocol = nullptr;
    QComboBox *PopupMenuProtocol = nullptr;
    QLabel *StaticTextEthernetAdapter = nullptr;
    QComboBox *PopupMenuEthernetAdapter = nullptr;
    QToolButton *BevelButtonScanNetwork = nullptr;
    QCheckBox *CheckBoxCCSchnitteBootloaderOnInit = nullptr;
    QLabel *StaticTextEthernetPort = nullptr;
    QLabel *StaticTextEthernetOutgoing = nullptr;
    QLineEdit *EditFieldBroadcastPortOut = nullptr;
    QLabel *StaticTextEthernetIncoming = nullptr;
    QLineEdit *EditFieldBroadcastPortIn = nullptr;
    QLabel *StaticTextEthernetIP = nullptr;
    QLineEdit *EditFieldServerIP = nullptr;
    QLabel *StaticTextEthernetIPHint = nullptr;
    QLabel *StaticTextBaudrate = nullptr;
    QLabel *StaticTextDatabits = nullptr;
    QLabel *StaticTextParity = nullptr;
    QLabel *StaticTextStoppbits = nullptr;
    QComboBox *PopupMenuBaud = nullptr;
    QComboBox *PopupMenuData = nullptr;
    QComboBox *PopupMenuParity = nullptr;
    QComboBox *PopupMenuStop = nullptr;
    QCheckBox *CheckBoxCTSon = nullptr;
    QCheckBox *CheckBoxInitByBreak = nullptr;
    QCheckBox *CheckBoxDTRon = nullptr;
    QCheckBox *CheckBoxLeaveDTRon = nullptr;
    QLabel *StaticTextEthernetStatus = nullptr;
    QPushButton *PushButtonEthernetConnect = nullptr;
    QPushButton *PushButtonEthernetDisconnect = nullptr;
    QCheckBox *CheckBoxEthernetAutomaticStartup = nullptr;
    QGroupBox *GroupBoxIconPaths = nullptr;
    ListBoxExt *ListBoxIconPaths = nullptr;
    ListBox *ListBoxPingResults = nullptr;

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void layOutControls(QWidget *content);
    void connectHandlers();
    void placeSerialControls();
    // Selects a stored row; a row the pop-up lacks shows no selection and
    // leaves the setting as it is.
    static void selectStoredRow(QComboBox *popup, qint64 row);
    // Selects a row and runs the handler also when the row is already selected,
    // as the opening needs.
    void selectRowAndRun(QComboBox *popup, qint64 row, void (WindowUDPSetup::*handler)());
    // Writes the note of missing settings into the status line (nothing
    // missing: empties the line) and remembers it.
    void ShowMissingSettings(const QList<MissingSetting> &missing);
    // True while the status line shows the note ShowMissingSettings wrote.
    bool MissingSettingsNoteShown() const;

    bool m_opened = false;
    QString m_missingNote;
};
