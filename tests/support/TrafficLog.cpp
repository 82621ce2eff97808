/*
 * Reads the traffic log for tests through the single WindowEthernetProtocol instance.
 * trafficLogTexts drops each row's leading stamp, and the standard-string variants are built on
 * it. forgetTrafficLogRowsFrom removes rows by selecting them in the incoming list view and
 * calling the window's own clear action. That function calls updateList before it counts the
 * view's rows.
 */
#include "support/TrafficLog.h"

#include "transport/TrafficLogModel.h"
#include "transport/WindowEthernetProtocol.h"

#include <QItemSelection>
#include <QItemSelectionModel>
#include <QTableView>

#include <algorithm>
#include <cstddef>

QStringList trafficLogTexts()
{
    QStringList texts;
    const TrafficLogModel &rows = WindowEthernetProtocol::instance()->rows();
    for (qsizetype i = 0; i < rows.count(); ++i) {
        const QString &row = rows.text(i);
        // A row with no " - " is kept whole, because at is -1 and mid starts at 0. Otherwise the
        // text starts three characters past the separator, so "T - Sent" gives "Sent".
        const qsizetype at = row.indexOf(QStringLiteral(" - "));
        texts << row.mid(at < 0 ? 0 : at + 3);
    }
    return texts;
}

std::vector<std::string> trafficLogStdTexts()
{
    std::vector<std::string> texts;
    for (const QString &text : trafficLogTexts())
        texts.push_back(text.toStdString());
    return texts;
}

std::vector<std::string> trafficLogStdTextsSince(size_t before)
{
    std::vector<std::string> texts = trafficLogStdTexts();
    // before is clamped to the row count, so asking past the end gives an empty list instead of
    // erasing beyond texts.end().
    texts.erase(texts.begin(), texts.begin() + std::ptrdiff_t(std::min(before, texts.size())));
    return texts;
}

void forgetTrafficLogRowsFrom(qsizetype first)
{
    WindowEthernetProtocol *log = WindowEthernetProtocol::instance();
    log->updateList();
    QAbstractItemModel *rows = log->ListBoxIncoming()->model();
    const int count = rows->rowCount();
    // Nothing to remove when first is at or past the row count, which also keeps the index range
    // below valid.
    if (first >= count)
        return;
    // ClearAndSelect with Rows replaces any earlier selection by the whole rows first through
    // count - 1, so the clear action gets exactly those rows.
    const QItemSelection added(rows->index(int(first), 0), rows->index(count - 1, 0));
    log->ListBoxIncoming()->selectionModel()->select(added,
                                                     QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    log->EditClear_Action();
}
