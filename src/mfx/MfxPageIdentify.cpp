/*
 * Builds the structure-scan page on one tall scrolling canvas. A left column holds the root
 * description, root element and group-offset lists, with fourteen directory boxes two abreast
 * below them; the right column holds a what-to-read box and an expert-mode box. Every control goes
 * through MfxPage::place in window coordinates, so a child's position such as 202, 34 is absolute,
 * not relative to its group box. The what-to-read check boxes and labels are made from one table
 * and stored back into their members through member pointers. Each list gets its column count from
 * its heading list.
 */
#include "mfx/MfxPageIdentify.h"

#include "core/Canvas.h"
#include "core/ListBoxExt.h"
#include "core/Pictures.h"
#include "decoder/ScrollBarExtVertically.h"
#include "decoder/StaticTextExt.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace {

// The page canvas and the height of the structure it scrolls through.
constexpr int kIdentifyCanvasLeft = 190;
constexpr int kIdentifyCanvasTop = 10;
constexpr int kIdentifyCanvasWidth = 660;
// The last directory row ends at 656 + 6 × 160 + 152 = 1768, just inside this height.
constexpr int kIdentifyCanvasHeight = 1770;

// The structure lists fill a column left of the what-to-read box.
constexpr int kColumnLeft = 192;
// 192 + 460 = 652 leaves 10 pixels before the what-to-read box at 662.
constexpr int kColumnWidth = 460;

// The fourteen block directories: two per row across the page canvas.
constexpr int kDirectoryTop = 656;
// Two directories with a 10-pixel gap span 323 + 10 + 323 = 656, from x 192 to 848, inside the
// canvas's right edge at 850.
constexpr int kDirectoryWidth = 323;
constexpr int kDirectoryHeight = 152;
// A pitch of 160 leaves 8 pixels between rows of 152-pixel boxes.
constexpr int kDirectoryPitch = 160;

// The what-to-read box: a check box without caption and its label per row.
constexpr int kWhatToReadLeft = 662;
constexpr int kWhatToReadWidth = 180;
constexpr int kReadRowTop = 34;
constexpr int kReadRowPitch = 28;
// 662 + 10 + 20 + 5: the label starts 5 pixels after the 20-pixel check box.
constexpr int kReadLabelLeft = 697;
constexpr int kReadLabelWidth = 140;

// Entry k is the title of directory box k, so the order here fixes which box shows which block.
const char *const kDirectoryCaptions[14] = {
    "Motor Elements",        "Legacy Elements",           "Misc Elements",           "Sound Elements",
    "Function Mapping Elements", "Function Offset Elements", "Automatic Offset Elements", "Output Config Elements",
    "Spielewelt Simulation", "Signal-Config Elements",    "Servo Elements",          "Telemetry Elements",
    "Energy Elements",       "SUSI CVs",
};

} // namespace

