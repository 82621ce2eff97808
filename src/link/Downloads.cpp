/*
 * Each download menu item is turned into a web path, and the file is fetched from the central unit
 * through App::GetFileFromURLCS2. Any non-empty bytes go to the received-file dispatch together
 * with a kind code. The handlers look up the chosen item's caption in the menu bar's item arrays,
 * and each runs inside guarded under its own name. The track-diagram submenu has two stages: item
 * 0 fetches the folder's directory page, and ParseCS2GleisBilderDirectory rebuilds the submenu
 * from such a page so that later indexes name pages. The CS3 data-stream items go over whichever
 * link is active, except item 0, which goes to the front editor window.
 */
#include "link/Downloads.h"

#include "App.h"
#include "backup/WindowMetaInfos.h"
#include "can/CANMaster13.h"
#include "core/MenuBar1.h"
#include "transport/BroadcastCU.h"
#include "transport/EthernetCU.h"
#include "transport/SerialCU.h"

#include <QAbstractItemView>
#include <QTableView>
#include <QItemSelectionModel>

namespace {

// The kind codes the received-file dispatch is told.
constexpr qint64 kKindConfigFile = 6;
constexpr qint64 kKindJson = 15;
constexpr qint64 kDownloadKindGleisbilderDirectory = 51;

// Gives the text of item index in the named menu array. It is empty when the array or the item is
// missing, and the handlers take that as nothing to do.
QString caption(const char *array, qsizetype index)
{
    const MenuItemArray *items = app().menuBar1().array(QString::fromLatin1(array));
    const QAction *item = items ? items->item(index) : nullptr;
    return item ? item->text() : QString();
}

// One file from the web server to the dispatch; nothing happens when nothing came.
void fetchAndDispatch(const QString &path, qint64 kind)
{
    const QByteArray file = App::GetFileFromURLCS2(path);
    if (!file.isEmpty())
        app().ResponseToDataAvailable(200, file, kind, path, nullptr);
}

} // namespace

QUrl Downloads::FileUrl(const QString &address, const QString &path)
{
    QUrl url;
    url.setScheme(QStringLiteral("http"));
    url.setHost(address);
    // Example: "config/a b.cs2" becomes the path "/config/a b.cs2", which FullyEncoded later
    // writes as "/config/a%20b.cs2".
    url.setPath(path.startsWith(QLatin1Char('/')) ? path : QLatin1Char('/') + path, QUrl::TolerantMode);
    return url;
}

QString Downloads::JsonPath(const QString &caption)
{
    // Cuts the caption at its first ".json" in any case, so "devs.json" gives "/app/api/devs" and
    // "Loks.JSON.bak" gives "/app/api/Loks". A caption without ".json" is used whole.
    const qsizetype end = caption.indexOf(QStringLiteral(".json"), 0, Qt::CaseInsensitive);
    return QStringLiteral("/app/api/") + (end < 0 ? caption : caption.left(end));
}

void Downloads::DownloadFileSubMenuItem(qsizetype index)
{
    guarded(QStringLiteral("App.DownloadFileSubMenuItem"), [index] {
        const QString name = caption("DownloadFileSubMenuItem", index);
        if (!name.isEmpty())
            fetchAndDispatch(ConfigPath(name), kKindConfigFile);
    });
}

void Downloads::DownloadGleisbilderSubMenuItem(qsizetype index)
{
    // Index 0, or any negative index, is the scan item: it fetches the directory page rather than
    // a diagram page.
    if (index <= 0) {
        RequestCS2GleisBilderDirectory();
        return;
    }
    guarded(QStringLiteral("App.DownloadGleisbilderSubMenuItem"), [index] {
        const QString page = caption("DownloadGleisbilderSubMenuItem", index);
        // The separator carries no page.
        if (page.isEmpty() || page == QLatin1String("-"))
            return;
        // The caption is a link target relative to the folder, so "plan.cs2" is fetched as
        // "/config/gleisbilder/plan.cs2".
        fetchAndDispatch(kGleisbilderFolder + page, kKindConfigFile);
    });
}

