// The Z21 LAN datagrams, byte for byte, and the framing every datagram obeys.
#include "transport/Z21LAN.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

struct Golden
{
    const char *name;
    std::function<QByteArray(const Z21LAN &)> build;
    // An empty hex means the call is expected to return an empty array, since spaced("") gives an
    // empty string.
    const char *hex; // empty: no datagram
};

std::string hexOf(const QByteArray &bytes)
{
    // Both sides are rendered as upper-case hex with single spaces, so a mismatch prints readably
    // and letter case does not matter.
    return bytes.toHex(' ').toUpper().toStdString();
}

std::string spaced(const char *hex)
{
    // fromHex skips the spaces, so the golden text is normalised to the same form hexOf produces.
    return QByteArray::fromHex(hex).toHex(' ').toUpper().toStdString();
}

const std::vector<Golden> &goldens()
{
    // In every datagram the first two bytes give its length low byte first, for example 07 00 for
    // 7 bytes. X-bus datagrams carry header 40 00 and end with the XOR of the bytes from the fifth
    // on. For track power on, 21 XOR 81 = A0. Logoff is only length and header.
    static const std::vector<Golden> table = {
        {"track power on", [](const Z21LAN &z) { return z.Freigabe(); }, "07 00 40 00 21 81 A0"},
        {"track power off", [](const Z21LAN &z) { return z.Nothalt(); }, "07 00 40 00 21 80 A1"},
        {"status", [](const Z21LAN &z) { return z.DeviceStatus(); }, "07 00 40 00 21 24 05"},
        {"logoff", [](const Z21LAN &z) { return z.Logoff(); }, "04 00 30 00"},

        {"drive forward 128 steps", [](const Z21LAN &z) { return z.XLokBefehl(3, 50, 0, 127); },
         "0A 00 40 00 E4 13 00 03 B2 46"},
        {"drive backward 128 steps", [](const Z21LAN &z) { return z.XLokBefehl(3, 50, 1, 127); },
         "0A 00 40 00 E4 13 00 03 32 C6"},
        {"any direction but 0 is backward", [](const Z21LAN &z) { return z.XLokBefehl(3, 50, 7, 127); },
         "0A 00 40 00 E4 13 00 03 32 C6"},
        {"address 127 is short", [](const Z21LAN &z) { return z.XLokBefehl(127, 0, 1, 127); },
         "0A 00 40 00 E4 13 00 7F 00 88"},
        {"address 128 is long", [](const Z21LAN &z) { return z.XLokBefehl(128, 0, 1, 127); },
         "0A 00 40 00 E4 13 C0 80 00 B7"},
        {"address 256", [](const Z21LAN &z) { return z.XLokBefehl(256, 0, 1, 127); },
         "0A 00 40 00 E4 13 C1 00 00 36"},
        {"address 10239", [](const Z21LAN &z) { return z.XLokBefehl(10239, 0, 1, 127); },
         "0A 00 40 00 E4 13 E7 FF 00 EF"},
        {"speed capped in 128 steps", [](const Z21LAN &z) { return z.XLokBefehl(3, 200, 1, 127); },
         "0A 00 40 00 E4 13 00 03 7F 8B"},
        {"speed capped in 28 steps", [](const Z21LAN &z) { return z.XLokBefehl(3, 127, 1, 27); },
         "0A 00 40 00 E4 12 00 03 0E FB"},
        {"speed capped in 14 steps", [](const Z21LAN &z) { return z.XLokBefehl(3, 127, 1, 14); },
         "0A 00 40 00 E4 10 00 03 0E F9"},
        {"speed not scaled in 14 steps", [](const Z21LAN &z) { return z.XLokBefehl(3, 100, 1, 14); },
         "0A 00 40 00 E4 10 00 03 64 93"},
        {"negative speed backward", [](const Z21LAN &z) { return z.XLokBefehl(3, -5, 1, 127); },
         "0A 00 40 00 E4 13 00 03 00 F4"},
        {"negative speed forward", [](const Z21LAN &z) { return z.XLokBefehl(3, -5, 0, 127); },
         "0A 00 40 00 E4 13 00 03 80 74"},
        {"15 steps is 28-step mode", [](const Z21LAN &z) { return z.XLokBefehl(3, 0, 1, 15); },
         "0A 00 40 00 E4 12 00 03 00 F5"},
        {"28 steps", [](const Z21LAN &z) { return z.XLokBefehl(3, 0, 1, 28); },
         "0A 00 40 00 E4 12 00 03 00 F5"},
        {"29 steps is 128-step mode", [](const Z21LAN &z) { return z.XLokBefehl(3, 0, 1, 29); },
         "0A 00 40 00 E4 13 00 03 00 F4"},

        {"function on", [](const Z21LAN &z) { return z.XFunktionsBefehl(3, 5, true); },
         "0A 00 40 00 E4 F8 00 03 45 5A"},
        {"function off", [](const Z21LAN &z) { return z.XFunktionsBefehl(3, 5, false); },
         "0A 00 40 00 E4 F8 00 03 05 1A"},
        {"function 31 on", [](const Z21LAN &z) { return z.XFunktionsBefehl(3, 31, true); },
         "0A 00 40 00 E4 F8 00 03 5F 40"},
        {"function 0 on a long address", [](const Z21LAN &z) { return z.XFunktionsBefehl(128, 0, true); },
         "0A 00 40 00 E4 F8 C0 80 40 1C"},
        {"function 32 refused", [](const Z21LAN &z) { return z.XFunktionsBefehl(3, 32, true); }, ""},
        {"function -1 refused", [](const Z21LAN &z) { return z.XFunktionsBefehl(3, -1, true); }, ""},
        {"function at address 0 refused", [](const Z21LAN &z) { return z.XFunktionsBefehl(0, 5, true); }, ""},

        {"accessory on", [](const Z21LAN &z) { return z.MagnetBefehlAn(1, 1); }, "09 00 40 00 53 00 00 A9 FA"},
        {"accessory off", [](const Z21LAN &z) { return z.MagnetBefehlAus(1, 1); }, "09 00 40 00 53 00 00 A1 F2"},
        {"accessory output 0", [](const Z21LAN &z) { return z.XSetTurnoutQ1(1, 0, true); },
         "09 00 40 00 53 00 00 A8 FB"},
        {"accessory 2049", [](const Z21LAN &z) { return z.MagnetBefehlAn(2049, 0); },
         "09 00 40 00 53 08 00 A8 F3"},
        {"accessory 65536", [](const Z21LAN &z) { return z.MagnetBefehlAn(65536, 0); },
         "09 00 40 00 53 FF FF A8 FB"},
        {"accessory 0 wraps", [](const Z21LAN &z) { return z.MagnetBefehlAus(0, 0); },
         "09 00 40 00 53 FF FF A0 F3"},
        {"accessory output 2 adds up", [](const Z21LAN &z) { return z.XSetTurnoutQ1(1, 2, false); },
         "09 00 40 00 53 00 00 A2 F1"},
    };
    return table;
}

