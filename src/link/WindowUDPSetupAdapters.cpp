// The adapter pop-up of the set-up window: the network interfaces or the serial
// ports by index, after three fixed rows (rescan, a separator, no port), and
// what a choice in it writes into the settings.
#include "link/WindowUDPSetup.h"

#include "App.h"
#include "core/ErrorReport.h"
#include "i18n/TextMethod.h"
#include "link/InterfaceCodes.h"
#include "transport/EthernetCU.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

namespace {
constexpr int kRescanRow = 0;
constexpr int kSeparatorRow = 1;
constexpr int kNoPortRow = 2;
constexpr int kFirstPortRow = 3;
// The last row whose interface or port index is recorded.
constexpr int kLastRecordedRow = 40;

const QString &separatorText()
{
    static const QString text = QStringLiteral("-");
    return text;
}

bool serialKind()
{
    return app().gDevice == kSerialDevice;
}

} // namespace

void WindowUDPSetup::InitPopupMenuEthernetAdapaterToPortType()
{
    const bool serial = serialKind();
    // Stays set when the rebuild fails, so the handlers keep ignoring the
    // half-built pop-up until a rebuild completes.
    WeAreInitialisingPopupMenus = true;
    guarded(QStringLiteral("WindowUDPSetup.InitPopupMenuEthernetAdapaterToPortType"), [&] {
        MenuPortsPortNumbers.fill(-1);
        PopupMenuEthernetAdapter->clear();
        AdjustMenuEthernetAdapterToLanguage();

        const qint64 stored = serial ? app().gComPort : app().gEthernetCard;
        const qint64 count = serial ? App::AnzahlComPorts() : App::AnzahlNetworkCards();
        int rowToSelect = stored < 0 ? kNoPortRow : -1;
        for (qint64 k = 0; k < count; ++k) {
            if (serial)
                PopupMenuEthernetAdapterAddingRow(App::NameComPort(k));
            else
                PopupMenuEthernetAdapterAddingRow(App::GetEthernetCardName(k) + QStringLiteral("   [")
                                                  + App::GetEthernetCardIPAddr(k) + QStringLiteral("]"));
            const int row = PopupMenuEthernetAdapter->count() - 1;
            if (row <= kLastRecordedRow)
                MenuPortsPortNumbers[std::size_t(row)] = k;
            if (k == stored)
                rowToSelect = row;
        }
        PopupMenuEthernetAdapter->setCurrentIndex(rowToSelect);

        PushButtonEthernetConnect->setEnabled(PopupMenuEthernetAdapter->currentIndex() > kNoPortRow);
        StaticTextEthernetStatus->setText(QString());
        FitStatusLine();
        WeAreInitialisingPopupMenus = false;
    });
}

void WindowUDPSetup::PopupMenuEthernetAdapterAddingRow(const QString &text)
{
    // The separator stays a row of its own, so the rows keep their numbers;
    // it cannot be picked by the user.
    if (text == separatorText())
        PopupMenuEthernetAdapter->insertSeparator(PopupMenuEthernetAdapter->count());
    else
        PopupMenuEthernetAdapter->addItem(text);
}

void WindowUDPSetup::PopupMenuEthernetAdapter_Change()
{
    if (WeAreInitialisingPopupMenus)
        return;
    const int row = PopupMenuEthernetAdapter->currentIndex();
    if (row < 0)
        return;
    guarded(QStringLiteral("WindowUDPSetup.PopupMenuEthernetAdapter.Change"), [&] {
        App &a = app();
        if (row == kRescanRow) {
            // Selecting row 2 runs this handler again, which clears the choice.
            InitPopupMenuEthernetAdapaterToPortType();
            PopupMenuEthernetAdapter->setCurrentIndex(kNoPortRow);
            return;
        }
        if (serialKind()) {
            if (row >= kFirstPortRow && row <= kLastRecordedRow) {
                a.gComPort = MenuPortsPortNumbers[std::size_t(row)];
                a.gComPortName = PopupMenuEthernetAdapter->itemText(row);
                PushButtonEthernetConnect->setEnabled(true);
                PushButtonEthernetDisconnect->setEnabled(false);
            } else {
                a.gComPort = -1;
                // Stored as the program's own name for no port, in every language.
                a.gComPortName = QStringLiteral("no port selected");
                PushButtonEthernetConnect->setEnabled(false);
                PushButtonEthernetDisconnect->setEnabled(false);
                PopupMenuEthernetAdapter->setCurrentIndex(kNoPortRow);
            }
            FollowMissingSettingsNote();
            return;
        }
        // Rows past the recorded ones still name their interface by position.
        a.gEthernetCard = row <= kLastRecordedRow ? MenuPortsPortNumbers[std::size_t(row)] : row - kFirstPortRow;
        if (a.gEthernetCard >= 0 && a.gEthernetCard < App::AnzahlNetworkCards()) {
            // Binds the TCP link's socket for its next connection; an open
            // link stays as it is.
            if (a.gEthernetDevice)
                a.gEthernetDevice->InitEthernet();
            PushButtonEthernetConnect->setEnabled(true);
            PushButtonEthernetDisconnect->setEnabled(false);
        } else {
            PushButtonEthernetConnect->setEnabled(false);
            PushButtonEthernetDisconnect->setEnabled(false);
            PopupMenuEthernetAdapter->setCurrentIndex(kNoPortRow);
        }
    });
}

void WindowUDPSetup::AdjustMenuEthernetAdapterToLanguage()
{
    // English and German are the window's texts of old; the other languages are ours.
    static constexpr LanguageTexts rescan{
        .en = u"rescan for ports",
        .fr = u"rechercher à nouveau les ports",
        .de = u"erneute Schnittstellensuche",
        .it = u"cerca di nuovo le porte",
        .nl = u"opnieuw naar poorten zoeken",
        .sv = u"sök efter portar igen",
        .es = u"buscar puertos de nuevo",
        .da = u"søg efter porte igen",
        .pt = u"procurar portas novamente",
        .no = u"søk etter porter på nytt",
        .ja = u"ポートを再検索",
    };
    // German and Dutch have texts of the window's own; an empty text means the
    // shared one.
    static constexpr LanguageTexts noPortOwn{
        .en = u"",
        .de = u"keine Schnittstelle gewählt",
        .nl = u"geen interface geselecteerd",
    };
    const QString own = pick(noPortOwn);
    PopupMenuEthernetAdapterAddingRow(pick(rescan));
    PopupMenuEthernetAdapterAddingRow(separatorText());
    PopupMenuEthernetAdapterAddingRow(own.isEmpty() ? App::LanguageStringNoPortSelected() : own);
}

void WindowUDPSetup::AdjustPortLabelToLanguage()
{
    StaticTextEthernetAdapter->setText(serialKind() ? QStringLiteral("COM-Port:") : QStringLiteral("Ethernet:"));
}
