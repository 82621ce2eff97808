/*
 * Checks the widget trees that six page classes build, without ever showing a window. SetUp builds
 * a fixed-size content widget with a stacked page panel and constructs the six pages into it. It
 * keeps raw pointers to the pages until TearDown destroys the content widget. Each test reads page
 * members directly or finds widgets by object name, and turns their geometry into window
 * coordinates through windowRect. checkTable compares each widget's kind, its parent's name, its
 * place, its hidden flag and its design text against a table; control arrays are compared as sets
 * of the indices whose member exists.
 */
#include "mfx/MfxPageEnergy.h"
#include "mfx/MfxPagePlus.h"
#include "mfx/MfxPageServo.h"
#include "mfx/MfxPageSignal.h"
#include "mfx/MfxPageSusi.h"
#include "mfx/MfxPageTelemetry.h"

#include "support/AppFixture.h"
#include "support/ListBoxProbes.h"
#include "support/MenuTexts.h"

#include <QAbstractButton>
#include <QSet>

#include <memory>
#include <set>
#include <vector>

namespace {

using KindCheck = bool (*)(const QWidget *);

// What the layout gives one control: its kind, the widget it lies in, its
// Left and Width in window coordinates, whether it is laid out shown, and its
// design text (caption, title or label text; "" for none).
struct ExpectedControl
{
    // Object name searched for anywhere under the page; exactly one widget there may carry it.
    const char *name;
    KindCheck kind;
    // Object name of the immediate parent widget, matched by name rather than by pointer.
    const char *parent;
    int left;
    int width;
    // Compared with the negation of isHidden, because the content widget is never shown on screen.
    bool shown;
    QString text;
};

// Picks the text by type, in this order: a group box's title, then any button's text (check boxes
// are buttons too), then a label's or a line edit's text. Every other kind, such as combo boxes
// and sliders, yields an empty string, so the table's text must be empty for them.
QString designText(const QWidget *widget)
{
    if (const auto *box = qobject_cast<const QGroupBox *>(widget))
        return box->title();
    if (const auto *button = qobject_cast<const QAbstractButton *>(widget))
        return button->text();
    if (const auto *label = qobject_cast<const QLabel *>(widget))
        return label->text();
    if (const auto *field = qobject_cast<const QLineEdit *>(widget))
        return field->text();
    return QString();
}

// Returns the indices 0 to N-1 at which the control array holds a widget, so sparse arrays compare
// as index sets. For example, an array with members only at 1, 2 and 3 gives {1, 2, 3}, and an
// array with no members gives an empty set.
template <typename T, int N>
std::set<int> presentMembers(const ControlArray<T, N> &array)
{
    std::set<int> present;
    for (int i = 0; i < N; ++i)
        if (array(i))
            present.insert(i);
    return present;
}

// Builds the inclusive range first..last as a set, so indexSet(0, 11) has 12 members; when first
// is greater than last the set is empty.
std::set<int> indexSet(int first, int last)
{
    std::set<int> members;
    for (int i = first; i <= last; ++i)
        members.insert(i);
    return members;
}

class MfxPagesPlusToSusiTest : public AppFixture
{
protected:
    // The panel starts at x 180 and is 688 wide, so it reaches exactly the content's right edge
    // (180 + 688 = 868). Every expected left and width in this file is in these window
    // coordinates. The pages keep a fixed construction order, and the pages vector repeats that
    // order.
    void SetUp() override
    {
        AppFixture::SetUp();
        // The window's content area and its page panel, as the window builds them.
        content = std::make_unique<QWidget>();
        content->setGeometry(0, 0, 868, 2200);
        auto *panel = new QStackedWidget(content.get());
        panel->setObjectName(QStringLiteral("PagePanelCV"));
        panel->setGeometry(180, 0, 688, 2200);
        plus = new MfxPagePlus(panel, content.get());
        signal = new MfxPageSignal(panel, content.get());
        servo = new MfxPageServo(panel, content.get());
        telemetry = new MfxPageTelemetry(panel, content.get());
        energy = new MfxPageEnergy(panel, content.get());
        susi = new MfxPageSusi(panel, content.get());
        pages = {plus, signal, servo, telemetry, energy, susi};
    }
    void TearDown() override
    {
        // Deleting content also deletes the panel and everything parented beneath content; this
        // happens before the base teardown runs. Afterwards the raw page pointers are dangling.
        content.reset();
        AppFixture::TearDown();
    }

    // Maps the widget's origin into content's coordinates and keeps its own size, whatever parents
    // lie between. For example, a group box at x 2 inside a canvas whose window left is 190 gets
    // left 192.
    QRect windowRect(const QWidget *widget) const
    {
        return QRect(widget->mapTo(content.get(), QPoint()), widget->size());
    }

