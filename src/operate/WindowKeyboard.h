// Placeholder until the accessory-keyboard issue: the keyboard window in its
// four modes (MM2, DCC, memory routes, sensor list), with only what the
// registries and the reply routing call on it. Closing it hides it, so the
// references that hold it stay valid.
#pragma once

#include "i18n/LanguageClient.h"

#include <QHash>
#include <QMainWindow>
#include <QString>

class WindowKeyboard : public QMainWindow, public LanguageClient
{
    Q_OBJECT

public:
    explicit WindowKeyboard(QWidget *parent = nullptr);

    // Sets the title for the mode and the window's own menu items for
    // app().gLanguage.
    void AdjustMenusToLanguage();
    void AdjustToLanguage() override { AdjustMenusToLanguage(); }

    // Sets the mode ("MM2", "DCC", "Memory-Routes", "Sensors"); the first
    // argument is not used.
    void SetKeyboardWindowActualSyntax(qint64 unused, const QString &mode);
    qint64 thisActualSyntax = 0;
    qint64 keyCount() const { return m_keyCount; }
    bool isSensorMode() const { return thisActualSyntax == 56 || thisActualSyntax == 66; }

    qint64 GetGeraeteKenner() const { return m_geraeteKenner; }
    void SetGeraeteKenner(qint64 identifier);

    void SetLinkS88UID(const QString &uid);
    QString linkS88UID() const { return m_linkS88UID; }
    QString linkS88Label() const { return m_linkS88Label; }
    qint64 GetLinkS88UIDInteger() const;
    // Asks the LinkS88 for its device identifier; until the keyboard issue
    // sends it, the request is only counted.
    void RequestRealGeraetekenner();
    int realGeraetekennerRequests = 0;

    void SetWeichenstellungOfButtonsRed(qint64 key) { setKeyState(key, 1); }
    void SetWeichenstellungOfButtonsGreen(qint64 key) { setKeyState(key, 0); }
    void SetWeichenstellungOfButtonsYellow(qint64 key) { setKeyState(key, 2); }
    void SetWeichenstellungOfButtonsBlue(qint64 key) { setKeyState(key, 3); }
    void SetWeichenstellungOfButtonsInvalid(qint64 key) { setKeyState(key, -1); }
    // The state last set for a key; -1 when none was.
    int keyState(qint64 key) const { return m_keyStates.value(key, -1); }

private:
    void setKeyState(qint64 key, int state);

    qint64 m_geraeteKenner = 0;
    qint64 m_keyCount = 0;
    QString m_linkS88UID;
    QString m_linkS88Label;
    QHash<qint64, int> m_keyStates;
};
