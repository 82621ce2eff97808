/*
 * Fills the static one-character strings of Sonderzeichen, assigning each from a UTF-16 code point
 * through character(). InitSonderzeichen assigns them one by one inside a single try block. An
 * exception is handed to ErrorReport::HandleException under the name InitSonderzeichen instead of
 * leaving the function.
 */
#include "core/Sonderzeichen.h"

#include "core/ErrorReport.h"

namespace {

// Code points rather than literals, so the encoding of this source file cannot
// spoil the characters.
QString character(char16_t codePoint)
{
    // A char16_t makes a single QChar, so only code points up to 0xFFFF can be expressed; each
    // value passed below is within that range and gives a string of length one.
    return QString(QChar(codePoint));
}

} // namespace

// Each call assigns the same values again, so a repeated call leaves the strings as they were.
void Sonderzeichen::InitSonderzeichen()
{
    try {
        // Assignment order decides which strings are set when an exception breaks off the list:
        // those above the throwing line keep their new value.
        cCR = character(0x000D);
        cAppleSign = character(0xF8FF);
        cCmdSign = character(0x2318);
        cGAe = character(0x00C4);
        ckae = character(0x00E4);
        cGOe = character(0x00D6);
        ckoe = character(0x00F6);
        cGUe = character(0x00DC);
        ckue = character(0x00FC);
        csz = character(0x00DF);
        cCheckMark = character(0x221A);
        cRegistered = character(0x00AE);
        cCopyright = character(0x00A9);
        cDegree = character(0x00B0);
        cEuro = character(0x20AC);
        ckac = character(0x00E2);
        ckec = character(0x00EA);
        ckic = character(0x00EE);
        ckoc = character(0x00F4);
        ckuc = character(0x00FB);
        ckag = character(0x00E0);
        ckeg = character(0x00E8);
        ckig = character(0x00EC);
        ckog = character(0x00F2);
        ckug = character(0x00F9);
        cGEa = character(0x00C9);
        ckaa = character(0x00E1);
        ckea = character(0x00E9);
        ckia = character(0x00ED);
        ckoa = character(0x00F3);
        ckua = character(0x00FA);
        cked = character(0x00EB);
        cknt = character(0x00F1);
        ckid = character(0x00EF);
        ckccedille = character(0x00E7);
        ckan = character(0x00E3);
        ckon = character(0x00F5);
        cGAn = character(0x00C3);
        cGOn = character(0x00D5);
        ckalige = character(0x00E6);
        ckolige = character(0x0153);
        cGAligE = character(0x00C6);
        cGOligE = character(0x0152);
        cDot = character(0x2022);
        cTriangleEmptyLeft = character(0x25C1);
        cTriangleFilledLeft = character(0x25C0);
        cTriangleEmptyRight = character(0x25B7);
        cTriangleFilledRight = character(0x25B6);
        cRotatedQuestion = character(0x00BF);
        cRotatedExclamation = character(0x00A1);
        cGAO = character(0x00C5);
        ckao = character(0x00E5);
        cGOO = character(0x00D8);
        ckoo = character(0x00F8);
        cGEg = character(0x00C8);
        cGEd = character(0x00CB);
        cGEc = character(0x00CA);
        cGAg = character(0x00C0);
        cGAa = character(0x00C1);
        cGAc = character(0x00C2);
        cGId = character(0x00CF);
        cGUa = character(0x00DA);
        cGUc = character(0x00DB);
        cGUg = character(0x00D9);
    } catch (...) {
        // Those not yet assigned stay empty; start-up carries on.
        ErrorReport::HandleException(std::current_exception(), QStringLiteral("InitSonderzeichen"));
    }
}
