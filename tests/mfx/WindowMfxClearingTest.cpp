// The page clearings on pages that show a decoder's values: the values go,
// the group boxes go off with their read/write pairs unbound, and what names
// the rows (list rows, their first columns and tags) stays.
#include "mfx/WindowMfxProgramming.h"

#include "core/Canvas.h"
#include "core/ListBoxExt.h"
#include "decoder/CVReadWritePushButton.h"
#include "mfx/MfxPageInfo.h"
#include "mfx/MfxPageMapping.h"
#include "mfx/MfxPageMisc.h"
#include "mfx/MfxPageMotor.h"
#include "mfx/MfxPageOutputs.h"
#include "mfx/MfxPagePlus.h"
#include "mfx/MfxPageServo.h"
#include "mfx/MfxPageSignal.h"
#include "mfx/MfxPageSound.h"
#include "mfx/MfxPageSpeedTable.h"
#include "mfx/MfxPageTelemetry.h"
#include "mfx/MfxPageTimer.h"
#include "mfx/MfxPagesLegacy.h"
#include "mfx/MfxTexts.h"

#include "support/AppFixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSlider>

#include <functional>

namespace {

using Window = WindowMfxProgramming;

// Collects the members first to last, both included. Each missing member is reported as a test
// failure and left out, so callers get only real widgets.
template <typename T, int N>
QList<QWidget *> members(const ControlArray<T, N> &array, qint64 first, qint64 last)
{
    QList<QWidget *> controls;
    for (qint64 i = first; i <= last; ++i) {
        EXPECT_NE(array(i), nullptr) << "member " << i;
        if (array(i))
            controls.append(array(i));
    }
    return controls;
}

template <typename T, int N>
QList<QGroupBox *> boxes(const ControlArray<T, N> &array, qint64 first, qint64 last)
{
    QList<QGroupBox *> list;
    // A member that is no group box becomes nullptr here, which the test's ASSERT_NE then catches.
    for (QWidget *box : members(array, first, last))
        list.append(qobject_cast<QGroupBox *>(box));
    return list;
}

// A value the clearing must take away.
void giveValue(QWidget *control)
{
    // QAbstractButton covers check boxes and radio buttons alike: each is set checked.
    if (auto *field = qobject_cast<QLineEdit *>(control)) {
        field->setText(QStringLiteral("42"));
    } else if (auto *label = qobject_cast<QLabel *>(control)) {
        label->setText(QStringLiteral("42"));
    } else if (auto *slider = qobject_cast<QSlider *>(control)) {
        slider->setValue(slider->maximum());
    } else if (auto *button = qobject_cast<QAbstractButton *>(control)) {
        button->setChecked(true);
    } else if (auto *popup = qobject_cast<QComboBox *>(control)) {
        // An empty combo box first gets an item; otherwise setCurrentIndex(0) would leave the
        // index at -1 and the check before clearing would fail.
        if (popup->count() == 0)
            popup->addItem(QStringLiteral("one"));
        popup->setCurrentIndex(0);
    }
}

// What a control shows when it holds no value; "" when it does not.
QString leftOver(QWidget *control)
{
    // An empty result means cleared: empty text, a slider at 0, an unchecked button or a combo box
    // at index -1.
    if (auto *field = qobject_cast<QLineEdit *>(control))
        return field->text();
    if (auto *label = qobject_cast<QLabel *>(control))
        return label->text();
    if (auto *slider = qobject_cast<QSlider *>(control))
        return slider->value() == 0 ? QString() : QString::number(slider->value());
    if (auto *button = qobject_cast<QAbstractButton *>(control))
        return button->isChecked() ? QStringLiteral("checked") : QString();
    if (auto *popup = qobject_cast<QComboBox *>(control))
        return popup->currentIndex() == -1 ? QString() : QStringLiteral("index %1").arg(popup->currentIndex());
    // A control of any other type always counts as holding a value, so listing it makes the check
    // after clearing fail.
    return QStringLiteral("unknown control");
}

// The pairs a box shows; the layout hides those that stand for nothing.
QList<CVReadWritePushButton *> pairsIn(QGroupBox *box)
{
    QList<CVReadWritePushButton *> pairs = box->findChildren<CVReadWritePushButton *>();
    // Explicitly hidden buttons are dropped, so only the pairs the layout shows are bound and
    // checked.
    pairs.removeIf([](const CVReadWritePushButton *button) { return button->isHidden(); });
    return pairs;
}

// One row per clearing method. The name feeds SCOPED_TRACE, clear calls the window method, values
// lists the controls that must end up empty, and groups lists the boxes that must end up disabled
// with unbound pairs; that list is empty for pages without groups.
struct Clearing
{
    const char *name;
    std::function<void(Window &)> clear;
    std::function<QList<QWidget *>(Window &)> values;
    std::function<QList<QGroupBox *>(Window &)> groups;
};

const QList<Clearing> &clearings()
{
    // Built once on first use; the lambdas take the window as a parameter, so each test's own
    // window is used.
    static const QList<Clearing> table{
        {"analog info", [](Window &w) { w.ClearAllAnalogCmdInfoCVs(); },
         [](Window &w) { return members(w.pageInfo->EditFieldRootCmdAnalogInfo, 0, 2); },
         [](Window &) { return QList<QGroupBox *>(); }},
        {"legacy", [](Window &w) { w.ClearAllLegacyCVInputFields(); },
         [](Window &w) { return members(w.pagesLegacy->EditFieldLegacyCV, 0, 63); },
         [](Window &w) { return boxes(w.pagesLegacy->GroupBoxLegacy, 0, 4); }},
        {"misc", [](Window &w) { w.ClearAllMiscCVInputFields(); },
         [](Window &w) { return members(w.pageMisc->EditFieldMiscCV, 0, 11); },
         [](Window &w) { return boxes(w.pageMisc->GroupBoxMisc, 0, 8); }},
        {"motor", [](Window &w) { w.ClearAllMotorCVInputFields(); },
         [](Window &w) {
             MfxPageMotor *m = w.pageMotor;
             // The slider ranges skip 18 to 24 and 29, which the clearing keeps (see
             // MotorKeepsTheRowsWithoutPlainValues).
             QList<QWidget *> c = members(m->SliderMotorCV, 0, 17) + members(m->SliderMotorCV, 25, 28) +
                                  members(m->SliderMotorCV, 30, 40) + members(m->RadioButtonMotorCVPWM, 0, 1) +
                                  members(m->CheckBoxMotorCVMBremsstrecke, 4, 5) +
                                  members(m->CheckBoxMotorCVBremswegKonfig, 0, 1) +
                                  members(m->EditFieldMotorCV, 0, 40) + members(m->EditFieldMotorGearByte, 0, 1);
             // Controls outside the array ranges go in one by one: the direction box, member 0 of
             // the brake check boxes (their range above starts at 4) and the PWM text.
             c << m->CheckBoxMotorCVDirection << m->CheckBoxMotorCVMBremsstrecke(0) << m->StaticTextMotorCVPWM;
             return c;
         },
         [](Window &w) { return boxes(w.pageMotor->GroupBoxMotor, 0, 40); }},
        {"name and user", [](Window &w) { w.ClearAllNameAndUserCVInputFields(); },
         [](Window &w) {
             // This clearing also empties the decoder name label on the mapping page.
             return members(w.pageInfo->EditFieldRootInfo, 0, 1)
                    << w.pageMapping->StaticTextMappingDecoderName;
         },
         [](Window &) { return QList<QGroupBox *>(); }},
        {"accessory and servo", [](Window &w) { w.ClearAllSemaphoreAndServoCVInputFields(); },
         [](Window &w) {
             MfxPageSignal *s = w.pageSignal;
             QList<QWidget *> c = members(s->CheckBoxSemaphoreFlagsBit, 0, 2) +
                                  members(s->EditFieldSemaphoreKonfigCV, 0, 22) +
                                  members(s->PopupMenuSemaphoreKonfigurationsListe, 0, 7) +
                                  members(w.pageServo->EditFieldSemaphoreServoCV, 0, 0);
             // Flag bit 7 is added singly next to bits 0 to 2.
             c << s->CheckBoxSemaphoreFlagsBit(7) << s->PopupMenuSemaphoreMastTypMain
               << s->PopupMenuSemaphoreMastTypVorsignal << s->PopupMenuSemaphoreBewegungsmuster
               << s->PopupMenuSemaphoreModusPresetM83;
             return c;
         },
         [](Window &w) {
             // The groups span two pages: the signal configuration boxes 0 to 22 and the servo
             // boxes 0 to 2.
             return boxes(w.pageSignal->GroupBoxSemaphoreKonfig, 0, 22) +
                    boxes(w.pageServo->GroupBoxSemaphoreServo, 0, 2);
         }},
        {"sound", [](Window &w) { w.ClearAllSoundCVInputFields(); },
         [](Window &w) {
             // Row 9, the multi-station byte, reads 0 after clearing: its
             // handler puts 0 back into an emptied field.
             return members(w.pageSound->EditFieldSoundCV, 0, 8) + members(w.pageSound->EditFieldSoundCV, 10, 14) +
                    members(w.pageSound->CheckBoxSoundCVMultiBahnhof, 0, 2);
         },
         [](Window &w) { return boxes(w.pageSound->GroupBoxSound, 0, 14); }},
        {"game world", [](Window &w) { w.ClearAllSpieleweltSimCVInputFields(); },
         [](Window &w) { return members(w.pagePlus->EditFieldSpieleweltSimCV, 0, 23); },
         [](Window &w) { return boxes(w.pagePlus->GroupBoxSpieleweltSim, 0, 11); }},
        {"target", [](Window &w) { w.ClearAllTargetCVInputFields(); },
         [](Window &w) {
             MfxPageInfo *i = w.pageInfo;
             return members(i->RadioButtonTargetESU, 0, 2) + members(i->EditFieldRootTargetESU, 0, 1) +
                    members(i->EditFieldRootTargetCS2, 0, 3)
                    << i->PopupMenuTargetManufacturer << i->CheckBoxRootTargetMS1 << i->EditFieldRootTargetMS1
                    << i->ExplanationFieldRootTargetCS2;
         },
         [](Window &) { return QList<QGroupBox *>(); }},
        {"telemetry", [](Window &w) { w.ClearAllTelemetryCVInputFields(); },
         [](Window &w) { return members(w.pageTelemetry->EditFieldTelemetryCV, 0, 3); },
         [](Window &w) { return boxes(w.pageTelemetry->GroupBoxTelemetry, 0, 3); }},
        {"timer", [](Window &w) { w.ClearAllTimerCVInputFields(); },
         [](Window &w) {
             return members(w.pageTimer->SliderTimerCV, 0, 3) + members(w.pageTimer->EditFieldTimerCV, 0, 3);
         },
         [](Window &w) { return boxes(w.pageTimer->GroupBoxTimer, 0, 3); }},
    };
    return table;
}

class WindowMfxClearingTest : public AppFixture
{
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        // The language is fixed before the window is built, so its captions come from language 0.
        app().gLanguage = 0;
        window = WindowMfxProgramming::create();
        window->show();
    }

