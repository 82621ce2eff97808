// The download menus of the Communicate menu: configuration files and track-
// diagram pages from a CS2's web server, a CS3's files and JSON documents, and
// the configuration data streams asked for over the CAN link. What arrives goes
// to the received-file dispatch (AppReceiver::ResponseToDataAvailable).
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QtGlobal>

class Downloads
{
public:
    // The menu handlers, each with the index of the chosen item.
    static void DownloadFileSubMenuItem(qsizetype index);
    static void DownloadGleisbilderSubMenuItem(qsizetype index);
    static void DownloadJsonSubMenuItem(qsizetype index);
    static void GetDatastreamCS3SubMenuItem(qsizetype index);

    // Fetches the directory page of the track-diagram folder and hands it on.
    static void RequestCS2GleisBilderDirectory();
    // Rebuilds the track-diagram submenu from a directory page: item 0 (scan)
    // stays, then a separator and one item per page found, in page order.
    static void ParseCS2GleisBilderDirectory(const QString &page);
    // The page file names a directory page links to, in page order.
    static QStringList GleisBilderPageLinks(const QString &page);

    // The web paths the items request.
    static QString ConfigPath(const QString &fileName) { return QStringLiteral("/config/") + fileName; }
    static QString JsonPath(const QString &caption);
    static inline const QString kGleisbilderFolder = QStringLiteral("/config/gleisbilder/");

    // The address of a file on the web server at address: path is only ever the
    // URL's path ("/" put in front when missing), so a name such as "x@host"
    // cannot name another host. Blanks go out as "%20"; what is already
    // percent-encoded stays as it is.
    static QUrl FileUrl(const QString &address, const QString &path);
};
