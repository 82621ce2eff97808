/*
 * Checks the Sonderzeichen strings after the fixture's App has started, since start-up fills them.
 * One table pairs each constant with the single UTF-16 code unit it must hold and reads the
 * constant through a pointer, so it sees the live value. Two further tests pin the line-break
 * constant to a lone carriage return and check a label joined from two constants as UTF-8 bytes.
 */
#include "core/Sonderzeichen.h"
#include "support/AppFixture.h"

// Start-up fills them: the fixture's App runs the whole construction.
using SonderzeichenTest = AppFixture;

TEST_F(SonderzeichenTest, EveryConstantIsItsOneCharacter)
{
    struct Case
    {
        const char *name;
        const QString *value;
        // Every expected value fits one char16_t, so each constant must be exactly one code unit
        // long.
        char16_t codePoint;
    };
    const Case cases[] = {
        {"cCR", &Sonderzeichen::cCR, 0x000D},
        {"cGAe", &Sonderzeichen::cGAe, 0x00C4},
        {"ckae", &Sonderzeichen::ckae, 0x00E4},
        {"cGOe", &Sonderzeichen::cGOe, 0x00D6},
        {"ckoe", &Sonderzeichen::ckoe, 0x00F6},
        {"cGUe", &Sonderzeichen::cGUe, 0x00DC},
        {"ckue", &Sonderzeichen::ckue, 0x00FC},
        {"csz", &Sonderzeichen::csz, 0x00DF},
        {"ckec", &Sonderzeichen::ckec, 0x00EA},
        {"ckac", &Sonderzeichen::ckac, 0x00E2},
        {"ckoc", &Sonderzeichen::ckoc, 0x00F4},
        {"ckeg", &Sonderzeichen::ckeg, 0x00E8},
        {"ckea", &Sonderzeichen::ckea, 0x00E9},
        {"cked", &Sonderzeichen::cked, 0x00EB},
        {"cGEa", &Sonderzeichen::cGEa, 0x00C9},
        {"ckig", &Sonderzeichen::ckig, 0x00EC},
        {"cknt", &Sonderzeichen::cknt, 0x00F1},
        {"ckia", &Sonderzeichen::ckia, 0x00ED},
        {"ckoa", &Sonderzeichen::ckoa, 0x00F3},
        {"cCopyright", &Sonderzeichen::cCopyright, 0x00A9},
        {"ckuc", &Sonderzeichen::ckuc, 0x00FB},
        {"cCheckMark", &Sonderzeichen::cCheckMark, 0x221A},
        {"cRegistered", &Sonderzeichen::cRegistered, 0x00AE},
        {"ckaa", &Sonderzeichen::ckaa, 0x00E1},
        {"ckag", &Sonderzeichen::ckag, 0x00E0},
        {"ckccedille", &Sonderzeichen::ckccedille, 0x00E7},
        {"ckic", &Sonderzeichen::ckic, 0x00EE},
        {"cDegree", &Sonderzeichen::cDegree, 0x00B0},
        {"cEuro", &Sonderzeichen::cEuro, 0x20AC},
        {"cGAg", &Sonderzeichen::cGAg, 0x00C0},
        {"cDot", &Sonderzeichen::cDot, 0x2022},
        {"ckug", &Sonderzeichen::ckug, 0x00F9},
        {"ckua", &Sonderzeichen::ckua, 0x00FA},
        {"ckog", &Sonderzeichen::ckog, 0x00F2},
        {"cCmdSign", &Sonderzeichen::cCmdSign, 0x2318},
        {"cAppleSign", &Sonderzeichen::cAppleSign, 0xF8FF},
        {"cTriangleEmptyLeft", &Sonderzeichen::cTriangleEmptyLeft, 0x25C1},
        {"cTriangleEmptyRight", &Sonderzeichen::cTriangleEmptyRight, 0x25B7},
        {"cTriangleFilledLeft", &Sonderzeichen::cTriangleFilledLeft, 0x25C0},
        {"cTriangleFilledRight", &Sonderzeichen::cTriangleFilledRight, 0x25B6},
        {"cGAO", &Sonderzeichen::cGAO, 0x00C5},
        {"ckao", &Sonderzeichen::ckao, 0x00E5},
        {"cGOO", &Sonderzeichen::cGOO, 0x00D8},
        {"ckoo", &Sonderzeichen::ckoo, 0x00F8},
        {"cGEg", &Sonderzeichen::cGEg, 0x00C8},
        {"cGAa", &Sonderzeichen::cGAa, 0x00C1},
        {"cGAc", &Sonderzeichen::cGAc, 0x00C2},
        {"cGEd", &Sonderzeichen::cGEd, 0x00CB},
        {"cGEc", &Sonderzeichen::cGEc, 0x00CA},
        {"ckid", &Sonderzeichen::ckid, 0x00EF},
        {"cGId", &Sonderzeichen::cGId, 0x00CF},
        {"ckan", &Sonderzeichen::ckan, 0x00E3},
        {"ckon", &Sonderzeichen::ckon, 0x00F5},
        {"cGAn", &Sonderzeichen::cGAn, 0x00C3},
        {"cGOn", &Sonderzeichen::cGOn, 0x00D5},
        {"cGOligE", &Sonderzeichen::cGOligE, 0x0152},
        {"ckalige", &Sonderzeichen::ckalige, 0x00E6},
        {"cGAligE", &Sonderzeichen::cGAligE, 0x00C6},
        {"ckolige", &Sonderzeichen::ckolige, 0x0153},
        {"cRotatedQuestion", &Sonderzeichen::cRotatedQuestion, 0x00BF},
        {"cGUa", &Sonderzeichen::cGUa, 0x00DA},
        {"cGUg", &Sonderzeichen::cGUg, 0x00D9},
        {"cGUc", &Sonderzeichen::cGUc, 0x00DB},
        {"cRotatedExclamation", &Sonderzeichen::cRotatedExclamation, 0x00A1},    };
    // The count catches a row added or dropped without the table being brought in line.
    ASSERT_EQ(std::size(cases), 64u);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // ASSERT rather than EXPECT: an empty string would make at(0) below read past its end.
        ASSERT_EQ(c.value->size(), 1);
        EXPECT_EQ(c.value->at(0).unicode(), c.codePoint);
    }
}

TEST_F(SonderzeichenTest, LineBreakIsACarriageReturnAlone)
{
    // A lone "\r", not "\r\n"; the sheet shows such a character as a line break.
    EXPECT_EQ(Sonderzeichen::cCR, QStringLiteral("\r"));
}

TEST_F(SonderzeichenTest, FrenchLabelIsJoinedWithItsAccents)
{
    const QString label = QStringLiteral("Nombre de dossiers r") + Sonderzeichen::ckea + QStringLiteral("cents ")
                          + Sonderzeichen::ckag + QStringLiteral(" se rappeler dans le menu:");
    // Each code point of these two constants lies between U+0080 and U+07FF, so UTF-8 gives it two
    // bytes. The literal is split after "\xA9" because a following "c" is a hex digit and would
    // extend the escape.
    EXPECT_EQ(label.toUtf8(), QByteArray("Nombre de dossiers r\xC3\xA9"
                                         "cents \xC3\xA0 se rappeler dans le menu:"));
}
