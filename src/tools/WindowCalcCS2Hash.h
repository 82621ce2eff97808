// The CAN-hash calculator: the hash of a four-byte UID, entered as hex, text
// or a decimal integer and shown in four notations; "Use this Hash" makes the
// hash field's value the own hash of the Ethernet links' codecs. One window,
// made hidden on first use; closing discards it.
//
// The notations are widget-free in WindowCalcCS2HashNotation.
#pragma once

#include "core/MenuClient.h"
#include "i18n/LanguageClient.h"

#include <QByteArray>
#include <QMainWindow>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

class WindowCalcCS2Hash : public QMainWindow, public LanguageClient, public MenuClient
{
public:
    // The one window, made hidden on first use and anew after a close.
    static WindowCalcCS2Hash *instance();

    WindowCalcCS2Hash();

    // The UID in the field, read in the selected notation.
    QByteArray GetUIDValueFromEditField() const;
    // Keeps uid as the last UID and shows it in the selected notation; the
    // field's change handler runs as when the user types.
    void SetUIDValueIntoEditField(const QByteArray &uid);
    // The hash in the field, read in the selected notation (any 64-bit value).
    qint64 GetHashValueFromEditField() const;
    // Shows a hash in the selected notation and keeps it as the last hash.
    void SetHashValueIntoEditField(qint64 hash);
    // The hash of the UID in the field, by the interface the settings choose.
    void InputHasChanged();
    // Makes the hash field's value the own hash of the Ethernet links' codecs.
    void SetMyGlobalHash();

    void Event_Open();
    void Event_Activate();
    void AdjustToLanguage() override;

    void RadioButtonUIDhex_Action();
    void RadioButtonUIDascii_Action();
    void RadioButtonUIDlongint_Action();
    void EditFieldUID_TextChange();
    // Every key in the hash field, before the field takes it: the UID no
    // longer stands for what the field will show.
    void EditFieldHash_KeyDown();
    void RadioButtonHashBin_Action();
    void RadioButtonHashHex_Action();
    void RadioButtonHashAscii_Action();
    void RadioButtonHashLongint_Action();
    void PushButtonCancel_Action();
    void PushButtonUseHash_Action();

    bool handlesMenuItem(const QString &name) const override;
    void menuAction(const QString &name) override;

    QGroupBox *GroupBoxUID = nullptr;
    QLineEdit *EditFieldUID = nullptr;
    QRadioButton *RadioButtonUIDhex = nullptr;
    QRadioButton *RadioButtonUIDascii = nullptr;
    QRadioButton *RadioButtonUIDlongint = nullptr;
    QGroupBox *GroupBoxHash = nullptr;
    QLineEdit *EditFieldHash = nullptr;
    QRadioButton *RadioButtonHashBin = nullptr;
    QRadioButton *RadioButtonHashHex = nullptr;
    QRadioButton *RadioButtonHashAscii = nullptr;
    QRadioButton *RadioButtonHashLongint = nullptr;
    QPushButton *PushButtonCancel = nullptr;
    QPushButton *PushButtonUseHash = nullptr;
    QLabel *StaticTextActiveHash = nullptr;

    QByteArray pLastUID;
    qint64 pLastHash = 768;
    bool WeAreInitializing = false;

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildControls(QWidget *content);
};
