/*
 * Builds the scrolling game-world simulation page: a canvas with its scroll bar, then twelve group
 * boxes filled from a table of rows. Each row gets a value field and read/write buttons, and may
 * also get a horizontal 0..255 slider and a label. One MfxGroupStack supplies every vertical
 * position, so for each box beginGroup, then row once per row, then endGroup must run in that
 * order. Row 0 also gets the mode check box and row 23 the control-desk pop-up; rows 12 and 18 are
 * built like the others and then hidden.
 */
#include "mfx/MfxPagePlus.h"

#include <QHash>

#include <vector>

namespace {

// Rows 12 and 18 hold no value of any group; their controls exist hidden.
bool isHiddenRow(int field) { return field == 12 || field == 18; }

// One row of a group box; field is the index into the page's 24-entry control arrays, so every
// value from 0 to 23 appears exactly once in the table below.
struct PlusRow
{
    int field;
    bool slider;
    // Pointer to the page member that receives the row's label, or null when the row has none;
    // labelName is then null as well.
    QLabel *MfxPagePlus::*label;
    const char *labelName;
};

// The control-desk types that carry a name; every other type reads as its number.
const QHash<int, QString> &controlDeskNames()
{
    // Built once on the first call; lookups use value(), which yields an empty string for a type
    // missing from the table, such as 15 or 127.
    static const QHash<int, QString> names{
        {0, QStringLiteral("default")},
        {1, QStringLiteral("Elektro default")},
        {2, QStringLiteral("Diesel default")},
        {3, QStringLiteral("Dampf/Steam default")},
        {4, QStringLiteral("Kran schwarz")},
        {5, QStringLiteral("BR 111")},
        {6, QStringLiteral("Diesel modern")},
        {7, QStringLiteral("Dampflok Öl")},
        {8, QStringLiteral("Kran gelb / Goliath")},
        {9, QStringLiteral("SBB Re 4/4 II")},
        {10, QStringLiteral("BR 601 / VT 11.5")},
        {11, QStringLiteral("Dampflok Torf")},
        {12, QStringLiteral("Kran gelb / Ardelt ")},
        {13, QStringLiteral("BR 144")},
        {14, QStringLiteral("EMD F7")},
        {17, QStringLiteral("elT 1999 (DRG Aussichtstriebwagen)")},
        {18, QStringLiteral("BR 628")},
        {21, QStringLiteral("Dm3")},
        {22, QStringLiteral("Schienenbus")},
        {25, QStringLiteral("Serie 1200 blau")},
        {26, QStringLiteral("BR V140 / V188")},
        {29, QStringLiteral("Koploper")},
        {30, QStringLiteral("BR 701 Turmtriebwagen")},
        {33, QStringLiteral("Elektro modern (grau)")},
        {34, QStringLiteral("Robel")},
        {37, QStringLiteral("BR 110 / BR 150")},
        {38, QStringLiteral("BR V160 / BR V320")},
        {41, QStringLiteral("Krokodil")},
        {42, QStringLiteral("Unimog")},
        {45, QStringLiteral("BR 403 Triebzug")},
        {46, QStringLiteral("Class 66")},
        {49, QStringLiteral("SBB Ae 8/14")},
        {50, QStringLiteral("Triebzug modern / Lint")},
        {53, QStringLiteral("BR 103")},
        {54, QStringLiteral("RAm-TEE")},
        {57, QStringLiteral("SBB Re 4/4 I")},
        {58, QStringLiteral("VT92.5")},
        {61, QStringLiteral("TGV")},
        {62, QStringLiteral("GE ES44AC")},
        {65, QStringLiteral("Roter Pfeil")},
        {66, QStringLiteral("DR V200 Taigatrommel")},
        {69, QStringLiteral("Köfferli Lok")},
        {73, QStringLiteral("BR 412 ICE4")},
        {77, QStringLiteral("SBB Ae 3/6, Re 3/6")},
        {81, QStringLiteral("Reihe 1189")},
        {85, QStringLiteral("ET 85")},
        {89, QStringLiteral("RABe 501")},
        {93, QStringLiteral("Serie 1100 blau")},
        {97, QStringLiteral("SJ RC6")},
        {101, QStringLiteral("E 71.1")},
        {117, QStringLiteral("Ae 8/14 EPIII")},
    };
    return names;
}

// The pop-up gets one entry per type from 0 to 127, so an entry's index equals its type number.
constexpr int ControlDeskTypes = 128;

} // namespace

