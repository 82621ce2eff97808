/*
 * A tree model over Node structs. m_top is the invisible root whose only child is the document's
 * root row. Each model index holds a pointer to a Node inside its parent's children vector.
 * expandRow builds a whole children vector from the node's value and moves it in between the
 * insert signals. collapseRow clears the vector between the remove signals, which destroys every
 * deeper node and its edited text. data shows a row's edited text if it has one, else RowText.
 */
#include "tools/JsonTreeModel.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QLocale>
#include <QMetaType>
#include <QVariant>

namespace {

constexpr int kDecimals = 13;

// The parser keeps whole numbers as integers and everything else as floating
// point, and only the variant tells the two apart.
bool isInteger(const QJsonValue &value)
{
    // A value read as 3 has type LongLong; 3.5 does not.
    return value.toVariant().typeId() == QMetaType::LongLong;
}

QLocale grouping(const QLocale &locale)
{
    QLocale grouped = locale;
    // Clearing OmitGroupSeparator groups thousands even when the given locale leaves them out.
    grouped.setNumberOptions(locale.numberOptions() & ~QLocale::OmitGroupSeparator);
    return grouped;
}

} // namespace

JsonTreeModel::JsonTreeModel(QObject *parent) : QAbstractItemModel(parent) {}

JsonTreeModel::~JsonTreeModel() = default;

void JsonTreeModel::setDocument(const QJsonValue &root)
{
    beginResetModel();
    // Old nodes go here, so every index into them is void after the reset.
    m_top.children.clear();
    m_top.children.emplace_back();
    m_top.children.front().value = root;
    m_top.children.front().parent = &m_top;
    // Only m_top counts as populated; the new root row starts collapsed.
    m_top.populated = true;
    endResetModel();
}

void JsonTreeModel::clear()
{
    beginResetModel();
    m_top.children.clear();
    endResetModel();
}

void JsonTreeModel::expandRow(const QModelIndex &index)
{
    Node *node = nodeOf(index);
    // A populated node is skipped, so expanding twice never adds rows twice.
    if (!node || node->populated || !isFolderValue(node->value))
        return;
    // Set before the empty check, so an empty folder counts as opened and hasChildren then turns
    // false.
    node->populated = true;
    std::vector<Node> made;
    if (node->value.isArray()) {
        const QJsonArray array = node->value.toArray();
        made.resize(size_t(array.size()));
        for (qsizetype i = 0; i < array.size(); ++i)
            made[size_t(i)].value = array.at(i);
    } else {
        const QJsonObject object = node->value.toObject();
        made.reserve(size_t(object.size()));
        for (auto member = object.constBegin(); member != object.constEnd(); ++member) {
            Node &child = made.emplace_back();
            child.name = member.key();
            child.value = member.value();
        }
    }
    if (made.empty())
        return;
    // Parent and row are filled once the vector is final, since the row is the node's position in
    // it.
    for (size_t i = 0; i < made.size(); ++i) {
        made[i].parent = node;
        made[i].row = int(i);
    }
    // The rows are announced before the move and confirmed after it, as the model's signal order
    // needs.
    beginInsertRows(index, 0, int(made.size()) - 1);
    node->children = std::move(made);
    endInsertRows();
}

void JsonTreeModel::collapseRow(const QModelIndex &index)
{
    Node *node = nodeOf(index);
    if (!node || !node->populated)
        return;
    node->populated = false;
    if (node->children.empty())
        return;
    // With three children, rows 0 to 2 go.
    beginRemoveRows(index, 0, int(node->children.size()) - 1);
    node->children.clear();
    endRemoveRows();
}

bool JsonTreeModel::isFolder(const QModelIndex &index) const
{
    const Node *node = nodeOf(index);
    return node && isFolderValue(node->value);
}

QJsonValue JsonTreeModel::valueAt(const QModelIndex &index) const
{
    const Node *node = nodeOf(index);
    return node ? node->value : QJsonValue(QJsonValue::Undefined);
}

