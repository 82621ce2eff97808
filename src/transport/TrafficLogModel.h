// The rows of the traffic log. Rows are added and trimmed at once, but the views
// learn of it in batches (publish()): under a burst of thousands of lines a
// second the view then relays itself out once per batch instead of once per row.
#pragma once

#include <QAbstractListModel>
#include <QList>
#include <QString>

class TrafficLogModel : public QAbstractListModel
{
public:
    using QAbstractListModel::QAbstractListModel;

    // What the views see: the rows as of the last publish().
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

    // The log itself, including what is not published yet.
    qsizetype count() const { return m_rows.size() - m_head; }
    const QString &text(qsizetype row) const { return m_rows.at(m_head + row); }

    void append(const QString &row);
    void removeFirst();

    // Tells the views what changed since the last call; false when nothing did.
    bool publish();
    bool hasUnpublished() const { return m_head > 0 || m_rows.size() > m_published; }

    // Removes rows by the index the views know them by (the user's selection).
    // Duplicates and rows out of range are ignored.
    void removeRowsAt(QList<int> rows);

private:
    // m_rows[0, m_head) are removed from the log but still shown until the next
    // publish; the views see m_rows[0, m_published).
    QList<QString> m_rows;
    qsizetype m_head = 0;
    qsizetype m_published = 0;
};
