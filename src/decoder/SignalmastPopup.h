// The mast-type choice of the signal page: the row number is the decoder's
// mast-type byte. The rows follow the language, keeping the chosen row, and the
// tooltip names the mast the pop-up stands for.
#pragma once

#include <QComboBox>
#include <QStringList>

class SignalmastPopup : public QComboBox
{
public:
    using QComboBox::QComboBox;

    // The language of the texts the rows hold; the design rows are German.
    qint64 pCurrentLanguage = 2;
    // 0 the home-signal mast, 1 the distant-signal mast; any other value gives
    // the distant rows and no tooltip.
    qint64 SignalType = 0;

    // Rebuilds rows and tooltip only when the language differs from the rows'.
    void AdjustToLanguage();

    // The five rows of a mast kind in a language (English for one without texts
    // of its own).
    static QStringList rowsFor(qint64 signalType, qint64 language);
};
