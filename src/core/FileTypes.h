// The twelve file types the program knows. Dialog filters name them by name,
// saving code names the type a new file gets. Mac type and creator codes are
// kept as data only: Linux files carry no such codes.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

struct FileType
{
    QString name;       // the key by which filters and file creation refer to the type
    QString extensions; // ";"-separated, normally each with its leading dot; empty for any file
    QString macType;    // four characters, "????" for any
    QString macCreator;
    QString mimeType;
    bool imported = true;
    QString conformsTo;
};

class FileTypes
{
public:
    // Builds the set once; later calls change nothing. Every accessor builds it
    // on first use too, so no caller depends on the start-up order.
    static void _Initialize();

    // All twelve, in creation order.
    static const QList<FileType> &pAllFileTypes();

    static const FileType &ApplicationText();
    static const FileType &AnyFile();
    static const FileType &SpecialTXT();
    static const FileType &SpecialCS2();
    static const FileType &TARGAGraphicsFile();
    static const FileType &PICTGraphicsFile();
    static const FileType &BMPGraphicsFile();
    static const FileType &JPEGGraphicsFile();
    static const FileType &SpecialPreferencesFile();
    static const FileType &TextXML();
    static const FileType &TextHTML();
    static const FileType &SpecialCV();

    // The type of that name (letter case ignored, as everywhere in the program),
    // or null for a name that is none of the twelve.
    static const FileType *FindByName(const QString &name);

    // Qt file-dialog name filters for a ";"-separated list of type names, in the
    // list's order: "special/CS2" gives "special/CS2 (*.CS2 *.cs2)" (Linux file
    // names are case-sensitive, so every extension is offered in both cases),
    // "any file" gives "any file (*)". Names that are none of the twelve are left
    // out; an empty result lets the dialog show every file.
    static QStringList DialogNameFilters(const QString &typeNames);

    // The glob patterns of one type: "*.CS2 *.cs2", "*" for any file.
    static QStringList Patterns(const FileType &type);
};
