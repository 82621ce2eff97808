/*
 * Checks the text-level parts of the backup format: naming a file's kind from its header,
 * recognizing the keyword lines that start entries, which kinds can be uploaded, and sorting lines
 * into keys, blocks and sub-keys. It also covers the two ways of splitting text into lines,
 * FollowingNameFinder against a plain search from the left, the JSON check, and decoding bytes
 * that are not UTF-8 so they are written back unchanged. Most tests run a table of cases through
 * one function and stream the case's text into each failing expectation.
 */
#include "backup/BackupFormat.h"
#include "backup/BackupTextLines.h"
#include "backup/FollowingNameFinder.h"
#include "backup/TextInputString.h"
#include "support/TextPrinting.h"

#include <QRandomGenerator>
#include <QStringList>

#include <gtest/gtest.h>

#include <iterator>
#include <ostream>

namespace {

// One default settings object, built on the first call, is shared by all the tests.
const BackupFormatSettings &defaults()
{
    static const BackupFormatSettings settings;
    return settings;
}

// Reads lines with TextInputString until IsEOF and joins them with "|", so an empty line shows as
// "||".
QString allLines(const QString &text)
{
    TextInputString reader(text);
    QStringList lines;
    while (!reader.IsEOF())
        lines << reader.ReadLine();
    return lines.join(u'|');
}

} // namespace

// The kind is the name between the brackets, letter case kept, even with text around the brackets.
// A bare name is taken as well. Blanks inside the brackets, reversed brackets, an empty line and
// "[lok]" give no kind. A leading byte-order mark does not stop recognition.
TEST(BackupFormatTest, HeaderNamesTheKind)
{
    struct Case
    {
        const char *line;
        const char *kind;
    };
    const QList<Case> cases{
        {"[lokomotive]", "lokomotive"},
        {"[Lokomotive]", "Lokomotive"},
        {"lokomotive", "lokomotive"},
        {"[ lokomotive]", ""},
        {"[lokomotive ]", ""},
        {"xx[magnetartikel]yy", "magnetartikel"},
        {"]lokomotive[", ""},
        {"", ""},
        {"[gleisbild]", "gleisbild"},
        {"[gleisbildseite]", "gleisbildseite"},
        {"[geraet]", "geraet"},
        {"[geraete]", "geraete"},
        {"[PREFERENCES]", "PREFERENCES"},
        {"[lok]", ""},
        {"\xEF\xBB\xBF[mfxcs2]", "mfxcs2"},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(BackupFormat::Identify60213BackupFile(QString::fromUtf8(c.line), defaults()), QString::fromUtf8(c.kind))
            << c.line;
    }
}

// Leading blanks before a keyword are allowed, a tab is not, and letter case is ignored in both
// the kind and the line. For lokomotive even " .idx=4" starts an entry, while " .artikel=3" does
// not start a magnetartikel entry. An empty or unknown kind, and automatik, never start one.
// gleisbild entries start at seite, gleisbildseite entries at element.
TEST(BackupFormatTest, EntryKeywordLines)
{
    struct Case
    {
        const char *kind;
        const char *line;
        bool starts;
    };
    const QList<Case> cases{
        {"magnetartikel", "artikel", true},
        {"magnetartikel", "   artikel", true},
        {"magnetartikel", " .artikel=3", false},
        {"Lokomotive", "lokomotive", true},
        {"lokomotive", "lok", true},
        {"lokliste", "LOKLISTE", true},
        {"lokomotive", " .idx=4", true},
        {"lokomotive", "\tlok", false},
        {"automatik", "automatik", false},
        {"", "lok", false},
        {"unbekannt", "lok", false},
        {"Preferences", "usedLoks", true},
        {"Preferences", "lruloks", true},
        {"cs1", "centralstationen", true},
        {"connect6021", "connect", true},
        {"gleisbild", "seite", true},
        {"gleisbild", "element", false},
        {"gleisbildseite", "element", true},
        {"mfxcs2", "block", true},
        {"cvgruppe", "gruppe", true},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(BackupFormat::Identify60213BackupEntry(QString::fromUtf8(c.kind), QString::fromUtf8(c.line), defaults()),
                  c.starts)
            << c.kind << " / " << c.line;
    }
}