    WindowMfxProgramming *window = nullptr;
};

TEST_F(WindowMfxClearingTest, EachClearingEmptiesItsPageAndSwitchesItsGroupsOff)
{
    // All clearings run in turn on the same window, each with its own setup of values and
    // bindings.
    for (const Clearing &clearing : clearings()) {
        SCOPED_TRACE(clearing.name);
        const QList<QWidget *> values = clearing.values(*window);
        const QList<QGroupBox *> groups = clearing.groups(*window);
        // A decoder's values shown in enabled groups with bound pairs.
        for (QWidget *control : values) {
            ASSERT_NE(control, nullptr);
            giveValue(control);
            // If a control showed nothing before the clearing, an empty result afterwards would
            // prove nothing.
            ASSERT_FALSE(leftOver(control).isEmpty()) << control->objectName().toStdString();
        }
        for (QGroupBox *box : groups) {
            ASSERT_NE(box, nullptr);
            // Each box is enabled and its shown pairs are bound, so the later checks for a
            // disabled box and a CVnr of -1 test the clearing itself.
            box->setEnabled(true);
            for (CVReadWritePushButton *button : pairsIn(box))
                button->SetToM4CV(50, 1, 1, true);
        }

        clearing.clear(*window);

        for (QWidget *control : values)
            EXPECT_EQ(leftOver(control), QString()) << control->objectName().toStdString();
        for (QGroupBox *box : groups) {
            // isEnabledTo(parent) looks at the box's own state apart from its ancestors, so a
            // disabled page could not make this pass.
            EXPECT_FALSE(box->isEnabledTo(box->parentWidget())) << box->objectName().toStdString();
            for (CVReadWritePushButton *button : pairsIn(box))
                EXPECT_EQ(button->CVnr, -1) << button->objectName().toStdString();
        }
    }
}