MfxPagePlus::MfxPagePlus(QStackedWidget *pagePanel, const QWidget *content)
    : MfxScrollingPage(pagePanel, content)
{
    using namespace MfxDesign;
    using namespace MfxDesign::LayoutRows;
    using P = MfxPagePlus;

    // The canvas and scroll bar must exist before the loop, because every group box is placed onto
    // CanvasSpieleweltSim.
    CanvasSpieleweltSim = placeCanvas(QStringLiteral("CanvasSpieleweltSim"), 1000);
    ScrollBarSpieleweltSim = placeScrollBar(QStringLiteral("ScrollBarSpieleweltSim"), 1000);

    // One entry per group box, in box order; a row's label stands under its
    // slider, or in the slider's place when the row has none.
    const std::vector<std::vector<PlusRow>> groups{
        {{0, false, nullptr, nullptr}},
        {{1, true, &P::StaticTextExplainFuelActualACV, "StaticTextExplainFuelActualACV"},
         {2, true, &P::StaticTextExplainFuelActualBCV, "StaticTextExplainFuelActualBCV"},
         {3, true, &P::StaticTextExplainFuelActualCCV, "StaticTextExplainFuelActualCCV"}},
        {{4, false, &P::StaticTextExplainFuelCapacityACV, "StaticTextExplainFuelCapacityACV"},
         {5, false, &P::StaticTextExplainFuelCapacityBCV, "StaticTextExplainFuelCapacityBCV"},
         {6, false, &P::StaticTextExplainFuelCapacityCCV, "StaticTextExplainFuelCapacityCCV"}},
        {{7, true, &P::StaticTextExplainFuelFactorACV, "StaticTextExplainFuelFactorACV"},
         {8, true, &P::StaticTextExplainFuelFactorBCV, "StaticTextExplainFuelFactorBCV"},
         {9, true, &P::StaticTextExplainFuelFactorCCV, "StaticTextExplainFuelFactorCCV"}},
        {{10, true, &P::StaticTextExplainFuelIntervallACV, "StaticTextExplainFuelIntervallACV"},
         {11, true, &P::StaticTextExplainFuelIntervallBCV, "StaticTextExplainFuelIntervallBCV"},
         {12, true, &P::StaticTextExplainFuelIntervallCCV, "StaticTextExplainFuelIntervallCCV"}},
        {{13, true, &P::StaticTextExplainNotlaufschwelleACV, "StaticTextExplainNotlaufschwelleACV"},
         {14, true, &P::StaticTextExplainNotlaufschwelleBCV, "StaticTextExplainNotlaufschwelleBCV"},
         {15, true, &P::StaticTextExplainNotlaufschwelleCCV, "StaticTextExplainNotlaufschwelleCCV"}},
        {{16, true, &P::StaticTextExplainNotlaufGeschwindigkeitLeer, "StaticTextExplainNotlaufGeschwindigkeitLeer"},
         {17, true, &P::StaticTextExplainNotlaufGeschwindigkeitReserve, "StaticTextExplainNotlaufGeschwindigkeitReserve"},
         {18, true, nullptr, nullptr}},
        {{19, false, &P::StaticTextExplainFahrdauer, "StaticTextExplainFahrdauer"}},
        {{20, false, nullptr, nullptr}},
        {{21, false, nullptr, nullptr}},
        {{22, false, nullptr, nullptr}},
        {{23, false, nullptr, nullptr}},
    };

    MfxGroupStack stack;
    for (int g = 0; g < int(groups.size()); ++g) {
        QGroupBox *box = placeGroup(GroupBoxSpieleweltSim, g, CanvasSpieleweltSim,
                                    QStringLiteral("GroupBoxSpieleweltSim"), stack.beginGroup());
        for (const PlusRow &row : groups[size_t(g)]) {
            const int k = row.field;
            // A row counts as explained only when it has both a slider and a label; it then gets
            // the taller pitch and the label goes below the slider. Row 4 has a label but no
            // slider, so it takes RowPitch and its label sits at top + 3 where the slider would
            // be; row 18 has a slider but no label and also takes RowPitch.
            const bool explained = row.slider && row.label;
            const int top = stack.row(explained ? MfxGroupStack::ExplainedRowPitch : MfxGroupStack::RowPitch);

            if (row.slider) {
                // The sliders of the hidden rows are wider than the others.
                auto *slider = place(SliderSpieleweltSimCV, k, box, QStringLiteral("SliderSpieleweltSimCV"),
                                     SliderLeft, top + 2, isHiddenRow(k) ? 290 : RowWidth, 16);
                slider->setOrientation(Qt::Horizontal);
                // A row's value is one byte, so the slider covers 0..255.
                slider->setRange(0, 255);
            }
            if (row.label) {
                const int labelTop = explained ? top + 18 : top + 3;
                // Assigns through the pointer-to-member, so the new label lands in the page field
                // that the table names.
                this->*row.label = place<QLabel>(box, QLatin1String(row.labelName), ExplainLeft, labelTop, ExplainWidth,
                                                 ExplainHeight);
            }
            placeValueField(EditFieldSpieleweltSimCV, k, box, QStringLiteral("EditFieldSpieleweltSimCV"),
                            top);
            placeReadWrite(PushButtonSpieleweltSimReadCV, PushButtonSpieleweltSimWriteCV, k, box,
                           QStringLiteral("PushButtonSpieleweltSimReadCV"),
                           QStringLiteral("PushButtonSpieleweltSimWriteCV"), top);

            // Row 0 has neither slider nor label, so the mode box takes the slider's place at the
            // row's top.
            if (k == 0)
                CheckBoxSpieleweltSimMode = place<QCheckBox>(box, QStringLiteral("CheckBoxSpieleweltSimMode"), SliderLeft,
                                                             top, RowWidth, ControlHeight);
            // Row 23 likewise has no slider; the pop-up of control-desk types stands in its place.
            if (k == 23) {
                PopupMenuSpieleweltFahrpulttyp = place<QComboBox>(box, QStringLiteral("PopupMenuSpieleweltFahrpulttyp"),
                                                                  SliderLeft, top, RowWidth, ControlHeight);
                for (int type = 0; type < ControlDeskTypes; ++type) {
                    const QString name = controlDeskNames().value(type);
                    // Type 5 gives "5: BR 111", and a type with no name such as 15 gives just
                    // "15:".
                    PopupMenuSpieleweltFahrpulttyp->addItem(QString::number(type) + QLatin1Char(':')
                                                            + (name.isEmpty() ? QString() : QLatin1Char(' ') + name));
                }
                // No entry is selected until a value is set into the pop-up.
                PopupMenuSpieleweltFahrpulttyp->setCurrentIndex(-1);
            }
            // By now stack.row has already counted these rows, and their slider, field and buttons
            // have been placed; hiding them only keeps them from being seen.
            if (isHiddenRow(k)) {
                SliderSpieleweltSimCV(k)->hide();
                EditFieldSpieleweltSimCV(k)->hide();
                PushButtonSpieleweltSimReadCV(k)->hide();
                PushButtonSpieleweltSimWriteCV(k)->hide();
            }
        }
        // Closes the box with the height the stack collected for its rows.
        finishGroup(box, stack.endGroup());
    }
}