// Upload support goes by kind whatever its letter case, as "LOKOMOTIVE" shows. Lokliste counts as
// a loco kind although lokliste cannot be uploaded.
TEST(BackupFormatTest, UploadTableAndLocoKinds)
{
    for (const char *kind : {"adapter6021", "fahrstrassen", "gleisbild", "LOKOMOTIVE", "magnetartikel",
                             "mobilstationen", "pendelzug", "connect6021", "cs1", "automatik", "geraete"})
        EXPECT_TRUE(BackupFormat::UploadingIsSupported(QString::fromUtf8(kind), defaults())) << kind;
    for (const char *kind : {"gleisbildseite", "Preferences", "cvgruppe", "cvimage", "geraet", "mfxcs2", "lokliste",
                             "", "lok"})
        EXPECT_FALSE(BackupFormat::UploadingIsSupported(QString::fromUtf8(kind), defaults())) << kind;
    EXPECT_TRUE(BackupFormat::IsLocoKind(u"Lokliste", defaults()));
    EXPECT_FALSE(BackupFormat::IsLocoKind(u"pendelzug", defaults()));
}

// After leading blanks or a tab, one dot marks a key or a block and two dots mark a sub-key. A key
// needs "="; its name ends at the first "=", and the value is the rest, further "=" and dots
// included. Without "=" a one-dot line is a block, with a trailing blank dropped, and a sub-key
// gets an empty value. A line without a leading dot, or with an empty name, is Other.
TEST(BackupFormatTest, LinesAreToldApartByWhatFollowsTheirBlanks)
{
    using Kind = BackupLine::Kind;
    struct Case
    {
        const char *line;
        Kind kind;
        const char *name;
        const char *value;
    };
    const QList<Case> cases{
        {" .name=BR 01", Kind::Key, "name", "BR 01"},
        {"    .name=a=b", Kind::Key, "name", "a=b"},
        {" .name=a..b", Kind::Key, "name", "a..b"},
        {" .text=..", Kind::Key, "text", ".."},
        {" .funktionen", Kind::Block, "funktionen", ""},
        {"\t.funktionen ", Kind::Block, "funktionen", ""},
        {" ..nr=3", Kind::SubKey, "nr", "3"},
        {" ..nr", Kind::SubKey, "nr", ""},
        {" ..wert=x.y..z", Kind::SubKey, "wert", "x.y..z"},
        {"lokomotive", Kind::Other, "", ""},
        {"a.b=c", Kind::Other, "", ""},
        {"=x.y", Kind::Other, "", ""},
        {" .", Kind::Other, "", ""},
        {" .=3", Kind::Other, "", ""},
        {"", Kind::Other, "", ""},
    };
    for (const Case &c : cases) {
        const QString line = QString::fromUtf8(c.line);
        const BackupLine parsed = BackupFormat::classify(line);
        EXPECT_EQ(parsed.kind, c.kind) << c.line;
        EXPECT_EQ(parsed.name.toString(), QString::fromUtf8(c.name)) << c.line;
        EXPECT_EQ(parsed.value.toString(), QString::fromUtf8(c.value)) << c.line;
    }
}

