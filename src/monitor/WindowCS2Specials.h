// The device monitor: the devices on the central unit's CAN bus, one row each
// with name, serial number, version and a gauge per measurement channel; the
// track protocols and Stop and Go. One window, made hidden on first use.
//
// The device table is the only store of device data: each row carries a typed
// record (DeviceRecord) with the UID, type, channel count and per channel its
// description bytes, channel object and last value; the cells show them.
//
// Requests and replies run nested inside busy waits (a reply can arrive, a
// poll tick or a click can run, the window can close) so every loop that
// waits holds the window by QPointer and finds its rows again afterwards.
// The code is split by topic: layout and life (this file's .cpp), discovery
// and descriptions, polling and gauges, Stop/Go and protocols, menu and texts.
#pragma once

#include "core/MenuClient.h"
#include "i18n/LanguageClient.h"
#include "monitor/CS2AbfrageKanal.h"

#include <QByteArray>
#include <QMainWindow>
#include <QString>

#include <array>
#include <memory>
#include <vector>

class BroadcastCU;
class EthernetCU;
class ListBoxExt;
class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QMenu;
class QPainter;
class QPushButton;
class QTimer;
class QToolButton;
class SerialCU;

class WindowCS2Specials : public QMainWindow, public LanguageClient, public MenuClient
{
public:
    static constexpr int kColumns = 15;
    static constexpr int kMaxChannels = kColumns - 7;
    // Passes nested inside the waits of other passes deeper than this stop.
    static constexpr int kMaxPassDepth = 8;

    struct ChannelRecord
    {
        bool described = false;     // a description arrived
        QByteArray config;          // its bytes
        std::unique_ptr<CS2AbfrageKanal> kanal; // made from them at the first paint
        qint64 value = 0;           // the last measured value
        bool valueArrived = false;  // whether one arrived
    };
    struct DeviceRecord
    {
        qint64 uid = 0;
        qint64 type = 0;
        qint64 channelCount = -1; // -1 until the description arrives
        std::array<ChannelRecord, kMaxChannels> channels;
    };

    static WindowCS2Specials *instance();
    // The one window through the accessor (made hidden, with its opening steps,
    // when none exists) and whether it is shown. A window made here runs its
    // automatic ping only after the caller's work, so a reply dispatch that
    // asks first finishes before a ping starts.
    static bool isShown();
    // The window if one exists, without making one.
    static WindowCS2Specials *existing();

    WindowCS2Specials();
    ~WindowCS2Specials() override;

    // --- layout and life ---
    void InitMe();
    void InitListBoxColumns();
    void AdjustControlsToWindowSize();
    void Event_Activate();
    void Event_Close();
    void CheckBoxSendAutoPing_Open();
    void CheckBoxSendAutoPing_Action();
    bool handlesMenuItem(const QString &name) const override;
    void menuAction(const QString &name) override;
    void enableMenuItems(MenuBar1 &menus) override;

    // --- the device records ---
    qint64 rowCount() const;
    // The record of a row, null outside the table.
    std::shared_ptr<DeviceRecord> record(qint64 row) const;
    // The row of a UID: the full UID first, the low 16 bits only when no row has it.
    qint64 rowOfReply(qint64 uid) const;
    // The row whose record is this one, -1 when it is gone.
    qint64 rowOfRecord(const DeviceRecord *device) const;
    qint64 DefaultRowHeight() const { return m_defaultRowHeight; }
    void SetDefaultRowHeight(qint64 height);

    // --- discovery and descriptions ---
    void PushButtonPingAll_Action();
    void ActionPingAllDevices();
    void AddPingReply(qint64 uid, const QString &version, qint64 deviceType);
    void AbfrageKanalAbfragen(qint64 uid, qint64 index);
    void ActionRequestAllAbfrageKanalStatusConfig(bool fromDescription);
    void AddConfigReplyNameSerialNr(qint64 uid, qint64 channels, const QString &text, qint64 serial);
    void AddConfigReplyChannelConfig(qint64 uid, qint64 index, const QByteArray &config);

