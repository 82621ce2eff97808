/*
 * Checks the property-list writer and reader against exact bytes and against each other. The write
 * helpers run into an in-memory buffer and are compared byte for byte. The reader is driven the
 * way the preferences reader drives it: first skip to the dict line, then pull one key at a time.
 * ReadPListEntry returns only the key and leaves the value in the shared
 * PListAccess::VariantPListValue, so a caller must copy that holder right after each call, before
 * the next entry overwrites it. The round-trip test ties both sides together, and NumberFromText
 * is checked on its own.
 */
#include "core/PListAccess.h"

#include <QBuffer>

#include <gtest/gtest.h>

#include <functional>
#include <limits>

namespace {

// Collects whatever the callback writes. The buffer is opened write-only before the helpers run,
// and data() returns every byte written, or an empty array when nothing was.
QByteArray written(const std::function<void(QIODevice *)> &write)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    write(&buffer);
    return buffer.data();
}

// One key/value pair as the reader delivers it. The value is a copy of the shared holder taken at
// read time, so later reads cannot change it.
struct Entry
{
    QString key;
    QVariant value;
};

// Reads like the preferences reader: past "<dict>", then entry by entry to the end.
QList<Entry> readAll(const QByteArray &content)
{
    PListLineReader input(content);
    PListAccess::ReadUntilDictBegin(&input);
    QList<Entry> entries;
    while (!input.atEnd()) {
        const QString key = PListAccess::ReadPListEntry(&input);
        // An empty key means either a damaged entry or a line with no key, such as the closing
        // lines, so it is dropped. In the "empty key" case below, this is why only A survives.
        if (!key.isEmpty())
            entries.append({key, PListAccess::VariantPListValue});
    }
    return entries;
}

// Puts the variant's type name next to its text, so an integer read back as double 42 differs from
// the string "42". It also makes a failing case print readable values.
QString describe(const QList<Entry> &entries)
{
    QStringList parts;
    for (const Entry &e : entries)
        parts << e.key + QStringLiteral("=") + QString::fromLatin1(e.value.typeName()) + QStringLiteral(":")
                     + e.value.toString();
    return parts.join(QStringLiteral(" | "));
}

} // namespace

// The header, dict and footer writers each emit one fixed line ending in a newline, in the order
// they are called.
TEST(PListAccessTest, HeaderAndStructuralLinesAreExact)
{
    const QByteArray bytes = written([](QIODevice *out) {
        PListAccess::WritePListHeader(out);
        PListAccess::WritePListDictBegin(out);
        PListAccess::WritePListDictEnd(out);
        PListAccess::WritePListFooter(out);
    });
    EXPECT_EQ(bytes,
              QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                         "<!DOCTYPE plist PUBLIC \"-//Apple Computer//DTD PLIST 1.0//EN\" "
                         "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
                         "<plist version=\"1.0\">\n"
                         "<dict>\n"
                         "</dict>\n"
                         "</plist>\n"));
}