    // Each row runs under its own trace. An ASSERT inside this void helper returns from checkTable
    // only, so a failed row skips the rest of that table while the test goes on.
    void checkTable(const QWidget *page, const std::vector<ExpectedControl> &table)
    {
        for (const ExpectedControl &row : table) {
            SCOPED_TRACE(row.name);
            const QList<QWidget *> found = page->findChildren<QWidget *>(QLatin1String(row.name));
            // Stops before front() is read from an empty list, and also fails when a name occurs
            // twice under the page.
            ASSERT_EQ(found.size(), 1);
            const QWidget *widget = found.front();
            // The kind predicate from the table, for example is<QGroupBox>, decides whether the
            // widget has the expected type.
            EXPECT_TRUE(row.kind(widget));
            ASSERT_NE(widget->parentWidget(), nullptr);
            EXPECT_EQ(widget->parentWidget()->objectName(), QLatin1String(row.parent));
            const QRect rect = windowRect(widget);
            EXPECT_EQ(rect.left(), row.left);
            EXPECT_EQ(rect.width(), row.width);
            // Because nothing is ever shown, isVisible would be false everywhere; isHidden instead
            // reports whether the widget was explicitly hidden, and that is what shown means here.
            EXPECT_EQ(!widget->isHidden(), row.shown);
            EXPECT_EQ(designText(widget), row.text);
        }
    }

    // Owns the whole widget tree; the page pointers below point into it and are valid only between
    // SetUp and TearDown.
    std::unique_ptr<QWidget> content;
    MfxPagePlus *plus = nullptr;
    MfxPageSignal *signal = nullptr;
    MfxPageServo *servo = nullptr;
    MfxPageTelemetry *telemetry = nullptr;
    MfxPageEnergy *energy = nullptr;
    MfxPageSusi *susi = nullptr;
    // The six pages in construction order, walked by the name and containment check.
    std::vector<MfxPage *> pages;
};

// Captions the layout gives to every plain read button and write button.
const QString kRead = QStringLiteral("Read CV");
const QString kWrite = QStringLiteral("Write CV");

} // namespace

// Shared by all six pages: the canvas with its scroll bar at the right, group
// boxes that start disabled and stack down the canvas without overlapping and
// within its content height, every control inside its parent, read and write
// buttons in the layout pointing at CV 0, and names that are unique.
TEST_F(MfxPagesPlusToSusiTest, PagesStackTheirGroupsInsideTheirCanvas)
{
    // One page's canvas, its scroll bar, and the height the group boxes must fit within.
    struct PageCanvas
    {
        MfxPage *page;
        Canvas *canvas;
        QScrollBar *bar;
        int height;
    };
    // All canvases share position and width; only the height varies, from 1000 to 1487.
    const std::vector<PageCanvas> canvases{
        {plus, plus->CanvasSpieleweltSim, plus->ScrollBarSpieleweltSim, 1000},
        {signal, signal->CanvasSemaphoreKonfig, signal->ScrollBarSemaphoreKonfig, 1487},
        {servo, servo->CanvasSemaphoreServo, servo->ScrollBarSemaphoreServo, 1010},
        {telemetry, telemetry->CanvasTelemetry, telemetry->ScrollBarTelemetry, 1288},
        {energy, energy->CanvasEnergy, energy->ScrollBarEnergy, 1288},
        {susi, susi->CanvasSUSI, susi->ScrollBarSUSI, 1288},
    };
    for (const PageCanvas &entry : canvases) {
        SCOPED_TRACE(entry.canvas->objectName().toStdString());
        EXPECT_EQ(entry.canvas->parentWidget(), entry.page);
        // Canvas and bar share top 10 and the same height. The canvas spans 190 to 849 and the bar
        // 852 to 867, ending at the content edge 868, with a 2-pixel gap between them.
        EXPECT_EQ(windowRect(entry.canvas), QRect(190, 10, 660, entry.height));
        EXPECT_EQ(windowRect(entry.bar), QRect(852, 10, 16, entry.height));
        EXPECT_EQ(entry.bar->orientation(), Qt::Vertical);
        EXPECT_EQ(entry.bar->minimum(), 0);
        EXPECT_EQ(entry.bar->maximum(), 100);
        EXPECT_EQ(entry.bar->pageStep(), 20);
        EXPECT_EQ(entry.bar->focusPolicy(), Qt::NoFocus);

        int previousBottom = 0;
        // Only direct children count, so group boxes nested deeper take no part in the stacking
        // check. The list follows child creation order, which is what gives the ordering test
        // below its meaning.
        const QList<QGroupBox *> boxes = entry.canvas->findChildren<QGroupBox *>(Qt::FindDirectChildrenOnly);
        EXPECT_FALSE(boxes.isEmpty());
        for (QGroupBox *box : boxes) {
            SCOPED_TRACE(box->objectName().toStdString());
            EXPECT_FALSE(box->isEnabled());
            // Window left 192 and width 656 put each box 2 pixels inside both canvas edges (190 +
            // 2 = 192, and 192 + 656 = 848 against the canvas end at 850).
            EXPECT_EQ(windowRect(box).left(), 192);
            EXPECT_EQ(box->width(), 656);
            // QRect::bottom() is y + height - 1, so a box starting at previousBottom + 1 passes.
            // The first box needs y of at least 1, since previousBottom starts at 0.
            EXPECT_GT(box->y(), previousBottom);
            // Measured in canvas coordinates against the canvas height, so every box must end
            // within the canvas's content height.
            EXPECT_LE(box->geometry().bottom(), entry.height);
            previousBottom = box->geometry().bottom();
        }
    }

    // Names are collected across all six pages, so a name reused on a second page fails as well.
    QSet<QString> names;
    for (MfxPage *page : pages) {
        for (QWidget *widget : page->findChildren<QWidget *>()) {
            // Unnamed widgets are skipped too, so they take part in neither the uniqueness check
            // nor the containment check.
            if (widget->objectName().isEmpty() || widget->objectName().startsWith(QLatin1String("qt_")))
                continue; // the inner parts of Qt's own controls
            SCOPED_TRACE(widget->objectName().toStdString());
            EXPECT_FALSE(names.contains(widget->objectName()));
            names.insert(widget->objectName());
            // The page itself is sized by the page panel once shown.
            if (widget->parentWidget() != page) {
                // Geometry is in the parent's coordinates and rect() starts at 0,0, so the whole
                // child must lie inside its parent; a child one pixel past the right edge fails.
                EXPECT_TRUE(widget->parentWidget()->rect().contains(widget->geometry()));
            }
            // dynamic_cast matches every widget whose type derives from CVReadWritePushButton, so
            // each such button in the layout must still target CV 0 with byte count 0.
            if (const auto *button = dynamic_cast<const CVReadWritePushButton *>(widget)) {
                EXPECT_EQ(button->CVnr, 0);
                EXPECT_EQ(button->CVByteCount, 0);
            }
        }
    }
}