// TextInputString takes one line-end type from the first line end and splits only on that. A lone
// LF therefore stays inside a CR LF text, and the CR of a CR LF stays in an LF text. A text with
// no line end, or an empty one, reports CRLF. An empty text is at its end at once, and a negative
// position is raised to 1.
TEST(BackupFormatTest, LineEndsAreDecidedByTheFirstOne)
{
    struct Case
    {
        const char *name;
        const char *text;
        int eol;
        const char *lines;
    };
    const QList<Case> cases{
        {"CR LF", "a\r\nb\r\nc", TextInputString::CRLF, "a|b|c"},
        {"CR", "a\rb\rc\r", TextInputString::CR, "a|b|c"},
        {"LF", "a\nb\nc\n", TextInputString::LF, "a|b|c"},
        {"LF CR", "a\n\rb\n\rc", TextInputString::LFCR, "a|b|c"},
        {"final line end gives no empty line", "a\nb\n", TextInputString::LF, "a|b"},
        {"no final line end", "a\nb", TextInputString::LF, "a|b"},
        {"two line ends give an empty line", "a\n\nb", TextInputString::LF, "a||b"},
        {"lone LF stays in a CR LF text", "a\r\nb\nc\r\nd", TextInputString::CRLF, "a|b\nc|d"},
        {"CR LF in an LF text leaves the CR", "a\nb\r\nc", TextInputString::LF, "a|b\r|c"},
        {"no line end at all", "abc", TextInputString::CRLF, "abc"},
        {"CR at the very end", "abc\r", TextInputString::CR, "abc"},
        {"empty", "", TextInputString::CRLF, ""},
    };
    for (const Case &c : cases) {
        TextInputString reader(QString::fromUtf8(c.text));
        EXPECT_EQ(reader.EOLType, c.eol) << c.name;
        EXPECT_EQ(allLines(QString::fromUtf8(c.text)), QString::fromUtf8(c.lines)) << c.name;
    }
    TextInputString empty(QString{});
    EXPECT_TRUE(empty.IsEOF());
    empty.SetPosition(-3);
    EXPECT_EQ(empty.Position, 1);
}

// The document's lines: the file's own line end and every other CR or LF end
// a line, so no line holds a break.
TEST(BackupFormatTest, TheDocumentsLinesHoldNoBreak)
{
    struct Case
    {
        const char *name;
        const char *text;
        const char *lines;
    };
    const QList<Case> cases{
        {"CR LF", "a\r\nb\r\nc", "a|b|c"},
        {"CR", "a\rb\rc\r", "a|b|c"},
        {"LF", "a\nb\nc\n", "a|b|c"},
        {"LF CR", "a\n\rb\n\rc", "a|b|c"},
        {"final line end gives no empty line", "a\nb\n", "a|b"},
        {"two line ends give an empty line", "a\n\nb", "a||b"},
        {"lone LF in a CR LF text", "a\r\nb\nc\r\nd", "a|b|c|d"},
        {"lone CR in a CR LF text", "a\r\nb\rc\r\r\nd", "a|b|c||d"},
        {"lone CR late in an LF text", "a\nb\nc\rd\n", "a|b|c|d"},
        {"CR LF in an LF text is two line ends", "a\nb\r\nc", "a|b||c"},
        {"LF CR in a CR text is two line ends", "a\rb\n\rc", "a|b||c"},
        {"CR LF in an LF CR text", "a\n\rb\r\nc", "a|b||c"},
        {"no line end at all", "abc", "abc"},
        {"a line end alone", "\n", ""},
        {"empty", "", ""},
    };
    // BackupTextLines ends a line at the file's own line end and at every other CR or LF. Worked
    // example: "a\r\nb\rc\r\r\nd" is a CR LF text; the lone CR after b ends a line, and the CR
    // before the final CR LF gives an empty line, so a|b|c||d.
    for (const Case &c : cases) {
        const QString text = QString::fromUtf8(c.text);
        BackupTextLines reader(text);
        QStringList lines;
        while (!reader.atEnd())
            lines << reader.next().toString();
        EXPECT_EQ(lines.join(u'|'), QString::fromUtf8(c.lines)) << c.name;
        // Reading past the last line gives an empty line.
        EXPECT_TRUE(reader.next().isEmpty()) << c.name;
    }
}

