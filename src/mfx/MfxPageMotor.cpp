/*
 * Builds the motor page: a 2186-pixel scrolling canvas holding 41 group boxes, one per motorRows
 * entry, stacked top to bottom. Each row's kind decides what stands left of the value field: a
 * slider, a pop-up, a pair of PWM radio buttons, check boxes, or the gear fields. Every row then
 * gets a value field, unless its kind already placed one, plus read and write buttons. Explanation
 * labels are placed last, from the window positions of their sliders, so they depend on those
 * sliders already being placed.
 */
#include "mfx/MfxPageMotor.h"

#include "core/Canvas.h"

#include <vector>

namespace {
namespace motorLayout {

using namespace MfxDesign;
using namespace MfxDesign::EditRows;

// What stands left of a motor row's value field.
enum class RowKind {
    Slider,
    Slider16Bit, // a 16-bit value: the slider spans 0 to 65535
    Popup,
    Pwm,
    CheckBoxes,
    Gear,
};

// One group box: its design caption, the kind that picks the left-hand controls, and its height in
// lines.
struct MotorRow
{
    const char *caption;
    RowKind kind;
    // Each extra line adds LineHeight to the box: a three-line row is 49 + 2 × 22 = 93 high.
    int lines = 1; // lines of controls in the group box
};

// The design captions of the 41 rows; the caption refresh writes most of them
// in the user's language.
const MotorRow motorRows[41] = {
    {"Vmin", RowKind::Slider},
    {"Vmax", RowKind::Slider},
    {"Acc", RowKind::Slider},
    {"Dec", RowKind::Slider},
    {"Trim forward", RowKind::Slider},
    {"Trim backward", RowKind::Slider},
    {"Influence", RowKind::Slider},
    {"Reference", RowKind::Slider},
    {"Param K", RowKind::Slider},
    {"Param I", RowKind::Slider},
    {"Param D", RowKind::Slider},
    {"Langsamgrenze", RowKind::Slider},
    {"Langsam K", RowKind::Slider},
    {"Langsam I", RowKind::Slider},
    {"Langsam D", RowKind::Slider},
    {"PWM Start", RowKind::Slider},
    {"EMK-Max", RowKind::Slider16Bit},
    {"PWM Offset", RowKind::Slider},
    {"Regler analog", RowKind::Popup},
    {"Regler-Typ", RowKind::Popup},
    {"PWM", RowKind::Pwm},
    {"Direction", RowKind::CheckBoxes},
    {"Bremsstrecke", RowKind::CheckBoxes, 3},
    {"Type", RowKind::Popup},
    {"Gear", RowKind::Gear, 2},
    {"Drehzahl-Offset", RowKind::Slider},
    {"Drehzahl-Steigung", RowKind::Slider},
    {"Getriebe-Übersetzung", RowKind::Slider},
    {"Radumfang (mm)", RowKind::Slider16Bit},
    {"Bremsweg Konfiguration", RowKind::CheckBoxes, 2},
    {"Bremsweg vorwärts", RowKind::Slider},
    {"Bremsweg rückwärts", RowKind::Slider},
    {"Unknown 1Eh - 1", RowKind::Slider},
    {"Unknown 1Eh - 2", RowKind::Slider},
    {"ABC-Bremsstrecke", RowKind::Slider},
    {"SX-Bremsfahrstufe", RowKind::Slider},
    {"Regeleinfluss (ControlInfoMT)", RowKind::Slider},
    {"Regelreferenz (ControlInfoMT)", RowKind::Slider},
    {"Regler K (ControlInfoMT)", RowKind::Slider},
    {"Regler I (ControlInfoMT)", RowKind::Slider},
    {"Regler D (ControlInfoMT)", RowKind::Slider},
};

// The pop-ups' rows in code order; "-" rows are separators that stand for no
// code, so the row numbers stay those the decoder's codes map to.
const std::vector<const char *> motorTypeRows = {
    "mLD/mSD: AUX5+AUX6",
    "mLD/mSD: Sinus",
    "mLD/mSD: non regulated motor / LoPi3: motor",
    "mLD/mSD: HLA C90",
    "mLD/mSD: Glockenanker",
    "mLD/mSD: DC soft",
    "mLD/mSD: DC hard",
    "mLD/mSD: DC gauge 1",
    "mLD/mSD: small DC (e.g. Robel, FW 3.2.0.0 (2017))",
    "-",
    "mLD/mSD: HLA C90, dynamisch reduziert",
    "mLD/mSD: Glockenanker, dynamisch reduziert",
    "mLD/mSD: DC soft, dynamisch reduziert",
    "mLD/mSD: DC hard, dynamisch reduziert",
    "mLD/mSD: DC gauge 1, dynamisch reduziert",
    "-",
    "mLD/mSD: HLA C90, ohne Analogregelung",
    "mLD/mSD: Glockenanker, ohne Analogreg.",
    "mLD/mSD: DC soft, ohne Analogreg.",
    "mLD/mSD: DC hard, ohne Analogreg.",
    "mLD/mSD: DC gauge 1, ohne Analogregelung",
    "-",
    "mLD/mSD: HLA C90, dynamisch reduziert, ohne Analogreg.",
    "mLD/mSD: Glockenanker, dynamisch reduziert, ohne Analogreg.",
    "mLD/mSD: DC soft, dynamisch reduziert, ohne Analogreg.",
    "mLD/mSD: DC hard, dynamisch reduziert, ohne Analogreg.",
    "mLD/mSD: DC gauge 1, dynamisch reduziert, ohne Analogreg.",
};
// Pop-up rows for row 18; this list has no separators.
const std::vector<const char *> reglerAnalogRows = {"analog ungeregelt", "analog geregelt", "reserved 1",
                                                    "reserved 2"};
// Pop-up rows for row 19.
const std::vector<const char *> reglerTypRows = {"2-Pkt", "Auto-PI", "PID", "Zustand", "reserved 1", "reserved 2"};

// A fresh page has read nothing: no row is selected.
void fillPopup(QComboBox *popup, const std::vector<const char *> &rows)
{
    // insertSeparator takes a row index of its own, so a row keeps its vector position: in
    // motorTypeRows "Sinus" is row 1 and the first "-" is row 9.
    for (const char *row : rows) {
        if (qstrcmp(row, "-") == 0)
            popup->insertSeparator(popup->count());
        else
            popup->addItem(QString::fromUtf8(row));
    }
    popup->setCurrentIndex(-1);
}

// Holds 41 boxes of 49 + 2 each plus 88 for the extra lines of rows 22, 24 and 29: 2179, plus
// FirstGroupTop.
constexpr int CanvasHeight = 2186;
constexpr int BoxHeight = 49; // a row of one line with a label under its slider
constexpr int BoxGap = 2;
constexpr int LineHeight = 22;
// Slider 29 fills its index only; it lies above the content area.
constexpr int OffPageTop = -57;

} // namespace motorLayout
} // namespace

