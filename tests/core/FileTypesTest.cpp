/*
 * Checks the file-type table and the two ways it is used to pick files. After initialisation,
 * twelve types sit in a fixed order, and each accessor returns the very element stored in
 * pAllFileTypes. DialogNameFilters turns a semicolon-separated list of type names into file-dialog
 * filters. Patterns gives the name patterns that QDir matches against. Both offer every extension
 * in its given case and in the opposite case, so a case-sensitive file system finds either
 * spelling.
 */
#include "core/FileTypes.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(FileTypesTest, TwelveTypesInTableOrderEachWithItsAccessor)
{
    // Called twice on purpose: if a second call appended the twelve types again, the size check
    // below would fail.
    FileTypes::_Initialize();
    FileTypes::_Initialize();

    // Each row pairs an accessor with the values it must report, and the rows are listed in the
    // table's own order.
    struct Row
    {
        const FileType &(*accessor)();
        const char *name;
        const char *extensions;
        const char *macType;
        const char *creator;
    };
    const QList<Row> rows{
        {&FileTypes::ApplicationText, "text", ".1st;.nfo;.readme;readme", "TEXT", "????"},
        {&FileTypes::AnyFile, "any file", "", "????", "????"},
        {&FileTypes::SpecialTXT, "special/TXT", ".TXT", "TEXT", "Zelm"},
        {&FileTypes::SpecialCS2, "special/CS2", ".CS2", "CS2T", "Zelm"},
        {&FileTypes::TARGAGraphicsFile, "TARGA graphics file", ".tga;.targa", "TPIC", "ogle"},
        {&FileTypes::PICTGraphicsFile, "PICT graphics file", ".pct;.pict", "PICT", "text"},
        {&FileTypes::BMPGraphicsFile, "BMP graphics file", ".bmp;.dib", "BMPf", "ogle"},
        {&FileTypes::JPEGGraphicsFile, "JPEG graphics file", ".jpg;.jfif;.jpe;.jpeg", "JPEG", "prvw"},
        {&FileTypes::SpecialPreferencesFile, "special/Preferences file", ".INI", "TEXT", "Zelm"},
        {&FileTypes::TextXML, "text/XML", ".xml", "TEXT", "R*ch"},
        {&FileTypes::TextHTML, "text/HTML", ".htm", "html", "????"},
        {&FileTypes::SpecialCV, "special/CV", ".CV", "CS2T", "Zelm"},
    };
    const QList<FileType> &all = FileTypes::pAllFileTypes();
    ASSERT_EQ(all.size(), rows.size());
    for (int i = 0; i < rows.size(); ++i) {
        const Row &row = rows.at(i);
        const FileType &type = row.accessor();
        // Comparing addresses rather than values requires the accessor to hand out the element
        // held in the list, not a copy of it.
        EXPECT_EQ(&type, &all.at(i)) << row.name;
        EXPECT_EQ(type.name, QString::fromUtf8(row.name)) << i;
        EXPECT_EQ(type.extensions, QString::fromUtf8(row.extensions)) << row.name;
        EXPECT_EQ(type.macType, QString::fromUtf8(row.macType)) << row.name;
        EXPECT_EQ(type.macCreator, QString::fromUtf8(row.creator)) << row.name;
        // None of the twelve has a MIME type or a conformance list, and every one is marked
        // imported.
        EXPECT_TRUE(type.mimeType.isEmpty()) << row.name;
        EXPECT_TRUE(type.imported) << row.name;
        EXPECT_TRUE(type.conformsTo.isEmpty()) << row.name;
    }
}

TEST(FileTypesTest, DialogFiltersOfferEachExtensionInBothCases)
{
    struct Case
    {
        const char *typeNames;
        QStringList filters;
    };
    // Worked rules: ".CS2" gives "*.CS2 *.cs2" and ".jpg" gives "*.jpg *.JPG". An entry without a
    // dot, like "readme", still gets a leading star. An empty extension list gives the single
    // pattern "*". Unknown names are dropped, and a repeated name or an empty trailing piece adds
    // nothing. The filters keep the order of the names.
    const QList<Case> cases{
        {"special/CS2;special/TXT;any file",
         {"special/CS2 (*.CS2 *.cs2)", "special/TXT (*.TXT *.txt)", "any file (*)"}},
        {"special/CV;special/CS2;any file", {"special/CV (*.CV *.cv)", "special/CS2 (*.CS2 *.cs2)", "any file (*)"}},
        {"any file", {"any file (*)"}},
        // Type names ignore letter case, so "TEXT" is the type "text".
        {"TEXT;special/CS2",
         {"text (*.1st *.1ST *.nfo *.NFO *.readme *.README *readme *README)", "special/CS2 (*.CS2 *.cs2)"}},
        {"JPEG graphics file", {"JPEG graphics file (*.jpg *.JPG *.jfif *.JFIF *.jpe *.JPE *.jpeg *.JPEG)"}},
        {"nonsense;special/CV", {"special/CV (*.CV *.cv)"}},
        {"any file;ANY FILE;", {"any file (*)"}},
        {"", {}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(FileTypes::DialogNameFilters(QString::fromUtf8(c.typeNames)), c.filters) << c.typeNames;
}

TEST(FileTypesTest, PatternsFindBothSpellingsOnACaseSensitiveFileSystem)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Three spellings of .cs2, a .txt file, and a name where .cs2 is not the ending.
    for (const char *name : {"lok.cs2", "MAG.CS2", "mixed.Cs2", "note.txt", "lok.cs2.bak"}) {
        QFile file(dir.filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    // QDir::CaseSensitive turns off case folding, so the patterns themselves must carry both
    // spellings. "mixed.Cs2" matches neither the all-lower nor the all-upper form. "lok.cs2.bak"
    // fails because a pattern has to match the whole name.
    const QStringList found = QDir(dir.path()).entryList(FileTypes::Patterns(FileTypes::SpecialCS2()),
                                                         QDir::Files | QDir::CaseSensitive, QDir::Name);
    // A case-sensitive name sort puts the upper-case "MAG.CS2" before "lok.cs2".
    EXPECT_EQ(found, QStringList({QStringLiteral("MAG.CS2"), QStringLiteral("lok.cs2")}));

    const QStringList all = QDir(dir.path()).entryList(FileTypes::Patterns(FileTypes::AnyFile()),
                                                       QDir::Files | QDir::CaseSensitive);
    // The any-file pattern must match all five names, the .bak and .txt files included.
    EXPECT_EQ(all.size(), 5);
}
