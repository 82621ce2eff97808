// The sensor list's device identifier (shown, edited, asked of the LinkS88)
// and the keyboard window's texts: the menu captions it sets and its title.
#include "operate/WindowKeyboard.h"

#include "App.h"
#include "core/CaptionFit.h"
#include "core/MenuBar1.h"
#include "i18n/MenuCaptions.h"
#include "link/LinkApp.h"

#include <QAction>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

#include <limits>

namespace {

// This suffix follows the number in the identifier label, but not while the field is open.
const QString kIdentifierSuffix = QStringLiteral(" (Gerätekenner)");

// Room between the label and the field.
constexpr int kFieldGap = 10;

} // namespace

// --- the device identifier ---

void WindowKeyboard::SetGeraeteKenner(qint64 identifier)
{
    // Any identifier below 1 is stored as 0; for example, −5 shows as the ID text followed by " =
    // 0 (Gerätekenner)". The label is shown even if it was hidden before.
    thisGeraeteKenner = identifier < 1 ? 0 : identifier;
    StaticTextGeraetekenner->setText(identifierText() + QString::number(thisGeraeteKenner) + kIdentifierSuffix);
    StaticTextGeraetekenner->show();
}

QString WindowKeyboard::identifierText() const
{
    // This is used both as the label's prefix and, while the field is open, as the label's whole
    // text.
    return App::LanguageStringIDnumber() + QStringLiteral(" = ");
}

void WindowKeyboard::SetLinkS88UID(const QString &uid)
{
    thisLinkS88UID = uid;
    // An empty UID clears the label's text but does not hide it.
    if (uid.isEmpty()) {
        StaticTextLinkS88UID->clear();
        return;
    }
    // The UID is shown as it was stored, with "0x" placed in front.
    StaticTextLinkS88UID->setText(QStringLiteral("LinkS88: 0x") + uid);
    StaticTextLinkS88UID->show();
}

QString WindowKeyboard::linkS88Label() const
{
    // Returns the label's text, which is empty after an empty UID has been set.
    return StaticTextLinkS88UID->text();
}

qint64 WindowKeyboard::GetLinkS88UIDInteger() const
{
    // An empty UID gives 0 without being parsed.
    return thisLinkS88UID.isEmpty() ? 0 : App::HexToInt(thisLinkS88UID);
}

void WindowKeyboard::RequestRealGeraetekenner()
{
    // Nothing is asked without a UID, or when the UID does not parse to a positive number.
    if (thisLinkS88UID.isEmpty())
        return;
    const qint64 uid = GetLinkS88UIDInteger();
    if (uid < 1)
        return;
    // The answer comes back as a received frame (AppReceiver::SetGeraeteKenner).
    LinkApp::CheckCS2RequestGeraetekenner(uid);
}

void WindowKeyboard::MakeEditFieldGeraetekennerVisible(bool visible)
{
    // The label moves by the field's width plus the gap (45 + 10 = 55). Opening and closing have
    // to alternate for the label to return to its place; toggling on isHidden and the check in
    // KeyDown keep it that way.
    const int shift = EditFieldGeraetekenner->width() + kFieldGap;
    if (visible) {
        StaticTextGeraetekenner->setText(identifierText());
        StaticTextGeraetekenner->move(StaticTextGeraetekenner->x() - shift, StaticTextGeraetekenner->y());
        EditFieldGeraetekenner->setText(QString::number(thisGeraeteKenner));
        EditFieldGeraetekenner->show();
    } else {
        StaticTextGeraetekenner->move(StaticTextGeraetekenner->x() + shift, StaticTextGeraetekenner->y());
        // The typed text becomes the identifier; for example, " 12abc" gives 12, and "-3" gives
        // −3, which SetGeraeteKenner stores as 0.
        SetGeraeteKenner(typedIdentifier(EditFieldGeraetekenner->text()));
        EditFieldGeraetekenner->hide();
    }
    // The button's checked state matches the field: checked while the field is open.
    BevelButtonEditGeraetekenner->setChecked(visible);
}

void WindowKeyboard::BevelButtonEditGeraetekenner_Action()
{
    // Each click opens a closed field and closes an open one.
    MakeEditFieldGeraetekennerVisible(EditFieldGeraetekenner->isHidden());
}

