// The keyboard window: MM2 or DCC accessories, memory routes, or the contacts
// of one S88 feedback bus as keys, sixteen to a list row in four groups of
// four. A click switches a key through the active link and shows the result at
// once; the central unit's reports set the same key states. Closing only hides
// it, so the App properties and menu entries that hold it stay valid.
#pragma once

#include "core/MenuClient.h"
#include "i18n/LanguageClient.h"

#include <QMainWindow>
#include <QString>

#include <vector>

class Canvas;
class ListBoxExt;
class QLabel;
class QLineEdit;
class QPainter;
class QToolButton;

class WindowKeyboard : public QMainWindow, public LanguageClient, public MenuClient
{
    Q_OBJECT

public:
    // Room for any number a report can carry (1 … 65536), in every mode.
    static constexpr qint64 kStateSlots = 65537;
    static constexpr int kKeysPerRow = 16;
    static constexpr int kRowHeight = 54;
    // y from here down in a row is the lower half of the keys.
    static constexpr int kLowerHalfTop = 36;

    explicit WindowKeyboard(QWidget *parent = nullptr);

    // --- controls ---
    ListBoxExt *ListboxModule = nullptr;
    Canvas *CanvasWhereIAm = nullptr;
    Canvas *ListBottomBack = nullptr;
    QLabel *StaticTextLinkS88UID = nullptr;
    QLabel *StaticTextGeraetekenner = nullptr;
    QLineEdit *EditFieldGeraetekenner = nullptr;
    QToolButton *BevelButtonEditGeraetekenner = nullptr;

    // --- mode and key state ---
    // The mode's syntax code as set (UDP codes 6x unless TCP was chosen then);
    // 0 until a mode is set.
    qint64 thisActualSyntax = 0;
    qint64 thisWeichenMaxCount = 0;
    qint64 thisFirstArtikelNr = 1;
    // Per key at index number − thisFirstArtikelNr + 1: −1 undefined, 0 green,
    // 1 red, 2 yellow, 3 blue; a sensor's contact is 2 occupied, −1 free.
    std::vector<int> Weichenstellung;
    // Switching time per key in ms; −1 is the link's standard time.
    std::vector<int> WeichenDuration;

    // Sets the mode ("MM2", "DCC", "Memory-Routes", "Sensors") and builds the
    // rows; other names change nothing. The first argument is not read.
    void SetKeyboardWindowActualSyntax(qint64 unused, const QString &mode);
    void AdjustSyntaxDependencies();
    qint64 keyCount() const { return thisWeichenMaxCount; }
    bool isSensorMode() const { return thisActualSyntax == 56 || thisActualSyntax == 66; }
    bool isMemoryRouteMode() const { return thisActualSyntax == 55 || thisActualSyntax == 65; }

    // The key list's cell click; x and y relative to the cell. True: handled.
    bool ListboxModule_CellClick(qint64 row, qint64 column, int x, int y);
    // The key column (0 … 15) under x in a row; −1 right of the last key.
    static int keyColumnAt(int x);
    // The left edge of the key in that column.
    static int keyLeft(int column);

    // Switches the key to kind (0 green, 1 red, 2 yellow, 3 blue), sends the
    // command through the active link and shows the result. flag is not read.
    void SetWeichenstellungOfArtikel(qint64 number, qint64 kind, bool flag);
    // Stores and shows a key's state without sending; a sensor list also
    // hands it to the stopwatch when the contact is one of its sensors.
    void SetWeichenstellungOfButtons(qint64 number, qint64 kind);
    void SetWeichenstellungOfButtonsRed(qint64 number) { SetWeichenstellungOfButtons(number, 1); }
    void SetWeichenstellungOfButtonsGreen(qint64 number) { SetWeichenstellungOfButtons(number, 0); }
    void SetWeichenstellungOfButtonsYellow(qint64 number) { SetWeichenstellungOfButtons(number, 2); }
    void SetWeichenstellungOfButtonsBlue(qint64 number) { SetWeichenstellungOfButtons(number, 3); }
    void SetWeichenstellungOfButtonsInvalid(qint64 number) { SetWeichenstellungOfButtons(number, -1); }
    // The state stored for a key number; −1 outside the arrays.
    qint64 keyState(qint64 number) const;
    void RemoveAllDurations();

    // The window's command dispatcher: it handles no command.
    bool UnifiedCMMAction(const QString &command);

    // --- window events ---
    bool _FileClose_Action();
    // Hides the window and keeps it, unless the application is quitting.
    bool Event_CancelClose(bool appQuitting);
    void Event_Close();

    // --- painting, hover and magnifier ---
    // The key under the pointer; −1 for none.
    qint64 thisMouseOverAddr = -1;
    bool thisUseCaptionMagnifier = false;
    bool ListboxModule_CellBackgroundPaint(QPainter &g, qint64 row, qint64 column);
    // x and y in the list's viewport.
    void ListboxModule_MouseMove(int x, int y);
    void ListboxModule_MouseExit();
    void CanvasWhereIAm_Paint(QPainter &g);
    void AdjustControlsToWindowSize();
    // Repaints: the row holding the key of that index (number − first).
    void repaintKeyRow(qint64 keyIndex);

    // --- sensor-list device identifier ---
    void SetGeraeteKenner(qint64 identifier);
    qint64 GetGeraeteKenner() const { return thisGeraeteKenner; }
    void SetLinkS88UID(const QString &uid);
    QString linkS88UID() const { return thisLinkS88UID; }
    QString linkS88Label() const;
    qint64 GetLinkS88UIDInteger() const;
    // Asks the LinkS88 for its device identifier through the active link.
    void RequestRealGeraetekenner();
    void MakeEditFieldGeraetekennerVisible(bool visible);
    void BevelButtonEditGeraetekenner_Action();
    // key as one character (Return is character 13); always false.
    bool EditFieldGeraetekenner_KeyDown(const QString &key);
    // The identifier a typed text gives: its leading decimal number, 0 without
    // one, a fraction cut off.
    static qint64 typedIdentifier(const QString &text);

    // --- texts ---
    void AdjustMenusToLanguage();
    void AdjustToLanguage() override { AdjustMenusToLanguage(); }

    // --- menus ---
    bool handlesMenuItem(const QString &name) const override;
    void menuAction(const QString &name) override;

protected:
    bool event(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    enum class Mode { None, MM2, DCC, MemoryRoutes, Sensors };

    void buildControls();
    void Event_Open();
    void feedStopWatch(qint64 contact, qint64 kind);
    // The mode's code for the UDP (6x) or TCP (5x) link.
    qint64 codeFor(bool tcp) const;
    QString identifierText() const;
    QSize magnifierSize() const;

    Mode m_mode = Mode::None;
    qint64 thisGeraeteKenner = 0;
    QString thisLinkS88UID;
};
