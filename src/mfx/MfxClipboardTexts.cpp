/*
 * Builds the mfx window's clipboard texts from plain data: CV-list lines for a list's selected or
 * current rows, a bracketed sequence from one column, and per-page "label = value" lines. Page
 * texts go through PageLines, which looks up each control's shown text by its array name, skips
 * group boxes that are not enabled and collects lines that end with CR. One function per page
 * decides which fields, explanations and units make up each group's value. cvListText chooses
 * between the selected rows and the selection index, and its second overload derives each row's
 * index from the number in the row's first cell.
 */
#include "mfx/MfxClipboardTexts.h"

#include "mfx/MfxControls.h"

#include <cmath>

namespace MfxClipboardTexts {

namespace {

const QChar kTab(u'\t');
const QChar kCr(u'\r');

// A whole, finite value below 1e15 in magnitude prints as an integer, so 5.0 gives "5"; the bound
// keeps the qint64 conversion in range. Any other value, such as 2.5 or NaN, is printed with up to
// 15 significant digits.
QString indexText(double index)
{
    if (std::isfinite(index) && index == std::floor(index) && std::fabs(index) < 1e15)
        return QString::number(qint64(index));
    return QString::number(index, 'g', 15);
}

// A column outside the row's cells reads as empty, so short rows and negative columns never index
// out of range.
QString cellOf(const QStringList &cells, qint64 column)
{
    return column >= 0 && column < cells.size() ? cells.at(column) : QString();
}

// Pads a short row with empty cells and cuts a long one, so every line has exactly columnCount
// cells; a 2-cell row with columnCount 4 gives its 2 cells plus 2 empty ones. The row must be a
// valid index into rows.
QStringList cellsOf(const ListRows &list, qint64 row)
{
    QStringList cells = list.rows[size_t(row)];
    while (cells.size() < list.columnCount)
        cells.append(QString());
    return cells.mid(0, list.columnCount);
}

// The selected vector may be shorter than rows; a row beyond its end counts as not selected.
bool isSelected(const ListRows &list, qint64 row)
{
    return row >= 0 && size_t(row) < list.selected.size() && list.selected[size_t(row)];
}

// Builds the lines of one page: a group's lines are written only while the
// group box is enabled.
class PageLines
{
public:
    // Only a reference to shown is kept, so the PageShown must outlive this PageLines.
    explicit PageLines(const PageShown &shown)
        : m_shown(shown)
    {
    }

    static QString name(const char *base, qint64 index) { return arrayMemberName(QLatin1String(base), index); }

    bool enabled(const QString &group) const { return m_shown.enabled.contains(group); }
    QString text(const QString &name) const { return m_shown.text(name); }
    QString text(const char *base, qint64 index) const { return m_shown.text(name(base, index)); }
    QString bracketed(const QString &name) const { return QStringLiteral(" (") + text(name) + QLatin1Char(')'); }

    void line(const QString &label, const QString &value) { m_text += label + QStringLiteral(" = ") + value + kCr; }

    // The standard line of a group: its caption, " = ", the value.
    void groupLine(const QString &group, const QString &value) { line(text(group), value); }

    // Each field is followed by its localised fuel words: "a water/diesel, b coal / oil". The
    // three-field form appends ", c sand".
    QString fuelValue(const QString &a, const QString &b) const
    {
        const FuelWords &w = m_shown.fuel;
        return text(a) + QLatin1Char(' ') + w.water + QLatin1Char('/') + w.diesel + QStringLiteral(", ") + text(b) +
               QLatin1Char(' ') + w.coal + QStringLiteral(" / ") + w.oil;
    }
    QString fuelValue(const QString &a, const QString &b, const QString &c) const
    {
        return fuelValue(a, b) + QStringLiteral(", ") + text(c) + QLatin1Char(' ') + m_shown.fuel.sand;
    }