TEST_F(MfxPagesPlusToSusiTest, GameWorldPageHasItsRowsAtTheirDesignPlaces)
{
    // The table samples rows rather than listing every control. The CV 12 row and the sliders in
    // groups 4 and 6 are laid out hidden, while their explanation labels show.
    checkTable(plus, {
                         {"GroupBoxSpieleweltSim_0", is<QGroupBox>, "CanvasSpieleweltSim", 192, 656, true, ""},
                         {"GroupBoxSpieleweltSim_11", is<QGroupBox>, "CanvasSpieleweltSim", 192, 656, true, ""},
                         {"CheckBoxSpieleweltSimMode", is<QCheckBox>, "GroupBoxSpieleweltSim_0", 200, 240, true, ""},
                         {"EditFieldSpieleweltSimCV_0", is<QLineEdit>, "GroupBoxSpieleweltSim_0", 480, 60, true, ""},
                         {"PushButtonSpieleweltSimReadCV_0", is<CVReadPushButton>, "GroupBoxSpieleweltSim_0", 560, 120, true, kRead},
                         {"PushButtonSpieleweltSimWriteCV_0", is<CVWritePushButton>, "GroupBoxSpieleweltSim_0", 690, 120, true, kWrite},
                         {"SliderSpieleweltSimCV_1", is<QSlider>, "GroupBoxSpieleweltSim_1", 200, 240, true, ""},
                         {"StaticTextExplainFuelActualACV", is<QLabel>, "GroupBoxSpieleweltSim_1", 230, 180, true, ""},
                         {"StaticTextExplainFuelCapacityCCV", is<QLabel>, "GroupBoxSpieleweltSim_2", 230, 180, true, ""},
                         {"EditFieldSpieleweltSimCV_6", is<QLineEdit>, "GroupBoxSpieleweltSim_2", 480, 60, true, ""},
                         {"StaticTextExplainFuelIntervallCCV", is<QLabel>, "GroupBoxSpieleweltSim_4", 230, 180, true, ""},
                         {"SliderSpieleweltSimCV_12", is<QSlider>, "GroupBoxSpieleweltSim_4", 200, 290, false, ""},
                         {"EditFieldSpieleweltSimCV_12", is<QLineEdit>, "GroupBoxSpieleweltSim_4", 480, 60, false, ""},
                         {"PushButtonSpieleweltSimReadCV_12", is<CVReadPushButton>, "GroupBoxSpieleweltSim_4", 560, 120, false, kRead},
                         {"PushButtonSpieleweltSimWriteCV_12", is<CVWritePushButton>, "GroupBoxSpieleweltSim_4", 690, 120, false, kWrite},
                         {"StaticTextExplainNotlaufGeschwindigkeitReserve", is<QLabel>, "GroupBoxSpieleweltSim_6", 230, 180, true, ""},
                         {"SliderSpieleweltSimCV_18", is<QSlider>, "GroupBoxSpieleweltSim_6", 200, 290, false, ""},
                         {"PushButtonSpieleweltSimReadCV_18", is<CVReadPushButton>, "GroupBoxSpieleweltSim_6", 560, 120, false, kRead},
                         {"StaticTextExplainFahrdauer", is<QLabel>, "GroupBoxSpieleweltSim_7", 230, 180, true, ""},
                         {"PopupMenuSpieleweltFahrpulttyp", is<QComboBox>, "GroupBoxSpieleweltSim_11", 200, 240, true, ""},
                         {"PushButtonSpieleweltSimWriteCV_23", is<CVWritePushButton>, "GroupBoxSpieleweltSim_11", 690, 120, true, kWrite},
                     });

    // The group box array runs from 0 to 11, but the field and button arrays run from 0 to 23, so
    // those indices count CVs rather than groups; write button 23, for instance, lies in group 11.
    EXPECT_EQ(presentMembers(plus->GroupBoxSpieleweltSim), indexSet(0, 11));
    EXPECT_EQ(presentMembers(plus->EditFieldSpieleweltSimCV), indexSet(0, 23));
    EXPECT_EQ(presentMembers(plus->PushButtonSpieleweltSimReadCV), indexSet(0, 23));
    EXPECT_EQ(presentMembers(plus->PushButtonSpieleweltSimWriteCV), indexSet(0, 23));
    // CVs 0, 4, 5, 6 and 19 to 23 have no slider.
    EXPECT_EQ(presentMembers(plus->SliderSpieleweltSimCV), (std::set<int>{1, 2, 3, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18}));
    EXPECT_EQ(plus->SliderSpieleweltSimCV(13)->maximum(), 255);

    // A slider's explanation stands under it; a row without slider has it beside its field.
    const QRect slider = windowRect(plus->SliderSpieleweltSimCV(1));
    const QRect label = windowRect(plus->StaticTextExplainFuelActualACV);
    EXPECT_GE(label.top(), slider.bottom());
    EXPECT_LT(label.top(), windowRect(plus->EditFieldSpieleweltSimCV(2)).top());
    // Row 4 has no slider, so its label stands beside the field, 3 pixels below the field's top.
    EXPECT_EQ(windowRect(plus->StaticTextExplainFuelCapacityACV).top(),
              windowRect(plus->EditFieldSpieleweltSimCV(4)).top() + 3);

    // The control-desk types: 128 rows, named where a name is known, none chosen.
    QComboBox *desk = plus->PopupMenuSpieleweltFahrpulttyp;
    // ASSERT ends the test before any row is indexed if the count differs. 128 rows means indices
    // 0 to 127, and currentIndex -1 means no row is chosen.
    ASSERT_EQ(desk->count(), 128);
    EXPECT_EQ(desk->currentIndex(), -1);
    EXPECT_EQ(desk->itemText(0), QStringLiteral("0: default"));
    // Each row begins with its index and a colon, and a row without a name ends right after the
    // colon. Texts are compared exactly, trailing spaces included.
    EXPECT_EQ(desk->itemText(12), QStringLiteral("12: Kran gelb / Ardelt "));
    EXPECT_EQ(desk->itemText(15), QStringLiteral("15:"));
    EXPECT_EQ(desk->itemText(41), QStringLiteral("41: Krokodil"));
    EXPECT_EQ(desk->itemText(69), QStringLiteral("69: Köfferli Lok"));
    EXPECT_EQ(desk->itemText(117), QStringLiteral("117: Ae 8/14 EPIII"));
    EXPECT_EQ(desk->itemText(127), QStringLiteral("127:"));
}

