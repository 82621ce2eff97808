// The network search: asks the hosts 1 to 254 of the local /24 network, many
// at a time, for a central unit's device description and lists the first in
// address order that answers; a click on its row hands the address to the
// set-up window. One instance at a time, destroyed when closed.
#pragma once

#include "core/MenuClient.h"
#include "i18n/LanguageClient.h"

#include <QByteArray>
#include <QMainWindow>
#include <QString>

class ListBox;
class ProgressWheel;
class QLabel;
class QPushButton;

class WindowCS2SuchFenster : public QMainWindow, public LanguageClient, public MenuClient
{
public:
    // The one instance, made hidden with an empty list on first use; it goes
    // when it closes.
    static WindowCS2SuchFenster *instance();
    // The one instance when it exists, without making it.
    static WindowCS2SuchFenster *existing();

    WindowCS2SuchFenster();

    // How long the search waits for one host's answer, in milliseconds. A
    // test seam, not a setting: a busy test machine may need longer.
    static constexpr int kHostTimeoutMs = 1000;
    static void setHostTimeoutMs(int ms) { s_hostTimeoutMs = ms; }

    // Empties the list and asks the hosts of the chosen network card's /24
    // network, up to the first in address order that answers with a whole
    // page, with the info text telling how many have been asked. Events run
    // meanwhile, so the window stays usable; a press of Scan meanwhile is
    // ignored, and closing the window or quitting ends the scan. Without a
    // card that has an IPv4 address nobody is asked.
    void ScanNetworkForCS2();
    void PushButtonScan_Action();

    // Adds a row for ip filled from a device description, and shows the info.
    void RespondToGeraeteVRS(const QString &ip, const QString &text);
    // Adds a row for ip ("ECoS" when there are data), and shows the info.
    void RespondToECoSImage(const QString &ip, const QByteArray &data);

    // A click on a result row: while the set-up window is shown, its address
    // field takes the row's address and this window closes; otherwise nothing.
    // The click is left to the list as usual.
    bool Listbox1_CellClick(qint64 row, qint64 column);

    // Lays the controls out for the inner size: the button in the bottom
    // right corner, the wheel beside it, the list above, the info below it.
    void AdjustControlsToWindowSize();
    void AdjustToLanguage() override;

    bool handlesMenuItem(const QString &name) const override;
    void menuAction(const QString &name) override;

    bool isScanning() const { return m_scanning; }
    // The controls' parent: the inner area below the menu bar.
    QWidget *content() const { return m_content; }

    // The search results: address, device, version.
    ListBox *Listbox1 = nullptr;
    QPushButton *PushButtonScan = nullptr;
    ProgressWheel *ProgressWheelScanningNet = nullptr;
    QLabel *StaticTextInfoText = nullptr;

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    // The IPv4 address of the network card chosen in the set-up; empty when
    // there is none.
    static QString ownAddress();
    void ShowScanProgress(qsizetype asked, qsizetype total);
    void showInfoText();

    static inline int s_hostTimeoutMs = kHostTimeoutMs;
    QWidget *m_content = nullptr;
    bool m_scanning = false;
    bool m_stopScan = false;
    qsizetype m_asked = 0;
    qsizetype m_total = 0;
    bool m_resized = false;
};
