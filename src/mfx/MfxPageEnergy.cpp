/*
 * Builds the energy-buffer page on a scrolling canvas of five group boxes stacked by one
 * MfxGroupStack. For each box, beginGroup, the row calls and endGroup must come in that order, so
 * tops and heights line up and the next box starts below the last. Group 0 holds the four
 * configuration bytes: a check box for each bit that has a caption, with the byte's value field
 * and read and write buttons beside its first check box. Groups 1 to 4 hold one labelled value row
 * each, continuing the row index from 4 to 12.
 */
#include "mfx/MfxPageEnergy.h"

namespace {

// Labels and check boxes stand left of the value fields, ending 5 pixels
// before them.
constexpr int LabelLeft = 205;
// 480 - 5 - 205 = 270, so a label runs from x 205 to 475.
constexpr int LabelWidth = MfxDesign::LayoutRows::ValueLeft - 5 - LabelLeft;

// The design caption of the check box of bit n of configuration byte b
// (member 8 b + n); empty for the bits that have no check box.
QString bufferCaption(int member)
{
    // puffern appends " puffern" to a subject; aux builds "AUXn puffern" on top of it.
    const auto puffern = [](const QString &subject) { return subject + QStringLiteral(" puffern"); };
    const auto aux = [&](int number) { return puffern(QStringLiteral("AUX") + QString::number(number)); };
    // Bits 0 to 3 of byte 0 and bits 0 and 1 of byte 3 have fixed subjects; the AUX ranges follow
    // below.
    switch (member) {
    case 0: return puffern(QStringLiteral("Motor"));
    case 1: return puffern(QStringLiteral("Sound"));
    case 2: return puffern(QStringLiteral("Analogsound"));
    case 3: return puffern(QStringLiteral("SUSI-Bus"));
    case 24: return puffern(QStringLiteral("LV"));
    case 25: return puffern(QStringLiteral("LH"));
    default: break;
    }
    // Member 8 gives AUX15 and 11 gives AUX18; members 4 to 7 and 12 to 15 fall through to the
    // empty result, so those bits get no check box.
    if (member >= 8 && member <= 11)
        return aux(member + 7);
    // Member 16 gives AUX7 and 23 gives AUX14.
    if (member >= 16 && member <= 23)
        return aux(member - 9);
    // Member 26 gives AUX1 and 31 gives AUX6.
    if (member >= 26 && member <= 31)
        return aux(member - 25);
    return QString();
}

} // namespace

MfxPageEnergy::MfxPageEnergy(QStackedWidget *pagePanel, const QWidget *content)
    : MfxScrollingPage(pagePanel, content)
{
    using namespace MfxDesign;
    using namespace MfxDesign::LayoutRows;

    CanvasEnergy = placeCanvas(QStringLiteral("CanvasEnergy"), 1288);
    ScrollBarEnergy = placeScrollBar(QStringLiteral("ScrollBarEnergy"), 1288);

    // Places the value field and the read and write pair of value row k inside box at the given
    // top.
    const auto row = [this](int k, QWidget *box, int top) {
        placeValueField(EditFieldEnergyCV, k, box, QStringLiteral("EditFieldEnergyCV"), top);
        placeReadWrite(PushButtonEnergyReadCV, PushButtonEnergyWriteCV, k, box,
                       QStringLiteral("PushButtonEnergyReadCV"),
                       QStringLiteral("PushButtonEnergyWriteCV"), top);
    };

    MfxGroupStack stack;
    // Each call opens a new group at the stack's next top, so it must be closed with endGroup
    // before the next group starts.
    const auto group = [&](int g) {
        return placeGroup(GroupBoxEnergy, g, CanvasEnergy, QStringLiteral("GroupBoxEnergy"),
                          stack.beginGroup());
    };

    // Group 0: the four configuration bytes, each row beside the check boxes
    // of its bits.
    QGroupBox *box = group(0);
    for (int byte = 0; byte < 4; ++byte) {
        // Only the first captioned bit of a byte carries the value row. Every byte has a captioned
        // bit 0 (members 0, 8, 16 and 24), so all four bytes get one.
        bool first = true;
        for (int bit = 0; bit < 8; ++bit) {
            const int member = 8 * byte + bit;
            const QString caption = bufferCaption(member);
            if (caption.isEmpty())
                continue;
            // Each captioned bit takes a 22-pixel row: 4 + 4 + 8 + 8 = 24 rows. With the 18-pixel
            // title and 2-pixel margin, group 0 is 24 × 22 + 20 = 548 high.
            const int top = stack.row(MfxGroupStack::CheckRowPitch);
            if (first)
                row(byte, box, top);
            first = false;
            place(CheckBoxBufferEnergyCV, member, box, QStringLiteral("CheckBoxBufferEnergyCV"),
                  LabelLeft, top, LabelWidth, ControlHeight)
                ->setText(caption);
        }
    }
    // The box's height is known only once all its rows are handed out, so it is finished last.
    finishGroup(box, stack.endGroup());

    // Groups 1 to 4: one labelled row per byte, the rows numbered on from 4.
    int k = 4;
    const auto labelledGroup = [&](int g, auto &labels, const QString &name) {
        QGroupBox *labelledBox = group(g);
        // The label array's size sets how many rows the group gets.
        for (int i = 0; i < labels.size(); ++i, ++k) {
            const int top = stack.row();
            row(k, labelledBox, top);
            // The label stands 3 pixels below the row top and is 14 high, within the 20-pixel row.
            place(labels, i, labelledBox, name, LabelLeft, top + 3, LabelWidth, ExplainHeight);
        }
        finishGroup(labelledBox, stack.endGroup());
    };
    labelledGroup(1, StaticTextEnergyWegeCV, QStringLiteral("StaticTextEnergyWegeCV"));
    labelledGroup(2, StaticTextEnergyZeitenCV, QStringLiteral("StaticTextEnergyZeitenCV"));
    labelledGroup(3, StaticTextEnergyFaktorCV, QStringLiteral("StaticTextEnergyFaktorCV"));
    labelledGroup(4, StaticTextEnergyWartenCV, QStringLiteral("StaticTextEnergyWartenCV"));
}
