#include "core/PListAccess.h"

#include <QIODevice>
#include <QStringDecoder>

#include <algorithm>
#include <array>

PListLineReader::PListLineReader(QIODevice *device)
    : PListLineReader(device && device->isReadable() ? device->readAll() : QByteArray())
{
}

PListLineReader::PListLineReader(const QByteArray &utf8)
{
    // The decoder drops a leading byte-order mark and turns broken sequences into
    // replacement characters, so no input can stop the reading.
    QStringDecoder decoder(QStringDecoder::Utf8);
    m_text = decoder.decode(utf8);
}

QString PListLineReader::readLine()
{
    if (atEnd())
        return {};
    qsizetype end = m_pos;
    while (end < m_text.size() && m_text.at(end) != u'\n' && m_text.at(end) != u'\r')
        ++end;
    const QString line = m_text.mid(m_pos, end - m_pos);
    if (end < m_text.size() && m_text.at(end) == u'\r' && end + 1 < m_text.size()
        && m_text.at(end + 1) == u'\n')
        m_pos = end + 2;
    else
        m_pos = end + 1;
    return line;
}

namespace PListAccess {

QVariant VariantPListValue = QString();

namespace {

void writeLine(QIODevice *stream, QStringView line)
{
    QByteArray bytes = line.toUtf8();
    bytes.append('\n');
    stream->write(bytes);
}

void appendEscaped(QString &out, QStringView text)
{
    for (const QChar c : text) {
        if (c == u'&')
            out += QLatin1StringView("&amp;");
        else if (c == u'<')
            out += QLatin1StringView("&lt;");
        else if (c == u'>')
            out += QLatin1StringView("&gt;");
        else if (c == u'\n') // the reader joins lines, so a line end must not stand bare
            out += QLatin1StringView("&#10;");
        else if (c == u'\r')
            out += QLatin1StringView("&#13;");
        else
            out += c;
    }
}

// One entry line: the key with its first letter upper-cased, then the value
// element (open tag, escaped value, close tag). Built in one string, as every
// quit writes some eighty of them.
void writeEntry(QIODevice *stream, const QString &key, QLatin1StringView open, QStringView value,
                QLatin1StringView close)
{
    if (!stream || key.isEmpty())
        return;
    QString line;
    line.reserve(16 + key.size() + open.size() + value.size() + close.size());
    line += QLatin1StringView("\t<key>");
    const QChar first = key.at(0).toUpper();
    appendEscaped(line, QStringView(&first, 1));
    appendEscaped(line, QStringView(key).sliced(1));
    line += QLatin1StringView("</key>\t");
    line += open;
    appendEscaped(line, value);
    line += close;
    writeLine(stream, line);
}

qsizetype find(const QString &text, QLatin1StringView tag, qsizetype from = 0)
{
    return text.indexOf(tag, from, Qt::CaseInsensitive);
}

// An entity name between "&" and ";" (without both), or an empty text when it
// is none that UnescapeText replaces.
QString entityText(QStringView name)
{
    if (name == u"amp")
        return QStringLiteral("&");
    if (name == u"lt")
        return QStringLiteral("<");
    if (name == u"gt")
        return QStringLiteral(">");
    if (name == u"quot")
        return QStringLiteral("\"");
    if (name == u"apos")
        return QStringLiteral("'");
    if (name.size() < 2 || name.at(0) != u'#')
        return {};
    bool ok = false;
    uint code = 0;
    if (name.at(1) == u'x' || name.at(1) == u'X')
        code = name.mid(2).toUInt(&ok, 16);
    else
        code = name.mid(1).toUInt(&ok, 10);
    const bool isCharacter = ok && code > 0 && code <= 0x10FFFF && !(code >= 0xD800 && code <= 0xDFFF);
    if (!isCharacter)
        return {};
    const char32_t character = code;
    return QString::fromUcs4(&character, 1);
}

} // namespace

QString EscapeText(const QString &text)
{
    QString escaped;
    escaped.reserve(text.size());
    appendEscaped(escaped, text);
    return escaped;
}

QString UnescapeText(const QString &text)
{
    if (!text.contains(u'&'))
        return text;
    // Longer names are no entity we know ("&#x10FFFF;" is the longest), so a
    // lone "&" in an old file does not swallow the text after it.
    constexpr qsizetype longestName = 8;
    QString plain;
    plain.reserve(text.size());
    qsizetype i = 0;
    while (i < text.size()) {
        if (text.at(i) == u'&') {
            const qsizetype semicolon = text.indexOf(u';', i + 1);
            if (semicolon > i + 1 && semicolon - i - 1 <= longestName) {
                const QString replacement = entityText(QStringView(text).mid(i + 1, semicolon - i - 1));
                if (!replacement.isEmpty()) {
                    plain += replacement;
                    i = semicolon + 1;
                    continue;
                }
            }
        }
        plain += text.at(i);
        ++i;
    }
    return plain;
}

double NumberFromText(const QString &text)
{
    // Scanned by hand: a regular expression's first use costs more than
    // reading the whole preferences file at start.
    const QStringView all(text);
    qsizetype at = 0;
    const auto skip = [&](auto wanted) {
        const qsizetype from = at;
        while (at < all.size() && wanted(all[at]))
            ++at;
        return at - from;
    };
    const auto isDigit = [](QChar c) { return c.isDigit(); };
    const auto isSign = [&] { return at < all.size() && (all[at] == u'+' || all[at] == u'-'); };

    skip([](QChar c) { return c.isSpace(); });
    const qsizetype start = at;
    if (isSign())
        ++at;
    qsizetype digits = skip(isDigit);
    if (at < all.size() && all[at] == u'.') {
        ++at;
        digits += skip(isDigit);
    }
    if (digits == 0)
        return 0.0;
    qsizetype end = at;
    if (at < all.size() && (all[at] == u'e' || all[at] == u'E')) {
        ++at;
        if (isSign())
            ++at;
        if (skip(isDigit) > 0)
            end = at;
    }
    return all.sliced(start, end - start).toDouble();
}

void WritePListHeader(QIODevice *stream)
{
    if (!stream)
        return;
    writeLine(stream, QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"));
    writeLine(stream, QStringLiteral("<!DOCTYPE plist PUBLIC \"-//Apple Computer//DTD PLIST 1.0//EN\" "
                                     "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">"));
    writeLine(stream, QStringLiteral("<plist version=\"1.0\">"));
}

void WritePListDictBegin(QIODevice *stream)
{
    if (stream)
        writeLine(stream, QStringLiteral("<dict>"));
}

void WritePListDictEnd(QIODevice *stream)
{
    if (stream)
        writeLine(stream, QStringLiteral("</dict>"));
}

void WritePListFooter(QIODevice *stream)
{
    if (stream)
        writeLine(stream, QStringLiteral("</plist>"));
}

void WritePListStringValue(QIODevice *stream, const QString &key, const QString &value)
{
    writeEntry(stream, key, QLatin1StringView("<string>"), value, QLatin1StringView("</string>"));
}

void WritePListIntegerValue(QIODevice *stream, const QString &key, qint64 value)
{
    writeEntry(stream, key, QLatin1StringView("<integer>"), QString::number(value), QLatin1StringView("</integer>"));
}

void WritePListBoolValue(QIODevice *stream, const QString &key, bool value)
{
    writeEntry(stream, key, value ? QLatin1StringView("<true/>") : QLatin1StringView("<false/>"), {}, {});
}

void ReadUntilDictBegin(PListLineReader *stream)
{
    if (!stream)
        return;
    while (!stream->atEnd()) {
        if (find(stream->readLine(), QLatin1StringView("<dict>")) >= 0)
            return;
    }
}

QString ReadPListEntry(PListLineReader *stream, bool *damaged)
{
    if (damaged)
        *damaged = false;
    if (!stream)
        return {};
    VariantPListValue = QString();

    // The key line: "<key>" anywhere and "</key>" with at least six characters
    // before it; both are the first occurrences on the line.
    QString line;
    qsizetype keyOpen = -1;
    qsizetype keyClose = -1;
    for (;;) {
        if (stream->atEnd())
            return {};
        line = stream->readLine();
        keyOpen = find(line, QLatin1StringView("<key>"));
        keyClose = find(line, QLatin1StringView("</key>"));
        if (keyOpen >= 0 && keyClose >= 6)
            break;
    }
    const qsizetype keyLength = keyClose - keyOpen - 5;
    const QString key = keyLength > 0 ? UnescapeText(line.mid(keyOpen + 5, keyLength)) : QString();

    // The input ended after a key, before its value was complete: the key is
    // dropped.
    const auto cutOff = [damaged] {
        if (damaged)
            *damaged = true;
        return QString();
    };

    // One character after "</key>" (the writer's TAB) is skipped whatever it is,
    // so a value element glued to "</key>" is not seen on this line.
    QString text = line.mid(keyClose + 7);

    struct Kind
    {
        QLatin1StringView open;
        QLatin1StringView close; // empty for the Boolean elements
    };
    static constexpr std::array<Kind, 5> kinds{{
        {QLatin1StringView("<dict>"), QLatin1StringView("</dict>")},
        {QLatin1StringView("<string>"), QLatin1StringView("</string>")},
        {QLatin1StringView("<integer>"), QLatin1StringView("</integer>")},
        {QLatin1StringView("<true/>"), QLatin1StringView()},
        {QLatin1StringView("<false/>"), QLatin1StringView()},
    }};
    constexpr qsizetype longestOpen = std::max({kinds[0].open.size(), kinds[1].open.size(), kinds[2].open.size(),
                                                kinds[3].open.size(), kinds[4].open.size()});

    // Lines are joined without their ends until a value is complete. Each
    // search resumes where the one before gave up, less a tag's length for a
    // tag split over two lines, so a damaged file costs one pass, not one pass
    // per line.
    qsizetype openFrom = 0;
    for (;;) {
        // The first kind in this order that occurs anywhere wins, even when a tag
        // of a later kind stands further left. None occurred before openFrom.
        for (std::size_t k = 0; k < kinds.size(); ++k) {
            const qsizetype open = find(text, kinds[k].open, openFrom);
            if (open < 0)
                continue;
            if (k == 3 || k == 4) {
                VariantPListValue = (k == 3);
                return key;
            }
            const qsizetype valueStart = open + kinds[k].open.size();
            qsizetype close = find(text, kinds[k].close, valueStart);
            while (close < 0) {
                if (stream->atEnd())
                    return cutOff();
                const qsizetype closeFrom = std::max(valueStart, text.size() - kinds[k].close.size() + 1);
                text += stream->readLine();
                close = find(text, kinds[k].close, closeFrom);
            }
            const QString value = text.mid(valueStart, close - valueStart);
            if (k == 0)
                VariantPListValue = value;
            else if (k == 1)
                VariantPListValue = UnescapeText(value);
            else
                VariantPListValue = NumberFromText(value);
            return key;
        }
        if (stream->atEnd())
            return cutOff();
        openFrom = std::max<qsizetype>(0, text.size() - longestOpen + 1);
        text += stream->readLine();
    }
}

} // namespace PListAccess
