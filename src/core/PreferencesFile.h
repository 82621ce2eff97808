// The preferences file "ZelmPrefs.plist" in the user's configuration folder: the
// settings that outlive a run, read once at start and written once at quit, and
// the small path helpers that turn native paths into file items and back.
#pragma once

#include <QByteArray>
#include <QFileInfo>
#include <QString>

class QIODevice;

struct PreferencesFile
{
    // Writes every stored setting, the recent files and the icon search paths.
    // The old file stays whole until the new one is complete.
    static void WritePreferencesFileAsPList();

    // Reads the file into the settings; a missing or unreadable file leaves them
    // as they are (the reason is shown only while debugging).
    static void ReadPreferencesFileAsPList();

    // The same reading and writing of the file's content in memory; the two
    // above do their file's part and call these.
    static void ReadPreferencesPList(const QByteArray &utf8);
    static void WritePreferencesPList(QIODevice *out);

    // The user's configuration folder ($XDG_CONFIG_HOME or ~/.config); empty for none.
    static QString gmGetPreferencesFolder();

    // The running program's path cut just before the first occurrence of the
    // executable's own name (letter case ignored); empty when it does not occur.
    static QString gmGetProgramHomeFolder();
    static QString ProgramHomeFolderOf(const QString &executablePath);

    // The preferences folder (or, without one, the program home) joined with
    // App.gPrefsFileName.
    static QString gmPreferencesFileNativePath();

    // The item a native path denotes, possibly a file that does not exist yet;
    // an empty QFileInfo (no path) stands for none.
    static QFileInfo gmGetFolderItem(const QString &path);
    static bool isNoItem(const QFileInfo &item) { return item.filePath().isEmpty(); }

    // The native path of an item; empty for none.
    static QString gmAbsolutePath(const QFileInfo &item);

    // The CAN hash to store: the live hash of the outgoing UDP link's codec once
    // that exists, else App.gBroadcastCS2Hash.
    static qint64 PreferencesCS2Hash();
};