TEST_F(MfxPagesPlusToSusiTest, SignalPageHasItsRowsPopUpsAndSidingsList)
{
    // Write button 2 is laid out hidden while its read button shows. Fields 21 and 22 both lie in
    // group 21, and group 22 holds read button 22 and the sidings list.
    checkTable(signal, {
                           {"GroupBoxSemaphoreKonfig_0", is<QGroupBox>, "CanvasSemaphoreKonfig", 192, 656, true, "Address"},
                           {"GroupBoxSemaphoreKonfig_10", is<QGroupBox>, "CanvasSemaphoreKonfig", 192, 656, true, "Blenden HS.-Strang"},
                           {"GroupBoxSemaphoreKonfig_22", is<QGroupBox>, "CanvasSemaphoreKonfig", 192, 656, true, "Drehscheibe: Anschlüsse"},
                           {"EditFieldSemaphoreKonfigCV_0", is<QLineEdit>, "GroupBoxSemaphoreKonfig_0", 480, 60, true, ""},
                           {"PushButtonSemaphoreKonfigReadCV_2", is<CVReadPushButton>, "GroupBoxSemaphoreKonfig_2", 560, 120, true, kRead},
                           {"PushButtonSemaphoreKonfigWriteCV_2", is<CVWritePushButton>, "GroupBoxSemaphoreKonfig_2", 690, 120, false, kWrite},
                           {"CheckBoxSemaphoreFlagsBit_0", is<QCheckBox>, "GroupBoxSemaphoreKonfig_3", 200, 240, true, "Licht"},
                           {"CheckBoxSemaphoreFlagsBit_7", is<QCheckBox>, "GroupBoxSemaphoreKonfig_3", 200, 240, true, "Protokoll"},
                           {"EditFieldSemaphoreKonfigCV_4", is<QLineEdit>, "GroupBoxSemaphoreKonfig_4", 480, 60, true, ""},
                           {"PopupMenuSemaphoreMastTypMain", is<SignalmastPopup>, "GroupBoxSemaphoreKonfig_5", 200, 240, true, ""},
                           {"PopupMenuSemaphoreMastTypVorsignal", is<SignalmastPopup>, "GroupBoxSemaphoreKonfig_6", 200, 240, true, ""},
                           {"PopupMenuSemaphoreKonfigurationsListe_0", is<QComboBox>, "GroupBoxSemaphoreKonfig_7", 200, 240, true, ""},
                           {"PopupMenuSemaphoreKonfigurationsListe_7", is<QComboBox>, "GroupBoxSemaphoreKonfig_14", 200, 240, true, ""},
                           {"PopupMenuSemaphoreBewegungsmuster", is<QComboBox>, "GroupBoxSemaphoreKonfig_15", 200, 240, true, ""},
                           {"PopupMenuSemaphoreModusPresetM83", is<QComboBox>, "GroupBoxSemaphoreKonfig_20", 200, 240, true, ""},
                           {"EditFieldSemaphoreKonfigCV_21", is<QLineEdit>, "GroupBoxSemaphoreKonfig_21", 480, 60, true, ""},
                           {"EditFieldSemaphoreKonfigCV_22", is<QLineEdit>, "GroupBoxSemaphoreKonfig_21", 480, 60, true, ""},
                           {"PushButtonSemaphoreKonfigReadCV_22", is<CVReadPushButton>, "GroupBoxSemaphoreKonfig_22", 560, 120, true, kRead},
                           {"ListBoxSemaphoreKonfigSidings", is<ListBoxExt>, "GroupBoxSemaphoreKonfig_22", 201, 337, true, ""},
                       });

    // Flag check boxes exist only for bits 0, 1, 2 and 7.
    EXPECT_EQ(presentMembers(signal->CheckBoxSemaphoreFlagsBit), (std::set<int>{0, 1, 2, 7}));
    EXPECT_NE(signal->SliderSemaphoreKonfigCV(4), nullptr);
    EXPECT_EQ(presentMembers(signal->PushButtonSemaphoreKonfigWriteCV), indexSet(0, 22));
    // Fields 21 and 22 share one group, so the second must be stacked below the first.
    EXPECT_GT(windowRect(signal->EditFieldSemaphoreKonfigCV(22)).top(),
              windowRect(signal->EditFieldSemaphoreKonfigCV(21)).top());

    // German design rows, none chosen; member k of the timing pop-ups is group box k + 7.
    struct PopupRows
    {
        QComboBox *popup;
        QStringList rows;
    };
    // Each of these two row lists serves two pop-ups: period for members 0 and 4, and crossFade
    // for members 3 and 7.
    const QStringList period{"0,42s", "0,63s", "0,84s", "1,05s", "1,47s", "1,89s", "3,57s", "12,6s"};
    const QStringList crossFade{"gleichzeitig", "nacheinander", "nacheinander mit 0,1s Pause",
                                "nacheinander mit 0,5s Pause"};
    const std::vector<PopupRows> popups{
        {signal->PopupMenuSemaphoreMastTypMain, {"-", "Gleissperrsignal", "Blocksignal", "Einfahrsignal", "Ausfahrsignal"}},
        {signal->PopupMenuSemaphoreMastTypVorsignal, {"kein Signal", "-", "Blocksignal", "Einfahrsignal", "Ausfahrsignal"}},
        {signal->PopupMenuSemaphoreKonfigurationsListe(0), period},
        {signal->PopupMenuSemaphoreKonfigurationsListe(1), {"0s", "0,175s", "0,35s", "0,5s"}},
        {signal->PopupMenuSemaphoreKonfigurationsListe(2), {"1/1", "1/2"}},
        {signal->PopupMenuSemaphoreKonfigurationsListe(3), crossFade},
        {signal->PopupMenuSemaphoreKonfigurationsListe(4), period},
        {signal->PopupMenuSemaphoreKonfigurationsListe(7), crossFade},
        {signal->PopupMenuSemaphoreBewegungsmuster,
         {"Langsam", "Mittel", "Schnell", "Mittel und Wippen", "Schnell und Wippen", "Mittel und Flügel 2 wippt",
          "Mittel und Flügel 1 wippt"}},
        {signal->PopupMenuSemaphoreModusPresetM83,
         {"Default", "8 Eltako, 4 Adressen", "8 Schalter, 8 Adressen", "Blinken und Zufall, 8 Adressen",
          "Beleuchtung, 8 Adressen", "Energiesparbel.(m83), 8 Adressen", "Modus 6"}},
    };
    // rowsOf gives the rows in order, so order and exact text both count, and currentIndex -1
    // means the layout chooses no row.
    for (const PopupRows &entry : popups) {
        SCOPED_TRACE(entry.popup->objectName().toStdString());
        EXPECT_EQ(rowsOf(entry.popup), entry.rows);
        EXPECT_EQ(entry.popup->currentIndex(), -1);
    }

    ListBoxExt *sidings = signal->ListBoxSemaphoreKonfigSidings;
    // Only headings 0 and 3 of the four columns are checked.
    EXPECT_EQ(sidings->ColumnCount(), 4);
    EXPECT_EQ(sidings->Heading(0), QStringLiteral("Siding"));
    EXPECT_EQ(sidings->Heading(3), QStringLiteral("Value"));
}