    // --- polling and gauges ---
    void PushButtonRequestAllMesswerte_Action();
    void TimerRequestMesswerte_Action();
    void PopupMenuPollRate_Open();
    void PopupMenuPollRate_Change();
    void ActionRequestAllMesswerte();
    void AbfrageMesswertAbfragen(qint64 uid, qint64 channel);
    void AddSystemStatusReply(qint64 uid, qint64 channel, qint64 value);
    // Draws the gauges of a row stacked from (0, 0); at most eight.
    void PaintChannelGraphics(qint64 row, QPainter &g);
    // The composite of a row's gauges, 274 x 20n; null for a row without channels.
    QImage ChannelGraphics(qint64 row);
    qint64 passDepth() const { return m_passDepth; }

    // --- track protocols, Stop and Go ---
    void SetStop(bool send);
    void SetGo(bool send);
    void SetUeberlast(const QString &text);
    void SetStopAndGoToUndefined();
    // Whether a link took the frame.
    bool GleisFormatFreigebenAction();
    void CheckBoxGFP_Action(int index);
    void ButtonGo_Action();
    void ButtonStop_Action();

    // --- contextual menu and texts ---
    void ConstructContextualMenu(QMenu &base);
    bool ContextualMenuAction(QAction *hitItem);
    bool UnifiedCMMAction(const QString &itemText);
    qint64 TableTextSize() const { return m_textSize; }
    void AdjustToLanguage() override;
    void InitListBoxHeadings();

    QLabel *StaticTextGFPactive = nullptr;
    std::array<QCheckBox *, 3> CheckBoxGFP{};
    QToolButton *ButtonGo = nullptr;
    QToolButton *ButtonStop = nullptr;
    QLabel *StaticTextBoosterMessage = nullptr;
    QLabel *StaticTextCANdevices = nullptr;
    QPushButton *PushButtonPingAll = nullptr;
    QPushButton *PushButtonRequestAllMesswerte = nullptr;
    QCheckBox *CheckBoxSendAutoPing = nullptr;
    QComboBox *PopupMenuPollRate = nullptr;
    ListBoxExt *ListboxConnectedDevices = nullptr;
    QTimer *TimerRequestMesswerte = nullptr;

    bool WeAreClosing = false;
    bool WeAreRequestingChannelZero = false;
    bool WeAreRequestingChannelStatus = false;
    bool WeAreWaitingForAddPingReplyFollowOnAction = false;
    qint64 WeAreRequestingDeviceListIdx = -1;
    bool WeAreSettingStopOrGo = false;
    QString thisTextMenuCopyGraphic;
    QString thisTextRueckmelderPollGeraetebeschreibung;
    QString thisTextRueckmelderPollStatusChannels;

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void Event_Open();
    void layOutControls(QWidget *content);
    bool stopped() const;
    // Sends through the link the interface settings choose (14 counting as
    // Ethernet); false when none took it.
    static bool sendThroughActiveLink(const std::function<void(BroadcastCU &, qint64)> &udp,
                                      const std::function<void(EthernetCU &, qint64)> &tcp,
                                      const std::function<void(SerialCU &)> &serial);
    void paintCellBackground(QPainter &g, qint64 row, qint64 column);
    // Brings the pictures of a row's gauges between y = top and bottom up to
    // date and hands each to draw(y, picture) at its place in the stack.
    template <class Draw>
    void updateGauges(qint64 row, DeviceRecord &device, int top, int bottom, Draw draw);
    void adjustRowHeight(qint64 row);
    void setRowHeight(qint64 row, qint64 height);
    void appendDeviceRow(qint64 uid);
    void requestPass();
    qint64 channelNumber(const ChannelRecord &channel) const;
    void showStopGo(bool stopPressed, bool goPressed, const QString &stopPicture, const QString &goPicture,
                    const QString &message);
    void setButtonPicture(QToolButton *button, const QString &name);
    void copyGraphic();

    struct StopGoDisplay
    {
        bool stop = false;
        bool go = false;
        QString stopPicture;
        QString goPicture;
        QString message;
    };
    StopGoDisplay m_stopGoShown;
    std::vector<std::shared_ptr<DeviceRecord>> m_devices;
    qint64 m_defaultRowHeight = 40;
    qint64 m_textSize = 11;
    int m_passDepth = 0;
};