TEST(PListAccessTest, EntryLinesAreExact)
{
    struct Case
    {
        const char *name;
        std::function<void(QIODevice *)> write;
        QByteArray expected;
    };
    // Each entry line is a tab, the key element, another tab and the value element. The bool case
    // shows the key's first letter raised to upper case. The escaping case shows that &, <, > and
    // CR/LF become entities, so a value always stays on one line.
    const QList<Case> cases{
        {"bool key with lower-case first letter", [](QIODevice *o) { PListAccess::WritePListBoolValue(o, QStringLiteral("newsRead"), true); },
         "\t<key>NewsRead</key>\t<true/>\n"},
        {"false", [](QIODevice *o) { PListAccess::WritePListBoolValue(o, QStringLiteral("X"), false); },
         "\t<key>X</key>\t<false/>\n"},
        {"negative integer", [](QIODevice *o) { PListAccess::WritePListIntegerValue(o, QStringLiteral("Device"), -5); },
         "\t<key>Device</key>\t<integer>-5</integer>\n"},
        {"64-bit integer", [](QIODevice *o) { PListAccess::WritePListIntegerValue(o, QStringLiteral("N"), std::numeric_limits<qint64>::min()); },
         "\t<key>N</key>\t<integer>-9223372036854775808</integer>\n"},
        {"empty text", [](QIODevice *o) { PListAccess::WritePListStringValue(o, QStringLiteral("EthernetAddr"), QString()); },
         "\t<key>EthernetAddr</key>\t<string></string>\n"},
        {"UTF-8 text", [](QIODevice *o) { PListAccess::WritePListStringValue(o, QStringLiteral("Name"), QStringLiteral("Zürich ✓")); },
         "\t<key>Name</key>\t<string>Z\xC3\xBCrich \xE2\x9C\x93</string>\n"},
        {"markup characters and line ends escaped", [](QIODevice *o) { PListAccess::WritePListStringValue(o, QStringLiteral("P"), QStringLiteral("a&b<c>\r\n")); },
         "\t<key>P</key>\t<string>a&amp;b&lt;c&gt;&#13;&#10;</string>\n"},
        {"empty key writes nothing", [](QIODevice *o) { PListAccess::WritePListStringValue(o, QString(), QStringLiteral("lost")); },
         ""},
        {"null stream", [](QIODevice *) {
             // With a null device nothing is written and nothing fails. The callback ignores the
             // buffer it is handed, so the expected result is empty.
             PListAccess::WritePListHeader(nullptr);
             PListAccess::WritePListIntegerValue(nullptr, QStringLiteral("A"), 1);
         },
         ""},
    };
    for (const Case &c : cases)
        EXPECT_EQ(written(c.write), c.expected) << c.name;
}

