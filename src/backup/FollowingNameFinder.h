// Finds names in a list of column or key names the way a search from the left
// does (the first equal name, letter case ignored), but tries first the name
// that followed the previous one the last time: the entries of a file bring
// their keys in one order, so that guess nearly always holds and spares the
// search along the list. A guess counts only for a name that no earlier name
// of the list equals, so every answer is the search's.
#pragma once

#include "backup/BackupFormat.h"

#include <QList>
#include <QStringList>

namespace BackupNames {

// The first name equal to `name` among names[from, to); -1 when none is.
inline qsizetype firstIndexOf(const QStringList &names, QStringView name, qsizetype from, qsizetype to)
{
    for (qsizetype i = qMax<qsizetype>(from, 0); i < qMin(to, names.size()); ++i) {
        if (BackupFormat::sameName(names.at(i), name))
            return i;
    }
    return -1;
}

class FollowingNameFinder
{
public:
    explicit FollowingNameFinder(const QStringList &names)
        : m_names(names)
    {
        namesChanged();
    }

    // After names were added to the list or moved in it. What is known about
    // the names is forgotten and found out again as guesses need it, so a file
    // that brings a new key on every line costs no more than a search per line.
    void namesChanged()
    {
        const qsizetype count = m_names.size();
        m_firstOfItsName.fill(Unknown, count);
        m_following.fill(-1, count + 1);
    }

    // The first index of the name in the whole list, or -1. previous is the
    // index found for the name before it in the same entry (-1 for the first).
    qsizetype find(QStringView name, qsizetype previous)
    {
        const qsizetype slot = previous + 1;
        if (slot < 0 || slot >= m_following.size())
            return firstIndexOf(m_names, name, 0, m_names.size());
        const qsizetype guess = m_following.at(slot);
        if (guess >= 0 && guess < m_names.size() && BackupFormat::sameName(m_names.at(guess), name)
            && isFirstOfItsName(guess))
            return guess;
        const qsizetype found = firstIndexOf(m_names, name, 0, m_names.size());
        m_following[slot] = found;
        return found;
    }

private:
    enum Known : quint8 { Unknown, First, NotFirst };

    bool isFirstOfItsName(qsizetype index)
    {
        Known &known = m_firstOfItsName[index];
        if (known == Unknown)
            known = firstIndexOf(m_names, m_names.at(index), 0, index) < 0 ? First : NotFirst;
        return known == First;
    }

    const QStringList &m_names;
    QList<Known> m_firstOfItsName;
    QList<qsizetype> m_following;
};

} // namespace BackupNames