TEST_F(MfxPagesPlusToSusiTest, ServoPageHasCurvesSplittersAndLists)
{
    // Each servo band lays out its curve canvas, handle canvas and list from left to right, at
    // 209..495, 499..508 and 510..796 in window coordinates. The two buttons sit at 590 and 720,
    // below the list.
    checkTable(servo, {
                          {"GroupBoxSemaphoreServo_0", is<QGroupBox>, "CanvasSemaphoreServo", 192, 656, true, "Stützpunkt pro Int."},
                          {"GroupBoxSemaphoreServo_2", is<QGroupBox>, "CanvasSemaphoreServo", 192, 656, true, "Servo 2"},
                          {"EditFieldSemaphoreServoCV_0", is<QLineEdit>, "GroupBoxSemaphoreServo_0", 480, 60, true, ""},
                          {"PushButtonSemaphoreServoReadCV_0", is<CVReadPushButton>, "GroupBoxSemaphoreServo_0", 560, 120, true, kRead},
                          {"PushButtonSemaphoreServoWriteCV_0", is<CVWritePushButton>, "GroupBoxSemaphoreServo_0", 690, 120, true, kWrite},
                          {"CanvasCVServo_0", is<CVCanvas>, "GroupBoxSemaphoreServo_1", 209, 287, true, ""},
                          {"CanvasHorizontalSliderCVServo_0", is<Canvas>, "GroupBoxSemaphoreServo_1", 499, 10, true, ""},
                          {"ListboxCVServo_0", is<ListBoxExt>, "GroupBoxSemaphoreServo_1", 510, 287, true, ""},
                          {"PushButtonServoReadAllServoCV_0", is<CVReadPushButton>, "GroupBoxSemaphoreServo_1", 590, 120, true, "Read all CVs"},
                          {"PushButtonServoWriteSelectedServoCV_0", is<CVWritePushButton>, "GroupBoxSemaphoreServo_1", 720, 120, true, "Write selected CVs"},
                          {"CanvasCVServo_1", is<CVCanvas>, "GroupBoxSemaphoreServo_2", 209, 287, true, ""},
                          {"ListboxCVServo_1", is<ListBoxExt>, "GroupBoxSemaphoreServo_2", 510, 287, true, ""},
                          {"PushButtonServoWriteSelectedServoCV_1", is<CVWritePushButton>, "GroupBoxSemaphoreServo_2", 720, 120, true, "Write selected CVs"},
                      });
    // Servo k lives in group box k + 1, so k = 0 checks group 1 and k = 1 checks group 2.
    for (int k = 0; k < 2; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(servo->ListboxCVServo(k)->ColumnCount(), 2);
        // isEnabledTo looks only up to the group box. These pass only if the button, or a widget
        // between it and the group, is itself disabled; the already-disabled group box does not
        // count, as it would with isEnabled.
        EXPECT_FALSE(servo->PushButtonServoReadAllServoCV(k)->isEnabledTo(servo->GroupBoxSemaphoreServo(k + 1)));
        EXPECT_FALSE(servo->PushButtonServoWriteSelectedServoCV(k)->isEnabledTo(servo->GroupBoxSemaphoreServo(k + 1)));
        // Curve, handle and list share one band, the buttons stand under the list.
        EXPECT_EQ(windowRect(servo->CanvasCVServo(k)).top(), windowRect(servo->ListboxCVServo(k)).top());
        EXPECT_GT(windowRect(servo->PushButtonServoReadAllServoCV(k)).top(),
                  windowRect(servo->ListboxCVServo(k)).bottom());
    }
}