// The finder answers as the search from the left, whatever it guesses.
TEST(BackupFormatTest, TheFollowingNameFinderAnswersAsTheSearchFromTheLeft)
{
    // The names hold a duplicate ("uid") and names that differ only in letter case ("Name",
    // "name"). firstIndexOf from 0 over the whole list is the answer the finder must match.
    QStringList names{"uid", "Name", "name", "adresse", "uid", "typ"};
    BackupNames::FollowingNameFinder finder(names);
    const QList<QStringList> entries{
        {"uid", "name", "adresse", "typ"},
        {"uid", "name", "adresse", "typ"},
        {"NAME", "typ", "UID", "fehlt", "adresse"},
        {"uid", "name", "adresse", "typ"},
        {"typ", "typ", "Adresse", "name"},
    };
    const auto expectSearchAnswers = [&](const char *when) {
        for (const QStringList &keys : entries) {
            // Each key is searched with the index found for the previous key of the same entry,
            // starting from -1 for the first key of each entry.
            qsizetype previous = -1;
            for (const QString &key : keys) {
                const qsizetype found = finder.find(key, previous);
                EXPECT_EQ(found, BackupNames::firstIndexOf(names, key, 0, names.size()))
                    << when << ": " << key.toStdString();
                previous = found;
            }
        }
    };
    expectSearchAnswers("as made");
    // A name put in front of the ones guessed moves them all.
    names.insert(1, QStringLiteral("TYP"));
    names.insert(0, QStringLiteral("fehlt"));
    // The test calls namesChanged after editing the list and before searching again.
    finder.namesChanged();
    expectSearchAnswers("after names were added");
}

// The expected values are true only for an object or array that parses, allowing leading blanks, a
// trailing line end and a byte-order mark. A bare string is false, and so are a CS2 header and an
// array cut short, although both begin with "[".
TEST(BackupFormatTest, JsonIsWhatParsesAsJson)
{
    struct Case
    {
        const char *text;
        bool json;
    };
    const QList<Case> cases{
        {"{}", true},
        {"{\"a\": [1, 2]}\n", true},
        {"  [1, 2, 3]\r\n", true},
        {"[lokomotive]", false},
        {"[lokomotive]\nlokomotive\n .name=x\n", false},
        {"{ kein json }", false},
        {"", false},
        {"\"text\"", false},
        {"\xEF\xBB\xBF{\"a\": 1}", true},
        // Every start of a JSON array; a CS2 header begins with a letter.
        {"[ true ]", true},
        {"[\tnull]", true},
        {"[false, \"x\"]", true},
        {"[.5]", true},
        {"[-1, {}]", true},
        {"[\"a\"]", true},
        {"[[]]", true},
        {"[]\n", true},
        {"[t]", false},
        {"[1, 2", false},
        {"[magnetartikel]\nartikel\n .id=1\n", false},
    };
    for (const Case &c : cases) {
        // The byte and the QString overloads must agree on every case.
        EXPECT_EQ(BackupFormat::looksLikeJson(QByteArrayView(c.text)), c.json) << c.text;
        EXPECT_EQ(BackupFormat::looksLikeJson(QString::fromUtf8(c.text)), c.json) << c.text;
    }
}

// Well-formed UTF-8 decodes as usual and clears the flag. For the other bytes the expected text
// keeps every character, with no replacement character. A leading byte-order mark stays as a
// character, so "[x]" after it gives four characters.
TEST(BackupFormatTest, BytesThatAreNoUtf8KeepEveryCharacter)
{
    bool notUtf8 = true;
    EXPECT_EQ(BackupFormat::decodeFileText("K\xC3\xB6" "f", &notUtf8), QStringLiteral("Köf"));
    EXPECT_FALSE(notUtf8);
    EXPECT_EQ(BackupFormat::decodeFileText("K\xF6" "f \x80", &notUtf8), QStringLiteral(u"K\u00F6f \u0080"));
    EXPECT_TRUE(notUtf8);
    EXPECT_FALSE(BackupFormat::decodeFileText("K\xF6" "f").contains(QChar::ReplacementCharacter));
    // A byte-order mark stays, so the file is written back as it came.
    EXPECT_EQ(BackupFormat::decodeFileText("\xEF\xBB\xBF[x]").size(), 4);
}

