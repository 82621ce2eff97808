/*
 * Builds the CS2 hash window. A UID typed in hex, ASCII or long-int notation is turned into a
 * two-byte hash shown in binary, hex, ASCII or integer, and Use Hash hands the hash field's value
 * to the CAN codecs of the current links. Reading and showing the notations goes through
 * CS2HashNotation. pLastUID and pLastHash keep the last values so that a change of notation can
 * redraw them. WeAreInitializing keeps text changes made by the code from recomputing the hash,
 * both at opening and when a key in the hash field clears the UID.
 */
#include "tools/WindowCalcCS2Hash.h"

#include "App.h"
#include "can/CANMaster13.h"
#include "core/CaptionFit.h"
#include "core/ErrorReport.h"
#include "core/LayoutFont.h"
#include "core/MenuBar1.h"
#include "core/SingleInstance.h"
#include "i18n/TextMethod.h"
#include "tools/WindowCalcCS2HashNotation.h"
#include "transport/BroadcastCU.h"
#include "transport/EthernetCU.h"
#include "transport/SerialCU.h"

#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

// The hash shown when no codec applies to the chosen device, and the starting pLastHash.
constexpr qint64 kDefaultHash = 768;

// The texts other than English are ours, but for the French and German
// "Binary" and the Portuguese hash group, which is the Spanish one.
constexpr LanguageTexts kUseHash{
    .en = u"Use this Hash when sending commands",
    .fr = u"Utiliser ce hash pour l'envoi des commandes",
    .de = u"Diesen Hash beim Senden von Befehlen verwenden",
    .it = u"Usa questo hash per l'invio dei comandi",
    .nl = u"Deze hash gebruiken bij het verzenden van opdrachten",
    .sv = u"Använd denna hash när kommandon skickas",
    .es = u"Usar este hash al enviar comandos",
    .da = u"Brug denne hash ved afsendelse af kommandoer",
    .pt = u"Usar este hash ao enviar comandos",
    .no = u"Bruk denne hashen ved sending av kommandoer",
    .ja = u"コマンド送信時にこのハッシュを使用",
};
constexpr LanguageTexts kGroupUID{
    .en = u"Enter your UID (4 bytes)",
    .fr = u"Entrez votre UID (4 octets)",
    .de = u"Ihre UID eingeben (4 Bytes)",
    .it = u"Inserire il proprio UID (4 byte)",
    .nl = u"Voer uw UID in (4 bytes)",
    .sv = u"Ange ditt UID (4 byte)",
    .es = u"Introduzca su UID (4 bytes)",
    .da = u"Indtast dit UID (4 bytes)",
    .pt = u"Introduza o seu UID (4 bytes)",
    .no = u"Skriv inn din UID (4 byte)",
    .ja = u"UIDを入力 (4バイト)",
};
constexpr LanguageTexts kGroupHash{
    .en = u"Resulting CS2-Hash (2 bytes)",
    .fr = u"CS2-Hash résultant (2 octets)",
    .de = u"Resultierender CS2-Hash (2 Bytes)",
    .it = u"CS2-Hash risultante (2 byte)",
    .nl = u"Resulterende CS2-hash (2 bytes)",
    .sv = u"Resulterande CS2-hash (2 byte)",
    .es = u"CS2-Hash resultante (2 bytes)",
    .da = u"Resulterende CS2-hash (2 bytes)",
    .pt = u"CS2-Hash resultante (2 bytes)",
    .no = u"Resulterende CS2-hash (2 byte)",
    .ja = u"計算されたCS2ハッシュ (2バイト)",
};
// Only English, French and German are given here.
constexpr LanguageTexts kBinary{.en = u"Binary", .fr = u"Binaire", .de = u"Binär"};

// Unlike placeControl, this sets no layout font. The geometry is relative to the parent.
template <class W>
W *placeHashControl(QWidget *parent, const char *name, const QRect &at)
{
    auto *widget = new W(parent);
    widget->setObjectName(QLatin1String(name));
    widget->setGeometry(at);
    return widget;
}

// A control of a group box, placed by its window coordinates.
template <class W>
W *placeIn(QGroupBox *group, const char *name, int left, int top, int width, int height)
{
    // Children of a group are placed inside it. EditFieldUID, at window position 26, 51 in a group
    // at 16, 16, lands at 10, 35.
    return placeHashControl<W>(group, name, QRect(left - group->x(), top - group->y(), width, height));
}

