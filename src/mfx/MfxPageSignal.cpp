/*
 * Builds the signal and accessory configuration page: 23 group boxes stacked on one scrolling
 * canvas by an MfxGroupStack, with captions taken from groupCaptions() by box index. Most boxes
 * get a value field and a read/write pair on one row. A switch on k then adds that box's own
 * control in the row's left-hand place: check boxes for the flag bits, the brightness slider, or a
 * pop-up filled with design rows. Box 22 is handled first and differently: it holds a four-column
 * sidings list and the pair of index 22, and has no field. Field 22 goes into box 21 instead, so
 * field and pair indices differ there.
 */
#include "mfx/MfxPageSignal.h"

#include <array>
#include <type_traits>

namespace {

// Design captions of the group boxes, in box order.
const QStringList &groupCaptions()
{
    // The order must match the box index k, since the loop reads captions().at(k) for k = 0 to 22;
    // there are 23 entries for 23 boxes.
    static const QStringList captions{
        QStringLiteral("Address"),
        QStringLiteral("Vorsignal-Address"),
        QStringLiteral("Amount of subaddress"),
        QStringLiteral("Flags"),
        QStringLiteral("LED PWM"),
        QStringLiteral("Typ Signal Mast"),
        QStringLiteral("Typ Vorsignal Mast"),
        QStringLiteral("Per. HS-Strang"),
        QStringLiteral("LED-Zeit HS.-Strang"),
        QStringLiteral("Puls/Pause HS.-Strang"),
        QStringLiteral("Blenden HS.-Strang"),
        QStringLiteral("Per. VS-Strang"),
        QStringLiteral("LED-Zeit VS.-Strang"),
        QStringLiteral("Puls/Pause VS.-Strang"),
        QStringLiteral("Blenden VS.-Strang"),
        QStringLiteral("Bewegungsmuster"),
        QStringLiteral("Flügeloffset 1"),
        QStringLiteral("Flügeloffset 2"),
        QStringLiteral("Flügelkalibrierung 1"),
        QStringLiteral("Flügelkalibrierung 2"),
        QStringLiteral("Modus Preset (m83)"),
        QStringLiteral("Drehscheibe: Position"),
        QStringLiteral("Drehscheibe: Anschlüsse"),
    };
    return captions;
}

// The rows of the timing pop-ups of one light string: period, LED switching
// time, pulse/pause and cross-fade, the row number being the byte's value.
const QStringList &timingRows(int member)
{
    // member % 4 picks the kind, so members 0–3 (boxes 7–10) and 4–7 (boxes 11–14) get the same
    // four lists in the same order. For example, box 12 is member 5, and 5 % 4 = 1 selects
    // ledTime.
    static const QStringList period{
        QStringLiteral("0,42s"), QStringLiteral("0,63s"), QStringLiteral("0,84s"), QStringLiteral("1,05s"),
        QStringLiteral("1,47s"), QStringLiteral("1,89s"), QStringLiteral("3,57s"), QStringLiteral("12,6s"),
    };
    static const QStringList ledTime{QStringLiteral("0s"), QStringLiteral("0,175s"), QStringLiteral("0,35s"),
                                     QStringLiteral("0,5s")};
    static const QStringList pulse{QStringLiteral("1/1"), QStringLiteral("1/2")};
    static const QStringList crossFade{QStringLiteral("gleichzeitig"), QStringLiteral("nacheinander"),
                                       QStringLiteral("nacheinander mit 0,1s Pause"),
                                       QStringLiteral("nacheinander mit 0,5s Pause")};
    static const std::array<const QStringList *, 4> kinds{&period, &ledTime, &pulse, &crossFade};
    return *kinds[size_t(member % 4)];
}

// Shared by every pop-up on the page; the rows are appended, so the pop-up is expected to be empty
// when this is called.
void fillDesignRows(QComboBox *popup, const QStringList &rows)
{
    popup->addItems(rows);
    // Leaves no row selected, so the pop-up shows nothing until a value is set.
    popup->setCurrentIndex(-1);
}

// The flag bits that get a check box, in the order they are placed; the first one shares the value
// field's row.
constexpr std::array<int, 4> FlagBits{0, 1, 2, 7};
constexpr int SidingsHeight = 200;

} // namespace

