/*
 * Builds the function-mapping page: a decoder-type pop-up with a name label and a help button on
 * the top row, four action buttons on the second row, and the lists below. The icon list stands at
 * the left; the 16-function and 64-function mapping lists share one rectangle to its right, with
 * the 64-function list created hidden, so only one shows at a time. The buttons come from a table
 * whose pointer-to-member entries tell the loop which field each new button goes into.
 */
#include "mfx/MfxPageMapping.h"

#include "decoder/FuncMapIconBasic.h"
#include "decoder/FuncMapListBox.h"
#include "decoder/FuncMapMSD3ListBox.h"

#include <QComboBox>
#include <QFont>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

namespace {

constexpr int kLeft = 189;
constexpr int kMappingButtonTop = 44;
constexpr int kMappingButtonWidth = 120;
// The lists where the layout pass puts them at the window's opening size,
// with the icon list at its 16-function width.
constexpr int kMappingListTop = 76;
constexpr int kListHeight = 424;
constexpr int kIconListWidth = 224;
// 189 + 224 + 9 = 422, the x where the mapping lists, the name label and the mapping buttons
// begin.
constexpr int kMappingLeft = kLeft + kIconListWidth + 9;
constexpr int kMappingWidth = 437;

} // namespace

MfxPageMapping::MfxPageMapping(QStackedWidget *pagePanel, const QWidget *content)
    : MfxPage(pagePanel, content)
{
    PopupMenuM4FuncMapping =
        place<QComboBox>(this, QStringLiteral("PopupMenuM4FuncMapping"), kLeft, 10, kIconListWidth, 22);
    PopupMenuM4FuncMapping->addItems({QStringLiteral("select decoder type"), QStringLiteral("-"),
                                      QStringLiteral("LoPi 2/3 M4"), QStringLiteral("Mrkl. M4 (2010)"),
                                      QStringLiteral("LokSnd 3 M4"), QStringLiteral("Mrkl. Snd M4 (2010)"),
                                      QStringLiteral("Mrkl. SUSI/TELEX M4 (2012)"),
                                      QStringLiteral("Mrkl. Spielewelt M4 (2014)"), QStringLiteral("LokSnd 4 M4"),
                                      QStringLiteral("-"), QStringLiteral("Mrkl. mLD1/mSD1 M4 (16 Func.)")});
    // Index 0 is the prompt entry; the "-" entries are added by addItems as ordinary text items,
    // not separators.
    PopupMenuM4FuncMapping->setCurrentIndex(0);
    StaticTextMappingDecoderName =
        place<QLabel>(this, QStringLiteral("StaticTextMappingDecoderName"), kMappingLeft, 10, 300, 22);

    // The object name carries a _2 suffix that the member name lacks.
    bevelButtonHelp = place<QToolButton>(this, QStringLiteral("BevelButtonHelp_2"), 840, 10, 20, 20);
    bevelButtonHelp->setText(QStringLiteral("?"));
    QFont bold = bevelButtonHelp->font();
    bold.setBold(true);
    bevelButtonHelp->setFont(bold);

    // Reading and writing wait for a decoder type; clearing the marks never does.
    struct ButtonRow {
        // A pointer to the member that receives the button, assigned through this->* in the loop.
        QPushButton *MfxPageMapping::*member;
        const char *name;
        const char *caption;
        int left;
        bool enabled;
    };
    // Buttons at x 189, 422, 552 and 682; only the last is created enabled.
    static const ButtonRow buttons[] = {
        {&MfxPageMapping::PushButtonMappingReadIconCVs, "PushButtonMappingReadIconCVs", "Read icons", kLeft, false},
        {&MfxPageMapping::PushButtonMappingReadAllCVs, "PushButtonMappingReadAllCVs", "Read mapping", kMappingLeft,
         false},
        {&MfxPageMapping::PushButtonMappingWriteSelectedCVs, "PushButtonMappingWriteSelectedCVs", "Write mapping",
         kMappingLeft + kMappingButtonWidth + 10, false},
        {&MfxPageMapping::PushButtonMappingClearAllMarkings, "PushButtonMappingClearAllMarkings", "Clear markings",
         kMappingLeft + 2 * (kMappingButtonWidth + 10), true},
    };
    for (const ButtonRow &row : buttons) {
        QPushButton *button =
            place<QPushButton>(this, QString::fromLatin1(row.name), row.left, kMappingButtonTop, kMappingButtonWidth, 20);
        button->setText(QString::fromLatin1(row.caption));
        button->setEnabled(row.enabled);
        this->*row.member = button;
    }

    ListboxFuncBasic =
        place<FuncMapIconBasic>(this, QStringLiteral("ListboxFuncBasic"), kLeft, kMappingListTop, kIconListWidth, kListHeight);
    // The lists caption their own headings in the window's language; until
    // then they show none rather than column numbers.
    ListboxFuncBasic->SetColumnCount(6);
    ListboxFuncBasic->SetHasHeading(true);
    // Six empty headings, one per column, so no column shows a number.
    ListboxFuncBasic->SetHeadings(QStringList(6, QString()));
    // The five visible widths sum to 224, exactly kIconListWidth; column 5 is hidden.
    const int iconWidths[] = {24, 46, 52, 52, 50};
    for (int column = 0; column < 5; ++column)
        ListboxFuncBasic->setColumnWidth(column, iconWidths[column]);
    ListboxFuncBasic->setColumnHidden(5, true);

    // Both mapping lists get the same rectangle: x 422, top 76, 437 by 424.
    ListboxFuncMapping16 = place<FuncMapListBox>(this, QStringLiteral("ListboxFuncMapping16"), kMappingLeft, kMappingListTop,
                                                 kMappingWidth, kListHeight);
    ListboxFuncMapping16->SetHasHeading(true);
    ListboxFuncMapping16->SetHeadings({QString()});
    ListboxFuncMapping64 = place<FuncMapMSD3ListBox>(this, QStringLiteral("ListboxFuncMapping64"), kMappingLeft,
                                                     kMappingListTop, kMappingWidth, kListHeight);
    ListboxFuncMapping64->SetHasHeading(true);
    ListboxFuncMapping64->SetHeadings({QString()});
    // Only the 16-function list shows after construction.
    ListboxFuncMapping64->setVisible(false);
}
