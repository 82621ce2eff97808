/*
 * Holds the program's file types in one table built on first use and hands out references into it,
 * by fixed row for the named accessors or by case-insensitive name. From the types it derives glob
 * patterns and Qt file-dialog filters. The table is not changed after it is built, so the
 * references stay valid for the rest of the run.
 */
#include "core/FileTypes.h"

namespace {

// The rows must stay in the same order as the entries of buildTypes: each accessor reads the entry
// at its row's position.
enum Row {
    RowApplicationText,
    RowAnyFile,
    RowSpecialTXT,
    RowSpecialCS2,
    RowTARGAGraphicsFile,
    RowPICTGraphicsFile,
    RowBMPGraphicsFile,
    RowJPEGGraphicsFile,
    RowSpecialPreferencesFile,
    RowTextXML,
    RowTextHTML,
    RowSpecialCV,
};

FileType makeType(const char *name, const char *extensions, const char *macType, const char *macCreator)
{
    FileType type;
    type.name = QString::fromUtf8(name);
    type.extensions = QString::fromUtf8(extensions);
    type.macType = QString::fromUtf8(macType);
    type.macCreator = QString::fromUtf8(macCreator);
    return type;
}

QList<FileType> buildTypes()
{
    // Only name, extensions and the two Mac codes are set; every other field keeps its default.
    return {
        makeType("text", ".1st;.nfo;.readme;readme", "TEXT", "????"),
        makeType("any file", "", "????", "????"),
        makeType("special/TXT", ".TXT", "TEXT", "Zelm"),
        makeType("special/CS2", ".CS2", "CS2T", "Zelm"),
        makeType("TARGA graphics file", ".tga;.targa", "TPIC", "ogle"),
        makeType("PICT graphics file", ".pct;.pict", "PICT", "text"),
        makeType("BMP graphics file", ".bmp;.dib", "BMPf", "ogle"),
        makeType("JPEG graphics file", ".jpg;.jfif;.jpe;.jpeg", "JPEG", "prvw"),
        makeType("special/Preferences file", ".INI", "TEXT", "Zelm"),
        makeType("text/XML", ".xml", "TEXT", "R*ch"),
        makeType("text/HTML", ".htm", "html", "????"),
        // The same Mac type as special/CS2: the two differ by extension only.
        makeType("special/CV", ".CV", "CS2T", "Zelm"),
    };
}

const FileType &fileTypeRow(Row r)
{
    return FileTypes::pAllFileTypes().at(r);
}

} // namespace

void FileTypes::_Initialize()
{
    pAllFileTypes();
}

const QList<FileType> &FileTypes::pAllFileTypes()
{
    // A function-local static is built on the first call only, and C++ runs its initialiser once
    // even when threads make that call at the same time.
    static const QList<FileType> types = buildTypes();
    return types;
}

const FileType &FileTypes::ApplicationText() { return fileTypeRow(RowApplicationText); }
const FileType &FileTypes::AnyFile() { return fileTypeRow(RowAnyFile); }
const FileType &FileTypes::SpecialTXT() { return fileTypeRow(RowSpecialTXT); }
const FileType &FileTypes::SpecialCS2() { return fileTypeRow(RowSpecialCS2); }
const FileType &FileTypes::TARGAGraphicsFile() { return fileTypeRow(RowTARGAGraphicsFile); }
const FileType &FileTypes::PICTGraphicsFile() { return fileTypeRow(RowPICTGraphicsFile); }
const FileType &FileTypes::BMPGraphicsFile() { return fileTypeRow(RowBMPGraphicsFile); }
const FileType &FileTypes::JPEGGraphicsFile() { return fileTypeRow(RowJPEGGraphicsFile); }
const FileType &FileTypes::SpecialPreferencesFile() { return fileTypeRow(RowSpecialPreferencesFile); }
const FileType &FileTypes::TextXML() { return fileTypeRow(RowTextXML); }
const FileType &FileTypes::TextHTML() { return fileTypeRow(RowTextHTML); }
const FileType &FileTypes::SpecialCV() { return fileTypeRow(RowSpecialCV); }

// A linear search over the twelve entries; the pointer points into the static table, so it stays
// valid.
const FileType *FileTypes::FindByName(const QString &name)
{
    for (const FileType &type : pAllFileTypes()) {
        if (type.name.compare(name, Qt::CaseInsensitive) == 0)
            return &type;
    }
    return nullptr;
}

QStringList FileTypes::Patterns(const FileType &type)
{
    // Empty pieces from a doubled or trailing ";" are dropped, and a type with no extensions
    // matches every file with "*".
    const QStringList extensions = type.extensions.split(u';', Qt::SkipEmptyParts);
    if (extensions.isEmpty())
        return {QStringLiteral("*")};
    QStringList patterns;
    for (const QString &extension : extensions) {
        // "readme" has no dot: it is a name ending, so it needs no "." either.
        for (const QString &spelling : {extension, extension.toLower(), extension.toUpper()}) {
            const QString pattern = u'*' + spelling;
            if (!patterns.contains(pattern))
                patterns << pattern;
        }
    }
    return patterns;
}

QStringList FileTypes::DialogNameFilters(const QString &typeNames)
{
    QStringList filters;
    // "special/CS2; bogus;any file" gives "special/CS2 (*.CS2 *.cs2)" then "any file (*)"; the
    // trimmed unknown name is skipped.
    for (const QString &name : typeNames.split(u';', Qt::SkipEmptyParts)) {
        const FileType *type = FindByName(name.trimmed());
        if (!type)
            continue;
        const QString filter = type->name + QStringLiteral(" (") + Patterns(*type).join(u' ') + u')';
        // A name listed twice, even in another letter case, finds the same type and so yields one
        // filter.
        if (!filters.contains(filter))
            filters << filter;
    }
    return filters;
}