template <class Link>
CANMaster13 *codecOf(const QPointer<Link> &link)
{
    // Null when the link is gone or has no CAN codec.
    return link && link->myCAN ? link->myCAN.get() : nullptr;
}

CS2HashNotation::Uid uidNotation(const WindowCalcCS2Hash &w)
{
    if (w.RadioButtonUIDhex->isChecked())
        return CS2HashNotation::Uid::Hex;
    if (w.RadioButtonUIDlongint->isChecked())
        return CS2HashNotation::Uid::LongInt;
    // With neither hex nor long-int checked, the UID is read as ASCII.
    return CS2HashNotation::Uid::Ascii;
}

CS2HashNotation::Hash hashNotation(const WindowCalcCS2Hash &w)
{
    if (w.RadioButtonHashHex->isChecked())
        return CS2HashNotation::Hash::Hex;
    if (w.RadioButtonHashBin->isChecked())
        return CS2HashNotation::Hash::Binary;
    if (w.RadioButtonHashLongint->isChecked())
        return CS2HashNotation::Hash::Integer;
    // With none of the other three checked, the hash is read as ASCII.
    return CS2HashNotation::Hash::Ascii;
}

} // namespace

WindowCalcCS2Hash *WindowCalcCS2Hash::instance()
{
    return singleInstance<WindowCalcCS2Hash>();
}

WindowCalcCS2Hash::WindowCalcCS2Hash()
    : QMainWindow(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                               | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint)
{
    setObjectName(QStringLiteral("WindowCalcCS2Hash"));
    setWindowTitle(QStringLiteral("CS2 Hashcode"));
    setAttribute(Qt::WA_DeleteOnClose);
    auto *content = new QWidget(this);
    content->setObjectName(QStringLiteral("WindowCalcCS2HashContent"));
    content->setFixedSize(608, 224);
    setCentralWidget(content);
    buildControls(content);
    setMenuBar(app().menuBar1().createMenuBarFor(this));
    // The content is fixed at 608 by 224, and the layout's fixed-size constraint keeps the window
    // at that plus the menu bar.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    // Event_Open fills the fields before the texts are set. WeAreInitializing keeps those changes
    // from enabling Use Hash.
    guarded(QStringLiteral("WindowCalcCS2Hash.Open"), [this] { Event_Open(); });
    AdjustToLanguage();
}

