// The set-up window's status line and the traffic-log lines of connecting and
// disconnecting, as the links report them to App.
#include "StatusLineColours.h"
#include "support/ConnectFixture.h"

#include <QDate>
#include <QLocale>

namespace {

class StatusLineTest : public ConnectFixture
{
protected:
    void SetUp() override
    {
        ConnectFixture::SetUp();
        open();
        app().gEthernetAddr = QStringLiteral("192.168.1.7");
    }

    // Today's date in the default locale's short form, to match the date part of the log rows.
    static QString today() { return QLocale().toString(QDate::currentDate(), QLocale::ShortFormat); }
};

// The log row names the protocol gEthernetProtocol holds when the result is shown, with -1 giving
// "unknown protocol". A failed result only sets the red status, with no row.
TEST_F(StatusLineTest, ConnectionResultNamesTheProtocolChosenNowAndLogsOnlySuccess)
{
    struct Row
    {
        const char *name;
        qint64 protocol;
        bool ok;
        const char *text;
        QColor color;
        const char *logPrefix; // empty: no log line
    };
    const Row rows[] = {
        {"tcp ok", 0, true, "Ethernet connected", kConnectedGreen, "connected - TCP/IP, Port 15731 - "},
        {"udp ok", 1, true, "Ethernet connected", kConnectedGreen, "connected - UDP, Port 15731 - "},
        {"no protocol ok", -1, true, "Ethernet connected", kConnectedGreen, "connected - unknown protocol - "},
        {"udp failed", 1, false, "Ethernet not connected", kNotConnectedRed, ""},
        {"tcp failed", 0, false, "Ethernet not connected", kNotConnectedRed, ""},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        // Only rows starting with "connected" are counted, which leaves out the "disconnected"
        // rows.
        const qsizetype before = logTextsStartingWith(QStringLiteral("connected")).size();
        app().gEthernetProtocol = row.protocol;
        app().ShowConnectionResult(row.ok, 15731);
        EXPECT_EQ(statusText(), QString::fromLatin1(row.text));
        EXPECT_EQ(statusColor(), row.color);
        const QStringList lines = logTextsStartingWith(QStringLiteral("connected"));
        // An empty logPrefix marks the rows that must add no log line.
        if (!*row.logPrefix) {
            EXPECT_EQ(lines.size(), before);
            continue;
        }
        ASSERT_EQ(lines.size(), before + 1);
        const QString &line = lines.last();
        EXPECT_TRUE(line.startsWith(QString::fromLatin1(row.logPrefix))) << line.toStdString();
        // A successful row ends with a space, today's date and the address.
        EXPECT_TRUE(line.endsWith(QStringLiteral(" ") + today() + QStringLiteral(" - 192.168.1.7")))
            << line.toStdString();
    }
}

// Languages 0, 1 and 2 have their own texts. Languages 11 and 3 show the English ones. A user's
// disconnect is black, and one by error is red.
TEST_F(StatusLineTest, DisconnectionTextsFollowTheLanguageAndColourTellsUserFromError)
{
    struct Row
    {
        qint64 language;
        bool byUser;
        const char *text;
        QColor color;
    };
    const Row rows[] = {
        {0, true, "disconnected", kBlack},
        {0, false, "an error occured", kErrorRed},
        {1, true, "interrompre", kBlack},
        {1, false, "erreur - interrompre", kErrorRed},
        {2, true, "getrennt", kBlack},
        {2, false, "ein Fehler trat auf", kErrorRed},
        {11, true, "disconnected", kBlack},
        {11, false, "an error occured", kErrorRed},
        {3, false, "an error occured", kErrorRed},
    };
    app().gEthernetProtocol = 1;
    for (const Row &row : rows) {
        SCOPED_TRACE("language " + std::to_string(row.language) + (row.byUser ? " by user" : " error"));
        app().gLanguage = row.language;
        // As the links report: the socket's state first, then the end.
        app().ShowEthernetStatusInSetupWindow(true);
        app().ShowDisconnectionResult(row.byUser, 15730);
        EXPECT_EQ(statusText(), QString::fromUtf8(row.text));
        EXPECT_EQ(statusColor(), row.color);
        const QString line = logTexts().last();
        // Protocol 1 gives "UDP" in the disconnection row, followed by the port given to
        // ShowDisconnectionResult.
        EXPECT_TRUE(line.startsWith(QStringLiteral("disconnected UDP, 15730 - "))) << line.toStdString();
        EXPECT_TRUE(line.endsWith(QStringLiteral(" - 192.168.1.7"))) << line.toStdString();
    }
}

TEST_F(StatusLineTest, DisconnectionLogNamesTheProtocolChosenNow)
{
    const struct
    {
        qint64 protocol;
        const char *prefix;
    } rows[] = {{0, "disconnected TCP/IP, 51 - "}, {1, "disconnected UDP, 51 - "}, {7, "disconnected unknown protocol, 51 - "}};
    for (const auto &row : rows) {
        SCOPED_TRACE(row.prefix);
        app().gEthernetProtocol = row.protocol;
        app().ShowDisconnectionResult(true, 51);
        EXPECT_TRUE(logTexts().last().startsWith(QString::fromLatin1(row.prefix))) << logTexts().last().toStdString();
    }
}

// The state goes onto the status line even while the window is hidden, and it adds no log row.
TEST_F(StatusLineTest, BareStateWritesTheHiddenWindowsLineAndNoLogLine)
{
    setup->hide();
    const qsizetype rowsBefore = logTexts().size();
    app().ShowEthernetStatusInSetupWindow(true);
    EXPECT_EQ(statusText(), QStringLiteral("Ethernet connected"));
    EXPECT_EQ(statusColor(), kConnectedGreen);
    // The colour lands both in the textColor property and in the label's WindowText palette entry.
    EXPECT_EQ(setup->StaticTextEthernetStatus->palette().color(QPalette::WindowText), kConnectedGreen);
    app().ShowEthernetStatusInSetupWindow(false);
    EXPECT_EQ(statusText(), QStringLiteral("Ethernet not connected"));
    EXPECT_EQ(statusColor(), kNotConnectedRed);
    EXPECT_EQ(logTexts().size(), rowsBefore);
}

} // namespace