QString JsonTreeModel::ToJSONString(const QString &text)
{
    QString quoted = text;
    // Backslashes first, so the ones added below stay single.
    quoted.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    quoted.replace(QLatin1Char('"'), QStringLiteral("\\\""));
    quoted.replace(QChar(10), QStringLiteral("\\n"));
    quoted.replace(QChar(13), QStringLiteral("\\r"));
    quoted.replace(QChar(9), QStringLiteral("\\t"));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

QString JsonTreeModel::CountText(qint64 count, const QLocale &locale)
{
    return grouping(locale).toString(count);
}

QString JsonTreeModel::FloatText(double value, const QLocale &locale)
{
    QString text = grouping(locale).toString(value, 'f', kDecimals);
    const QString point = locale.decimalPoint();
    const qsizetype pointAt = text.lastIndexOf(point);
    if (pointAt < 0)
        return text;
    // Trailing zeros go, down to the one decimal place the pattern keeps.
    const QString zero = locale.zeroDigit();
    // keep ends after the point and one zero digit. 2.0 printed as "2.0000000000000" trims to
    // "2.0", and 1.5 to "1.5".
    const qsizetype keep = pointAt + point.size() + zero.size();
    qsizetype end = text.size();
    // The bound stops at the first decimal place, so that digit always stays even when it is zero.
    while (end - zero.size() >= keep && QStringView(text).sliced(end - zero.size(), zero.size()) == zero)
        end -= zero.size();
    text.truncate(end);
    return text;
}

QString JsonTreeModel::RowText(const QJsonValue &value, const QString &name, const QLocale &locale)
{
    const QString prefix = name.isEmpty() ? QString() : ToJSONString(name) + QStringLiteral(": ");
    switch (value.type()) {
    case QJsonValue::Object:
        return prefix + QLatin1Char('{') + CountText(value.toObject().size(), locale) + QLatin1Char('}');
    case QJsonValue::Array:
        return prefix + QLatin1Char('[') + CountText(value.toArray().size(), locale) + QLatin1Char(']');
    case QJsonValue::Null:
        return prefix + QStringLiteral("null");
    case QJsonValue::Bool:
        return prefix + (value.toBool() ? QStringLiteral("true") : QStringLiteral("false"));
    case QJsonValue::Double:
        // Integers bypass the locale: plain digits with no grouping.
        if (isInteger(value))
            return prefix + QString::number(value.toInteger());
        return prefix + FloatText(value.toDouble(), locale);
    case QJsonValue::String:
        return prefix + ToJSONString(value.toString());
    case QJsonValue::Undefined:
        break;
    }
    // An undefined value shows only the name prefix.
    return prefix;
}

JsonTreeModel::Node *JsonTreeModel::nodeOf(const QModelIndex &index) const
{
    // Indexes from another model give null, and so do invalid ones, which the callers treat as the
    // top.
    if (!index.isValid() || index.model() != this)
        return nullptr;
    return static_cast<Node *>(index.internalPointer());
}

QModelIndex JsonTreeModel::index(int row, int column, const QModelIndex &parent) const
{
    if (column != 0 || row < 0)
        return {};
    // An invalid parent means the top level, where m_top holds at most the root row.
    const Node *owner = parent.isValid() ? nodeOf(parent) : &m_top;
    if (!owner || size_t(row) >= owner->children.size())
        return {};
    // createIndex takes a void pointer, hence the cast; the pointer stays good while the owner's
    // vector is left alone.
    return createIndex(row, 0, const_cast<Node *>(&owner->children[size_t(row)]));
}

QModelIndex JsonTreeModel::parent(const QModelIndex &child) const
{
    const Node *node = nodeOf(child);
    // The root row's parent is m_top, which the view sees as the invalid index.
    if (!node || !node->parent || node->parent == &m_top)
        return {};
    // The parent's row is its position among its own siblings.
    return createIndex(node->parent->row, 0, node->parent);
}

int JsonTreeModel::rowCount(const QModelIndex &parent) const
{
    // Only column 0 has children.
    if (parent.column() > 0)
        return 0;
    const Node *owner = parent.isValid() ? nodeOf(parent) : &m_top;
    return owner ? int(owner->children.size()) : 0;
}

int JsonTreeModel::columnCount(const QModelIndex &parent) const
{
    Q_UNUSED(parent);
    return 1;
}

bool JsonTreeModel::hasChildren(const QModelIndex &parent) const
{
    if (!parent.isValid())
        return !m_top.children.empty();
    const Node *node = nodeOf(parent);
    if (!node)
        return false;
    // A folder shows it can be opened before its children are made; an empty
    // one opens to nothing.
    return node->populated ? !node->children.empty() : isFolderValue(node->value);
}

QVariant JsonTreeModel::data(const QModelIndex &index, int role) const
{
    const Node *node = nodeOf(index);
    if (!node || (role != Qt::DisplayRole && role != Qt::EditRole))
        return {};
    // An edit replaces both the shown and the edit text until the node is destroyed; valueAt still
    // gives the original value.
    if (node->edited)
        return *node->edited;
    return RowText(node->value, node->name, QLocale());
}

bool JsonTreeModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    Node *node = nodeOf(index);
    if (!node || role != Qt::EditRole || !m_editable)
        return false;
    // Only the text is kept; the node's JSON value stays as it was.
    node->edited = value.toString();
    Q_EMIT dataChanged(index, index, {Qt::DisplayRole, Qt::EditRole});
    return true;
}

Qt::ItemFlags JsonTreeModel::flags(const QModelIndex &index) const
{
    const Node *node = nodeOf(index);
    if (!node)
        return Qt::NoItemFlags;
    Qt::ItemFlags flags = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
    if (m_editable)
        flags |= Qt::ItemIsEditable;
    // Scalar rows are marked childless, so the view need not ask about them.
    if (!isFolderValue(node->value))
        flags |= Qt::ItemNeverHasChildren;
    return flags;
}
