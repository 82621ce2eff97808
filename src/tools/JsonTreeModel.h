// One JSON document as a tree of rows, one row per value: objects and arrays
// are folder rows whose children exist only while the row is expanded, made
// anew from the row's value each time, so a large document costs only the
// levels the user opens. Edits of a row's text are for the eye only: they go
// with the row when its parent is collapsed.
#pragma once

#include <QAbstractItemModel>
#include <QJsonValue>
#include <QString>

#include <optional>
#include <vector>

class QLocale;

class JsonTreeModel : public QAbstractItemModel
{
public:
    explicit JsonTreeModel(QObject *parent = nullptr);
    ~JsonTreeModel() override;

    // Replaces every row by one root row for the document's top value (an
    // object or an array), collapsed.
    void setDocument(const QJsonValue &root);
    void clear();

    // The children of a folder row, made from its value; nothing when they are
    // there already or the row is no folder. The view calls this when it
    // expands a row (rather than fetchMore, which item-model checkers would
    // call on every folder at once).
    void expandRow(const QModelIndex &index);
    // Removes a folder row's children, edits included.
    void collapseRow(const QModelIndex &index);

    bool isFolder(const QModelIndex &index) const;
    // The value a row shows (for a folder row the object or array its
    // children are made from).
    QJsonValue valueAt(const QModelIndex &index) const;

    // Whether rows can be edited in place.
    void setEditable(bool editable) { m_editable = editable; }

    // A row's text: the quoted member name and ": " (no prefix for an empty
    // name) and the value: "{n}" or "[n]" for a folder, null, true, false,
    // integers as plain digits, other numbers as "#,0.0############" and
    // strings quoted, with the separators of the locale.
    static QString RowText(const QJsonValue &value, const QString &name, const QLocale &locale);
    // A text in double quotes with backslash, quote, LF, CR and tab escaped.
    static QString ToJSONString(const QString &text);
    // "#,0": grouped, at least one digit.
    static QString CountText(qint64 count, const QLocale &locale);
    // "#,0.0############": grouped, one to thirteen decimal places.
    static QString FloatText(double value, const QLocale &locale);

    // QAbstractItemModel
    QModelIndex index(int row, int column, const QModelIndex &parent = {}) const override;
    QModelIndex parent(const QModelIndex &child) const override;
    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    bool hasChildren(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

private:
    struct Node
    {
        QJsonValue value;
        QString name;
        Node *parent = nullptr;
        int row = 0;
        bool populated = false;
        // Made all at once and never grown, so the children's addresses,
        // which the model indexes hold, stay put until they go together.
        std::vector<Node> children;
        std::optional<QString> edited;
    };

    Node *nodeOf(const QModelIndex &index) const;
    static bool isFolderValue(const QJsonValue &value) { return value.isObject() || value.isArray(); }

    Node m_top; // holds the root row as its only child
    bool m_editable = false;
};