    const PageShown &shown() const { return m_shown; }
    QString result() const { return m_text; }

private:
    const PageShown &m_shown;
    QString m_text;
};

// The groups whose line is "caption = field" with no suffix.
void plainGroups(PageLines &out, const char *group, const char *field, qint64 count)
{
    // Group box i pairs with field i of the same index; count is the number of groups, for example
    // 4 timer groups.
    for (qint64 i = 0; i < count; ++i) {
        const QString box = PageLines::name(group, i);
        if (out.enabled(box))
            out.groupLine(box, out.text(field, i));
    }
}

void motorPage(PageLines &out)
{
    // Motor groups 0 to 40 each give one line when enabled, except group 20, which gives a line
    // only when a button is chosen.
    for (qint64 i = 0; i <= 40; ++i) {
        const QString box = PageLines::name("GroupBoxMotor", i);
        if (!out.enabled(box))
            continue;
        if (i == 20) {
            // The PWM frequency is a choice of two buttons; no choice, no line.
            for (qint64 n = 0; n < 2; ++n) {
                const QString button = PageLines::name("RadioButtonMotorCVPWM", n);
                if (out.shown().checked.contains(button)) {
                    out.groupLine(box, out.text(button));
                    break;
                }
            }
            continue;
        }
        // Most groups show field i. Some of them then append, in brackets, an explanation or the
        // chosen menu entry, or else a unit.
        QString value = out.text("EditFieldMotorCV", i);
        switch (i) {
        case 2: value += out.bracketed(QStringLiteral("StaticTextExplainMotorCVAcc")); break;
        case 3: value += out.bracketed(QStringLiteral("StaticTextExplainMotorCVDec")); break;
        case 18: value += out.bracketed(QStringLiteral("PopupMenuMotorCVReglerAnalog")); break;
        case 19: value += out.bracketed(QStringLiteral("PopupMenuMotorCVReglerTyp")); break;
        case 23: value += out.bracketed(QStringLiteral("PopupMenuMotorCVType")); break;
        case 24: value += QStringLiteral(" km/h"); break;
        // Groups 30 and 31 are both measured in cm.
        case 30:
        case 31: value += QStringLiteral(" cm"); break;
        default: break;
        }
        out.groupLine(box, value);
    }
}

void miscPage(PageLines &out)
{
    for (qint64 i = 0; i <= 8; ++i) {
        const QString box = PageLines::name("GroupBoxMisc", i);
        if (!out.enabled(box))
            continue;
        if (i == 6) {
            // One line per over-current threshold, named by its own label.
            for (qint64 j = 0; j < 4; ++j)
                out.line(out.text("StaticTextOCinfo", j), out.text("EditFieldMiscCV", 6 + j));
            continue;
        }
        // Group 6 uses fields 6 to 9, so the later groups shift by three: group 7 shows field 10
        // and group 8 shows field 11.
        const qint64 field = i <= 5 ? i : i + 3;
        out.groupLine(box, out.text("EditFieldMiscCV", field));
    }
}

void playWorldPage(PageLines &out)
{
    const auto f = [](qint64 n) { return PageLines::name("EditFieldSpieleweltSimCV", n); };
    for (qint64 i = 0; i <= 11; ++i) {
        const QString box = PageLines::name("GroupBoxSpieleweltSim", i);
        if (!out.enabled(box))
            continue;
        QString value;
        if (i == 0) {
            value = out.text(f(0));
            const QString mode = QStringLiteral("CheckBoxSpieleweltSimMode");
            if (out.shown().checked.contains(mode))
                value += out.bracketed(mode);
        } else if (i == 1 || i == 2 || i == 3 || i == 5) {
            // Groups 1, 2, 3 and 5 take the three consecutive fields that end at 3*i: group 1 uses
            // fields 1 to 3, and group 5 uses fields 13 to 15.
            value = out.fuelValue(f(3 * i - 2), f(3 * i - 1), f(3 * i));
        } else if (i == 4) {
            // Group 4 has no sand value and takes only fields 10 and 11.
            value = out.fuelValue(f(10), f(11));
        } else if (i == 6) {
            // Field 16 is paired with the empty-tank explanation, and field 17 with the reserve
            // explanation.
            value = out.text(f(16)) + QLatin1Char(' ') +
                    out.text(QStringLiteral("StaticTextExplainNotlaufGeschwindigkeitLeer")) + QStringLiteral(", ") +
                    out.text(f(17)) + QLatin1Char(' ') +
                    out.text(QStringLiteral("StaticTextExplainNotlaufGeschwindigkeitReserve"));
        } else {
            // Groups 7 to 11 show field i + 12, so group 7 shows field 19.
            value = out.text(f(i + 12));
        }
        if (i == 11) {
            // "0: default" names the desk type after its number.
            const QString desk = out.text(QStringLiteral("PopupMenuSpieleweltFahrpulttyp"));
            const QString separator = QStringLiteral(": ");
            // The bracket holds the text between the first ": " and the next one, or the whole
            // rest when there is no second separator, because left(-1) keeps everything. With no
            // separator, or nothing after it, no bracket is added.
            const qsizetype first = desk.indexOf(separator);
            if (first >= 0 && first + separator.size() < desk.size()) {
                const QString rest = desk.mid(first + separator.size());
                value += QStringLiteral(" (") + rest.left(rest.indexOf(separator)) + QLatin1Char(')');
            }
        }
        out.groupLine(box, value);
    }
}

void signalPage(PageLines &out)
{
    for (qint64 i = 0; i <= 22; ++i) {
        const QString box = PageLines::name("GroupBoxSemaphoreKonfig", i);
        if (!out.enabled(box))
            continue;
        if (i == 21) {
            // Group 21 shows fields 21 and 22 together as two bytes.
            out.groupLine(box, QStringLiteral("Byte #1 = ") + out.text("EditFieldSemaphoreKonfigCV", 21) +
                                   QStringLiteral("; Byte #2 = ") + out.text("EditFieldSemaphoreKonfigCV", 22) +
                                   QLatin1Char(';'));
            continue;
        }
        if (i == 22) {
            // Group 22 writes its caption line with an empty value, then one line per sidings row
            // made of the row's first and fourth cells; missing cells read as empty.
            out.groupLine(box, QString());
            for (const QStringList &row : out.shown().sidings)
                out.line(cellOf(row, 0), cellOf(row, 3));
            continue;
        }
        QString value = out.text("EditFieldSemaphoreKonfigCV", i);
        if (i == 5)
            value += out.bracketed(QStringLiteral("PopupMenuSemaphoreMastTypMain"));
        else if (i == 6)
            value += out.bracketed(QStringLiteral("PopupMenuSemaphoreMastTypVorsignal"));
        else if (i >= 7 && i <= 14)
            value += out.bracketed(PageLines::name("PopupMenuSemaphoreKonfigurationsListe", i - 7));
        else if (i == 15)
            value += out.bracketed(QStringLiteral("PopupMenuSemaphoreBewegungsmuster"));
        else if (i == 20)
            value += out.bracketed(QStringLiteral("PopupMenuSemaphoreModusPresetM83"));
        out.groupLine(box, value);
    }
}

void energyPage(PageLines &out)
{
    // Writes count lines, each named by its own label j and valued by the consecutive fields that
    // start at firstField.
    const auto labelled = [&](const char *label, qint64 count, qint64 firstField) {
        for (qint64 j = 0; j < count; ++j)
            out.line(out.text(label, j), out.text("EditFieldEnergyCV", firstField + j));
    };
    for (qint64 i = 0; i <= 4; ++i) {
        const QString box = PageLines::name("GroupBoxEnergy", i);
        if (!out.enabled(box))
            continue;
        switch (i) {
        case 0:
            // Group 0 writes fields 0 to 3 as four numbered byte lines under the group caption.
            for (qint64 n = 1; n <= 4; ++n)
                out.line(out.text(box) + QStringLiteral(" Byte #") + QString::number(n),
                         out.text("EditFieldEnergyCV", n - 1));
            break;
        // The remaining groups read consecutive fields: 4 to 6, 7 to 9, 10, and then 11 and 12.
        case 1: labelled("StaticTextEnergyWegeCV", 3, 4); break;
        case 2: labelled("StaticTextEnergyZeitenCV", 3, 7); break;
        case 3: labelled("StaticTextEnergyFaktorCV", 1, 10); break;
        // Only group 4 reaches the default branch, since the loop stops at 4.
        default: labelled("StaticTextEnergyWartenCV", 2, 11); break;
        }
    }
}

} // namespace

// Scans leading blanks, an optional sign, ASCII digits and a fraction, then converts only that
// prefix. For example, " -12.5kg" gives -12.5; "7." gives 7, because a point with no digits after
// it is left out; "abc" or "-" give 0.
double leadingNumber(const QString &text)
{
    qsizetype at = 0;
    while (at < text.size() && text.at(at) == u' ')
        ++at;
    const qsizetype start = at;
    if (at < text.size() && (text.at(at) == u'-' || text.at(at) == u'+'))
        ++at;
    const qsizetype digitsStart = at;
    while (at < text.size() && text.at(at).isDigit() && text.at(at).unicode() < 128)
        ++at;
    qsizetype digits = at - digitsStart;
    if (at < text.size() && text.at(at) == u'.') {
        const qsizetype afterPoint = at + 1;
        qsizetype end = afterPoint;
        while (end < text.size() && text.at(end).isDigit() && text.at(end).unicode() < 128)
            ++end;
        if (end > afterPoint) {
            digits += end - afterPoint;
            at = end;
        }
    }
    if (digits == 0)
        return 0;
    bool ok = false;
    const double value = text.mid(start, at - start).toDouble(&ok);
    // A failed conversion or a non-finite result reads as 0.
    return ok && std::isfinite(value) ? value : 0;
}

QString cvListLine(qint64 cv, double index, const QStringList &cells)
{
    // Cell 0 does not appear in the line; only the cells after it follow, each preceded by a TAB.
    QString line = QStringLiteral("CV ") + QString::number(cv) + QStringLiteral(", Idx ") + indexText(index) +
                   QStringLiteral(" =");
    for (qsizetype k = 1; k < cells.size(); ++k)
        line += kTab + cells.at(k);
    return line;
}

std::optional<QString> cvListText(const ListRows &list, const std::function<RowTarget(qint64 row)> &targetOf)
{
    const qint64 rows = qint64(list.rows.size());
    // An empty list copies nothing, even when listIndex is set.
    if (rows == 0)
        return std::nullopt;
    const auto lineOf = [&](qint64 row) {
        const RowTarget target = targetOf(row);
        return cvListLine(target.cv, target.index, cellsOf(list, row));
    };
    qint64 selectedCount = 0;
    for (qint64 row = 0; row < rows; ++row)
        selectedCount += isSelected(list, row) ? 1 : 0;
    // With exactly one selected row, the line comes from listIndex instead of from the selection
    // flags.
    if (selectedCount >= 2) {
        QString text;
        for (qint64 row = 0; row < rows; ++row)
            if (isSelected(list, row))
                text += lineOf(row) + kCr;
        return text;
    }
    // Without a valid selection index there is nothing to copy.
    if (list.listIndex < 0 || list.listIndex >= rows)
        return std::nullopt;
    return lineOf(list.listIndex);
}

std::optional<QString> cvListText(const ListRows &list, qint64 cv, qint64 indexOffset)
{
    return cvListText(list, [&](qint64 row) {
        // A first cell of "3 speed" with offset 10 gives index 13; a cell without a leading number
        // gives just the offset.
        return RowTarget{cv, leadingNumber(cellOf(list.rows[size_t(row)], 0)) + double(indexOffset)};
    });
}

std::optional<QString> valueSequenceText(const ListRows &list, qint64 column)
{
    // A row that is shorter than the column contributes an empty cell between the commas.
    if (list.rows.empty() || column < 0 || column >= list.columnCount)
        return std::nullopt;
    // Three rows holding 1, 2 and 3 in the column give "(1,2,3)".
    QString text = QStringLiteral("(");
    for (size_t row = 0; row < list.rows.size(); ++row) {
        if (row > 0)
            text += QLatin1Char(',');
        text += cellOf(list.rows[row], column);
    }
    return text + QLatin1Char(')');
}

QString pageValuesText(qint64 page, const PageShown &shown)
{
    PageLines out(shown);
    switch (page) {
    case 2: motorPage(out); break;
    // Page 5 joins the timer and random groups in one text, with the timer lines first.
    case 5:
        plainGroups(out, "GroupBoxTimer", "EditFieldTimerCV", 4);
        plainGroups(out, "GroupBoxRandom", "EditFieldRandomCV", 3);
        break;
    case 9: plainGroups(out, "GroupBoxSound", "EditFieldSoundCV", 15); break;
    case 10: miscPage(out); break;
    case 11: playWorldPage(out); break;
    case 12: signalPage(out); break;
    case 13: plainGroups(out, "GroupBoxSemaphoreServo", "EditFieldSemaphoreServoCV", 1); break;
    case 14: plainGroups(out, "GroupBoxTelemetry", "EditFieldTelemetryCV", 4); break;
    case 15: energyPage(out); break;
    case 16: plainGroups(out, "GroupBoxSUSI", "EditFieldSusiCV", 3); break;
    default: break;
    }
    return out.result();
}

} // namespace MfxClipboardTexts