void WindowCalcCS2Hash::buildControls(QWidget *content)
{
    GroupBoxUID = placeHashControl<QGroupBox>(content, "GroupBoxUID", QRect(16, 16, 280, 102));
    EditFieldUID = placeIn<QLineEdit>(GroupBoxUID, "EditFieldUID", 26, 51, 132, 22);
    RadioButtonUIDhex = placeIn<QRadioButton>(GroupBoxUID, "RadioButtonUIDhex", 193, 41, 90, 20);
    RadioButtonUIDascii = placeIn<QRadioButton>(GroupBoxUID, "RadioButtonUIDascii", 193, 63, 90, 20);
    RadioButtonUIDlongint = placeIn<QRadioButton>(GroupBoxUID, "RadioButtonUIDlongint", 193, 85, 90, 20);
    RadioButtonUIDhex->setText(QStringLiteral("Hex"));
    RadioButtonUIDascii->setText(QStringLiteral("ASCII"));
    RadioButtonUIDlongint->setText(QStringLiteral("Long-Int"));
    // Hex is checked at the start, so the UID is first shown in hex.
    RadioButtonUIDhex->setChecked(true);

    GroupBoxHash = placeHashControl<QGroupBox>(content, "GroupBoxHash", QRect(312, 16, 280, 124));
    EditFieldHash = placeIn<QLineEdit>(GroupBoxHash, "EditFieldHash", 322, 51, 157, 22);
    RadioButtonHashBin = placeIn<QRadioButton>(GroupBoxHash, "RadioButtonHashBin", 491, 41, 90, 20);
    RadioButtonHashHex = placeIn<QRadioButton>(GroupBoxHash, "RadioButtonHashHex", 491, 63, 90, 20);
    RadioButtonHashAscii = placeIn<QRadioButton>(GroupBoxHash, "RadioButtonHashAscii", 491, 85, 90, 20);
    RadioButtonHashLongint = placeIn<QRadioButton>(GroupBoxHash, "RadioButtonHashLongint", 491, 107, 90, 20);
    RadioButtonHashBin->setText(QStringLiteral("Binary"));
    RadioButtonHashHex->setText(QStringLiteral("Hex"));
    RadioButtonHashAscii->setText(QStringLiteral("ASCII"));
    RadioButtonHashLongint->setText(QStringLiteral("Integer"));
    // The hash is first shown in hex.
    RadioButtonHashHex->setChecked(true);
    // Key presses in the hash field reach eventFilter, which clears the UID before the field gets
    // the key.
    EditFieldHash->installEventFilter(this);

    PushButtonCancel = placeHashControl<QPushButton>(content, "PushButtonCancel", QRect(58, 163, 96, 20));
    PushButtonCancel->setText(QStringLiteral("Cancel"));
    PushButtonUseHash = placeHashControl<QPushButton>(content, "PushButtonUseHash", QRect(182, 163, 370, 20));
    // Use Hash stays disabled until the user first changes a field.
    PushButtonUseHash->setEnabled(false);
    StaticTextActiveHash = placeHashControl<QLabel>(content, "StaticTextActiveHash", QRect(317, 195, 100, 20));
    StaticTextActiveHash->setAlignment(Qt::AlignCenter);
    setLayoutFont(StaticTextActiveHash, 10);

    // Connects a button's clicked to a member handler, run inside guarded under the given place
    // name.
    const auto on = [this](QAbstractButton *button, const char *place, void (WindowCalcCS2Hash::*handler)()) {
        connect(button, &QAbstractButton::clicked, this, [this, place, handler] {
            guarded(QLatin1String(place), [this, handler] { (this->*handler)(); });
        });
    };
    on(RadioButtonUIDhex, "WindowCalcCS2Hash.RadioButtonUIDhex", &WindowCalcCS2Hash::RadioButtonUIDhex_Action);
    on(RadioButtonUIDascii, "WindowCalcCS2Hash.RadioButtonUIDascii", &WindowCalcCS2Hash::RadioButtonUIDascii_Action);
    on(RadioButtonUIDlongint, "WindowCalcCS2Hash.RadioButtonUIDlongint",
       &WindowCalcCS2Hash::RadioButtonUIDlongint_Action);
    on(RadioButtonHashBin, "WindowCalcCS2Hash.RadioButtonHashBin", &WindowCalcCS2Hash::RadioButtonHashBin_Action);
    on(RadioButtonHashHex, "WindowCalcCS2Hash.RadioButtonHashHex", &WindowCalcCS2Hash::RadioButtonHashHex_Action);
    on(RadioButtonHashAscii, "WindowCalcCS2Hash.RadioButtonHashAscii",
       &WindowCalcCS2Hash::RadioButtonHashAscii_Action);
    on(RadioButtonHashLongint, "WindowCalcCS2Hash.RadioButtonHashLongint",
       &WindowCalcCS2Hash::RadioButtonHashLongint_Action);
    on(PushButtonCancel, "WindowCalcCS2Hash.PushButtonCancel", &WindowCalcCS2Hash::PushButtonCancel_Action);
    on(PushButtonUseHash, "WindowCalcCS2Hash.PushButtonUseHash", &WindowCalcCS2Hash::PushButtonUseHash_Action);
    // Every change of the UID text, typed or set by code, goes through EditFieldUID_TextChange.
    connect(EditFieldUID, &QLineEdit::textChanged, this, [this] {
        guarded(QStringLiteral("WindowCalcCS2Hash.EditFieldUID"), [this] { EditFieldUID_TextChange(); });
    });
}

// --- the notations ---

QByteArray WindowCalcCS2Hash::GetUIDValueFromEditField() const
{
    // The text is read in whichever notation is checked now.
    return CS2HashNotation::readUid(EditFieldUID->text(), uidNotation(*this));
}

void WindowCalcCS2Hash::SetUIDValueIntoEditField(const QByteArray &uid)
{
    // pLastUID is stored before the text is set, because the textChanged that follows parses the
    // field and stores the UID again.
    pLastUID = uid;
    const QString text = CS2HashNotation::showUid(uid, uidNotation(*this));
    // The field reports only a changed text; the same text counts as typed too.
    if (EditFieldUID->text() == text)
        EditFieldUID_TextChange();
    else
        EditFieldUID->setText(text);
}

qint64 WindowCalcCS2Hash::GetHashValueFromEditField() const
{
    return CS2HashNotation::readHash(EditFieldHash->text(), hashNotation(*this));
}

