// What the root elements of an mfx decoder say about the decoder itself, as the
// information page shows it: the rows of the version list, the texts composed
// from their stored bytes, production and build dates, and the name bytes.
// Widget-free: the window keeps the bytes in its version list and asks here
// what to show.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <optional>

namespace MfxRootInfo {

// The root elements the version list shows, in the order a read runs through
// them (the order of the chain, not of their type codes).
enum class VersionElement { Product, Production, Bootcode, Applicationcode, Protocol, Group, Auth, Hardcode };

// The manufacturer whose decoders count their versions and dates their own way.
constexpr qint64 kManufacturerEsu = 151;

// Where an element's bytes live in the version list: its row, and the last
// index it has (its bytes are indexes 1..lastIndex, kept in columns
// index + 2). The Product element also names the product in the row below.
struct VersionRow
{
    qint64 row;
    qint64 lastIndex;
    // The list needs more rows than this before a byte of the element is kept.
    qint64 rowsNeededAbove;
};
VersionRow versionRow(VersionElement element);

// The byte of index k is stored in this column of its row.
constexpr qint64 storageColumn(qint64 index) { return index + 2; }
// The column holding the manufacturer id (the Product element's index 4) in
// row 0, which the manufacturer rules read.
constexpr qint64 kManufacturerRow = 0;
constexpr qint64 kManufacturerColumn = storageColumn(4);

// One cell text to show.
struct CellText
{
    qint64 row;
    qint64 column;
    QString text;
    bool operator==(const CellText &) const = default;
};

// The value and date texts of an element once its last byte is in. bytes[k - 1]
// is the stored text of index k ("" for a byte that never came: 0 where the
// bytes form one number, nothing where they are joined with "."); manufacturer
// is the stored text of the manufacturer id.
QList<CellText> composeVersionTexts(VersionElement element, const QStringList &bytes, const QString &manufacturer);

// A production or build date from four bytes (big-endian): empty when all are
// 255 (not set); seconds since 2000 for ESU decoders or values above
// 40,000,000; otherwise the decimal YYYYMMDD written YYYY.MM.DD.
QString dateText(quint32 value, bool allUnset, bool esu);

// YYYY.MM.DD of 2000-01-01 00:00:00 plus seconds (whole seconds count).
QString SecondsSince2000ToDate(double seconds);

// The element the version read asks for after element's last byte; nullopt
// when the read ends there: after Hardcode, or at an element the decoder
// lacks (has(e) tells whether it has e). A missing Auth is passed over for
// Hardcode.
template <typename Has>
std::optional<VersionElement> nextVersionElement(VersionElement element, Has has)
{
    using E = VersionElement;
    std::optional<E> next;
    switch (element) {
    case E::Product: next = E::Production; break;
    case E::Production: next = E::Bootcode; break;
    case E::Bootcode: next = E::Applicationcode; break;
    case E::Applicationcode: next = E::Protocol; break;
    case E::Protocol: next = E::Group; break;
    case E::Group:
        // Auth is the one element a decoder may lack without ending the read.
        next = has(E::Auth) ? E::Auth : E::Hardcode;
        break;
    case E::Auth: next = E::Hardcode; break;
    case E::Hardcode: return std::nullopt;
    }
    if (next && !has(*next))
        return std::nullopt;
    return next;
}

// A name or user name as it grows: byte index (1-based) placed into bytes;
// index 1 starts a new text.
QByteArray placeNameByte(const QByteArray &bytes, qint64 index, quint8 value);
// The text of name bytes: UTF-8, ending before the first zero byte.
QString nameText(const QByteArray &bytes);
// The name's bytes are all in once this index arrived.
constexpr qint64 kNameLastIndex = 16;

// The rows of the CS2 manufacturer pop-up by manufacturer id; -1 for an id
// it does not offer.
qint64 targetManufacturerRow(qint64 id);

} // namespace MfxRootInfo
