/*
 * Computes one layout pass for the mfx window. A Pass overlays the design rectangles with the
 * values each step sets, and mfxLayoutPass runs the frame step and then one step per page in a
 * fixed order. Each step reads earlier results through Pass. The frame therefore has to come
 * first, because the pages measure against the panel width it sets, and the icon list's width has
 * to be assumed before the mapping page reads it. Shared helpers place a canvas and its scroll
 * bar, stretch group boxes to the canvas, and lay out value, read and write columns at a row width
 * derived from the canvas width.
 */
#include "mfx/MfxLayout.h"

#include <algorithm>

namespace {

// A control's place as the pass has it so far; sizes may run negative in a
// tiny window and are only clamped when handed out.
struct Box
{
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

// Builds an indexed object name: at("SliderMotorCV", 3) gives "SliderMotorCV_3".
QString at(const char *name, int index)
{
    return QLatin1String(name) + QLatin1Char('_') + QString::number(index);
}

QString one(const char *name)
{
    return QLatin1String(name);
}

// The places of one pass: the design places, overlaid with what earlier
// steps have set. A control the design lacks reads as zeros and takes no
// setting.
class Pass
{
public:
    // The design is held by reference, so it must outlive the Pass and the call to result().
    Pass(QSize content, const MfxDesignGeometry &design)
        : W(content.width()), H(content.height()), m_design(design)
    {
    }

    // Content width and height, which the steps use to stretch controls to the window's right and
    // bottom edges.
    const int W;
    const int H;

    // True when the pass has already touched the control or the design holds it; the signal page
    // uses this to skip a slider that some layouts lack.
    bool has(const QString &name) const { return m_index.contains(name) || m_design.contains(name); }

    // Prefers the pass's own copy over the design rectangle, so each step sees what earlier steps
    // set; a name found in neither yields a box of zeros.
    Box get(const QString &name) const
    {
        const auto found = m_index.constFind(name);
        if (found != m_index.cend())
            return m_boxes[size_t(*found)];
        const auto design = m_design.constFind(name);
        if (design == m_design.cend())
            return {};
        return {design->left(), design->top(), design->width(), design->height()};
    }
    int left(const QString &name) const { return get(name).left; }
    int top(const QString &name) const { return get(name).top; }
    int width(const QString &name) const { return get(name).width; }
    int height(const QString &name) const { return get(name).height; }

    // Every setter goes through settable(), so a control absent from the design is ignored and the
    // first setting fixes the control's position in the result.
    void setLeft(const QString &name, int value)
    {
        if (Box *box = settable(name))
            box->left = value;
    }
    void setTop(const QString &name, int value)
    {
        // Only setTop marks setsTop, which tells the window to move this control vertically as
        // well.
        if (Box *box = settable(name)) {
            box->top = value;
            m_setsTop[size_t(m_index.value(name))] = true;
        }
    }
    void setWidth(const QString &name, int value)
    {
        if (Box *box = settable(name))
            box->width = value;
    }
    void setHeight(const QString &name, int value)
    {
        if (Box *box = settable(name))
            box->height = value;
    }

    // A width the pass reads but is not its own to set (the icon list's,
    // chosen by the mapping page).
    void assumeWidth(const QString &name, int value)
    {
        // Uses entry() rather than settable(), so the width becomes the starting value without
        // putting the control into the result; the control only appears if a later step sets it,
        // as pageMapping does.
        if (Box *box = entry(name))
            box->width = value;
    }

