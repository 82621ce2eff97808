// The sensor-list registry: the entries of ComSensorListMenuItem hold the
// sensor-list windows in their Tags. Sensor lists are only hidden when closed,
// so an entry keeps its window for the rest of the run.
#include "core/WindowRegistry.h"

#include "App.h"
#include "core/MenuItemArray.h"
#include "core/WindowOrder.h"
#include "i18n/OwnTexts.h"
#include "operate/WindowKeyboard.h"
#include "transport/WindowEthernetProtocol.h"

#include <limits>
#include <optional>

namespace {

const QString kComSensorListMenuItem = QStringLiteral("ComSensorListMenuItem");
const QString kSensorsMode = QStringLiteral("Sensors");
const QString kMasterEntry = QStringLiteral("Master-CS2 #0");

// The whole number at the start of the text (blanks before it skipped); 0
// when it starts with no digit.
qint64 leadingNumber(QStringView text)
{
    qsizetype i = 0;
    while (i < text.size() && text.at(i) == QLatin1Char(' '))
        ++i;
    bool negative = false;
    if (i < text.size() && (text.at(i) == QLatin1Char('-') || text.at(i) == QLatin1Char('+'))) {
        negative = text.at(i) == QLatin1Char('-');
        ++i;
    }
    qint64 value = 0;
    for (; i < text.size() && text.at(i).isDigit() && text.at(i).unicode() < 128; ++i) {
        if (value > (std::numeric_limits<qint64>::max() - 9) / 10)
            break; // a number this long names no device
        value = value * 10 + (text.at(i).unicode() - '0');
    }
    return negative ? -value : value;
}

// The number between the first "#" and the next one; nothing when that field
// is empty, which never matches a device.
std::optional<qint64> numberField(const QString &text)
{
    const qsizetype hash = text.indexOf(QLatin1Char('#'));
    if (hash < 0)
        return std::nullopt;
    const qsizetype next = text.indexOf(QLatin1Char('#'), hash + 1);
    const QStringView field = QStringView(text).mid(hash + 1, next < 0 ? -1 : next - hash - 1);
    if (field.isEmpty())
        return std::nullopt;
    return leadingNumber(field);
}

// The device identifier in parentheses of a LinkS88 entry; 0 without one.
qint64 identifierField(const QString &text)
{
    const qsizetype open = text.indexOf(QLatin1Char('('));
    if (open < 0)
        return 0;
    const qsizetype close = text.indexOf(QLatin1Char(')'), open + 1);
    return leadingNumber(QStringView(text).mid(open + 1, close < 0 ? -1 : close - open - 1));
}

// The LinkS88's UID digits after "0x", up to the next blank; empty without "0x".
QString uidField(const QString &text)
{
    const qsizetype start = text.indexOf(QLatin1String("0x"), 0, Qt::CaseInsensitive);
    if (start < 0)
        return {};
    const qsizetype end = text.indexOf(QLatin1Char(' '), start + 2);
    return text.mid(start + 2, end < 0 ? -1 : end - start - 2);
}

WindowKeyboard *newSensorList()
{
    auto *window = new WindowKeyboard;
    // Top-level windows have no QObject parent; they go with the App that made them.
    QObject::connect(&app(), &QObject::destroyed, window, [window] { delete window; });
    window->SetKeyboardWindowActualSyntax(-1, kSensorsMode);
    return window;
}

} // namespace

WindowKeyboard *WindowRegistry::knownSensorList(qint64 identifier)
{
    const auto isListOf = [identifier](QWidget *window) -> WindowKeyboard * {
        auto *keyboard = qobject_cast<WindowKeyboard *>(window);
        return keyboard && keyboard->isSensorMode() && keyboard->GetGeraeteKenner() == identifier ? keyboard : nullptr;
    };
    if (WindowKeyboard *list = isListOf(m_sensorListByIdentifier.value(identifier)))
        return list;

    // Not there or stale: remade from what the lists hold now. The lists are
    // few, at most the limit plus those the user opened.
    m_sensorLists.removeAll(QPointer<QWidget>());
    m_sensorListByIdentifier.clear();
    for (const QPointer<QWidget> &window : std::as_const(m_sensorLists)) {
        auto *keyboard = qobject_cast<WindowKeyboard *>(window.data());
        if (keyboard && keyboard->isSensorMode() && !m_sensorListByIdentifier.contains(keyboard->GetGeraeteKenner()))
            m_sensorListByIdentifier.insert(keyboard->GetGeraeteKenner(), keyboard);
    }
    return isListOf(m_sensorListByIdentifier.value(identifier));
}

void WindowRegistry::addSensorList(WindowKeyboard *window)
{
    m_sensorLists.append(window);
    m_sensorListByIdentifier.insert(window->GetGeraeteKenner(), window);
}

WindowKeyboard *WindowRegistry::FindSensorListWindow(qint64 identifier)
{
    if (WindowKeyboard *known = knownSensorList(identifier))
        return known;

    // knownSensorList has just dropped the lists that are gone.
    if (m_sensorLists.size() >= kMaxSensorLists) {
        if (!m_sensorListLimitLogged) {
            m_sensorListLimitLogged = true;
            WindowEthernetProtocol::AddLine(
                OwnTexts::SensorListLimitReached().arg(identifier).arg(kMaxSensorLists));
        }
        return nullptr;
    }

    WindowKeyboard *window = newSensorList();
    window->SetGeraeteKenner(identifier);
    addSensorList(window);
    windowOrder().bringToFront(window);

    MenuItemArray *items = registryArray(kComSensorListMenuItem);
    for (qsizetype i = 0; i < items->count(); ++i) {
        QAction *entry = items->item(i);
        const QString text = entry->text();
        if (text.isEmpty() || numberField(text) != identifier)
            continue;
        // Any window the entry held before stays open, but no longer reachable here.
        entry->setData(windowTag(window));
        window->setWindowTitle(text);
        return window;
    }

    const QString text = identifier == 0
        ? kMasterEntry
        : App::LanguageStringSingleListOfSensors() + QStringLiteral(" #") + QString::number(identifier);
    items->append(text, windowTag(window));
    window->setWindowTitle(text);
    return window;
}

bool WindowRegistry::_ComSensorListMenuItem_Action(qsizetype index)
{
    MenuItemArray *items = registryArray(kComSensorListMenuItem);
    QAction *entry = items->item(index);
    if (!entry)
        return true;
    if (auto *shown = qobject_cast<WindowKeyboard *>(tagWindow(entry->data()))) {
        windowOrder().bringToFront(shown);
        return true;
    }

    WindowKeyboard *window = newSensorList();
    const bool linkS88 = index != 0;
    if (linkS88) {
        const QString text = entry->text();
        window->SetGeraeteKenner(identifierField(text));
        window->SetLinkS88UID(uidField(text));
    } else {
        window->SetGeraeteKenner(0);
    }
    addSensorList(window);
    // The entry holds its window before the request goes out: the request may
    // wait for the link, and a menu rebuild during that wait drops entries
    // without a window.
    entry->setData(windowTag(window));
    windowOrder().bringToFront(window);
    if (linkS88)
        window->RequestRealGeraetekenner();
    return true;
}