MfxPageSignal::MfxPageSignal(QStackedWidget *pagePanel, const QWidget *content)
    : MfxScrollingPage(pagePanel, content)
{
    using namespace MfxDesign;
    using namespace MfxDesign::LayoutRows;

    CanvasSemaphoreKonfig = placeCanvas(QStringLiteral("CanvasSemaphoreKonfig"), 1487);
    ScrollBarSemaphoreKonfig = placeScrollBar(QStringLiteral("ScrollBarSemaphoreKonfig"), 1487);

    // The lambdas fix the array and object names, so each call only chooses the index, box and
    // row.
    const auto field = [this](int k, QWidget *box, int top) {
        placeValueField(EditFieldSemaphoreKonfigCV, k, box, QStringLiteral("EditFieldSemaphoreKonfigCV"),
                        top);
    };
    const auto pair = [this](int k, QWidget *box, int top) {
        placeReadWrite(PushButtonSemaphoreKonfigReadCV, PushButtonSemaphoreKonfigWriteCV, k, box,
                       QStringLiteral("PushButtonSemaphoreKonfigReadCV"),
                       QStringLiteral("PushButtonSemaphoreKonfigWriteCV"), top);
    };
    // The pop-up that shows a row's value stands in the row's left-hand place.
    const auto leftPopup = [this](auto *&popup, QWidget *box, const QString &name, int top) {
        using Popup = std::remove_pointer_t<std::remove_reference_t<decltype(popup)>>;
        // Popup is deduced from the member pointer passed by reference, so place creates a widget
        // of the member's own type (SignalmastPopup or QComboBox) and stores it straight into the
        // member.
        popup = place<Popup>(box, name, SliderLeft, top, RowWidth, ControlHeight);
    };

    MfxGroupStack stack;
    for (int k = 0; k < GroupBoxSemaphoreKonfig.size(); ++k) {
        QGroupBox *box = placeGroup(GroupBoxSemaphoreKonfig, k, CanvasSemaphoreKonfig,
                                    QStringLiteral("GroupBoxSemaphoreKonfig"), stack.beginGroup(),
                                    groupCaptions().at(k));
        // The sidings box has no value field; its list spans from 201 to 22 px before ReadLeft and
        // shares its tall row with the pair of index 22. The continue skips the common field, pair
        // and switch below.
        if (k == 22) {
            // The row is taller than a plain one by SidingsHeight − ControlHeight, so the stack's
            // next row falls below the 200 px list.
            const int top = stack.row(SidingsHeight + MfxGroupStack::RowPitch - ControlHeight);
            ListBoxSemaphoreKonfigSidings = place<ListBoxExt>(box, QStringLiteral("ListBoxSemaphoreKonfigSidings"), 201,
                                                              top, ReadLeft - 223, SidingsHeight);
            ListBoxSemaphoreKonfigSidings->SetColumnCount(4);
            ListBoxSemaphoreKonfigSidings->SetHasHeading(true);
            ListBoxSemaphoreKonfigSidings->SetHeadings(
                {QStringLiteral("Siding"), QStringLiteral("Track"), QStringLiteral("Polarity"), QStringLiteral("Value")});
            pair(k, box, top);
            finishGroup(box, stack.endGroup());
            continue;
        }

        const int top = stack.row();
        field(k, box, top);
        pair(k, box, top);

        if (k == 2) {
            // The number of sub-addresses is only read.
            PushButtonSemaphoreKonfigWriteCV(2)->hide();
        } else if (k == 3) {
            // Bit 0 reuses the field's row. Each later bit (1, 2, 7) asks the stack for a new row,
            // so the box grows by three rows.
            int bitTop = top;
            for (const int bit : FlagBits) {
                if (bit != FlagBits.front())
                    bitTop = stack.row();
                place(CheckBoxSemaphoreFlagsBit, bit, box, QStringLiteral("CheckBoxSemaphoreFlagsBit"),
                      SliderLeft, bitTop, RowWidth, ControlHeight);
            }
            CheckBoxSemaphoreFlagsBit(0)->setText(QStringLiteral("Licht"));
            CheckBoxSemaphoreFlagsBit(1)->setText(QStringLiteral("Motorrichtung"));
            CheckBoxSemaphoreFlagsBit(2)->setText(QStringLiteral("Adressierung"));
            CheckBoxSemaphoreFlagsBit(7)->setText(QStringLiteral("Protokoll"));
        } else if (k == 4) {
            // The LED brightness has sixteen steps.
            setUpSlider(place(SliderSemaphoreKonfigCV, 4, box, QStringLiteral("SliderSemaphoreKonfigCV"), SliderLeft,
                              top, RowWidth, ControlHeight),
                        15);
        } else if (k == 5) {
            leftPopup(PopupMenuSemaphoreMastTypMain, box, QStringLiteral("PopupMenuSemaphoreMastTypMain"), top);
            fillDesignRows(PopupMenuSemaphoreMastTypMain,
                           {QStringLiteral("-"), QStringLiteral("Gleissperrsignal"), QStringLiteral("Blocksignal"),
                            QStringLiteral("Einfahrsignal"), QStringLiteral("Ausfahrsignal")});
            // The two mast pop-ups differ only in their rows and in SignalType, 0 here and 1 for
            // the distant signal.
            PopupMenuSemaphoreMastTypMain->SignalType = 0;
        } else if (k == 6) {
            leftPopup(PopupMenuSemaphoreMastTypVorsignal, box, QStringLiteral("PopupMenuSemaphoreMastTypVorsignal"), top);
            fillDesignRows(PopupMenuSemaphoreMastTypVorsignal,
                           {QStringLiteral("kein Signal"), QStringLiteral("-"), QStringLiteral("Blocksignal"),
                            QStringLiteral("Einfahrsignal"), QStringLiteral("Ausfahrsignal")});
            PopupMenuSemaphoreMastTypVorsignal->SignalType = 1;
        } else if (k >= 7 && k <= 14) {
            // Member k − 7, so box 7 fills member 0 and box 14 fills member 7.
            QComboBox *popup = place(PopupMenuSemaphoreKonfigurationsListe, k - 7, box,
                                     QStringLiteral("PopupMenuSemaphoreKonfigurationsListe"),
                                     SliderLeft, top, RowWidth, ControlHeight);
            fillDesignRows(popup, timingRows(k - 7));
        } else if (k == 15) {
            leftPopup(PopupMenuSemaphoreBewegungsmuster, box, QStringLiteral("PopupMenuSemaphoreBewegungsmuster"), top);
            fillDesignRows(PopupMenuSemaphoreBewegungsmuster,
                           {QStringLiteral("Langsam"), QStringLiteral("Mittel"), QStringLiteral("Schnell"),
                            QStringLiteral("Mittel und Wippen"), QStringLiteral("Schnell und Wippen"),
                            QStringLiteral("Mittel und Flügel 2 wippt"), QStringLiteral("Mittel und Flügel 1 wippt")});
        } else if (k == 20) {
            leftPopup(PopupMenuSemaphoreModusPresetM83, box, QStringLiteral("PopupMenuSemaphoreModusPresetM83"), top);
            fillDesignRows(PopupMenuSemaphoreModusPresetM83,
                           {QStringLiteral("Default"), QStringLiteral("8 Eltako, 4 Adressen"),
                            QStringLiteral("8 Schalter, 8 Adressen"), QStringLiteral("Blinken und Zufall, 8 Adressen"),
                            QStringLiteral("Beleuchtung, 8 Adressen"),
                            QStringLiteral("Energiesparbel.(m83), 8 Adressen"), QStringLiteral("Modus 6")});
        } else if (k == 21) {
            // The turntable position's second byte, under its first.
            field(22, box, stack.row());
        }
        // Every box except 22 is closed here; box 22 closes itself before its continue.
        finishGroup(box, stack.endGroup());
    }
}