// Sliders 18 to 24 and 29 keep their values and sliders 26 and 30 go back to 0. The read and write
// buttons on the speed-table page are unbound as well.
TEST_F(WindowMfxClearingTest, MotorKeepsTheRowsWithoutPlainValues)
{
    MfxPageMotor *motor = window->pageMotor;
    QList<QSlider *> kept;
    for (qint64 i : {18, 19, 20, 21, 22, 23, 24, 29}) {
        // A row without a slider is skipped.
        if (QSlider *slider = motor->SliderMotorCV(i)) {
            slider->setValue(slider->maximum());
            kept.append(slider);
        }
    }
    motor->SliderMotorCV(26)->setValue(7);
    motor->SliderMotorCV(30)->setValue(7);
    MfxPageSpeedTable *speed = window->pageSpeedTable;
    speed->PushButtonSpeedReadAllSpeedCVs->SetToM4CV(76, 3, 28, true);
    speed->PushButtonSpeedWriteSelectedSpeedCVs->SetToM4CV(76, 3, 28, true);

    window->ClearAllMotorCVInputFields();

    for (QSlider *slider : kept)
        EXPECT_EQ(slider->value(), slider->maximum()) << slider->objectName().toStdString();
    EXPECT_EQ(motor->SliderMotorCV(26)->value(), 0);
    EXPECT_EQ(motor->SliderMotorCV(30)->value(), 0);
    EXPECT_EQ(speed->PushButtonSpeedReadAllSpeedCVs->CVnr, -1);
    EXPECT_EQ(speed->PushButtonSpeedWriteSelectedSpeedCVs->CVnr, -1);
}

