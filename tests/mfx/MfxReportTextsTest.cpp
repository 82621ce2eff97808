/*
 * Checks the report strings of MfxReportTexts: refusal messages chosen by language index, transfer
 * reports that print a UID, CV and index in hexadecimal, and the colour and weight used for
 * errors. A suite-level setup runs Sonderzeichen::InitSonderzeichen once before any test, because
 * the accented expected texts only match after it. Each table row is compared with a UTF-8 literal
 * decoded through QString::fromUtf8. The row's name is streamed into the failure message, so a
 * broken row names itself.
 */
#include "mfx/MfxReportTexts.h"

#include "core/Sonderzeichen.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Fixture whose only job is the one-time suite setup shared by the three tests below.
class MfxReportTextsTest : public ::testing::Test
{
protected:
    // The accented letters are joined in at run time from these.
    static void SetUpTestSuite() { Sonderzeichen::InitSonderzeichen(); }
};

// One refusal row: the report function, the language index handed to it, and the text it must
// return.
struct RefusalCase
{
    const char *name;
    // A std::function lets one table hold any of the three static report functions, each taking
    // the language index.
    std::function<QString(qint64)> report;
    qint64 language;
    const char *text; // UTF-8
};

TEST_F(MfxReportTextsTest, RefusalsReadInTheUsersLanguageWithTheirAccentsAndEnglishOtherwise)
{
    // Indexes 10, 25 and -1 have no column of their own and must come back in English. This table
    // therefore covers the fallback for gaps, for indexes past the table and for negative indexes
    // as well as the translated rows.
    const RefusalCase cases[] = {
        {"invalid line, English", MfxReportTexts::invalidLineSelected, 0, "Speed step 1 and 28 cannot be changed."},
        {"invalid line, French", MfxReportTexts::invalidLineSelected, 1,
         "Étape 1 et 28 de vitesse ne peut pas être changée."},
        {"invalid line, Italian", MfxReportTexts::invalidLineSelected, 3,
         "Tappa 1 e 28 di velocità non può essere cambiata."},
        {"invalid line, Danish", MfxReportTexts::invalidLineSelected, 7,
         "Hastighed skridt 1 og 28 kan ikke overgå."},
        {"invalid line, Japanese", MfxReportTexts::invalidLineSelected, 11,
         "速度のステップ 1 そして速度のステップ 28 変わることができない。"},
        {"no entry, German", MfxReportTexts::noEntrySelected, 2, "Kein Eintrag ausgewählt."},
        {"no entry, Danish", MfxReportTexts::noEntrySelected, 7, "Ikke kø udsøgt."},
        {"no entry, Portuguese", MfxReportTexts::noEntrySelected, 8, "Não entrada escolhida."},
        {"no entry, Norwegian", MfxReportTexts::noEntrySelected, 9, "Nei line valgt."},
        {"no address, German", MfxReportTexts::noValidMfxAddress, 2, "Keine gültige M4-Adresse."},
        {"no address, Spanish", MfxReportTexts::noValidMfxAddress, 6, "Ninguna M4-dirección válida."},
        {"no address, Danish", MfxReportTexts::noValidMfxAddress, 7, "Indeværende er ikke lovlig M4-henvende."},
        {"no address, Portuguese", MfxReportTexts::noValidMfxAddress, 8, "Nenhum M4-endereço válido."},
        {"no address, Japanese", MfxReportTexts::noValidMfxAddress, 11, "有効M4演説しない。"},
        {"no address, index 10 has no texts", MfxReportTexts::noValidMfxAddress, 10, "No valid M4-address."},
        {"no entry, Polish has no text here", MfxReportTexts::noEntrySelected, 25, "No line(s) selected."},
        {"invalid line, negative index", MfxReportTexts::invalidLineSelected, -1,
         "Speed step 1 and 28 cannot be changed."},
    };
    // Every row is checked even after a failure, since EXPECT_EQ does not stop the loop.
    for (const RefusalCase &c : cases)
        EXPECT_EQ(c.report(c.language), QString::fromUtf8(c.text)) << c.name;
}

// The expected strings use uppercase hex digits, an "h" suffix and no leading zeros: CV 1023
// prints as 3FFh, CV 0 as 0h and index 63 as 3Fh.
TEST_F(MfxReportTextsTest, TransferReportsNameUidCvAndIndexInHexWithoutLeadingZeros)
{
    struct Case
    {
        const char *name;
        QString text;
        const char *expected;
    };
    // readTimeout folds consecutive missing indexes into a range. For {1, 3, 4, 16, 63}, 3 and 4
    // touch and become "3h-4h", 16 prints as 10h, and the result is "1h, 3h-4h, 10h, 3Fh". A
    // one-element list reads exactly like timeout with the write flag false.
    const Case cases[] = {
        {"write time-out at the top of every range", MfxReportTexts::timeout(0x7FFF, 1023, 63, true),
         "Error: Write-Timeout 7FFFh: CV 3FFh, idx 3Fh"},
        {"time-out of a decoder reset", MfxReportTexts::timeout(0x4006, 0, 4, true),
         "Error: Write-Timeout 4006h: CV 0h, idx 4h"},
        {"read time-out", MfxReportTexts::timeout(0x4A1F, 76, 1, false), "Error: Read-Timeout 4A1Fh: CV 4Ch, idx 1h"},
        {"one byte of a read missing", MfxReportTexts::readTimeout(0x4A1F, 76, {1}),
         "Error: Read-Timeout 4A1Fh: CV 4Ch, idx 1h"},
        {"a run of bytes missing", MfxReportTexts::readTimeout(0x7A30, 2, {5, 6, 7, 8}),
         "Error: Read-Timeout 7A30h: CV 2h, idx 5h-8h"},
        {"runs and single bytes missing", MfxReportTexts::readTimeout(0x4A1F, 1023, {1, 3, 4, 16, 63}),
         "Error: Read-Timeout 4A1Fh: CV 3FFh, idx 1h, 3h-4h, 10h, 3Fh"},
        {"byte taken", MfxReportTexts::writeConfirmed(0x4006, 0x1A, 3, true), "4006h: CV 1Ah, idx 3h okay!"},
        {"byte refused", MfxReportTexts::writeConfirmed(0x4006, 0x1A, 3, false), "Error: 4006h: CV 1Ah, idx 3h"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(c.text, QString::fromUtf8(c.expected)) << c.name;
}

// errorColor is compared as an exact RGB triple. Of the indexes tried, only 11 expects a non-bold
// error.
TEST_F(MfxReportTextsTest, ErrorsAreRedAndBoldExceptInJapanese)
{
    EXPECT_EQ(MfxReportTexts::errorColor(), QColor(255, 1, 1));
    for (qint64 language : {0, 1, 2, 9, 10, 25})
        EXPECT_TRUE(MfxReportTexts::errorIsBold(language)) << language;
    EXPECT_FALSE(MfxReportTexts::errorIsBold(11));
}

} // namespace
