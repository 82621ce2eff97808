// Placeholder until the device monitor issue: the device monitor, one shared
// instance, showing the system state and one line per report it received.
#pragma once

#include "i18n/LanguageClient.h"

#include <QByteArray>
#include <QString>
#include <QWidget>

class QLabel;
class QListWidget;

class WindowCS2Specials : public QWidget, public LanguageClient
{
public:
    static WindowCS2Specials *instance();
    // Whether the one instance exists and is shown, without making it.
    static bool isShown();

    WindowCS2Specials();

    void AdjustToLanguage() override;

    // With send false only the state is shown; this window sends nothing yet.
    void SetStop(bool send);
    void SetGo(bool send);
    void SetUeberlast(const QString &text);
    void AddPingReply(qint64 uid, const QString &version, qint64 deviceType);
    void AddSystemStatusReply(qint64 uid, qint64 channel, qint64 value);
    void AddConfigReplyNameSerialNr(qint64 uid, qint64 channels, const QString &text, qint64 serial);
    void AddConfigReplyChannelConfig(qint64 uid, qint64 index, const QByteArray &config);

    QLabel *StaticTextState = nullptr;
    QListWidget *ListBoxDevices = nullptr;
};