bool WindowKeyboard::EditFieldGeraetekenner_KeyDown(const QString &key)
{
    // Only an open field gets keys, so the label always moves back.
    if (key == QStringLiteral("\r") && !EditFieldGeraetekenner->isHidden())
        MakeEditFieldGeraetekennerVisible(false);
    // Returning false lets every key, Return included, reach the field.
    return false;
}

qint64 WindowKeyboard::typedIdentifier(const QString &text)
{
    // Leading spaces are skipped, then one optional sign is read, then the digits up to the first
    // character that is not a digit; for example, "3.7" gives 3 and "abc" gives 0.
    qsizetype i = 0;
    while (i < text.size() && text.at(i).isSpace())
        ++i;
    bool negative = false;
    if (i < text.size() && (text.at(i) == QLatin1Char('-') || text.at(i) == QLatin1Char('+'))) {
        negative = text.at(i) == QLatin1Char('-');
        ++i;
    }
    qint64 value = 0;
    for (; i < text.size() && text.at(i) >= QLatin1Char('0') && text.at(i) <= QLatin1Char('9'); ++i) {
        // Reading stops before the value could overflow, and the digits read so far are kept.
        if (value > (std::numeric_limits<qint64>::max() - 9) / 10)
            break;
        value = value * 10 + (text.at(i).unicode() - '0');
    }
    return negative ? -value : value;
}

// --- texts ---

void WindowKeyboard::AdjustMenusToLanguage()
{
    // These four menu item names are the only captions this window uses.
    static const QString kFileClose = QStringLiteral("FileClose");
    static const QString kMM2 = QStringLiteral("CommunicateKeyboardMM2");
    static const QString kDCC = QStringLiteral("CommunicateKeyboardDCC");
    static const QString kRoutes = QStringLiteral("CommunicateMemoryRoutes");

    // The captions come from the menu bar's own table, so the menu and these
    // windows never disagree.
    QHash<QString, QString> captions;
    // A caption is kept only when its element is negative and its item is one of these four.
    for (const MenuCaption &caption : MenuCaptions::captionsFor(app().gAppName)) {
        if (caption.element < 0
            && (caption.item == kFileClose || caption.item == kMM2 || caption.item == kDCC || caption.item == kRoutes))
            captions.insert(caption.item, caption.caption);
    }
    MenuBar1 &menus = app().menuBar1();
    // Menu items that the menu bar does not have are skipped.
    for (auto it = captions.cbegin(); it != captions.cend(); ++it) {
        if (QAction *item = menus.item(it.key()))
            item->setText(it.value());
    }

    // A title is the caption without its "...".
    const auto titleOf = [&captions](const QString &item) {
        // The menu's "&&" becomes a single "&", and the last three characters are cut off; a
        // missing caption gives an empty title.
        QString title = captions.value(item);
        title.replace(QStringLiteral("&&"), QStringLiteral("&"));
        title.chop(3);
        return title;
    };
    QString title;
    // The UDP code and the TCP code of a mode get the same title; 0 and any other code get
    // "Keyboard".
    switch (thisActualSyntax) {
    case 62: case 52: title = titleOf(kMM2); break;
    case 63: case 53: title = titleOf(kDCC); break;
    case 65: case 55: title = titleOf(kRoutes); break;
    // A sensor list whose identifier is 0 gets a fixed title; any other identifier gives the
    // sensor-list text followed by " #" and the number.
    case 66: case 56:
        title = thisGeraeteKenner == 0
            ? QStringLiteral("Master-CS2 #0")
            : App::LanguageStringSingleListOfSensors() + QStringLiteral(" #") + QString::number(thisGeraeteKenner);
        break;
    default: title = QStringLiteral("Keyboard"); break;
    }
    setWindowTitle(title);

    // The edit button is only shown here, in sensor mode; other modes do not hide it here.
    if (isSensorMode())
        BevelButtonEditGeraetekenner->show();
    // The window is fitted again after its texts change, because the title and captions may have
    // new lengths.
    CaptionFit::fitWindow(this);
}