TEST(PListAccessTest, ReaderEdgeCases)
{
    // A value of empty text is a variant holding a null QString, which describe renders as type
    // QString with empty text.
    const QVariant empty = QString();
    struct Case
    {
        const char *name;
        QByteArray body; // after the "<dict>" line
        QList<Entry> expected;
    };
    // Tag names match in any letter case. Only the five named entities and valid numeric ones are
    // unescaped. Line breaks inside an entry are removed before parsing. The value must follow its
    // key after a tab, or the key is lost and the next key's value is taken, as A gets y in the
    // glued case. Per line only the first key counts. Among several value tags the kind decides,
    // not the position: a string beats an earlier true, and a dict beats an earlier string.
    const QList<Case> cases{
        {"one entry of each form",
         "\t<key>S</key>\t<string>x</string>\n\t<key>I</key>\t<integer>42</integer>\n"
         "\t<key>T</key>\t<true/>\n\t<key>F</key>\t<false/>\n",
         {{"S", QString("x")}, {"I", 42.0}, {"T", true}, {"F", false}}},
        {"empty text", "\t<key>S</key>\t<string></string>\n", {{"S", empty}}},
        {"integers", "\t<key>A</key>\t<integer>-5</integer>\n\t<key>B</key>\t<integer>0012</integer>\n"
                     "\t<key>C</key>\t<integer>7abc</integer>\n\t<key>D</key>\t<integer></integer>\n",
         {{"A", -5.0}, {"B", 12.0}, {"C", 7.0}, {"D", 0.0}}},
        {"tags in other letter case", "\t<KEY>S</Key>\t<STRING>x</String>\n\t<key>T</key>\t<TRUE/>\n",
         {{"S", QString("x")}, {"T", true}}},
        {"markup in old files reads unchanged", "\t<key>S</key>\t<string>a<b & c</string>\n",
         {{"S", QString("a<b & c")}}},
        {"entities", "\t<key>S</key>\t<string>Tom &amp; Jerry &lt;3&gt; &quot;&apos; &#65;&#x42;</string>\n",
         {{"S", QString("Tom & Jerry <3> \"' AB")}}},
        {"unknown entities stay", "\t<key>S</key>\t<string>a &b; &amp &#xD800; &#0; &</string>\n",
         {{"S", QString("a &b; &amp &#xD800; &#0; &")}}},
        {"closing tag inside a text cuts it", "\t<key>S</key>\t<string>a</string>b</string>\n",
         {{"S", QString("a")}}},
        {"value glued to the key loses that key",
         "\t<key>A</key><string>x</string>\n\t<key>B</key>\t<string>y</string>\n",
         {{"A", QString("y")}}},
        {"key and value on separate lines", "\t<key>A</key>\n\t<string>x</string>\n", {{"A", QString("x")}}},
        {"text over several lines is joined", "\t<key>A</key>\t<string>one\ntwo\r\nthree\rfour</string>\n",
         {{"A", QString("onetwothreefour")}}},
        {"tags split over lines are joined too",
         "\t<key>A</key>\t<str\ning>x</str\ni\nng>\n\t<key>B</key>\t<tr\nue/>\n\t<key>C</key>\t<in\nteger>5</integer\n>\n",
         {{"A", QString("x")}, {"B", true}, {"C", 5.0}}},
        {"CR line ends", "\t<key>A</key>\t<true/>\r\t<key>B</key>\t<false/>\r",
         {{"A", true}, {"B", false}}},
        {"two entries on one line", "\t<key>A</key>\t<string>x</string>\t<key>B</key>\t<true/>\n",
         {{"A", QString("x")}}},
        {"kind order beats position", "\t<key>A</key>\t<true/><string>s</string>\n\t<key>B</key>\t<string>s</string><dict>d</dict>\n",
         {{"A", QString("s")}, {"B", QString("d")}}},
        {"nested dict kept as raw text", "\t<key>D</key>\t<dict>\n\t\t<key>x</key>\t<string>&amp;</string>\n\t</dict>\n\t<key>E</key>\t<true/>\n",
         {{"D", QString("\t\t<key>x</key>\t<string>&amp;</string>\t")}, {"E", true}}},
        {"lines without a key pair are skipped", "junk\n<string>x</string>\n<key>half\n\t<key>A</key>\t<true/>\n",
         {{"A", true}}},
        {"empty key", "\t<key></key>\t<true/>\n\t<key>A</key>\t<false/>\n", {{"A", false}}},
        {"missing value up to the end", "\t<key>A</key>\t\n\t<key>B</key>\n", {}},
        {"unclosed text up to the end", "\t<key>A</key>\t<string>abc\n", {}},
        {"byte-order mark and broken UTF-8", "\t<key>A</key>\t<string>\xFF" "b</string>\n",
         {{"A", QString(QChar(QChar::ReplacementCharacter)) + QString("b")}}},
    };
    for (const Case &c : cases) {
        // Each body is wrapped in a byte-order mark, a plist line and a dict line, so
        // ReadUntilDictBegin must get past all three. The closing dict line carries no key and is
        // dropped by readAll.
        const QList<Entry> got = readAll(QByteArray("\xEF\xBB\xBF<plist>\n<dict>\n") + c.body + "</dict>\n");
        EXPECT_EQ(describe(got), describe(c.expected)) << c.name;
    }
}

TEST(PListAccessTest, MissingValueLeavesTheHolderEmpty)
{
    // A is a complete entry; B is a key with nothing after it before the input ends.
    PListLineReader input(QByteArray("\t<key>A</key>\t<true/>\n\t<key>B</key>\n"));
    bool damaged = true;
    // damaged starts true, so the call has to clear it for a good entry.
    EXPECT_EQ(PListAccess::ReadPListEntry(&input, &damaged), QStringLiteral("A"));
    EXPECT_EQ(PListAccess::VariantPListValue, QVariant(true));
    EXPECT_FALSE(damaged);
    // A key with no value returns an empty key and sets damaged. It also resets the holder to an
    // empty string instead of leaving A's true in it.
    EXPECT_EQ(PListAccess::ReadPListEntry(&input, &damaged), QString());
    EXPECT_EQ(PListAccess::VariantPListValue, QVariant(QString()));
    EXPECT_TRUE(damaged) << "the input ended after a key";
    EXPECT_TRUE(input.atEnd());

    // Lines without a key up to the end are no damage.
    PListLineReader tail(QByteArray("</dict>\n</plist>\n"));
    // Reaching the end without meeting any key is not damage, so damaged is cleared again.
    EXPECT_EQ(PListAccess::ReadPListEntry(&tail, &damaged), QString());
    EXPECT_FALSE(damaged);

    // A null reader gives an empty key and the dict search does nothing.
    EXPECT_EQ(PListAccess::ReadPListEntry(nullptr), QString());
    PListAccess::ReadUntilDictBegin(nullptr);
}