TEST_F(MfxPagesPlusToSusiTest, TelemetryEnergyAndSusiPagesHaveTheirRows)
{
    checkTable(telemetry, {
                              {"GroupBoxTelemetry_0", is<QGroupBox>, "CanvasTelemetry", 192, 656, true, "Betriebsdauer"},
                              {"GroupBoxTelemetry_3", is<QGroupBox>, "CanvasTelemetry", 192, 656, true, "Empfangsfehler"},
                              {"EditFieldTelemetryCV_3", is<QLineEdit>, "GroupBoxTelemetry_3", 480, 60, true, ""},
                              {"PushButtonTelemetryReadCV_3", is<CVReadPushButton>, "GroupBoxTelemetry_3", 560, 120, true, kRead},
                              {"PushButtonTelemetryWriteCV_0", is<CVWritePushButton>, "GroupBoxTelemetry_0", 690, 120, true, kWrite},
                              {"StaticTextExplainTelemetryFahrdauer_0", is<QLabel>, "GroupBoxTelemetry_0", 230, 180, true, "[sec.]"},
                              {"StaticTextExplainTelemetryFahrdauer_1", is<QLabel>, "GroupBoxTelemetry_1", 230, 180, true, "[sec.]"},
                          });
    // Read button 3 and all buffer check boxes lie in group 0. The check boxes share left 205 and
    // width 270 with the static texts of groups 1 to 4.
    checkTable(energy, {
                           {"GroupBoxEnergy_0", is<QGroupBox>, "CanvasEnergy", 192, 656, true, ""},
                           {"GroupBoxEnergy_4", is<QGroupBox>, "CanvasEnergy", 192, 656, true, ""},
                           {"EditFieldEnergyCV_0", is<QLineEdit>, "GroupBoxEnergy_0", 480, 60, true, ""},
                           {"PushButtonEnergyReadCV_3", is<CVReadPushButton>, "GroupBoxEnergy_0", 560, 120, true, kRead},
                           {"CheckBoxBufferEnergyCV_0", is<QCheckBox>, "GroupBoxEnergy_0", 205, 270, true, "Motor puffern"},
                           {"CheckBoxBufferEnergyCV_2", is<QCheckBox>, "GroupBoxEnergy_0", 205, 270, true, "Analogsound puffern"},
                           {"CheckBoxBufferEnergyCV_8", is<QCheckBox>, "GroupBoxEnergy_0", 205, 270, true, "AUX15 puffern"},
                           {"CheckBoxBufferEnergyCV_16", is<QCheckBox>, "GroupBoxEnergy_0", 205, 270, true, "AUX7 puffern"},
                           {"CheckBoxBufferEnergyCV_24", is<QCheckBox>, "GroupBoxEnergy_0", 205, 270, true, "LV puffern"},
                           {"CheckBoxBufferEnergyCV_31", is<QCheckBox>, "GroupBoxEnergy_0", 205, 270, true, "AUX6 puffern"},
                           {"StaticTextEnergyWegeCV_2", is<QLabel>, "GroupBoxEnergy_1", 205, 270, true, ""},
                           {"EditFieldEnergyCV_6", is<QLineEdit>, "GroupBoxEnergy_1", 480, 60, true, ""},
                           {"StaticTextEnergyZeitenCV_0", is<QLabel>, "GroupBoxEnergy_2", 205, 270, true, ""},
                           {"PushButtonEnergyWriteCV_10", is<CVWritePushButton>, "GroupBoxEnergy_3", 690, 120, true, kWrite},
                           {"StaticTextEnergyFaktorCV_0", is<QLabel>, "GroupBoxEnergy_3", 205, 270, true, ""},
                           {"StaticTextEnergyWartenCV_1", is<QLabel>, "GroupBoxEnergy_4", 205, 270, true, ""},
                           {"PushButtonEnergyWriteCV_12", is<CVWritePushButton>, "GroupBoxEnergy_4", 690, 120, true, kWrite},
                       });
    // Slave list 4 is laid out 2 pixels further left and 2 pixels wider than lists 3 and 5. Write
    // button 0 is hidden, while write button 2 shows.
    checkTable(susi, {
                         {"GroupBoxSUSI_0", is<QGroupBox>, "CanvasSUSI", 192, 656, true, "Susi Teilnehmer Nr."},
                         {"GroupBoxSUSI_1", is<QGroupBox>, "CanvasSUSI", 192, 656, true, "SUSI: CV #1020"},
                         {"GroupBoxSUSI_2", is<QGroupBox>, "CanvasSUSI", 192, 656, true, "SUSI: CV #1021"},
                         {"GroupBoxSUSI_5", is<QGroupBox>, "CanvasSUSI", 192, 656, true, "SUSI: Slave #3"},
                         {"EditFieldSusiCV_0", is<QLineEdit>, "GroupBoxSUSI_0", 480, 60, true, ""},
                         {"PushButtonSusiReadCV_0", is<CVReadPushButton>, "GroupBoxSUSI_0", 560, 120, true, kRead},
                         {"PushButtonSusiWriteCV_0", is<CVWritePushButton>, "GroupBoxSUSI_0", 690, 120, false, kWrite},
                         {"PushButtonSusiWriteCV_2", is<CVWritePushButton>, "GroupBoxSUSI_2", 690, 120, true, kWrite},
                         {"ListboxSusiCV_3", is<SUSIListBox>, "GroupBoxSUSI_3", 200, 350, true, ""},
                         {"ListboxSusiCV_4", is<SUSIListBox>, "GroupBoxSUSI_4", 198, 352, true, ""},
                         {"ListboxSusiCV_5", is<SUSIListBox>, "GroupBoxSUSI_5", 200, 350, true, ""},
                         {"PushButtonSusiReadCV_4", is<CVReadPushButton>, "GroupBoxSUSI_4", 560, 120, true, kRead},
                         {"StaticTextHintSusiCV_3", is<QLabel>, "GroupBoxSUSI_3", 690, 140, true, "(CV #902 - #939)"},
                         {"StaticTextHintSusiCV_4", is<QLabel>, "GroupBoxSUSI_4", 690, 140, true, "(CV #942 - #979)"},
                         {"StaticTextHintSusiCV_5", is<QLabel>, "GroupBoxSUSI_5", 690, 140, true, "(CV #982 - #1019)"},
                     });

    EXPECT_EQ(presentMembers(telemetry->StaticTextExplainTelemetryFahrdauer), indexSet(0, 1));
    // The buffer bits form three runs, 0 to 3, 8 to 11 and 16 to 31, with 24 members in all; merge
    // moves each temporary set's elements into bufferBits.
    std::set<int> bufferBits = indexSet(0, 3);
    bufferBits.merge(indexSet(8, 11));
    bufferBits.merge(indexSet(16, 31));
    EXPECT_EQ(presentMembers(energy->CheckBoxBufferEnergyCV), bufferBits);
    EXPECT_EQ(presentMembers(energy->PushButtonEnergyReadCV), indexSet(0, 12));
    // SUSI fields exist only for rows 0 to 2, and lists and hints only for rows 3 to 5, so the two
    // index sets do not overlap.
    EXPECT_EQ(presentMembers(susi->EditFieldSusiCV), indexSet(0, 2));
    EXPECT_EQ(presentMembers(susi->ListboxSusiCV), indexSet(3, 5));
    EXPECT_EQ(presentMembers(susi->StaticTextHintSusiCV), indexSet(3, 5));

    // Each configuration byte's row stands beside the first check box of its bits.
    EXPECT_EQ(windowRect(energy->EditFieldEnergyCV(2)).top(), windowRect(energy->CheckBoxBufferEnergyCV(16)).top());
    EXPECT_EQ(windowRect(energy->EditFieldEnergyCV(3)).top(), windowRect(energy->CheckBoxBufferEnergyCV(24)).top());

    // The slave lists name their SUSI CVs row by row; the hint stands under the write button.
    for (int k = 3; k <= 5; ++k) {
        SCOPED_TRACE(k);
        SUSIListBox *list = susi->ListboxSusiCV(k);
        // Each slave list covers 40 CVs: k = 3 runs from 900 to 939, k = 4 from 940 to 979, and k
        // = 5 from 980 to 1019.
        const int first = 900 + 40 * (k - 3);
        // ASSERT ends the test before row 39 is read if a list has another row count.
        ASSERT_EQ(list->ListCount(), 40);
        EXPECT_EQ(list->ColumnCount(), 3);
        EXPECT_EQ(list->Cell(0, 0), QStringLiteral("CV #%1").arg(first));
        EXPECT_EQ(list->Cell(39, 0), QStringLiteral("CV #%1").arg(first + 39));
        // The hint's top must lie below the bottom edge of write button k.
        EXPECT_GT(windowRect(susi->StaticTextHintSusiCV(k)).top(), windowRect(susi->PushButtonSusiWriteCV(k)).bottom());
    }
}
