/*
 * Builds the preferences page: hint labels and two pop-ups whose row index is a tick count. Each
 * pop-up's change handler stores the chosen row in the App setting, and ShowDelaySettings sets the
 * pop-ups from those settings. Because the handlers hang on currentIndexChanged, a change made by
 * ShowDelaySettings also runs them, and they store the same value back.
 */
#include "mfx/MfxPagePreferences.h"

#include "App.h"
#include "mfx/MfxDelayRows.h"

#include <QComboBox>
#include <QLabel>

namespace {

// Adds one entry per tick count from 0 to kRowCount - 1, so row n stands for n ticks.
QComboBox *fillDelayRows(QComboBox *popup)
{
    for (qint64 ticks = 0; ticks < MfxDelayRows::kRowCount; ++ticks)
        popup->addItem(MfxDelayRows::RowText(ticks));
    popup->setCurrentIndex(0);
    popup->setMaxVisibleItems(20);
    return popup;
}

QLabel *hint(QLabel *label, const QString &text)
{
    label->setWordWrap(true);
    label->setText(text);
    return label;
}

} // namespace

MfxPagePreferences::MfxPagePreferences(QStackedWidget *pagePanel, const QWidget *content)
    : MfxPage(pagePanel, content)
{
    // The hint is fixed text with word wrap on, so it can run over more than one line in its box.
    HinweisTextLesenSchreiben = hint(place<QLabel>(this, QStringLiteral("HinweisTextLesenSchreiben"), 203, 21, 645, 32),
                                     QStringLiteral("Es wird auf Haupt- und Programmiergleis geschrieben!"));
    PopupMenuDelayBetweenTwoCVReads =
        fillDelayRows(place<QComboBox>(this, QStringLiteral("PopupMenuDelayBetweenTwoCVReads"), 203, 62, 85, 22));
    HinweisTextDelayBetweenTwoCVReads =
        hint(place<QLabel>(this, QStringLiteral("HinweisTextDelayBetweenTwoCVReads"), 298, 62, 550, 44),
             QStringLiteral("Delay time between two 'CV-reading' / 'CV-writing' commands (default: 2000 ms)"));
    PopupMenuTimeOutWriteCV =
        fillDelayRows(place<QComboBox>(this, QStringLiteral("PopupMenuTimeOutWriteCV"), 203, 114, 85, 22));
    HinweisTextTimeOutWriteCV = hint(place<QLabel>(this, QStringLiteral("HinweisTextTimeOutWriteCV"), 298, 114, 550, 46),
                                     QStringLiteral("Timeout of a single 'CV-writing' command (default: 2000 ms)"));

    // The connections are made only after fillDelayRows has run; connected earlier, the fill's
    // move to row 0 would overwrite both App settings with 0.
    QObject::connect(PopupMenuDelayBetweenTwoCVReads, &QComboBox::currentIndexChanged, this,
                     [this](int row) { PopupMenuDelayBetweenTwoCVReads_Change(row); });
    QObject::connect(PopupMenuTimeOutWriteCV, &QComboBox::currentIndexChanged, this,
                     [this](int row) { PopupMenuTimeOutWriteCV_Change(row); });
}

void MfxPagePreferences::ShowDelaySettings()
{
    // RowOfTicks converts the stored ticks back into a pop-up row; the handler this change
    // triggers stores that row as the tick count again.
    PopupMenuDelayBetweenTwoCVReads->setCurrentIndex(int(MfxDelayRows::RowOfTicks(app().gDelayTicksBetweenMfxCVRead)));
    PopupMenuTimeOutWriteCV->setCurrentIndex(int(MfxDelayRows::RowOfTicks(app().gDelayTicksTimeoutMfxCVWrite)));
}

// A pop-up that shows no row (a setting outside the rows) leaves the setting.
void MfxPagePreferences::PopupMenuDelayBetweenTwoCVReads_Change(int row)
{
    if (row >= 0)
        app().gDelayTicksBetweenMfxCVRead = row;
}

void MfxPagePreferences::PopupMenuTimeOutWriteCV_Change(int row)
{
    // The row is stored directly as the tick count, since row n stands for n ticks.
    if (row >= 0)
        app().gDelayTicksTimeoutMfxCVWrite = row;
}
