// One-character texts (accented letters of the user-interface languages, a few
// signs, the carriage return) that localised texts are joined from at run time.
// Empty until InitSonderzeichen(), which start-up calls once.
#pragma once

#include <QString>

struct Sonderzeichen
{
    static void InitSonderzeichen();

    static inline QString cCR; // the line break inside labels and messages
    static inline QString cGAe;
    static inline QString ckae;
    static inline QString cGOe;
    static inline QString ckoe;
    static inline QString cGUe;
    static inline QString ckue;
    static inline QString csz;
    static inline QString ckec;
    static inline QString ckac;
    static inline QString ckoc;
    static inline QString ckeg;
    static inline QString ckea;
    static inline QString cked;
    static inline QString cGEa;
    static inline QString ckig;
    static inline QString cknt;
    static inline QString ckia;
    static inline QString ckoa;
    static inline QString cCopyright;
    static inline QString ckuc;
    static inline QString cCheckMark; // the square-root sign, drawn as a check mark
    static inline QString cRegistered;
    static inline QString ckaa;
    static inline QString ckag;
    static inline QString ckccedille;
    static inline QString ckic;
    static inline QString cDegree;
    static inline QString cEuro;
    static inline QString cGAg;
    static inline QString cDot;
    static inline QString ckug;
    static inline QString ckua;
    static inline QString ckog;
    static inline QString cCmdSign;
    static inline QString cAppleSign; // private use: only the maker's system font draws it
    static inline QString cTriangleEmptyLeft;
    static inline QString cTriangleEmptyRight;
    static inline QString cTriangleFilledLeft;
    static inline QString cTriangleFilledRight;
    static inline QString cGAO;
    static inline QString ckao;
    static inline QString cGOO;
    static inline QString ckoo;
    static inline QString cGEg;
    static inline QString cGAa;
    static inline QString cGAc;
    static inline QString cGEd;
    static inline QString cGEc;
    static inline QString ckid;
    static inline QString cGId;
    static inline QString ckan;
    static inline QString ckon;
    static inline QString cGAn;
    static inline QString cGOn;
    static inline QString cGOligE;
    static inline QString ckalige;
    static inline QString cGAligE;
    static inline QString ckolige;
    static inline QString cRotatedQuestion;
    static inline QString cGUa;
    static inline QString cGUg;
    static inline QString cGUc;
    static inline QString cRotatedExclamation;
};
