// Placeholder until the mfx programming window is built: the mfx programming window, as
// its single default instance and as further instances opened for one decoder
// each from a backup-file editor, with only its address field and status line.
#pragma once

#include "i18n/LanguageClient.h"
#include "mfx/MfxTexts.h"

#include <QWidget>

class QLabel;
class QLineEdit;

class WindowMfxProgramming : public QWidget, public LanguageClient, public MfxTexts
{
public:
    // The one default instance, made hidden on first use.
    static WindowMfxProgramming *instance();
    // A further window, hidden; it belongs to the current App and goes with
    // it, or with its closing.
    static WindowMfxProgramming *create();

    WindowMfxProgramming();

    // Sets the window's texts for app().gLanguage; the title names the kind of
    // device given by its connected-device code.
    void AdjustToLanguage(qint64 deviceConnected);
    void AdjustToLanguage() override { AdjustToLanguage(thisDeviceConnected); }
    // The connected-device code the window works with.
    qint64 thisDeviceConnected = 0;

    // The decoder the window works on: an mfx UID (0x4000 to 0x7FFF) goes into
    // the address field in decimal; any other empties the field and shows the
    // error in the status line.
    void SetLocalID(qint64 uid);

    // The decoder's UID in decimal, empty when none is set.
    QLineEdit *EditValueMainAddr = nullptr;
    // The window's status line.
    QLabel *HinweisTextSchreibErfolg = nullptr;
};