// Whatever title a legacy box held, the clearing sets "#1" to "#5".
TEST_F(WindowMfxClearingTest, LegacyCaptionsReadOneToFiveAgain)
{
    for (qint64 group = 0; group <= 4; ++group)
        window->pagesLegacy->GroupBoxLegacy(group)->setTitle(QStringLiteral("MM2 address"));
    window->ClearAllLegacyCVInputFields();
    for (qint64 group = 0; group <= 4; ++group)
        EXPECT_EQ(window->pagesLegacy->GroupBoxLegacy(group)->title(), QStringLiteral("#%1").arg(group + 1));
}

TEST_F(WindowMfxClearingTest, SoundCaptionsReadTheSteamTextsOfTheCurrentLanguage)
{
    // The language is changed after the window was built. The clearing must still use the steam
    // captions of language 2 in place of the diesel ones.
    app().gLanguage = 2;
    window->pageSound->GroupBoxSound(1)->setTitle(MfxTexts::LanguageTextSndModeDieselFS1());
    window->pageSound->GroupBoxSound(2)->setTitle(MfxTexts::LanguageTextSndModeDieselFS2());
    window->ClearAllSoundCVInputFields();
    EXPECT_EQ(window->pageSound->GroupBoxSound(1)->title(), MfxTexts::LanguageTextSndModeSteamFS1());
    EXPECT_EQ(window->pageSound->GroupBoxSound(2)->title(), MfxTexts::LanguageTextSndModeSteamFS2());
    // Not the English caption the layout starts with.
    EXPECT_NE(window->pageSound->GroupBoxSound(1)->title(),
              QStringLiteral("Interval of the steam chuffing at speed level 1"));
}

