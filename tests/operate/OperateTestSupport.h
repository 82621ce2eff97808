#pragma once

// Helpers the cab and keyboard tests share: raw frames written as numbers and
// keyboard windows that go away with the application.

#include "App.h"
#include "operate/WindowKeyboard.h"

#include <QByteArray>
#include <QObject>
#include <QString>

// A 13-byte frame: command, response bit, hash, DLC and data as hex.
inline QByteArray canFrame(quint8 command, bool response, const QByteArray &hash, int dlc, const char *dataHex)
{
    QByteArray bytes;
    bytes += char(command >> 7);
    bytes += char(((command << 1) & 0xFE) | (response ? 1 : 0));
    bytes += hash;
    bytes += char(dlc);
    QByteArray data = QByteArray::fromHex(dataHex);
    data.resize(8, '\0');
    return bytes + data;
}

// A keyboard window in the given mode, deleted with its owner.
inline WindowKeyboard *newKeyboard(App &owner, const char *mode)
{
    auto *window = new WindowKeyboard;
    QObject::connect(&owner, &QObject::destroyed, window, [window] { delete window; });
    window->SetKeyboardWindowActualSyntax(-1, QString::fromLatin1(mode));
    return window;
}