TEST(PListAccessTest, DictSearchSkipsEverythingBeforeIt)
{
    // The dict tag is found in any letter case, anywhere inside a line, and after CR/LF lines.
    // Reading then resumes on the following line.
    PListLineReader input(QByteArray("garbage\r\nmore <DICT> here\n\t<key>A</key>\t<true/>\n"));
    PListAccess::ReadUntilDictBegin(&input);
    EXPECT_EQ(PListAccess::ReadPListEntry(&input), QStringLiteral("A"));

    PListLineReader noDict(QByteArray("<plist>\n<key>A</key>\t<true/>\n"));
    // Without a dict line the whole input is consumed, so any later read sees the end.
    PListAccess::ReadUntilDictBegin(&noDict);
    EXPECT_TRUE(noDict.atEnd());
}

TEST(PListAccessTest, TextsRoundTripWhateverTheyHold)
{
    // These texts must come back unchanged. Raw line ends survive only because the writer turns
    // them into numeric entities, while raw breaks inside an entry are removed on reading. The
    // keys contain & and < too, so key escaping is checked as well.
    const QStringList texts{
        QString(),
        QStringLiteral("/home/a/Tom & Jerry/<new>.cs2"),
        QStringLiteral("already &amp; escaped"),
        QStringLiteral("cut </string> here"),
        QStringLiteral("line\nbreaks\r\nkept"),
        QStringLiteral("tabs\tand ünïcödé 日本"),
    };
    const QByteArray bytes = written([&](QIODevice *out) {
        PListAccess::WritePListHeader(out);
        PListAccess::WritePListDictBegin(out);
        for (int i = 0; i < texts.size(); ++i)
            PListAccess::WritePListStringValue(out, QStringLiteral("K%1&<").arg(i), texts.at(i));
        PListAccess::WritePListDictEnd(out);
        PListAccess::WritePListFooter(out);
    });
    const QList<Entry> entries = readAll(bytes);
    // Stops here if entries went missing, before at() below could run past a short list.
    ASSERT_EQ(entries.size(), texts.size());
    for (int i = 0; i < texts.size(); ++i) {
        EXPECT_EQ(entries.at(i).key, QStringLiteral("K%1&<").arg(i));
        EXPECT_EQ(entries.at(i).value.toString(), texts.at(i)) << "text " << i;
    }
}

TEST(PListAccessTest, NumberFromTextReadsTheLeadingNumberOnly)
{
    // Leading blanks and tabs are skipped, then an optional sign, digits with at most one point,
    // and an exponent only when digits follow it. Anything else ends the number, and no digits at
    // all gives 0. So "0x1F" stops after its 0, "- 4" is 0 because the sign must touch the digits,
    // and "1.2.3" is 1.2.
    const struct
    {
        const char *text;
        double number;
    } rows[] = {
        {"42", 42},        {"  -7", -7},    {"\t+3.25", 3.25}, {"5.", 5},      {".5", 0.5},      {"1e3", 1000},
        {"2E-2x", 0.02},   {"7e", 7},       {"7e+", 7},        {"12abc", 12},  {"1.2.3", 1.2},   {"", 0},
        {"   ", 0},        {"abc", 0},      {".", 0},          {"-", 0},       {"+.e5", 0},      {"- 4", 0},
        {"0x1F", 0},       {"15731\n", 15731},
    };
    for (const auto &row : rows)
        EXPECT_DOUBLE_EQ(PListAccess::NumberFromText(QString::fromLatin1(row.text)), row.number) << row.text;
}