MfxPageMotor::MfxPageMotor(QStackedWidget *pagePanel, const QWidget *content)
    : MfxScrollingPage(pagePanel, content)
{
    using namespace motorLayout;
    CanvasMotors = placeCanvas(QStringLiteral("CanvasMotors"), CanvasHeight);
    ScrollBarMotors = placeScrollBar(QStringLiteral("ScrollBarMotors"), CanvasHeight);

    int top = FirstGroupTop;
    for (int i = 0; i < 41; ++i) {
        const MotorRow &row = motorRows[i];
        // 49 for a one-line row; the Gear row, with 2 lines, is 71.
        const int height = BoxHeight + (row.lines - 1) * LineHeight;
        QGroupBox *box = placeGroup(GroupBoxMotor, i, CanvasMotors, QStringLiteral("GroupBoxMotor"), top,
                                    QString::fromUtf8(row.caption), height);
        const int line = top + BoxTitle;
        // Top of line n within this box, in the same frame as the box top.
        const auto lineTop = [line](int n) { return line + n * LineHeight; };

        switch (row.kind) {
        case RowKind::Slider:
        case RowKind::Slider16Bit:
            // 16-bit rows get a slider maximum of 65535; the others get 255.
            setUpSlider(place(SliderMotorCV, i, box, QStringLiteral("SliderMotorCV"), SliderLeft, line, SliderWidth, 20),
                        row.kind == RowKind::Slider16Bit ? 65535 : 255);
            break;
        case RowKind::Popup: {
            // Only rows 18, 19 and 23 are Popup; any Popup row other than 18 or 19 is taken as the
            // motor type.
            const QString name = i == 18   ? QStringLiteral("PopupMenuMotorCVReglerAnalog")
                                 : i == 19 ? QStringLiteral("PopupMenuMotorCVReglerTyp")
                                           : QStringLiteral("PopupMenuMotorCVType");
            auto *popup = place<QComboBox>(box, name, SliderLeft, line, SliderWidth, ControlHeight);
            (i == 18 ? PopupMenuMotorCVReglerAnalog : i == 19 ? PopupMenuMotorCVReglerTyp : PopupMenuMotorCVType) =
                popup;
            fillPopup(popup, i == 18 ? reglerAnalogRows : i == 19 ? reglerTypRows : motorTypeRows);
            break;
        }
        case RowKind::Pwm: {
            const char *frequencies[2] = {"15 kHz", "30 kHz"};
            for (int n = 0; n < 2; ++n)
                place(RadioButtonMotorCVPWM, n, box, QStringLiteral("RadioButtonMotorCVPWM"), SliderLeft + n * 100,
                      line, 90, ControlHeight)
                    ->setText(QString::fromUtf8(frequencies[n]));
            // The hex label stands in the value field's place; the field of
            // this row lies above the content area.
            StaticTextMotorCVPWM = place<QLabel>(box, QStringLiteral("StaticTextMotorCVPWM"), FieldLeft, line,
                                                 FieldWidth, ControlHeight);
            // Parented to the page, not the box, and placed at OffPageTop.
            place(EditFieldMotorCV, i, this, QStringLiteral("EditFieldMotorCV"), FieldLeft, OffPageTop, FieldWidth,
                  ControlHeight);
            break;
        }
        case RowKind::CheckBoxes:
            if (i == 21) {
                CheckBoxMotorCVDirection = place<QCheckBox>(box, QStringLiteral("CheckBoxMotorCVDirection"),
                                                            SliderLeft, line, SliderWidth, ControlHeight);
                CheckBoxMotorCVDirection->setText(QStringLiteral("reverse direction"));
            } else if (i == 22) {
                const struct
                {
                    int bit;
                    const char *caption;
                } bits[] = {{0, "Mrkl. Bremsstrecke"}, {4, "DC gegen die Fahrtrichtung"}, {5, "DC mit der Fahrtrichtung"}};
                // Slots are indexed by bit number (0, 4 and 5), not by n, so the array's other
                // slots stay unfilled here.
                for (int n = 0; n < 3; ++n)
                    place(CheckBoxMotorCVMBremsstrecke, bits[n].bit, box,
                          QStringLiteral("CheckBoxMotorCVMBremsstrecke"), SliderLeft, lineTop(n), SliderWidth,
                          ControlHeight)
                        ->setText(QString::fromUtf8(bits[n].caption));
            } else {
                // Reached only by row 29, the last CheckBoxes row after 21 and 22.
                const char *captions[2] = {"Innerhalb der Bremsstrecke", "Immer an"};
                for (int n = 0; n < 2; ++n)
                    place(CheckBoxMotorCVBremswegKonfig, n, box, QStringLiteral("CheckBoxMotorCVBremswegKonfig"),
                          SliderLeft, lineTop(n), SliderWidth, ControlHeight)
                        ->setText(QString::fromUtf8(captions[n]));
            }
            break;
        case RowKind::Gear: {
            // The row's field holds the combined value of the two gear bytes.
            place(EditFieldMotorCV, i, box, QStringLiteral("EditFieldMotorCV"), SliderLeft, line, FieldWidth,
                  ControlHeight);
            StaticTextMotorCVGearTachomax = place<QLabel>(box, QStringLiteral("StaticTextMotorCVGearTachomax"),
                                                          SliderLeft + FieldWidth + 5, line, 100, ControlHeight);
            StaticTextMotorCVGearTachomax->setText(QStringLiteral("km/h Tachomax"));
            // The first gear byte stands one field width plus 15 pixels left of the usual value
            // field.
            const int highLeft = FieldLeft - 15 - FieldWidth;
            place(EditFieldMotorGearByte, 0, box, QStringLiteral("EditFieldMotorGearByte"), highLeft, line,
                  FieldWidth, ControlHeight);
            place(EditFieldMotorGearByte, 1, box, QStringLiteral("EditFieldMotorGearByte"), FieldLeft, line,
                  FieldWidth, ControlHeight);
            // Spans from the first byte field's left edge to the second one's right edge, on the
            // line below.
            CheckBoxMotorGearByteLittleEndian =
                place<QCheckBox>(box, QStringLiteral("CheckBoxMotorGearByteLittleEndian"), highLeft, lineTop(1),
                                 FieldLeft + FieldWidth - highLeft, ControlHeight);
            CheckBoxMotorGearByteLittleEndian->setText(QStringLiteral("Little Endian"));
            break;
        }
        }
        // The Pwm and Gear rows have already filled this slot; every other row gets its field in
        // the standard column here.
        if (!EditFieldMotorCV(i))
            placeValueField(EditFieldMotorCV, i, box, QStringLiteral("EditFieldMotorCV"), line, Columns);
        placeReadWrite(PushButtonMotorReadCV, PushButtonMotorWriteCV, i, box, QStringLiteral("PushButtonMotorReadCV"),
                       QStringLiteral("PushButtonMotorWriteCV"), line, Columns);
        top += height + BoxGap;
    }

    // Row 29 is a CheckBoxes row, so slider slot 29 is still empty at this point; it is filled
    // here, above the content area and without the 255 or 65535 argument the loop passes.
    setUpSlider(place(SliderMotorCV, 29, this, QStringLiteral("SliderMotorCV"), SliderLeft, OffPageTop, SliderWidth, 20));

    // The explanations stand under their sliders.
    const auto under = [this, content](int row, const QString &name, const char *text) {
        // The label's top is 20 pixels below its slider's position in the window, found through
        // windowOrigin, so the sliders must be placed before this runs.
        const int top = windowOrigin(SliderMotorCV(row), content).y() + 20;
        auto *label = place<QLabel>(GroupBoxMotor(row), name, ExplainLeft, top, ExplainWidth, 12);
        label->setAlignment(Qt::AlignCenter);
        label->setText(QString::fromUtf8(text));
        return label;
    };
    // The Acc and Dec labels start with empty text.
    StaticTextExplainMotorCVAcc = under(2, QStringLiteral("StaticTextExplainMotorCVAcc"), "");
    StaticTextExplainMotorCVDec = under(3, QStringLiteral("StaticTextExplainMotorCVDec"), "");
    StaticTextExplainMotorCVEMKMax = under(16, QStringLiteral("StaticTextExplainMotorCVEMKMax"), "16 bit");
    StaticTextExplainMotorCVRadumfang = under(28, QStringLiteral("StaticTextExplainMotorCVRadumfang"), "16 bit");
    StaticTextExplainMotorCVBrakeDistanceForward =
        under(30, QStringLiteral("StaticTextExplainMotorCVBrakeDistanceForward"), "[cm]");
    StaticTextExplainMotorCVBrakeDistanceBackward =
        under(31, QStringLiteral("StaticTextExplainMotorCVBrakeDistanceBackward"), "[cm]");
}
