// Page 3 of the help window: how to repack the central unit's backup archive,
// in English and German, line by line. Every line but step 5 and the note for
// PC users is fixed as it stands; those two are our own wording. The script
// and the empty lines around it are the same in both languages.
#include "help/HelpPageTexts.h"

namespace HelpPageTexts {
namespace repackingPage {

// Both language tables must hold exactly this many lines. The loop in repacking walks indices 0 to
// kLines - 1. Brace-initializing a std::array with more entries fails to compile, and with fewer
// entries the rest become null pointers. Each table has 34 entries, with the script starting at
// index 10 and empty strings standing for blank lines.
constexpr int kLines = 34;
using Lines = std::array<const char16_t *, kLines>;

// clang-format off
const Lines kEnglish{
    u"A suitable way to retrieve the file \"backup.tgz\", modify it and upload it to the 60213 for PC-users is as follows:",
    u"",
    u"1. Generate a new file \"backup.tgz\" in the \"CS2\" and save it to the USB-stick.",
    u"2. Copy the file \"backup.tgz\" from the USB-stick to your hard disk.",
    u"3. Unpack the file to get the containing \".cs2\" files.",
    u"4. Edit the \".cs2\" files with this program.",
    u"5. PC-users: you must have the UNIX-environment \"Cygwin\" for Windows installed. Open the Cygwin-Shell. --- Mac-users: start the terminal program to have access to a command shell.",
    u"6. Use the following shell-script to generate a new TGZ-archive named \"newbackup.tgz\", importing all root-level \".cs2\"-files:",
    u"",
    u"",
    u"#!/bin/sh",
    u"",
    u"set -x",
    u"",
    u"f=newbackup.tgz",
    u"",
    u"rm -f $f",
    u"",
    u"chown root *.cs2",
    u"chgrp root *.cs2",
    u"chmod 755 *.cs2",
    u"",
    u"tar -cvzf $f ./*.cs2",
    u"",
    u"tar -tvzf backup.tgz",
    u"tar -tvzf $f",
    u"",
    u"",
    u"7. Copy the new file \"newbackup.tgz\" from your hard disk to the USB-stick.",
    u"8. Perform a \"Restore\" inside the \"CS2\" selecting the new file \"newbackup.tgz\".",
    u"",
    u"PC-users: because the script performs a \"chown root\" command, the \".cs2\" files must be placed on the hard disk (NTFS-drive); they cannot be altered this way on a USB-stick. If no user \"root\" is defined in \"Cygwin\", such a user must be defined inside Windows itself. Then enter this command in Cygwin: \"mkpasswd -l >.etc/passwd\". Afterwards this Windows user \"root\" can be deleted.",
    u"",
    u"Mac- and Linux-users: login as user \"root\" in case of missing access privileges.",
};

// The German table mirrors the English one position by position: steps, script lines and empty
// entries fall on the same indices. That lets the one loop build both pages with identical layout,
// and only the prose lines differ. Editing a step in one language must keep the entry count and
// positions in step with the other table.
const Lines kGerman{
    u"Ein geeigneter Weg, die Datei \"backup.tgz\" zu modifizieren und wieder in die \"CS2\" (60213) hochzuladen ist wie folgt:",
    u"",
    u"1. In der \"CS2\" eine neue Backup-Datei \"backup.tgz\" erzeugen mit dem Ziel \"USB-Stick\".",
    u"2. Diese Datei \"backup.tgz\" vom USB-Stick auf die Festplatte des PC/Mac kopieren.",
    u"3. Dort dann diese Datei entpacken, um an die \".cs2\" Dateien heranzukommen.",
    u"4. Editieren dieser \".cs2\"-Dateien mit diesem Programm.",
    u"5. PC-User: es muss die UNIX-Umgebung \"Cygwin\" für Windows installiert sein. Dann Cygwin-Shell öffnen. --- Mac-User: starten des Terminal-Programms um auf eine Command-Shell zugreifen zu können.",
    u"6. Das folgende Shell-Script ausführen, um ein neues TGZ-Archiv mit Namen \"newbackup.tgz\" zu erzeugen, das alle Root-Level \".cs2\"-Dateien importiert:",
    u"",
    u"",
    u"#!/bin/sh",
    u"",
    u"set -x",
    u"",
    u"f=newbackup.tgz",
    u"",
    u"rm -f $f",
    u"",
    u"chown root *.cs2",
    u"chgrp root *.cs2",
    u"chmod 755 *.cs2",
    u"",
    u"tar -cvzf $f ./*.cs2",
    u"",
    u"tar -tvzf backup.tgz",
    u"tar -tvzf $f",
    u"",
    u"",
    u"7. Die neue Datei \"newbackup.tgz\" von der Festplatte auf den USB-Stick kopieren.",
    u"8. Ein \"Restore\" in der \"CS2\" ausführen unter Auswahl der neuen Datei \"newbackup.tgz\".",
    u"",
    u"PC-User: da das Script einen \"chown root\"-Befehl ausführt, müssen die \".cs2\"-Dateien auf der Festplatte liegen (NTFS-drive); auf einem USB-Stick lassen sie sich so nicht bearbeiten. Falls in \"Cygwin\" kein User \"root\" definiert ist, muss ein solcher User in Windows selbst angelegt werden. Danach in Cygwin diesen Befehl eingeben: \"mkpasswd -l >.etc/passwd\". Anschließend kann dieser Windows-User \"root\" wieder gelöscht werden.",
    u"",
    u"Mac- und Linux-User: als User \"root\" anmelden, falls keine ausreichenden Dateizugriffsrechte vorliegen.",
};
// clang-format on

} // namespace repackingPage

// Builds the whole page as one string for the chosen language: false gives English, true gives
// German. Lines are joined by a carriage-return character (code 13) placed between entries, never
// before the first or after the last. So 34 lines produce 33 separators, and the text ends with
// the last character of the final note.
QString repacking(bool german)
{
    using namespace repackingPage;
    // A reference, not a copy, binds to the selected static table; nothing here owns or changes
    // it.
    const Lines &lines = german ? kGerman : kEnglish;
    // Starts empty and grows by appending; for 34 lines it ends up holding the line texts plus 33
    // separator characters.
    QString text;
    // Iterates by index over the fixed count rather than with a range-for, because the first-line
    // test needs i.
    for (int i = 0; i < kLines; ++i) {
        if (i > 0)
            text += QChar(13);
        // fromUtf16 reads the null-terminated UTF-16 literal into a QString. The size_t cast
        // matches the unsigned index type std::array takes, since i is an int.
        text += QString::fromUtf16(lines[size_t(i)]);
    }
    // The QString is returned by value, so each call builds a fresh string from the static tables.
    return text;
}

} // namespace HelpPageTexts