void WindowCalcCS2Hash::SetHashValueIntoEditField(qint64 hash)
{
    // The field shows the number in the checked notation. pLastHash holds only hashes set by code,
    // so a hash typed into the field is not what a change of notation redraws.
    EditFieldHash->setText(CS2HashNotation::showHash(hash, hashNotation(*this)));
    pLastHash = hash;
}

void WindowCalcCS2Hash::InputHasChanged()
{
    const QByteArray uid = GetUIDValueFromEditField();
    // The parsed UID is kept so that a later change of notation can show it again.
    pLastUID = uid;
    const App &a = app();
    qint64 hash = 0;
    // For device 13 the hash comes from the UID only when the link of the current protocol has a
    // codec: the broadcast out link for protocol 1, the Ethernet link for protocol 0. For device 9
    // it needs a COM port and a serial codec. Otherwise the result is kDefaultHash, and any other
    // device leaves 0.
    if (a.gDevice == 13) {
        const bool udp = a.gEthernetProtocol == 1 && codecOf(a.gBroadcastOutDevice);
        const bool tcp = a.gEthernetProtocol == 0 && codecOf(a.gEthernetDevice);
        hash = udp || tcp ? CANMaster13::SetHashFromUID(uid) : kDefaultHash;
    } else if (a.gDevice == 9) {
        hash = a.gComPort >= 0 && codecOf(a.gSerialDevice) ? CANMaster13::SetHashFromUID(uid) : kDefaultHash;
    }
    SetHashValueIntoEditField(hash);
}

void WindowCalcCS2Hash::SetMyGlobalHash()
{
    // The hash field's text counts, whether typed or computed.
    const qint64 h = GetHashValueFromEditField();
    const App &a = app();
    QList<CANMaster13 *> codecs;
    // Protocol 1 sets both broadcast codecs and protocol 0 the Ethernet one. Any other protocol
    // sets none, which ends in the beep below.
    if (a.gEthernetProtocol == 1)
        codecs = {codecOf(a.gBroadcastOutDevice), codecOf(a.gBroadcastInDevice)};
    else if (a.gEthernetProtocol == 0)
        codecs = {codecOf(a.gEthernetDevice)};
    qint64 applied = -1;
    for (CANMaster13 *codec : std::as_const(codecs)) {
        if (!codec)
            continue;
        codec->SetMyHash(h);
        // After the loop, applied holds the hash of the last codec that was set.
        applied = codec->GetMyHash();
    }
    // Show what the codecs now use, their 16 bits; with no codec to take it,
    // nothing was applied and the label keeps what it said.
    if (applied < 0) {
        a.presenter().beep();
        return;
    }
    StaticTextActiveHash->setText(QStringLiteral("CS2-Hash = 0x") + App::HexFormat(applied, 4));
}

// --- opening, activation and texts ---

void WindowCalcCS2Hash::Event_Open()
{
    // Set so that the field changes below neither enable Use Hash nor recompute the hash from the
    // UID.
    WeAreInitializing = true;
    pLastUID = QByteArray(4, '\0');
    pLastHash = kDefaultHash;
    // The starting UID is shown in the checked notation. The text change it fires is ignored while
    // the flag is set.
    SetUIDValueIntoEditField(pLastUID);
    const App &a = app();
    // The broadcast hash shows first and is replaced by a codec's hash where one exists. With
    // protocol 1 the out codec's hash wins over the in codec's.
    SetHashValueIntoEditField(a.gBroadcastCS2Hash);
    if (a.gEthernetProtocol == 1) {
        if (const CANMaster13 *in = codecOf(a.gBroadcastInDevice))
            SetHashValueIntoEditField(in->GetMyHash());
        if (const CANMaster13 *out = codecOf(a.gBroadcastOutDevice))
            SetHashValueIntoEditField(out->GetMyHash());
    } else if (a.gEthernetProtocol == 0) {
        if (const CANMaster13 *tcp = codecOf(a.gEthernetDevice))
            SetHashValueIntoEditField(tcp->GetMyHash());
    }
    WeAreInitializing = false;
}

void WindowCalcCS2Hash::Event_Activate()
{
    // Texts are renewed on each activation.
    AdjustToLanguage();
    app().SetMenuFensterSchliessenStandardText();
}

