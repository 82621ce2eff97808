// A 16-output mapping read into the list and written back by the window leaves
// the decoder's bytes exactly as they were, for every decoder kind.
#include "mfx/WindowMfxProgramming.h"

#include "support/MfxDecoderSimulator.h"
#include "support/MfxDecoderTables.h"
#include "support/UdpLinkedFixture.h"

#include "decoder/FuncMapListBox.h"
#include "mfx/MfxListWrites.h"
#include "mfx/MfxPageMapping.h"

#include <QComboBox>

#include <array>

namespace {

constexpr quint32 kRoundTripUid = 0x5B20;
constexpr qint64 kRoundTripMappingCv = 20;
// Three functions at offsets 0, 3 and 6: mapping rows at CVs 21, 22, 24, 25, 27, 28.
constexpr qint64 kRowKeys[] = {21, 22, 24, 25, 27, 28};

using Bytes = std::array<quint8, 5>;
// Bytes A..E of each row: all bits, none, and mixed patterns that set the top
// bits of byte D, whose high sound slots a getter could lose.
constexpr Bytes kRowBytes[] = {
    {0xFF, 0xFF, 0xFF, 0xFF, 0xFF}, {0x00, 0x00, 0x00, 0x00, 0x00}, {0xA5, 0x5A, 0xC3, 0xFC, 0x96},
    {0x3C, 0xE1, 0x18, 0x81, 0x42}, {0x01, 0x80, 0x7E, 0xF0, 0x0F}, {0x96, 0x24, 0x99, 0x3F, 0xDB},
};

} // namespace

class WindowMfxMappingRoundTripTest : public UdpLinkedFixture
{
protected:
    void SetUp() override
    {
        UdpLinkedFixture::SetUp();
        clock->waitMsPerPump = 2;
        bindIncomingLink();
        if (HasFatalFailure())
            return;
        m_app->gDelayTicksBetweenMfxCVRead = 8;
        m_app->gDelayTicksTimeoutMfxCVWrite = 20;
        sim.setTickClock(&m_app->tickClock());
        fake.setMfxDecoders(&sim);
    }

    void TearDown() override
    {
        delete window.data();
        fake.setMfxDecoders(nullptr);
        UdpLinkedFixture::TearDown();
    }

    MfxDecoderSimulator sim;
    QPointer<WindowMfxProgramming> window;
};

TEST_F(WindowMfxMappingRoundTripTest, RowsDecodedFromBytesAreWrittenBackAsTheSameBytes)
{
    struct Case
    {
        const char *name;
        qint64 popupRow;
        quint8 byteDMask; // LokSound 3 keeps two bits of byte D
    };
    const Case cases[] = {
        {"LoPi", 2, 0xFF},       {"Mrkl. M4 2010", 3, 0xFF}, {"LokSound 3", 4, 0x03}, {"Mrkl. Snd 2010", 5, 0xFF},
        {"Spielewelt", 7, 0xFF}, {"LokSound 4", 8, 0xFF},    {"mLD1/mSD1", 10, 0xFF},
    };
    for (const Case &c : cases) {
        const MfxListWrites::MappingKind mapping = MfxListWrites::mappingKindOfPopupRow(c.popupRow);
        auto byteOf = [&](size_t row, int k) {
            const quint8 byte = kRowBytes[row][k - 1];
            return k == 4 ? quint8(byte & c.byteDMask) : byte;
        };
        // The decoder holds other bytes there before, so each write shows.
        MfxDecoderLayout layout;
        for (size_t row = 0; row < std::size(kRowKeys); ++row) {
            for (int k = 1; k <= 5; ++k)
                layout.byte(int(kRowKeys[row]), k, quint8(~byteOf(row, k)));
        }
        const MfxDecoderTable original = layout.build();
        sim.removeDecoder(kRoundTripUid);
        sim.addDecoder(kRoundTripUid, original);
        sim.clearRequests();
        delete window.data();
        window = WindowMfxProgramming::create();
        window->SetLocalID(kRoundTripUid);
        window->DetectDeviceConnected();
        window->SetBlockStartCV(4, kRoundTripMappingCv);
        window->SetBlockVersion(4, 1);
        for (qint64 offset : {0, 3, 6})
            window->EnableFuncMapping(QStringLiteral("F%1").arg(offset / 3), offset);
        window->AdjustSelectDecoderTypePopupToLanguage(window->pageMapping->PopupMenuM4FuncMapping);
        window->pageMapping->PopupMenuM4FuncMapping->setCurrentIndex(int(c.popupRow));
        FuncMapListBox *list = window->pageMapping->ListboxFuncMapping16;
        ASSERT_EQ(list->ListCount(), qint64(std::size(kRowKeys))) << c.name;

        // The read path: every byte in index order, as the replies come.
        MfxDecoderTable expected = original;
        for (size_t row = 0; row < std::size(kRowKeys); ++row) {
            for (int k = 1; k <= 5; ++k)
                list->SetValueM4(kRowKeys[row], k, byteOf(row, k), mapping.kind);
            for (int k = 1; k <= mapping.lastIndex; ++k)
                expected[{int(kRowKeys[row]), k}] = byteOf(row, k);
        }
        list->MarkAllAsChanged(true);
        window->SendAllChangedMappingMFXValues();
        for (int i = 0; i < 3; ++i)
            clock->processEvents();

        EXPECT_EQ(sim.table(kRoundTripUid), expected) << c.name;
        for (qint64 row = 0; row < list->ListCount(); ++row)
            EXPECT_FALSE(list->IsChanged(row)) << c.name << " row " << row;
    }
}

TEST_F(WindowMfxMappingRoundTripTest, TheWindowsLanguageReachesTheListsHeadingsAndRowWords)
{
    window = WindowMfxProgramming::create();
    m_app->gLanguage = 7;
    window->AdjustToLanguage();
    const FuncMapListBox *list = window->pageMapping->ListboxFuncMapping16;
    EXPECT_EQ(list->Heading(2), QStringLiteral("Lys for."));
    EXPECT_EQ(list->thisTextReverse, QStringLiteral(" bag"));
}