void Downloads::DownloadJsonSubMenuItem(qsizetype index)
{
    guarded(QStringLiteral("App.DownloadJsonSubMenuItem"), [index] {
        const QString name = caption("DownloadJsonSubMenuItem", index);
        if (!name.isEmpty())
            fetchAndDispatch(JsonPath(name), kKindJson);
    });
}

void Downloads::RequestCS2GleisBilderDirectory()
{
    guarded(QStringLiteral("App.RequestCS2GleisBilderDirectory"), [] {
        // The directory page gets a kind of its own, so that the dispatch can tell it apart from a
        // diagram page.
        const QByteArray page = App::GetFileFromURLCS2(kGleisbilderFolder);
        if (!page.isEmpty())
            app().ResponseToDataAvailable(200, page, kDownloadKindGleisbilderDirectory, kGleisbilderFolder, nullptr);
    });
}

QStringList Downloads::GleisBilderPageLinks(const QString &page)
{
    static const QString linkStart = QStringLiteral("<a href=\"");
    QStringList pages;
    qsizetype position = 0;
    while (true) {
        // Links are found by a case-insensitive search for the opening of an anchor, and each
        // target runs up to the next quote. For example, "../" is skipped and "b.cs2" is kept.
        const qsizetype start = page.indexOf(linkStart, position, Qt::CaseInsensitive);
        if (start < 0)
            break;
        const qsizetype targetStart = start + linkStart.size();
        const qsizetype quote = page.indexOf(QLatin1Char('"'), targetStart);
        const QString target = quote < 0 ? QString() : page.mid(targetStart, quote - targetStart);
        if (!target.isEmpty() && target != QLatin1String("../") && target != QLatin1String("./")
            && target.endsWith(QStringLiteral(".cs2"), Qt::CaseInsensitive))
            pages << target;
        // A link without its closing quote ends the page.
        if (quote < 0 || quote + 1 >= page.size())
            break;
        // The search resumes past the closing quote, so each link is read once.
        position = quote + 1;
    }
    return pages;
}

void Downloads::ParseCS2GleisBilderDirectory(const QString &page)
{
    MenuItemArray *items = app().menuBar1().array(QStringLiteral("DownloadGleisbilderSubMenuItem"));
    if (!items)
        return;
    // Everything from index 1 on is removed, which is the old separator and pages, so a repeated
    // scan does not duplicate them. Item 0 always stays.
    while (items->count() >= 2)
        items->remove(items->count() - 1);
    const QStringList pages = GleisBilderPageLinks(page);
    // With no pages, only item 0 is left and no separator is added.
    if (pages.isEmpty())
        return;
    // The separator sits at index 1, so pages start at index 2. Choosing index 1 reads "-" and
    // does nothing.
    QAction *separator = items->append(QStringLiteral("-"));
    separator->setSeparator(true);
    separator->setEnabled(false);
    for (const QString &target : pages)
        items->append(target);
}

void Downloads::GetDatastreamCS3SubMenuItem(qsizetype index)
{
    // An empty name means the index has no configuration file, so nothing is asked for.
    const QString name = CANMaster13::GetConfigFileName(index);
    if (name.isEmpty())
        return;
    if (index == 0) {
        // "lokinfo" asks for the locomotive chosen in the front editor window.
        QWidget *front = app().menuBar1().frontWindow();
        // qobject_cast gives null when the top-level window is not a WindowMetaInfos, and then
        // nothing happens.
        auto *editor = qobject_cast<WindowMetaInfos *>(front ? front->window() : nullptr);
        if (editor && editor->hasSelectedEntry())
            editor->UnifiedCMMAction(App::LanguageStringLoadLokinfoFromDataStream(), editor->ListBox1);
        return;
    }
    // The syntax is read once and captured by value, so whichever link is chosen uses the same
    // value. The serial variant takes none.
    const qint64 syntax = app().gSyntax;
    App::dispatchToActiveLink([index, syntax](BroadcastCU &udp, qint64) { udp.GetConfigFileFromDevice(index, syntax); },
                              [index, syntax](EthernetCU &tcp, qint64) { tcp.GetConfigFileFromDevice(index, syntax); },
                              [index](SerialCU &serial) { serial.GetConfigFileFromDeviceCCSchnitte2(index); },
                              true);
}