MfxPageIdentify::MfxPageIdentify(QStackedWidget *pagePanel, const QWidget *content)
    : MfxPage(pagePanel, content)
{
    // The scroll bar stands 2 pixels right of the canvas, at 190 + 660 + 2 = 852.
    CanvasIdentifyRoots = place<Canvas>(this, QStringLiteral("CanvasIdentifyRoots"), kIdentifyCanvasLeft, kIdentifyCanvasTop,
                                        kIdentifyCanvasWidth, kIdentifyCanvasHeight);
    ScrollBarIdentifyRoots =
        place<ScrollBarExtVertically>(this, QStringLiteral("ScrollBarIdentifyRoots"),
                                      kIdentifyCanvasLeft + kIdentifyCanvasWidth + 2, kIdentifyCanvasTop, 16, kIdentifyCanvasHeight);
    Canvas *canvas = CanvasIdentifyRoots;

    // The column count is taken from the headings, so the two cannot disagree.
    auto listWithHeadings = [](ListBoxExt *list, const QStringList &headings) {
        list->SetColumnCount(headings.size());
        list->SetHasHeading(true);
        list->SetHeadings(headings);
    };

    // Root block description, with the scan start and the decoder kind.
    GroupBoxM4RootBlockbeschreibung = place<QGroupBox>(canvas, QStringLiteral("GroupBoxM4RootBlockbeschreibung"),
                                                       kColumnLeft, 12, kColumnWidth, 190);
    GroupBoxM4RootBlockbeschreibung->setTitle(QStringLiteral("Root Block Description"));
    QGroupBox *box = GroupBoxM4RootBlockbeschreibung;
    ListboxM4RootBlockbeschreibung =
        place<ListBoxExt>(box, QStringLiteral("ListboxM4RootBlockbeschreibung"), 202, 34, 200, 160);
    listWithHeadings(ListboxM4RootBlockbeschreibung, {QStringLiteral("Idx"), QStringLiteral("Value")});
    PushButtonM4RootBlockbeschreibung =
        place<QPushButton>(box, QStringLiteral("PushButtonM4RootBlockbeschreibung"), 412, 34, 120, 20);
    PushButtonM4RootBlockbeschreibung->setText(QStringLiteral("Read"));
    // The radio buttons have no caption: a picture beside each names the kind.
    const QString kindPictures[2] = {QStringLiteral("menu20loco.png"), QStringLiteral("menu20signaltracks.png")};
    // Rows stand 26 pixels apart, at 64 and 90; the picture starts 2 pixels after the 20-pixel
    // radio button.
    for (int i = 0; i < 2; ++i) {
        const int top = 64 + 26 * i;
        place(RadioButtonM4RootReadLocoOrSignal, i, box, QStringLiteral("RadioButtonM4RootReadLocoOrSignal"), 412,
              top, 20, 20);
        Canvas *picture = place(CanvasM4RootReadLocoOrSignal, i, box, QStringLiteral("CanvasM4RootReadLocoOrSignal"),
                                434, top, 20, 20);
        picture->SetBackdrop(Pictures::named(kindPictures[i]));
    }
    // The first kind is the one chosen when the page opens.
    RadioButtonM4RootReadLocoOrSignal(0)->setChecked(true);

    GroupBoxM4RootElements =
        place<QGroupBox>(canvas, QStringLiteral("GroupBoxM4RootElements"), kColumnLeft, 210, kColumnWidth, 170);
    GroupBoxM4RootElements->setTitle(QStringLiteral("Root Elements"));
    ListboxM4RootElements =
        place<ListBoxExt>(GroupBoxM4RootElements, QStringLiteral("ListboxM4RootElements"), 202, 232, 440, 140);
    listWithHeadings(ListboxM4RootElements,
                     {QStringLiteral("Idx"), QStringLiteral("Value"), QStringLiteral("Meaning")});

    GroupBoxM4RootGroupOffsets = place<QGroupBox>(canvas, QStringLiteral("GroupBoxM4RootGroupOffsets"), kColumnLeft,
                                                  388, kColumnWidth, 260);
    GroupBoxM4RootGroupOffsets->setTitle(QStringLiteral("Root Group Offsets"));
    ListboxM4RootGroupOffsets =
        place<ListBoxExt>(GroupBoxM4RootGroupOffsets, QStringLiteral("ListboxM4RootGroupOffsets"), 202, 410, 440, 230);
    // Four columns, the last without a heading.
    listWithHeadings(ListboxM4RootGroupOffsets, {QStringLiteral("Idx"), QStringLiteral("Value"),
                                                 QStringLiteral("Contents"), QString()});

    for (int k = 0; k < GroupBoxM4Directory.size(); ++k) {
        // Even k goes left, odd k right: k = 5 gives left 192 + 333 = 525 and top 656 + 2 × 160 =
        // 976.
        const int left = kColumnLeft + (k % 2) * (kDirectoryWidth + 10);
        const int top = kDirectoryTop + (k / 2) * kDirectoryPitch;
        QGroupBox *directory = place(GroupBoxM4Directory, k, canvas, QStringLiteral("GroupBoxM4Directory"), left, top,
                                     kDirectoryWidth, kDirectoryHeight);
        directory->setTitle(QString::fromLatin1(kDirectoryCaptions[k]));
        // The list is inset 10 pixels at each side, 22 below the box top to clear the title, and
        // ends 8 pixels above the box bottom.
        ListBoxExt *list = place(ListboxM4Directory, k, directory, QStringLiteral("ListboxM4Directory"), left + 10,
                                 top + 22, kDirectoryWidth - 20, kDirectoryHeight - 30);
        listWithHeadings(list, {QStringLiteral("Idx"), QStringLiteral("Value"), QStringLiteral("Meaning"),
                                QStringLiteral("Size")});
    }

    // What a scan reads: the check boxes carry no caption, their labels do.
    GroupBoxM4RootWhatToRead = place<QGroupBox>(canvas, QStringLiteral("GroupBoxM4RootWhatToRead"), kWhatToReadLeft,
                                                12, kWhatToReadWidth, 332);
    // Member pointers let one loop place each row and store its two controls into the named
    // members.
    struct ReadRow {
        QCheckBox *MfxPageIdentify::*checkBox;
        StaticTextExt *MfxPageIdentify::*label;
        const char *name;
        const char *text;
        bool ticked;
    };
    // The row order here sets the top-to-bottom order in the box. Only the semaphore row starts
    // unticked.
    static const ReadRow readRows[] = {
        {&MfxPageIdentify::CheckBoxReadMotorElements, &MfxPageIdentify::CheckBoxLabelReadMotorElements,
         "ReadMotorElements", "read motor elements", true},
        {&MfxPageIdentify::CheckBoxReadLegacyElements, &MfxPageIdentify::CheckBoxLabelReadLegacyElements,
         "ReadLegacyElements", "read legacy elements", true},
        {&MfxPageIdentify::CheckBoxReadMiscElements, &MfxPageIdentify::CheckBoxLabelReadMiscElements,
         "ReadMiscElements", "read misc elements", true},
        {&MfxPageIdentify::CheckBoxReadSoundElements, &MfxPageIdentify::CheckBoxLabelReadSoundElements,
         "ReadSoundElements", "read sound elements", true},
        {&MfxPageIdentify::CheckBoxReadFuncMapElements, &MfxPageIdentify::CheckBoxLabelReadFuncMapElements,
         "ReadFuncMapElements", "read function mapping", true},
        {&MfxPageIdentify::CheckBoxReadOutputConfigElements, &MfxPageIdentify::CheckBoxLabelReadOutputConfigElements,
         "ReadOutputConfigElements", "read output configuration", true},
        {&MfxPageIdentify::CheckBoxReadSpieleweltSim, &MfxPageIdentify::CheckBoxLabelReadSpieleweltSim,
         "ReadSpieleweltSim", "read Spielewelt simulation", true},
        {&MfxPageIdentify::CheckBoxReadTelemetrieInfos, &MfxPageIdentify::CheckBoxLabelReadTelemetrieInfos,
         "ReadTelemetrieInfos", "read telemetry elements", true},
        {&MfxPageIdentify::CheckBoxReadSemaphoreKonfig, &MfxPageIdentify::CheckBoxLabelReadSemaphoreKonfig,
         "ReadSemaphoreKonfig", "read semaphore config", false},
        {&MfxPageIdentify::CheckBoxReadBasicM4LocoValues, &MfxPageIdentify::CheckBoxLabelReadBasicM4LocoValues,
         "ReadBasicM4LocoValues", "read M4 values: name, symbol, function icons", true},
        {&MfxPageIdentify::CheckBoxClearValuesOnNewSearch, &MfxPageIdentify::CheckBoxLabelClearValuesOnNewSearch,
         "ClearValuesOnNewSearch", "clear all values for a new identification read", true},
    };
    // Eleven rows of 28 pixels from 34 end at 342, inside the box, which spans 12 to 344.
    int top = kReadRowTop;
    for (const ReadRow &row : readRows) {
        const QString suffix = QString::fromLatin1(row.name);
        // The object name is "CheckBox" plus the row name, e.g. "CheckBoxReadMotorElements", the
        // same as the member it is stored in.
        QCheckBox *checkBox = place<QCheckBox>(GroupBoxM4RootWhatToRead, QStringLiteral("CheckBox") + suffix,
                                               kWhatToReadLeft + 10, top, 20, 20);
        checkBox->setChecked(row.ticked);
        // Each label is one row pitch high, so a caption that wraps to two lines stays within its
        // row.
        StaticTextExt *label = place<StaticTextExt>(GroupBoxM4RootWhatToRead, QStringLiteral("CheckBoxLabel") + suffix,
                                                    kReadLabelLeft, top, kReadLabelWidth, kReadRowPitch);
        label->setText(QString::fromLatin1(row.text));
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        // The check box and label members stay null until this loop has run.
        this->*row.checkBox = checkBox;
        this->*row.label = label;
        top += kReadRowPitch;
    }

    // Expert mode: the function range the decoder is switched to before a scan.
    GroupBoxM4RootExpertMode = place<QGroupBox>(canvas, QStringLiteral("GroupBoxM4RootExpertMode"), kWhatToReadLeft,
                                                352, kWhatToReadWidth, 142);
    GroupBoxM4RootExpertMode->setTitle(QStringLiteral("Expert mode"));
    StaticTextPrefixByte =
        place<QLabel>(GroupBoxM4RootExpertMode, QStringLiteral("StaticTextPrefixByte"), 672, 374, 160, 20);
    StaticTextPrefixByte->setText(QStringLiteral("Function range:"));
    PopupMenuPrefixByte =
        place<QComboBox>(GroupBoxM4RootExpertMode, QStringLiteral("PopupMenuPrefixByte"), 672, 398, 160, 22);
    PopupMenuPrefixByte->addItems({QStringLiteral("F15 - send byte 01h"), QStringLiteral("F31 - send byte 02h"),
                                   QStringLiteral("SUSI - send byte 03h"), QStringLiteral("Automatic - send byte 04h"),
                                   QStringLiteral("no changes")});
    // The fifth item, "no changes", is the one selected at start.
    PopupMenuPrefixByte->setCurrentIndex(4);
    // The short ways skip the search for the blocks; the game-world one is kept
    // for decoders that need it but not offered.
    PushButtonM4ShortWayMotor = place<QPushButton>(GroupBoxM4RootExpertMode, QStringLiteral("PushButtonM4ShortWayMotor"),
                                                   672, 428, 160, 20);
    PushButtonM4ShortWayspieleweltSim = place<QPushButton>(
        GroupBoxM4RootExpertMode, QStringLiteral("PushButtonM4ShortWayspieleweltSim"), 672, 454, 160, 20);
    // The button is still made and stored, so its member is never null; it is only hidden.
    PushButtonM4ShortWayspieleweltSim->setVisible(false);
}
