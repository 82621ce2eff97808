/*
 * Builds the speed table page straight on the page itself, with no scrolling canvas. Along the top
 * it places the read-all and write-selected buttons, seven template thumbnails and a bold "?" help
 * button. Below them, side by side, sit the curve canvas, a narrow handle canvas and a two-column
 * list of speed step and value.
 */
#include "mfx/MfxPageSpeedTable.h"

#include "core/Canvas.h"
#include "core/ListBoxExt.h"
#include "core/Pictures.h"
#include "decoder/CVCanvas.h"
#include "decoder/CVReadWritePushButton.h"

#include <QFont>
#include <QToolButton>

namespace {

constexpr int kSpeedTableButtonTop = 14;
constexpr int kSpeedTableButtonWidth = 145;
constexpr int kTemplateLeft = 494;
constexpr int kTemplateTop = 8;
constexpr int kTemplateWidth = 34;
constexpr int kTemplateHeight = 30;
// Curve and list side by side under the buttons, the handle between them.
constexpr int kSpeedTableTop = 46;
constexpr int kTableWidth = 330;
constexpr int kTableHeight = 320;

} // namespace

MfxPageSpeedTable::MfxPageSpeedTable(QStackedWidget *pagePanel, const QWidget *content)
    : MfxPage(pagePanel, content)
{
    // Both buttons wait for the structure scan to find the speed table.
    PushButtonSpeedReadAllSpeedCVs = place<CVReadPushButton>(this, QStringLiteral("PushButtonSpeedReadAllSpeedCVs"),
                                                             191, kSpeedTableButtonTop, kSpeedTableButtonWidth, 20);
    PushButtonSpeedReadAllSpeedCVs->setText(QStringLiteral("Read all CVs"));
    PushButtonSpeedWriteSelectedSpeedCVs = place<CVWritePushButton>(
        this, QStringLiteral("PushButtonSpeedWriteSelectedSpeedCVs"), 342, kSpeedTableButtonTop, kSpeedTableButtonWidth, 20);
    PushButtonSpeedWriteSelectedSpeedCVs->setText(QStringLiteral("Write selected CVs"));
    // Each pointer is cast to the common base because a braced list needs one element type. Both
    // buttons get the same SetToM4CV(0, 0, 0) call and start disabled.
    for (CVReadWritePushButton *button : {static_cast<CVReadWritePushButton *>(PushButtonSpeedReadAllSpeedCVs),
                                          static_cast<CVReadWritePushButton *>(PushButtonSpeedWriteSelectedSpeedCVs)}) {
        button->SetToM4CV(0, 0, 0);
        button->setEnabled(false);
    }

    // No template is marked until the list is compared with them.
    for (int t = 0; t < CanvasSpeedTableTemplate.size(); ++t) {
        // Thumbnails sit edge to edge, 34 px apart; t = 6 spans 698 to 732.
        Canvas *canvas = place(CanvasSpeedTableTemplate, t, this, QStringLiteral("CanvasSpeedTableTemplate"),
                               kTemplateLeft + t * kTemplateWidth, kTemplateTop, kTemplateWidth, kTemplateHeight);
        // Pads t to two digits, so t = 3 gives "speedtemplategraphplain03".
        const QString plain = QStringLiteral("speedtemplategraphplain%1").arg(t, 2, 10, QLatin1Char('0'));
        canvas->SetBackdrop(Pictures::named(plain));
    }

    bevelButtonHelp = place<QToolButton>(this, QStringLiteral("BevelButtonHelp_1"), 840, kSpeedTableButtonTop, 20, 20);
    bevelButtonHelp->setText(QStringLiteral("?"));
    QFont bold = bevelButtonHelp->font();
    bold.setBold(true);
    bevelButtonHelp->setFont(bold);

    CanvasCVSpeed = place<CVCanvas>(this, QStringLiteral("CanvasCVSpeed"), 192, kSpeedTableTop, kTableWidth, kTableHeight);
    // Only 30 px high at y 182, partway down the 320 px curve, unlike the curve and list beside
    // it.
    CanvasHorizontalSliderCVSpeed =
        place<Canvas>(this, QStringLiteral("CanvasHorizontalSliderCVSpeed"), 525, 182, 10, 30);
    ListboxCVSpeed =
        place<ListBoxExt>(this, QStringLiteral("ListboxCVSpeed"), 536, kSpeedTableTop, kTableWidth, kTableHeight);
    ListboxCVSpeed->SetColumnCount(2);
    ListboxCVSpeed->SetHasHeading(true);
    ListboxCVSpeed->SetHeadings({QStringLiteral("Speed step"), QStringLiteral("Value")});
    // Lets several rows be selected at once.
    ListboxCVSpeed->setSelectionMode(QAbstractItemView::ExtendedSelection);
}