void WindowCalcCS2Hash::AdjustToLanguage()
{
    PushButtonCancel->setText(App::LanguageStringCancel());
    const QAction *item = app().menuBar1().item(QStringLiteral("CommunicateCS2Hash"));
    QString title = item ? item->text() : QString();
    // The menu item's last three characters are dropped for the title. Without the item, the title
    // is empty.
    title.chop(3);
    setWindowTitle(title);
    RadioButtonHashBin->setText(pick(kBinary));
    PushButtonUseHash->setText(pick(kUseHash));
    GroupBoxUID->setTitle(pick(kGroupUID));
    GroupBoxHash->setTitle(pick(kGroupHash));
    CaptionFit::fitWindow(this);
}

// --- controls ---

void WindowCalcCS2Hash::EditFieldUID_TextChange()
{
    // Changes made by code while the flag is set are ignored.
    if (WeAreInitializing)
        return;
    // The first change by the user enables Use Hash, and every change recomputes the hash.
    PushButtonUseHash->setEnabled(true);
    InputHasChanged();
}

void WindowCalcCS2Hash::RadioButtonUIDhex_Action()
{
    // clicked also comes for a button that is already checked. The UID is redrawn in the new
    // notation, and the text change then parses it back in that notation and recomputes the hash.
    if (RadioButtonUIDhex->isChecked())
        SetUIDValueIntoEditField(pLastUID);
}

void WindowCalcCS2Hash::RadioButtonUIDascii_Action()
{
    if (RadioButtonUIDascii->isChecked())
        SetUIDValueIntoEditField(pLastUID);
}

void WindowCalcCS2Hash::RadioButtonUIDlongint_Action()
{
    if (RadioButtonUIDlongint->isChecked())
        SetUIDValueIntoEditField(pLastUID);
}

void WindowCalcCS2Hash::EditFieldHash_KeyDown()
{
    // Any key, even one that changes nothing, clears the UID field and pLastUID. The flag keeps
    // clear() from recomputing a hash that would overwrite the one being typed.
    WeAreInitializing = true;
    EditFieldUID->clear();
    pLastUID.clear();
    PushButtonUseHash->setEnabled(true);
    WeAreInitializing = false;
}

void WindowCalcCS2Hash::RadioButtonHashBin_Action()
{
    // pLastHash is redrawn in the notation now checked; the handlers of the other three buttons
    // below do the same.
    if (RadioButtonHashBin->isChecked())
        SetHashValueIntoEditField(pLastHash);
}

void WindowCalcCS2Hash::RadioButtonHashHex_Action()
{
    if (RadioButtonHashHex->isChecked())
        SetHashValueIntoEditField(pLastHash);
}

void WindowCalcCS2Hash::RadioButtonHashAscii_Action()
{
    if (RadioButtonHashAscii->isChecked())
        SetHashValueIntoEditField(pLastHash);
}

void WindowCalcCS2Hash::RadioButtonHashLongint_Action()
{
    if (RadioButtonHashLongint->isChecked())
        SetHashValueIntoEditField(pLastHash);
}

void WindowCalcCS2Hash::PushButtonCancel_Action()
{
    // Closes without handing anything to the codecs.
    close();
}

void WindowCalcCS2Hash::PushButtonUseHash_Action()
{
    SetMyGlobalHash();
}

// --- window events ---

bool WindowCalcCS2Hash::handlesMenuItem(const QString &name) const
{
    // File Close is the only menu item this window takes.
    return name == QLatin1String("FileClose");
}

void WindowCalcCS2Hash::menuAction(const QString &name)
{
    // Like Cancel: nothing is applied, the next opening starts afresh.
    if (name == QLatin1String("FileClose"))
        close();
}

bool WindowCalcCS2Hash::event(QEvent *event)
{
    // Activation is handled before the base sees the event.
    if (event->type() == QEvent::WindowActivate)
        guarded(QStringLiteral("WindowCalcCS2Hash.Activate"), [this] { Event_Activate(); });
    return QMainWindow::event(event);
}

bool WindowCalcCS2Hash::eventFilter(QObject *watched, QEvent *event)
{
    // The filter sees the key before the field does. It returns the base's answer, so the key
    // still reaches the field.
    if (watched == EditFieldHash && event->type() == QEvent::KeyPress)
        guarded(QStringLiteral("WindowCalcCS2Hash.EditFieldHash"), [this] { EditFieldHash_KeyDown(); });
    return QMainWindow::eventFilter(watched, event);
}