// Each byte that is no part of a well-formed UTF-8 sequence stands in the
// text as U+DC00 + byte; everything else is UTF-8 as usual, and writing the
// text gives the bytes back.
TEST(BackupFormatTest, BytesThatAreNoUtf8AreKeptOneByOneAndWrittenBack)
{
    struct Case
    {
        const char *name;
        QByteArray bytes;
        QString text;
        bool notUtf8;
    };
    // In the last case a well-formed four-byte sequence becomes a surrogate pair whose low half is
    // U+DC80, followed by a stray 0x80 kept as U+DC80 as well. Writing gives the original bytes
    // back, so the writer tells the two apart.
    const QList<Case> cases{
        {"UTF-8", "\xC3\x96" "BB \xF0\x9F\x9A\x82", QStringLiteral(u"ÖBB 🚂"), false},
        {"Latin-1 letter", "Gep\xE4" "ckwagen", QStringLiteral(u"Gep\xDCE4" "ckwagen"), true},
        {"both", "\xC3\x96" "BB Gep\xE4" "ck", QStringLiteral(u"ÖBB Gep\xDCE4" "ck"), true},
        {"continuation alone", "a\x80" "b", QStringLiteral(u"a\xDC80" "b"), true},
        {"cut before its end", "\xE2\x82" "x\xF0\x9F\x9A", QStringLiteral(u"\xDCE2\xDC82x\xDCF0\xDC9F\xDC9A"), true},
        {"overlong", "\xC0\xAF", QStringLiteral(u"\xDCC0\xDCAF"), true},
        {"surrogate", "\xED\xA0\x80", QStringLiteral(u"\xDCED\xDCA0\xDC80"), true},
        {"beyond U+10FFFF", "\xF4\x90\x80\x80", QStringLiteral(u"\xDCF4\xDC90\xDC80\xDC80"), true},
        {"byte-order mark kept", "\xEF\xBB\xBF[x]\xFF", QStringLiteral(u"\xFEFF[x]\xDCFF"), true},
        // A real character whose low half lies in the range of kept bytes.
        {"pair before a kept byte", "\xF0\x9F\x82\x80\x80", QStringLiteral(u"\xD83C\xDC80\xDC80"), true},
    };
    for (const Case &c : cases) {
        // The flag starts as the opposite of the expected value, so the check shows that decoding
        // sets it either way.
        bool notUtf8 = !c.notUtf8;
        const QString text = BackupFormat::decodeKeepingBytes(c.bytes, &notUtf8);
        EXPECT_EQ(text, c.text) << c.name;
        EXPECT_EQ(notUtf8, c.notUtf8) << c.name;
        QByteArray written;
        BackupFormat::appendUtf8KeepingBytes(written, text);
        EXPECT_EQ(written, c.bytes) << c.name;
    }

    // Any bytes at all come back as they were.
    QRandomGenerator random(45);
    const QByteArray pieces[] = {"a", "\n", "\x80", "\xBF", "\xC3", "\xE2", "\xED", "\xF0", "\xF4", "\xFF",
                                 "\xC3\xA4", "\xE2\x82\xAC", "\xF0\x9F\x9A\x82", "\xEF\xBB\xBF"};
    for (int round = 0; round < 2000; ++round) {
        QByteArray bytes;
        for (int i = random.bounded(12); i >= 0; --i)
            bytes += pieces[random.bounded(int(std::size(pieces)))];
        QByteArray written;
        BackupFormat::appendUtf8KeepingBytes(written, BackupFormat::decodeKeepingBytes(bytes));
        ASSERT_EQ(written, bytes) << "round " << round;
    }
}

// The list splits at the separator given, and empty names from doubled or trailing separators are
// dropped.
TEST(BackupFormatTest, DefaultColumnListsSplitIntoWholeNames)
{
    EXPECT_EQ(BackupFormat::splitColumnList(QStringLiteral("lok\\inv\\vfac\\lokname"), u'\\'),
              (QStringList{"lok", "inv", "vfac", "lokname"}));
    EXPECT_EQ(BackupFormat::splitColumnList(QStringLiteral("nr\\typ\\"), u'\\'), (QStringList{"nr", "typ"}));
    EXPECT_EQ(BackupFormat::splitColumnList(QStringLiteral("a;;b;"), u';'), (QStringList{"a", "b"}));
}