    // Walks m_order, so each set control appears exactly once, in first-setting order, with its
    // last values; negative sizes are clamped to 0 here, while left and top pass through
    // unchanged.
    std::vector<MfxLayoutPlace> result() const
    {
        std::vector<MfxLayoutPlace> places;
        places.reserve(m_order.size());
        for (int index : m_order) {
            const Box &box = m_boxes[size_t(index)];
            places.push_back({m_names[size_t(index)],
                              QRect(box.left, box.top, std::max(0, box.width), std::max(0, box.height)),
                              m_setsTop[size_t(index)]});
        }
        return places;
    }

private:
    // Returns the pass's slot for a name and creates it on first touch; returns nullptr when the
    // design lacks the name. push_back may reallocate m_boxes, so a pointer from an earlier call
    // must not be kept across this one.
    Box *entry(const QString &name)
    {
        const auto found = m_index.constFind(name);
        if (found != m_index.cend())
            return &m_boxes[size_t(*found)];
        if (!m_design.contains(name))
            return nullptr;
        const int index = int(m_boxes.size());
        // get() runs before m_index holds the name, so the new slot starts as a copy of the design
        // rectangle.
        m_boxes.push_back(get(name));
        m_names.push_back(name);
        m_setsTop.push_back(false);
        m_emitted.push_back(false);
        m_index.insert(name, index);
        return &m_boxes.back();
    }
    // Like entry(), but the first time any setter reaches a control it also appends the control's
    // slot to m_order.
    Box *settable(const QString &name)
    {
        Box *box = entry(name);
        if (box) {
            const int index = m_index.value(name);
            if (!m_emitted[size_t(index)]) {
                m_emitted[size_t(index)] = true;
                m_order.push_back(index);
            }
            // The vector may not have moved since entry(): no insertion between.
            box = &m_boxes[size_t(index)];
        }
        return box;
    }