TEST_F(WindowMfxClearingTest, OutputsKeepTheirRowsAndDescriptionsAndLoseTheirValues)
{
    ListBoxExt *outputs = window->pageOutputs->ListboxOutputs;
    // The outputs list starts with no rows, and clearing it adds none.
    ASSERT_EQ(outputs->ListCount(), 0);
    window->ClearAllOutputsCVs();
    EXPECT_EQ(outputs->ListCount(), 0);

    for (qint64 row = 0; row < 20; ++row) {
        // Row names "#01" to "#20", padded to two digits.
        outputs->AddRow(QStringLiteral("#%1").arg(row + 1, 2, 10, QLatin1Char('0')));
        for (qint64 column = 0; column <= 10; ++column) {
            if (column > 0)
                outputs->SetCell(row, column, QStringLiteral("v%1").arg(column));
            // Tags 100 to 110 go on all eleven columns, so each column's tag can be told apart.
            outputs->SetCellTag(row, column, 100 + column);
        }
    }
    window->ClearAllOutputsCVs();

    ASSERT_EQ(outputs->ListCount(), 20);
    // Columns 0 to 3 keep their text and tags; columns 4 to 10 lose both, the tag becoming an
    // invalid QVariant.
    for (qint64 row = 0; row < 20; ++row) {
        SCOPED_TRACE(row);
        EXPECT_EQ(outputs->Cell(row, 0), QStringLiteral("#%1").arg(row + 1, 2, 10, QLatin1Char('0')));
        for (qint64 column = 1; column <= 3; ++column)
            EXPECT_EQ(outputs->Cell(row, column), QStringLiteral("v%1").arg(column));
        for (qint64 column = 0; column <= 3; ++column)
            EXPECT_EQ(outputs->CellTag(row, column), QVariant(100 + column));
        for (qint64 column = 4; column <= 10; ++column) {
            EXPECT_EQ(outputs->Cell(row, column), QString());
            EXPECT_FALSE(outputs->CellTag(row, column).isValid());
        }
    }
}

TEST_F(WindowMfxClearingTest, VersionListKeepsNamesAndTagsAndLosesValues)
{
    ListBoxExt *versions = window->pageInfo->ListboxM4VersionStrings;
    // The layout gives nine fixed rows; their names in column 0 are recorded to compare after the
    // clearing.
    ASSERT_EQ(versions->ListCount(), 9);
    QStringList names;
    for (qint64 row = 0; row < 9; ++row) {
        names.append(versions->Cell(row, 0));
        for (qint64 column = 1; column <= 10; ++column) {
            versions->SetCell(row, column, QStringLiteral("x"));
            versions->SetCellTag(row, column, row);
        }
    }
    window->ClearAllVersionStringCVs();

    ASSERT_EQ(versions->ListCount(), 9);
    for (qint64 row = 0; row < 9; ++row) {
        SCOPED_TRACE(row);
        EXPECT_EQ(versions->Cell(row, 0), names[row]);
        for (qint64 column = 1; column <= 10; ++column) {
            // Unlike outputs columns 4 to 10, version cells lose their text but keep their tags.
            EXPECT_EQ(versions->Cell(row, column), QString());
            EXPECT_EQ(versions->CellTag(row, column), QVariant(row));
        }
    }
}

TEST_F(WindowMfxClearingTest, ServoListsKeepTheirSixteenRowsWithEmptyValues)
{
    for (qint64 servo : {0, 1}) {
        ListBoxExt *list = window->pageServo->ListboxCVServo(servo);
        // Each servo list holds 16 rows. After the clearing, column 0 numbers them 1 to 16 and
        // column 1 is empty.
        ASSERT_EQ(list->ListCount(), 16);
        for (qint64 row = 0; row < 16; ++row)
            list->SetCell(row, 1, QString::number(10 * row));
    }
    window->ClearAllSemaphoreAndServoCVInputFields();
    for (qint64 servo : {0, 1}) {
        SCOPED_TRACE(servo);
        ListBoxExt *list = window->pageServo->ListboxCVServo(servo);
        ASSERT_EQ(list->ListCount(), 16);
        for (qint64 row = 0; row < 16; ++row) {
            EXPECT_EQ(list->Cell(row, 0), QString::number(row + 1));
            EXPECT_EQ(list->Cell(row, 1), QString());
        }
    }
}

TEST_F(WindowMfxClearingTest, TargetSymbolLosesItsPicture)
{
    QImage symbol(16, 16, QImage::Format_ARGB32);
    symbol.fill(Qt::red);
    window->pageInfo->CanvasRootTargetMS1->SetBackdrop(symbol);
    window->ClearAllTargetCVInputFields();
    // The picture set before is gone: the backdrop becomes a null image.
    EXPECT_TRUE(window->pageInfo->CanvasRootTargetMS1->Backdrop().isNull());
}

} // namespace
