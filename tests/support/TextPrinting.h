#pragma once

// Texts in the shapes assertions compare them in: readable QString values in
// failure messages, lists as standard strings, and lines as file content.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <ostream>
#include <string>
#include <vector>

// Readable QString values in failure messages.
inline void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QStringList &list, std::ostream *os)
{
    *os << '{';
    for (const QString &text : list)
        *os << '"' << text.toStdString() << "\" ";
    *os << '}';
}

// The texts as standard strings, so a failing comparison lists them.
inline std::vector<std::string> stdLines(const QStringList &texts)
{
    std::vector<std::string> result;
    for (const QString &text : texts)
        result.push_back(text.toStdString());
    return result;
}

// The lines as the UTF-8 content of a file, each ended by a line feed.
inline QByteArray fileLines(const QStringList &list)
{
    return (list.join(u'\n') + u'\n').toUtf8();
}