    const MfxDesignGeometry &m_design;
    // Maps a name to its slot number, which indexes the parallel vectors m_boxes, m_names,
    // m_setsTop and m_emitted alike; m_order holds slot numbers in first-setting order.
    QHash<QString, int> m_index;
    std::vector<Box> m_boxes;
    std::vector<QString> m_names;
    std::vector<bool> m_setsTop;
    std::vector<bool> m_emitted;
    std::vector<int> m_order;
};

// A canvas narrower than kRowWidthStep gets the fixed kNarrowRowWidth row width;
// kLayoutButtonWidth is the read button width the misc page assumes when it places write buttons.
constexpr int kRowWidthStep = 500;
constexpr int kNarrowRowWidth = 90;
constexpr int kLayoutButtonWidth = 120;

// Variant A gives a canvas equal top and bottom margins; Variant B leaves 15 pixels below it.
enum class Variant { A, B };

// Canvas from its Left to 2 pixels before the scroll bar at the page panel's
// right edge; returns the row width of the page.
int pageCanvas(Pass &p, const QString &canvas, const QString &bar, Variant variant)
{
    const QString panel = one("PagePanelCV");
    // This makes the bar's right edge meet the panel's. Example: a panel at left 200 with width
    // 800, a canvas at left 210 and a bar 16 wide give a canvas width of 772, a bar left of 984
    // and a bar right edge of 1000.
    p.setWidth(canvas, p.left(panel) + p.width(panel) - p.left(canvas) - p.width(bar) - 2);
    p.setLeft(bar, p.left(canvas) + p.width(canvas) + 2);
    // Example with H 600 and canvas top 20: Variant A gives a height of 560, Variant B gives 565.
    p.setHeight(canvas, variant == Variant::A ? p.H - 2 * p.top(canvas) : p.H - p.top(canvas) - 15);
    p.setHeight(bar, p.height(canvas));
    const int width = p.width(canvas);
    // The row width is the slider column's width, computed from the width just set: a canvas 800
    // wide gives 380, and any canvas under 500 wide gives 90.
    return width < kRowWidthStep ? kNarrowRowWidth : width - 420;
}

// Only the width changes; each group box ends 4 pixels short of its canvas's width.
void groupBox(Pass &p, const QString &box, const QString &canvas)
{
    p.setWidth(box, p.width(canvas) - 4);
}

void valueAndRead(Pass &p, const QString &value, const QString &read, const QString &canvas, int w)
{
    // The value control sits right of the slider column, 50 pixels plus the row width from the
    // canvas's left; the read button follows 20 pixels after the value control's right edge.
    p.setLeft(value, p.left(canvas) + 50 + w);
    p.setLeft(read, p.left(value) + p.width(value) + 20);
}

void writeAfterRead(Pass &p, const QString &write, const QString &read)
{
    // Uses the read button's current left, so the read button must be placed before this call.
    p.setLeft(write, p.left(read) + p.width(read) + 10);
}

void row(Pass &p, const QString &value, const QString &read, const QString &write, const QString &canvas, int w)
{
    valueAndRead(p, value, read, canvas, w);
    writeAfterRead(p, write, read);
}

void centredUnder(Pass &p, const QString &label, const QString &slider)
{
    // Centres the label horizontally on the slider; integer division truncates. Example: a slider
    // at left 60 with width 380 and a label 100 wide give the label a left of 200.
    p.setLeft(label, p.left(slider) + (p.width(slider) - p.width(label)) / 2);
}

void frame(Pass &p)
{
    const QString panel = one("PagePanelCV");
    // The page panel fills the full content height and runs from its design left to the window's
    // right edge, and every page step later measures against it.
    p.setHeight(panel, p.H);
    p.setWidth(panel, p.W - p.left(panel));
    // These hint labels end 25 pixels before the window's right edge.
    for (const char *label : {"HinweisTextLesenSchreiben", "HinweisTextDelayBetweenTwoCVReads",
                              "HinweisTextTimeOutWriteCV"})
        p.setWidth(one(label), p.W - p.left(one(label)) - 25);
    const QString list = one("ListBoxMainLeft");
    const QString bar = one("ListBottomBack");
    // The list ends where the bottom bar begins, and the bar goes 1 pixel below it. Example: H
    // 600, list top 40 and bar height 24 give a list height of 536 and a bar top of 577.
    p.setHeight(list, p.H - p.top(list) - p.height(bar));
    p.setTop(bar, p.top(list) + p.height(list) + 1);
    // The three buttons take the bar's new top, so they are marked setsTop like the bar itself.
    for (const char *button : {"ListBottomCharSizeDec", "ListBottomCharSizeInc", "ListBottomShowTaskmenu"})
        p.setTop(one(button), p.top(bar));
}

void pageIdentify(Pass &p)
{
    const QString canvas = one("CanvasIdentifyRoots");
    pageCanvas(p, canvas, one("ScrollBarIdentifyRoots"), Variant::A);
    const QString box = one("GroupBoxM4RootWhatToRead");
    // On a canvas narrower than 660 the box gets a fixed width of 180; otherwise it reaches to 8
    // pixels before the canvas's right edge.
    if (p.width(canvas) < 660)
        p.setWidth(box, 180);
    else
        p.setWidth(box, p.left(canvas) + p.width(canvas) - 8 - p.left(box));
    const QString first = one("CheckBoxLabelReadMotorElements");
    // Each check box label is 40 pixels narrower than the box, and the rest copy the first label's
    // width.
    p.setWidth(first, p.width(box) - 40);
    for (const char *label :
         {"CheckBoxLabelReadMiscElements", "CheckBoxLabelReadBasicM4LocoValues", "CheckBoxLabelReadFuncMapElements",
          "CheckBoxLabelReadLegacyElements", "CheckBoxLabelReadOutputConfigElements",
          "CheckBoxLabelReadSemaphoreKonfig", "CheckBoxLabelReadSoundElements", "CheckBoxLabelReadSpieleweltSim",
          "CheckBoxLabelReadTelemetrieInfos", "CheckBoxLabelClearValuesOnNewSearch"})
        p.setWidth(one(label), p.width(first));
}

void pageInfo(Pass &p)
{
    const QString canvas = one("CanvasRootInfo");
    pageCanvas(p, canvas, one("ScrollBarRootInfo"), Variant::A);
    for (int i = 0; i <= 4; ++i) {
        const QString box = at("GroupBoxRootInfo", i);
        groupBox(p, box, canvas);
        const int right = p.left(box) + p.width(box);
        // Boxes 0 and 1 hold a read and write pair whose read button sits 258 pixels before the
        // box's right edge.
        if (i <= 1) {
            const QString read = at("PushButtonRootInfoReadCV", i);
            p.setLeft(read, right - 258);
            writeAfterRead(p, at("PushButtonRootInfoWriteCV", i), read);
        } else if (i == 2) {
            const QString read = at("PushButtonRootInfoReadCV", 2);
            p.setLeft(read, right - 128);
            p.setLeft(at("PushButtonRootInfoWriteCV", 2), p.left(read));
        } else if (i == 3) {
            p.setLeft(one("PushButtonM4ScanVersion"), right - 128);
            // The version list is 151 pixels narrower than its group box.
            p.setWidth(one("ListboxM4VersionStrings"), p.width(box) - 151);
        } else {
            p.setLeft(one("PushButtonM4CmdAnalogInfoScan"), right - 128);
        }
    }
}

void pageMotor(Pass &p)
{
    const QString canvas = one("CanvasMotors");
    const int w = pageCanvas(p, canvas, one("ScrollBarMotors"), Variant::A);
    // Rows 0 to 40 each have a group box; the switch chooses which left-hand control takes the row
    // width.
    for (int i = 0; i <= 40; ++i) {
        groupBox(p, at("GroupBoxMotor", i), canvas);
        switch (i) {
        case 18:
            p.setWidth(one("PopupMenuMotorCVReglerAnalog"), w);
            break;
        case 19:
            p.setWidth(one("PopupMenuMotorCVReglerTyp"), w);
            break;
        case 20:
        // Rows 20 and 24 widen nothing on the left; their value column is placed specially below.
        case 24:
            break;
        case 21:
            p.setWidth(one("CheckBoxMotorCVDirection"), w);
            break;
        case 22:
            for (int bit : {0, 4, 5})
                p.setWidth(at("CheckBoxMotorCVMBremsstrecke", bit), w);
            break;
        case 23:
            p.setWidth(one("PopupMenuMotorCVType"), w);
            break;
        case 29:
            p.setWidth(at("CheckBoxMotorCVBremswegKonfig", 0), w);
            p.setWidth(at("CheckBoxMotorCVBremswegKonfig", 1), w);
            break;
        default:
            p.setWidth(at("SliderMotorCV", i), w);
        }
        const QString read = at("PushButtonMotorReadCV", i);
        if (i == 20) {
            // Row 20 uses the PWM static text as its value control.
            valueAndRead(p, one("StaticTextMotorCVPWM"), read, canvas, w);
        } else if (i == 24) {
            // Row 24 has two byte fields: the high field sits at the value column, the low field
            // 15 pixels to its left, and the read button follows the high field.
            const QString high = at("EditFieldMotorGearByte", 1);
            const QString low = at("EditFieldMotorGearByte", 0);
            p.setLeft(high, p.left(canvas) + 50 + w);
            p.setLeft(low, p.left(high) - 15 - p.width(low));
            p.setLeft(read, p.left(high) + p.width(high) + 20);
            // The endianness check box lines up with the low field.
            p.setLeft(one("CheckBoxMotorGearByteLittleEndian"), p.left(low));
        } else {
            valueAndRead(p, at("EditFieldMotorCV", i), read, canvas, w);
        }
        writeAfterRead(p, at("PushButtonMotorWriteCV", i), read);
    }
    // Each explanation label paired with the slider number it is centred under.
    const std::pair<const char *, int> labels[] = {
        {"StaticTextExplainMotorCVAcc", 2},
        {"StaticTextExplainMotorCVDec", 3},
        {"StaticTextExplainMotorCVEMKMax", 16},
        {"StaticTextExplainMotorCVRadumfang", 28},
        {"StaticTextExplainMotorCVBrakeDistanceForward", 30},
        {"StaticTextExplainMotorCVBrakeDistanceBackward", 31},
    };
    for (const auto &[label, slider] : labels)
        centredUnder(p, one(label), at("SliderMotorCV", slider));
}

void pageSpeedTable(Pass &p)
{
    const QString panel = one("PagePanelCV");
    const QString curve = one("CanvasCVSpeed");
    const QString list = one("ListboxCVSpeed");
    const QString handle = one("CanvasHorizontalSliderCVSpeed");
    p.setLeft(curve, p.left(panel) + 12);
    // Splits the panel into two equal halves, with a 12-pixel margin on each side and a 10-pixel
    // gap. Example: a panel 834 wide gives a curve width of 400.
    p.setWidth(curve, (p.width(panel) - 10 - 2 * (p.left(curve) - p.left(panel))) / 2);
    p.setLeft(list, p.left(curve) + p.width(curve) + 10);
    p.setWidth(list, p.width(curve));
    p.setHeight(list, p.H - p.top(list) - 30);
    // The curve shares the list's height, which ends 30 pixels above the bottom.
    p.setHeight(curve, p.height(list));
    p.setLeft(handle, p.left(list) - 7);
    // The handle sits 7 pixels left of the list and is centred vertically on it; it is one of the
    // few controls with setsTop.
    p.setTop(handle, p.top(list) - 3 + p.height(list) / 2);
}

void pageMapping(Pass &p)
{
    const QString panel = one("PagePanelCV");
    const QString basic = one("ListboxFuncBasic");
    // This list's width is the one mfxLayoutPass assumed, so it is read here but never set.
    p.setLeft(basic, p.left(panel) + 9);
    p.setHeight(basic, p.H - p.top(basic) - 30);
    // Both mapping lists get the same rectangle, to the right of the basic list and up to 9 pixels
    // before the panel's right edge.
    for (const char *name : {"ListboxFuncMapping16", "ListboxFuncMapping64"}) {
        const QString list = one(name);
        p.setTop(list, p.top(basic));
        p.setLeft(list, p.left(basic) + p.width(basic) + 9);
        p.setWidth(list, p.left(panel) + p.width(panel) - 9 - p.left(list));
        // The list's top has just been copied from the basic list, so this height equals the basic
        // list's height.
        p.setHeight(list, p.H - p.top(list) - 30);
    }
}

// Lays out count uniform rows, indices 0 to count-1: the group box, the slider at the row width,
// the value, read and write columns, and the label centred under the slider.
void sliderRows(Pass &p, const char *box, const char *slider, const char *field, const char *read, const char *write,
                const char *label, int count, const QString &canvas, int w)
{
    for (int i = 0; i < count; ++i) {
        groupBox(p, at(box, i), canvas);
        p.setWidth(at(slider, i), w);
        row(p, at(field, i), at(read, i), at(write, i), canvas, w);
        centredUnder(p, at(label, i), at(slider, i));
    }
}

void pageTimer(Pass &p)
{
    const QString canvas = one("CanvasTimer1");
    const int w = pageCanvas(p, canvas, one("ScrollBarTimer1"), Variant::A);
    // Four timer rows and three random rows share one canvas and one row width.
    sliderRows(p, "GroupBoxTimer", "SliderTimerCV", "EditFieldTimerCV", "PushButtonTimerReadCV",
               "PushButtonTimerWriteCV", "StaticTextExplainTimerCV", 4, canvas, w);
    sliderRows(p, "GroupBoxRandom", "SliderRandomCV", "EditFieldRandomCV", "PushButtonRandomReadCV",
               "PushButtonRandomWriteCV", "StaticTextExplainRandomCV", 3, canvas, w);
}

void pageOutputs(Pass &p)
{
    const QString panel = one("PagePanelCV");
    const QString list = one("ListboxOutputs");
    p.setLeft(list, p.left(panel) + 9);
    // The list is inset 9 pixels on each side of the panel.
    p.setWidth(list, p.width(panel) - 18);
    p.setHeight(list, p.H - p.top(list) - 30);
}

void pagesLegacy(Pass &p)
{
    // Two canvases, each sized like any page canvas: group boxes 0 and 1 stretch to the first and
    // boxes 2 to 4 to the second. The row width goes unused.
    const QString analog = one("CanvasLegacyAnalog");
    pageCanvas(p, analog, one("ScrollBarLegacyAnalog"), Variant::A);
    for (int i = 0; i <= 1; ++i)
        groupBox(p, at("GroupBoxLegacy", i), analog);
    const QString digital = one("CanvasLegacyMMDCC");
    pageCanvas(p, digital, one("ScrollBarLegacyMMDCC"), Variant::A);
    for (int i = 2; i <= 4; ++i)
        groupBox(p, at("GroupBoxLegacy", i), digital);
}

void pageSound(Pass &p)
{
    const QString canvas = one("CanvasSounds");
    // Fifteen rows, 0 to 14, each with a slider, value, read and write controls; the canvas uses
    // Variant B.
    const int w = pageCanvas(p, canvas, one("ScrollBarSounds"), Variant::B);
    for (int i = 0; i <= 14; ++i) {
        groupBox(p, at("GroupBoxSound", i), canvas);
        p.setWidth(at("SliderSoundCV", i), w);
        row(p, at("EditFieldSoundCV", i), at("PushButtonSoundReadCV", i), at("PushButtonSoundWriteCV", i), canvas, w);
    }
}

void pageMisc(Pass &p)
{
    const QString canvas = one("CanvasMisc");
    pageCanvas(p, canvas, one("ScrollBarMisc"), Variant::B);
    for (int i = 0; i <= 9; ++i)
        groupBox(p, at("GroupBoxMisc", i), canvas);
    for (int r = 0; r <= 11; ++r) {
        // Twelve rows share ten boxes: rows 0 to 5 use boxes 0 to 5, rows 6 to 9 all sit in box 6,
        // and rows 10 and 11 use boxes 7 and 8.
        const int boxIndex = r <= 5 ? r : (r <= 9 ? 6 : r - 3);
        const QString box = at("GroupBoxMisc", boxIndex);
        const QString read = at("PushButtonMiscReadCV", r);
        // Each read button sits 258 pixels before its box's right edge.
        p.setLeft(read, p.left(box) + p.width(box) - 258);
        if (r >= 6 && r <= 9)
            p.setWidth(at("StaticTextOCinfo", r - 6), p.left(read) - 290);
        // The write button follows the fixed kLayoutButtonWidth rather than the read button's own
        // width.
        p.setLeft(at("PushButtonMiscWriteCV", r), p.left(read) + kLayoutButtonWidth + 10);
        const QString field = at("EditFieldMiscCV", r);
        // The value field ends 20 pixels before the read button.
        p.setLeft(field, p.left(read) - 20 - p.width(field));
    }
    // The check box width stops 10 pixels before row 3's value field, which the loop above has
    // already moved. Example: field left 700 and check box left 300 give a width of 390.
    const int c = p.left(at("EditFieldMiscCV", 3)) - p.left(at("CheckBoxMiscPorts1Bit", 0)) - 10;
    for (int i = 0; i <= 2; ++i)
        p.setWidth(at("CheckBoxMiscPersistenceBit", i), c);
    p.setWidth(one("CheckBoxMiscPreserveDirection"), c);
    for (int i = 0; i <= 6; ++i)
        for (const char *ports : {"CheckBoxMiscPorts1Bit", "CheckBoxMiscPorts2Bit", "CheckBoxMiscPorts3Bit",
                                  "CheckBoxMiscPorts4Bit"})
            p.setWidth(at(ports, i), c);
    for (int i = 0; i <= 2; ++i)
        p.setWidth(at("CheckBoxMiscErrorInfoBit", i), c);
}

void pagePlayWorld(Pass &p)
{
    const QString canvas = one("CanvasSpieleweltSim");
    const int w = pageCanvas(p, canvas, one("ScrollBarSpieleweltSim"), Variant::B);
    for (int i = 0; i <= 11; ++i)
        groupBox(p, at("GroupBoxSpieleweltSim", i), canvas);
    // All 24 rows get value, read and write columns; only the listed rows widen their slider.
    for (int i = 0; i <= 23; ++i) {
        // Sliders 12 and 18 belong to hidden rows and keep their width.
        if ((i >= 1 && i <= 3) || (i >= 7 && i <= 11) || (i >= 13 && i <= 17))
            p.setWidth(at("SliderSpieleweltSimCV", i), w);
        if (i == 0)
            p.setWidth(one("CheckBoxSpieleweltSimMode"), w);
        row(p, at("EditFieldSpieleweltSimCV", i), at("PushButtonSpieleweltSimReadCV", i),
            at("PushButtonSpieleweltSimWriteCV", i), canvas, w);
        if (i == 23)
            p.setWidth(one("PopupMenuSpieleweltFahrpulttyp"), w);
    }
    // The first fuel label is centred under slider 1, and every other label takes that same left.
    const QString first = one("StaticTextExplainFuelActualACV");
    centredUnder(p, first, at("SliderSpieleweltSimCV", 1));
    for (const char *label :
         {"StaticTextExplainFuelActualBCV", "StaticTextExplainFuelActualCCV", "StaticTextExplainFuelCapacityACV",
          "StaticTextExplainFuelCapacityBCV", "StaticTextExplainFuelCapacityCCV", "StaticTextExplainFuelFactorACV",
          "StaticTextExplainFuelFactorBCV", "StaticTextExplainFuelFactorCCV", "StaticTextExplainFuelIntervallACV",
          "StaticTextExplainFuelIntervallBCV", "StaticTextExplainFuelIntervallCCV",
          "StaticTextExplainNotlaufschwelleACV", "StaticTextExplainNotlaufschwelleBCV",
          "StaticTextExplainNotlaufschwelleCCV", "StaticTextExplainNotlaufGeschwindigkeitLeer",
          "StaticTextExplainNotlaufGeschwindigkeitReserve", "StaticTextExplainFahrdauer"})
        p.setLeft(one(label), p.left(first));
}

void pageSignal(Pass &p)
{
    const QString canvas = one("CanvasSemaphoreKonfig");
    const int w = pageCanvas(p, canvas, one("ScrollBarSemaphoreKonfig"), Variant::B);
    for (int i = 0; i <= 22; ++i)
        groupBox(p, at("GroupBoxSemaphoreKonfig", i), canvas);
    const char *columns[] = {"EditFieldSemaphoreKonfigCV", "PushButtonSemaphoreKonfigReadCV",
                             "PushButtonSemaphoreKonfigWriteCV"};
    // Only row 0's columns are computed from the canvas; rows 1 to 22 copy its three lefts.
    row(p, at(columns[0], 0), at(columns[1], 0), at(columns[2], 0), canvas, w);
    for (int i = 1; i <= 22; ++i) {
        for (const char *column : columns)
            p.setLeft(at(column, i), p.left(at(column, 0)));
        switch (i) {
        case 4:
            // Some layouts lack this slider; its row then has no left-hand control.
            if (p.has(at("SliderSemaphoreKonfigCV", 4)))
                p.setWidth(at("SliderSemaphoreKonfigCV", 4), w);
            break;
        case 5:
            p.setWidth(one("PopupMenuSemaphoreMastTypMain"), w);
            break;
        case 6:
            p.setWidth(one("PopupMenuSemaphoreMastTypVorsignal"), w);
            break;
        case 15:
            p.setWidth(one("PopupMenuSemaphoreBewegungsmuster"), w);
            break;
        case 20:
            p.setWidth(one("PopupMenuSemaphoreModusPresetM83"), w);
            break;
        case 22:
            // The sidings list width stops 223 pixels before the read column.
            p.setWidth(one("ListBoxSemaphoreKonfigSidings"), p.left(at(columns[1], 0)) - 223);
            break;
        default:
            // Rows 7 to 14 widen configuration pop-ups 0 to 7.
            if (i >= 7 && i <= 14)
                p.setWidth(at("PopupMenuSemaphoreKonfigurationsListe", i - 7), w);
        }
    }
}

void pageServo(Pass &p)
{
    const QString canvas = one("CanvasSemaphoreServo");
    const int w = pageCanvas(p, canvas, one("ScrollBarSemaphoreServo"), Variant::B);
    for (int i = 0; i <= 2; ++i)
        groupBox(p, at("GroupBoxSemaphoreServo", i), canvas);
    for (int i = 0; i <= 2; ++i) {
        if (i == 0) {
            row(p, at("EditFieldSemaphoreServoCV", 0), at("PushButtonSemaphoreServoReadCV", 0),
                at("PushButtonSemaphoreServoWriteCV", 0), canvas, w);
            continue;
        }
        // Boxes 1 and 2 each hold curve k, a handle and a list, with k one less than the box
        // index.
        const int k = i - 1;
        const QString box = at("GroupBoxSemaphoreServo", i);
        const QString curve = at("CanvasCVServo", k);
        const QString list = at("ListboxCVServo", k);
        const QString handle = at("CanvasHorizontalSliderCVServo", k);
        // The curve ends 8 pixels before its box's horizontal centre; the handle follows 3 pixels
        // after the curve and the list 3 pixels after the handle, at the curve's width.
        p.setWidth(curve, p.left(box) + p.width(box) / 2 - p.left(curve) - 8);
        p.setWidth(list, p.width(curve));
        p.setLeft(handle, p.left(curve) + p.width(curve) + 3);
        p.setLeft(list, p.left(handle) + p.width(handle) + 3);
    }
}

void pageTelemetry(Pass &p)
{
    const QString canvas = one("CanvasTelemetry");
    const int w = pageCanvas(p, canvas, one("ScrollBarTelemetry"), Variant::B);
    for (int i = 0; i <= 3; ++i) {
        groupBox(p, at("GroupBoxTelemetry", i), canvas);
        row(p, at("EditFieldTelemetryCV", i), at("PushButtonTelemetryReadCV", i), at("PushButtonTelemetryWriteCV", i),
            canvas, w);
    }
    const QString first = at("StaticTextExplainTelemetryFahrdauer", 0);
    // Centres the first label over a row-width span that starts 8 pixels inside box 0; the second
    // label takes the same left.
    p.setLeft(first, p.left(at("GroupBoxTelemetry", 0)) + 8 + (w - p.width(first)) / 2);
    p.setLeft(at("StaticTextExplainTelemetryFahrdauer", 1), p.left(first));
}

void pageEnergy(Pass &p)
{
    const QString canvas = one("CanvasEnergy");
    const int w = pageCanvas(p, canvas, one("ScrollBarEnergy"), Variant::B);
    for (int i = 0; i <= 4; ++i)
        groupBox(p, at("GroupBoxEnergy", i), canvas);
    for (int i = 0; i <= 12; ++i)
        row(p, at("EditFieldEnergyCV", i), at("PushButtonEnergyReadCV", i), at("PushButtonEnergyWriteCV", i), canvas,
            w);
    // The explanation labels end 290 pixels before row 0's read button.
    const int labelWidth = p.left(at("PushButtonEnergyReadCV", 0)) - 290;
    for (int i = 0; i <= 2; ++i) {
        p.setWidth(at("StaticTextEnergyWegeCV", i), labelWidth);
        p.setWidth(at("StaticTextEnergyZeitenCV", i), labelWidth);
    }
    p.setWidth(at("StaticTextEnergyFaktorCV", 0), labelWidth);
    for (int i = 0; i <= 1; ++i)
        p.setWidth(at("StaticTextEnergyWartenCV", i), labelWidth);
}

void pageSusi(Pass &p)
{
    const QString canvas = one("CanvasSUSI");
    const int w = pageCanvas(p, canvas, one("ScrollBarSUSI"), Variant::B);
    const QString firstRead = at("PushButtonSusiReadCV", 0);
    const QString firstWrite = at("PushButtonSusiWriteCV", 0);
    for (int i = 0; i <= 5; ++i) {
        groupBox(p, at("GroupBoxSUSI", i), canvas);
        if (i <= 2) {
            row(p, at("EditFieldSusiCV", i), at("PushButtonSusiReadCV", i), at("PushButtonSusiWriteCV", i), canvas,
                w);
            continue;
        }
        // Rows 3 to 5 hold lists instead of value fields; their buttons copy row 0's lefts, and
        // each list ends 10 pixels before the read column.
        p.setLeft(at("PushButtonSusiReadCV", i), p.left(firstRead));
        p.setLeft(at("PushButtonSusiWriteCV", i), p.left(firstWrite));
        const QString list = at("ListboxSusiCV", i);
        p.setWidth(list, p.left(firstRead) - p.left(list) - 10);
        // Each hint text lines up with its own row's write button.
        p.setLeft(at("StaticTextHintSusiCV", i), p.left(at("PushButtonSusiWriteCV", i)));
    }
}

} // namespace

std::vector<MfxLayoutPlace> mfxLayoutPass(QSize content, int funcBasicWidth, const MfxDesignGeometry &design)
{
    Pass p(content, design);
    // Assumed before any step, so pageMapping places the mapping lists after the icon list at the
    // given width.
    p.assumeWidth(QStringLiteral("ListboxFuncBasic"), funcBasicWidth);
    // The frame runs first because every page reads the panel width it sets; the later steps also
    // rely on this fixed order.
    frame(p);
    pageIdentify(p);
    pageInfo(p);
    pageMotor(p);
    pageSpeedTable(p);
    pageMapping(p);
    pageTimer(p);
    pageOutputs(p);
    pagesLegacy(p);
    pageSound(p);
    pageMisc(p);
    pagePlayWorld(p);
    pageSignal(p);
    pageServo(p);
    pageTelemetry(p);
    pageEnergy(p);
    pageSusi(p);
    return p.result();
}
