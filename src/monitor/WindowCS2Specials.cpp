#include "monitor/WindowCS2Specials.h"

#include "core/SingleInstance.h"

#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

namespace {
QPointer<WindowCS2Specials> s_instance;

QString uidText(qint64 uid)
{
    return QStringLiteral("0x") + QString::number(quint32(uid), 16).rightJustified(8, u'0').toUpper();
}
}

WindowCS2Specials *WindowCS2Specials::instance()
{
    return singleInstance(s_instance);
}

bool WindowCS2Specials::isShown()
{
    return s_instance && s_instance->isVisible();
}

WindowCS2Specials::WindowCS2Specials()
{
    setObjectName(QStringLiteral("WindowCS2Specials"));
    AdjustToLanguage();
    StaticTextState = new QLabel(this);
    StaticTextState->setObjectName(QStringLiteral("StaticTextState"));
    ListBoxDevices = new QListWidget(this);
    ListBoxDevices->setObjectName(QStringLiteral("ListBoxDevices"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(StaticTextState);
    layout->addWidget(ListBoxDevices);
}

void WindowCS2Specials::SetStop(bool send)
{
    Q_UNUSED(send);
    StaticTextState->setText(QStringLiteral("Stop"));
}

void WindowCS2Specials::SetGo(bool send)
{
    Q_UNUSED(send);
    StaticTextState->setText(QStringLiteral("Go"));
}

void WindowCS2Specials::SetUeberlast(const QString &text)
{
    StaticTextState->setText(text);
}

void WindowCS2Specials::AddPingReply(qint64 uid, const QString &version, qint64 deviceType)
{
    ListBoxDevices->addItem(QStringLiteral("%1 %2 %3").arg(uidText(uid), version).arg(deviceType));
}

void WindowCS2Specials::AddSystemStatusReply(qint64 uid, qint64 channel, qint64 value)
{
    ListBoxDevices->addItem(QStringLiteral("%1 channel %2: %3").arg(uidText(uid)).arg(channel).arg(value));
}

void WindowCS2Specials::AddConfigReplyNameSerialNr(qint64 uid, qint64 channels, const QString &text, qint64 serial)
{
    ListBoxDevices->addItem(QStringLiteral("%1 %2 #%3, %4 channels").arg(uidText(uid), text).arg(serial).arg(channels));
}

void WindowCS2Specials::AddConfigReplyChannelConfig(qint64 uid, qint64 index, const QByteArray &config)
{
    ListBoxDevices->addItem(
        QStringLiteral("%1 channel %2: %3").arg(uidText(uid)).arg(index).arg(QString::fromLatin1(config.toHex(' '))));
}

void WindowCS2Specials::AdjustToLanguage()
{
    setWindowTitle(QStringLiteral("CS2 Status"));
}
