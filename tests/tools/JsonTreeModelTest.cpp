// The JSON tree's rows without a window: the text of each kind of value with
// the locale's separators, quoting, the parser's integer and member-order
// choices, and folders whose children exist only while expanded.
#include "tools/JsonTreeModel.h"

#include <QAbstractItemModelTester>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>

#include <gtest/gtest.h>

namespace {

// The value of member "v" of {"v": literal}, as the parser gives it.
QJsonValue parsed(const char *literal)
{
    // QJsonDocument parses only an object or an array at the top level, so the literal is wrapped
    // as member "v" to let a bare scalar through; a literal that fails to parse leaves an empty
    // object, and the lookup then gives an undefined value.
    const QByteArray text = QByteArray("{\"v\": ") + literal + "}";
    return QJsonDocument::fromJson(text).object().value(QStringLiteral("v"));
}

class JsonTreeModelTest : public ::testing::Test
{
protected:
    // Row data reads the default locale when it is asked for, so pinning English here keeps the
    // separators the same on every machine; TearDown hands the default back to the system locale
    // for later tests.
    void SetUp() override { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    void TearDown() override { QLocale::setDefault(QLocale::system()); }

    // Lists the display text of column 0 under parent; a folder that has not been expanded reports
    // no rows, so this gives an empty list for it.
    static QStringList childTexts(const JsonTreeModel &model, const QModelIndex &parent)
    {
        QStringList texts;
        for (int row = 0; row < model.rowCount(parent); ++row)
            texts << model.index(row, 0, parent).data().toString();
        return texts;
    }
};

TEST_F(JsonTreeModelTest, EachKindOfValueHasItsRowText)
{
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    struct Case
    {
        const char *name;
        const char *literal;
        const char *member;
        QString text;
    };
    // Whole numbers print without grouping, while floats get the locale's separators. The parser
    // hands 2.0 and 1e3 back as whole numbers, so they print as integers. A value like 1e30 is too
    // large for 64 bits, so it keeps the exact digits of the double plus ".0". Floats round to 13
    // decimals. Strings escape only quote, backslash, CR, LF and tab. A container shows its count
    // in its own brackets, and a member name is quoted and escaped the same way before ": ".
    const Case cases[] = {
        {"null", "null", "", QStringLiteral("null")},
        {"true", "true", "", QStringLiteral("true")},
        {"false", "false", "", QStringLiteral("false")},
        {"integer without grouping", "1000000", "", QStringLiteral("1000000")},
        {"negative integer", "-5", "", QStringLiteral("-5")},
        {"whole float comes as integer", "2.0", "", QStringLiteral("2")},
        {"exponent comes as integer", "1e3", "", QStringLiteral("1000")},
        {"float grouped", "1234.56789", "", QStringLiteral("1,234.56789")},
        {"negative float", "-1234.5", "", QStringLiteral("-1,234.5")},
        {"small float", "0.1", "", QStringLiteral("0.1")},
        {"rounded at the 13th place", "0.12345678901234567", "", QStringLiteral("0.1234567890123")},
        {"beyond 64 bits stays float", "1e30", "", QStringLiteral("1,000,000,000,000,000,019,884,624,838,656.0")},
        {"string", "\"CS3\"", "", QStringLiteral("\"CS3\"")},
        {"string null", "\"null\"", "", QStringLiteral("\"null\"")},
        {"escapes", "\"a\\\"b\\\\c\\r\\nd\\te\"", "", QStringLiteral("\"a\\\"b\\\\c\\r\\nd\\te\"")},
        {"other control and non-ASCII stay", "\"\\u0001ä\"", "", QString::fromUtf16(u"\"\u0001ä\"")},
        {"empty object", "{}", "", QStringLiteral("{0}")},
        {"empty array", "[]", "", QStringLiteral("[0]")},
        {"member", "12", "speed", QStringLiteral("\"speed\": 12")},
        {"member folder", "[1, 2, 3]", "loks", QStringLiteral("\"loks\": [3]")},
        {"quoted name", "1", "a\"b\\", QStringLiteral("\"a\\\"b\\\\\": 1")},
    };
    for (const Case &c : cases) {
        // An empty member name means a bare value with no "name": prefix.
        EXPECT_EQ(JsonTreeModel::RowText(parsed(c.literal), QString::fromUtf8(c.member), english), c.text) << c.name;
    }
}

TEST_F(JsonTreeModelTest, CountsAndFloatsUseTheLocaleSeparators)
{
    QJsonArray numbers;
    // 1500 elements push the count past a thousand, so the count text needs a group separator.
    for (int i = 0; i < 1500; ++i)
        numbers.append(i);
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    const QLocale german(QLocale::German, QLocale::Germany);
    EXPECT_EQ(JsonTreeModel::RowText(numbers, QString(), english), QStringLiteral("[1,500]"));
    EXPECT_EQ(JsonTreeModel::RowText(numbers, QString(), german), QStringLiteral("[1.500]"));
    EXPECT_EQ(JsonTreeModel::RowText(parsed("1234.5"), QString(), german), QStringLiteral("1.234,5"));
    EXPECT_EQ(JsonTreeModel::CountText(0, german), QStringLiteral("0"));
    // The C locale leaves grouping out by default; the pattern asks for it.
    EXPECT_EQ(JsonTreeModel::CountText(1500, QLocale::c()), QStringLiteral("1,500"));

    // The rows follow the default locale when they are shown.
    JsonTreeModel model;
    // The document is set while English is the default, and German is set only afterwards; the
    // German count proves the text is built when it is read.
    model.setDocument(numbers);
    QLocale::setDefault(german);
    EXPECT_EQ(model.index(0, 0).data().toString(), QStringLiteral("[1.500]"));
}

TEST_F(JsonTreeModelTest, FoldersMakeTheirChildrenOnlyWhileExpanded)
{
    JsonTreeModel model;
    // Fatal mode stops the test at the first inconsistent signal or index, including the rows
    // added by expanding and removed by collapsing.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    // Without this call, setData is refused, as the last test checks.
    model.setEditable(true);
    model.setDocument(QJsonDocument::fromJson(R"({"speed": 12, "loks": [1, {"a": []}, 3], "": "bare"})").object());

    ASSERT_EQ(model.rowCount(), 1);
    const QModelIndex root = model.index(0, 0);
    EXPECT_EQ(root.data().toString(), QStringLiteral("{3}"));
    EXPECT_TRUE(model.hasChildren(root));
    // A folder reports children but holds none until it is expanded, so a view still draws an
    // expander for it.
    EXPECT_EQ(model.rowCount(root), 0);

    // QJsonObject keeps its keys sorted, so the empty name comes first and its row is the bare
    // quoted string.
    model.expandRow(root);
    // Qt's member order: sorted names; an empty name gives no prefix.
    EXPECT_EQ(childTexts(model, root),
              QStringList({QStringLiteral("\"bare\""), QStringLiteral("\"loks\": [3]"), QStringLiteral("\"speed\": 12")}));
    const QModelIndex loks = model.index(1, 0, root);
    EXPECT_TRUE(model.isFolder(loks));
    EXPECT_FALSE(model.isFolder(model.index(2, 0, root)));

    model.expandRow(loks);
    // This snapshot is taken before the edit below, so comparing against it later shows the edit
    // was dropped.
    const QStringList first = childTexts(model, loks);
    EXPECT_EQ(first, QStringList({QStringLiteral("1"), QStringLiteral("{1}"), QStringLiteral("3")}));
    EXPECT_TRUE(model.setData(model.index(0, 0, loks), QStringLiteral("edited")));
    EXPECT_EQ(model.index(0, 0, loks).data().toString(), QStringLiteral("edited"));

    // Collapsing throws the child rows away while the folder still reports children; expanding
    // again rebuilds them from the JSON value, which brings back "1".
    model.collapseRow(loks);
    EXPECT_EQ(model.rowCount(loks), 0);
    EXPECT_TRUE(model.hasChildren(loks));
    model.expandRow(loks);
    EXPECT_EQ(childTexts(model, loks), first);

    // An empty folder opens to nothing.
    const QModelIndex inner = model.index(1, 0, loks);
    // The element {"a": []} opens to one member, and that member is an empty array; it is the one
    // case where a folder reports no children at all.
    model.expandRow(inner);
    const QModelIndex empty = model.index(0, 0, inner);
    EXPECT_EQ(empty.data().toString(), QStringLiteral("\"a\": [0]"));
    model.expandRow(empty);
    EXPECT_EQ(model.rowCount(empty), 0);
    EXPECT_FALSE(model.hasChildren(empty));
}

TEST_F(JsonTreeModelTest, WithoutEditingRowsKeepTheirText)
{
    JsonTreeModel model;
    model.setDocument(QJsonArray({1}));
    // Without setEditable, flags lack ItemIsEditable and setData returns false; clear then removes
    // even the root row.
    EXPECT_FALSE(model.flags(model.index(0, 0)) & Qt::ItemIsEditable);
    EXPECT_FALSE(model.setData(model.index(0, 0), QStringLiteral("x")));
    model.clear();
    EXPECT_EQ(model.rowCount(), 0);
}

} // namespace