TEST(Z21LANTest, DatagramsMatchTheirGoldenBytes)
{
    // Init is called once before building, so the goldens hold for an initialised Z21LAN.
    Z21LAN z21;
    z21.Init();
    for (const Golden &golden : goldens()) {
        SCOPED_TRACE(golden.name);
        EXPECT_EQ(hexOf(golden.build(z21)), spaced(golden.hex));
    }
}

TEST(Z21LANTest, InitChangesNoDatagram)
{
    Z21LAN fresh;
    // Calling Init twice must leave every builder's output equal to that of an object that was
    // never initialised.
    Z21LAN reset;
    reset.Init();
    reset.Init();
    for (const Golden &golden : goldens()) {
        SCOPED_TRACE(golden.name);
        EXPECT_EQ(golden.build(fresh), golden.build(reset));
    }
}

// Over a sweep of arguments, every datagram carries its own length and every
// X-bus datagram checks out to 0.
TEST(Z21LANTest, EveryDatagramIsFramedAndChecked)
{
    // The builders are called on a const object here, so none of them may change it.
    const Z21LAN z21;
    std::vector<QByteArray> datagrams = {z21.Freigabe(), z21.Nothalt(), z21.DeviceStatus(), z21.Logoff()};
    // Addresses run up to 16383 and speeds include -1 and 500, beyond the capped range. Function
    // numbers stay in 0..31 and addresses above 0, where the goldens show a datagram is produced,
    // so ASSERT_GE never meets a refused empty call.
    for (const qint64 address : {1, 3, 127, 128, 255, 256, 1000, 10239, 16383}) {
        for (const qint64 speed : {-1, 0, 1, 14, 28, 63, 126, 127, 500})
            for (const qint64 steps : {14, 27, 127})
                for (const qint64 direction : {0, 1})
                    datagrams.push_back(z21.XLokBefehl(address, speed, direction, steps));
        for (qint64 function = 0; function <= 31; ++function)
            for (const bool on : {false, true})
                datagrams.push_back(z21.XFunktionsBefehl(address, function, on));
        for (const qint64 output : {0, 1})
            for (const bool activate : {false, true})
                datagrams.push_back(z21.XSetTurnoutQ1(address, output, activate));
    }

    for (const QByteArray &datagram : datagrams) {
        SCOPED_TRACE(hexOf(datagram));
        ASSERT_GE(datagram.size(), 4);
        // The length field is read low byte first from bytes 0 and 1 and must equal the datagram's
        // real size.
        const int dataLen = quint8(datagram.at(0)) | (quint8(datagram.at(1)) << 8);
        EXPECT_EQ(dataLen, datagram.size());
        const int header = quint8(datagram.at(2)) | (quint8(datagram.at(3)) << 8);
        // Only X-bus datagrams (header 0x0040) carry a check byte. Others, such as logoff with
        // 0x0030, are checked for length only.
        if (header != 0x0040)
            continue;
        // XOR over every byte from the fifth on, the check byte included, gives 0 when the last
        // byte is the XOR of the rest. For 21 81 A0: 21 XOR 81 = A0, and A0 XOR A0 = 0.
        quint8 check = 0;
        for (qsizetype i = 4; i < datagram.size(); ++i)
            check ^= quint8(datagram.at(i));
        EXPECT_EQ(check, 0);
    }
}

} // namespace
