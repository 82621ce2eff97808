// The 64-function mapping list of the mfx window: one row per mapping entry of
// three bytes (trigger, condition, effect). The list owns the vocabulary of
// those bytes: the names of the trigger/effect codes, the tests of the
// condition bits, and how each value is drawn beside its number.
#pragma once

#include "core/ListBoxExt.h"

#include <QImage>
#include <QList>
#include <QString>

#include <array>
#include <optional>

class FuncMapMSD3ListBox : public ListBoxExt
{
    Q_OBJECT

public:
    explicit FuncMapMSD3ListBox(QWidget *parent = nullptr);

    // The letters S and F as the condition pop-up shows them beside its
    // standing and driving entries.
    QImage pPictCharS;
    QImage pPictCharF;

    // Headings of columns 0 to 3 and 7 in the user-interface language; 4 to 6
    // keep the window's.
    void AdjustToLanguage();

    // Empties cells 0 to 3 of every row (all) or of the selected rows and
    // marks them unchanged. The row's size, CV and index stay.
    void ClearAllValues(bool all);
    void MarkAllAsChanged(bool changed);
    // The changed flag (tag of ChangedColumn) and the row's marker; rows
    // outside the list are ignored.
    void MarkAsChanged(qint64 row, bool changed);
    // False for a row outside the list or one never marked.
    bool IsChanged(qint64 row) const;

    void SetTextSize(qint64 size);
    qint64 GetTextSize() const;
    bool GetMouseOverOpensEditCell() const { return false; }

    // The byte of cell (row, column), columns 1 (trigger), 2 (condition) and
    // 3 (effect). An empty cell stands for "none": 255, but 0 for the
    // condition. A cell is read by the number its text begins with, fraction
    // cut off; one outside 0..255 gives 255. A text that begins with no number
    // is not a value the user meant: it reads as an empty cell would. Another
    // column or a row outside the list gives 255. The third argument is not
    // used.
    qint64 GetValueM4(qint64 row, qint64 column, qint64 unused = 0) const;

    // The name of a trigger/effect code, the same in every language.
    static QString TextTriggerMSD3(qint64 code);

    // The tests of the condition byte. Bits 0 and 1 mean nothing here; exactly
    // one of the four level tests holds for any byte.
    static bool IsConditionNurImStand(qint64 condition);
    static bool IsConditionNurBeiFahrt(qint64 condition);
    static bool IsConditionNurBeiVorwaerts(qint64 condition);
    static bool IsConditionNurBeiRueckwaerts(qint64 condition);
    static bool IsConditionPegelEin(qint64 condition);
    static bool IsConditionPegelAus(qint64 condition);
    static bool IsConditionFlankeSteigend(qint64 condition);
    static bool IsConditionFlankeFallend(qint64 condition);

    // A 16 x 12 picture of the letter on a grey field.
    static QImage DrawStandFahrt(const QString &letter);

    // The trigger/effect and condition pop-ups for a cell's current value;
    // see decoder/MappingPopups.h for what they answer.
    qint64 TriggerEffectBox(qint64 current) const;
    qint64 ConditionBox(qint64 condition) const;

    // The column widths as a text: numbers in pixels, "*" an equal share of
    // what the numbers leave, 0 a hidden column.
    static QString ColumnWidthText(bool debugging);
    // The widths that text gives in a list of the available width; a share
    // is never negative, and the pixels a share division leaves go to the
    // first shared column.
    static QList<int> ColumnWidths(const QString &widthText, int available);

    static constexpr qint64 TriggerColumn = 1;
    static constexpr qint64 ConditionColumn = 2;
    static constexpr qint64 EffectColumn = 3;
    static constexpr qint64 SizeColumn = 4;
    static constexpr qint64 CVColumn = 5;
    static constexpr qint64 IndexColumn = 6;
    static constexpr qint64 ChangedColumn = 7;

protected:
    void Open() override;
    void RowAdded(qint64 row) override;
    void CellBackgroundPaint(QPainter &g, qint64 row, qint64 column, QSize cell) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    // The number a cell's text begins with; none for an empty cell or a text
    // that begins with no number.
    std::optional<qint64> cellNumber(qint64 row, qint64 column) const;
    void applyColumnWidths();
    const QString &cachedName(qint64 code);

    QString m_widthText;
    // Names of codes 0..255, filled at the first paint that needs one.
    std::array<QString, 256> m_names;
    bool m_namesFilled = false;
    QImage m_menuTriangle;
    QImage m_dirForward;
    QImage m_dirBackward;
    QImage m_dirBoth;
    QImage m_levelOn;
    QImage m_levelOff;
    QImage m_edgeRising;
    QImage m_edgeFalling;
};
