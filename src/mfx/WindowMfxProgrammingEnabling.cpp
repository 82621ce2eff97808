// The group boxes of the pages come alive as the directory scan finds the
// decoder's groups: each box is enabled and its read/write pairs are bound to
// the bytes its controls stand for. The page clearings switch them off again
// through the same members.
#include "mfx/WindowMfxProgramming.h"

#include "App.h"
#include "decoder/CVReadWritePushButton.h"
#include "mfx/MfxGroupBoxTables.h"
#include "mfx/MfxHandlerSupport.h"
#include "mfx/MfxPageIdentify.h"
#include "mfx/MfxPageInfo.h"
#include "mfx/MfxPageMisc.h"
#include "mfx/MfxPageMotor.h"
#include "mfx/MfxPagePlus.h"
#include "mfx/MfxPageServo.h"
#include "mfx/MfxPageSignal.h"
#include "mfx/MfxPageSound.h"
#include "mfx/MfxPageSpeedTable.h"
#include "mfx/MfxPageTelemetry.h"
#include "mfx/MfxPageTimer.h"
#include "mfx/MfxPagesLegacy.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

#include <algorithm>
#include <optional>

namespace {

// The first call asks for the speed-table pair rather than a range of boxes.

void enableControl(QWidget *control, bool enabled)
{
    // A null control is skipped, so callers can pass array lookups unchecked.
    if (control)
        control->setEnabled(enabled);
}

void bind(CVReadWritePushButton *button, qint64 cv, qint64 index, qint64 count, bool enabled)
{
    // A null button is skipped, leaving the other button of a pair still bound.
    if (button)
        button->SetToM4CV(cv, index, count, enabled);
}

// A pair is bound read button first, as the handlers behind both expect the
// same bytes.
void bindPair(CVReadWritePushButton *read, CVReadWritePushButton *write, qint64 cv, qint64 index, qint64 count,
              bool enabled)
{
    bind(read, cv, index, count, enabled);
    bind(write, cv, index, count, enabled);
}

template <int N>
void bindPair(const ControlArray<CVReadPushButton, N> &reads, const ControlArray<CVWritePushButton, N> &writes,
              qint64 pair, qint64 cv, qint64 index, qint64 count, bool enabled)
{
    // Picks the pair-th member of each array, so read and write of a pair share one number.
    bindPair(reads(pair), writes(pair), cv, index, count, enabled);
}

// The members of first..last that an array of n holds. A range is never
// walked past the array: a decoder's numbers must not reach other controls,
// nor make a loop over numbers that name none.
struct Span
{
    // Both bounds are inclusive. When from is greater than to, the range is empty and loops over
    // it run zero times.
    qint64 from;
    qint64 to;
};
Span within(qint64 first, qint64 last, qint64 n)
{
    // For example, first -1, last 45 and n 41 give 0..40. With n 0, to becomes -1 and nothing is
    // walked.
    return {std::max<qint64>(first, 0), std::min<qint64>(last, n - 1)};
}

// The index of a control in its control array, from the name the layout gives
// array members ("GroupBoxLegacy_2"); -1 for a control of no array.
qint64 arrayIndexOf(const QWidget *control)
{
    const QString name = control->objectName();
    // "GroupBoxLegacy_2" gives 2. A name ending in "_", a name starting with "_", or a negative
    // number after the underscore all give -1.
    const qsizetype underscore = name.lastIndexOf(QLatin1Char('_'));
    if (underscore <= 0)
        return -1;
    bool ok = false;
    const qint64 index = name.mid(underscore + 1).toLongLong(&ok);
    return ok && index >= 0 ? index : -1;
}

// The array index of the group box a control sits in, if it sits in one.
std::optional<qint64> groupBoxIndexOf(const QWidget *control)
{
    if (!control)
        return std::nullopt;
    // Only the immediate parent widget is checked, so a control inside a nested frame within the
    // box gets nullopt.
    const auto *box = qobject_cast<const QGroupBox *>(control->parentWidget());
    if (!box)
        return std::nullopt;
    // A group box that is not an array member gives -1, not nullopt. So callers using value_or
    // receive -1 rather than their fallback.
    return arrayIndexOf(box);
}

} // namespace

void WindowMfxProgramming::EnableGroupBoxMotor(qint64 cv, qint64 first, qint64 last, qint64 index, qint64 count,
                                               bool enabled)
{
    // The speed-table call binds read-all and write-selected with index and count as given. last
    // is ignored.
    if (first == kSpeedTablePair) {
        bindPair(pageSpeedTable->PushButtonSpeedReadAllSpeedCVs, pageSpeedTable->PushButtonSpeedWriteSelectedSpeedCVs,
                 cv, index, count, enabled);
        return;
    }
    // The byte index counts from first, not from the clamped start. With first 0 and index 1, box
    // 5 gets index 6.
    const Span span = within(first, last, pageMotor->GroupBoxMotor.size());
    for (qint64 i = span.from; i <= span.to; ++i) {
        enableControl(pageMotor->GroupBoxMotor(i), enabled);
        bindPair(pageMotor->PushButtonMotorReadCV, pageMotor->PushButtonMotorWriteCV, i, cv, index + (i - first),
                 count, enabled);
    }
    // The braking group's bits moved between block versions: bit 0 up to
    // version 1, bits 4 and 5 from version 2.
    if (cv == pMotorBrakeCV) {
        // The block version is read only when enabling. When disabling, all three bits go off
        // whatever the version is.
        const qint64 version = enabled ? GetBlockVersion(0) : 0;
        enableControl(pageMotor->CheckBoxMotorCVMBremsstrecke(0), enabled && version < 2);
        enableControl(pageMotor->CheckBoxMotorCVMBremsstrecke(4), enabled && version > 1);
        enableControl(pageMotor->CheckBoxMotorCVMBremsstrecke(5), enabled && version > 1);
    }
}

void WindowMfxProgramming::EnableGroupBoxSemaphoreKonfig(qint64 cv, qint64 first, qint64 last, qint64 index,
                                                         qint64 count, bool enabled)
{
    // This follows the motor pattern: box i gets index + (i - first), with count bytes.
    const Span span = within(first, last, pageSignal->GroupBoxSemaphoreKonfig.size());
    for (qint64 i = span.from; i <= span.to; ++i) {
        enableControl(pageSignal->GroupBoxSemaphoreKonfig(i), enabled);
        bindPair(pageSignal->PushButtonSemaphoreKonfigReadCV, pageSignal->PushButtonSemaphoreKonfigWriteCV, i, cv,
                 index + (i - first), count, enabled);
    }
}

void WindowMfxProgramming::EnableGroupBoxTimer(qint64 cv, qint64 first, qint64 last, bool enabled)
{
    const Span span = within(first, last, pageTimer->GroupBoxTimer.size());
    for (qint64 i = span.from; i <= span.to; ++i) {
        enableControl(pageTimer->GroupBoxTimer(i), enabled);
        // Each timer box stands for one byte, at index 1 + (i - first).
        bindPair(pageTimer->PushButtonTimerReadCV, pageTimer->PushButtonTimerWriteCV, i, cv, 1 + (i - first), 1,
                 enabled);
    }
}

void WindowMfxProgramming::EnableGroupBoxRandom(qint64 cv, qint64 first, qint64 last, bool enabled)
{
    const Span span = within(first, last, pageTimer->GroupBoxRandom.size());
    for (qint64 i = span.from; i <= span.to; ++i) {
        enableControl(pageTimer->GroupBoxRandom(i), enabled);
        // Random boxes work like timer boxes, one byte each, from index 1.
        bindPair(pageTimer->PushButtonRandomReadCV, pageTimer->PushButtonRandomWriteCV, i, cv, 1 + (i - first), 1,
                 enabled);
    }
}

void WindowMfxProgramming::EnableGroupBoxSemaphoreServo(qint64 cv, qint64 first, qint64 last, qint64 count,
                                                        bool enabled)
{
    const Span span = within(first, last, pageServo->GroupBoxSemaphoreServo.size());
    for (qint64 i = span.from; i <= span.to; ++i) {
        enableControl(pageServo->GroupBoxSemaphoreServo(i), enabled);
        // Boxes 1 and 2 belong to servo lists 0 and 1. Every other box binds a single pair.
        if (i == 1 || i == 2) {
            // A servo's position list is read and written whole, from index 1.
            bindPair(pageServo->PushButtonServoReadAllServoCV(i - 1),
                     pageServo->PushButtonServoWriteSelectedServoCV(i - 1), cv, 1, count, enabled);
        } else {
            // The index counts from first, starting at 1, and each pair gets count bytes.
            bindPair(pageServo->PushButtonSemaphoreServoReadCV, pageServo->PushButtonSemaphoreServoWriteCV, i, cv,
                     1 + (i - first), count, enabled);
        }
    }
}

void WindowMfxProgramming::EnableGroupBoxSound(qint64 box, qint64 cv, qint64 index, bool enabled)
{
    QGroupBox *group = pageSound->GroupBoxSound(box);
    // A box that is absent returns early, so neither its enabled state nor its pair changes.
    if (!group)
        return;
    group->setEnabled(enabled);
    // The caller gives the byte index directly, and the pair always covers one byte.
    bindPair(pageSound->PushButtonSoundReadCV, pageSound->PushButtonSoundWriteCV, box, cv, index, 1, enabled);
}

void WindowMfxProgramming::EnableGroupBoxTelemetry(qint64 box, qint64 cv, qint64 count, bool enabled)
{
    QGroupBox *group = pageTelemetry->GroupBoxTelemetry(box);
    if (!group)
        return;
    group->setEnabled(enabled);
    // Each telemetry pair reads count bytes from index 1.
    bindPair(pageTelemetry->PushButtonTelemetryReadCV, pageTelemetry->PushButtonTelemetryWriteCV, box, cv, 1, count,
             enabled);
}

void WindowMfxProgramming::EnableGroupBoxMisc(qint64 box, qint64 cv, qint64 index, qint64 count, bool enabled)
{
    const QList<MfxGroupBoxTables::PairBinding> pairs = MfxGroupBoxTables::miscPairs(box, index, count);
    // The table decides which pairs a misc box has. An empty answer leaves the box's enabled state
    // untouched too.
    if (pairs.isEmpty())
        return;
    enableControl(pageMisc->GroupBoxMisc(box), enabled);
    for (const MfxGroupBoxTables::PairBinding &pair : pairs)
        bindPair(pageMisc->PushButtonMiscReadCV, pageMisc->PushButtonMiscWriteCV, pair.pair, cv, pair.index,
                 pair.count, enabled);
    // Box 6 also switches the OC info labels along with the box.
    if (box == 6) {
        for (QLabel *label : pageMisc->StaticTextOCinfo)
            enableControl(label, enabled);
    }
}

void WindowMfxProgramming::EnableGroupBoxSpieleweltSim(qint64 box, qint64 cv, qint64 size, bool enabled)
{
    QGroupBox *group = pagePlus->GroupBoxSpieleweltSim(box);
    if (!group)
        return;
    group->setEnabled(enabled);
    // The table turns size into the pairs and byte ranges of the box. The box's enabling does not
    // depend on how many pairs it returns.
    for (const MfxGroupBoxTables::PairBinding &pair : MfxGroupBoxTables::spieleweltSimPairs(box, size))
        bindPair(pagePlus->PushButtonSpieleweltSimReadCV, pagePlus->PushButtonSpieleweltSimWriteCV, pair.pair, cv,
                 pair.index, pair.count, enabled);
}

void WindowMfxProgramming::EnableGroupBoxCmdAnalog(qint64 cv, qint64 index, qint64 count, bool enabled)
{
    // The analog command info lives in root info box 4, with one scan button rather than a
    // read/write pair.
    enableControl(pageInfo->GroupBoxRootInfo(4), enabled);
    bind(pageInfo->PushButtonM4CmdAnalogInfoScan, cv, index, count, enabled);
}

void WindowMfxProgramming::EnableGroupBoxRootInfoFirmware(bool enabled)
{
    for (qint64 box = 0; box < 4; ++box)
        enableControl(pageInfo->GroupBoxRootInfo(box), enabled);
    // Box 4 is always disabled here whatever the flag, and only EnableGroupBoxCmdAnalog turns it
    // on. A call made after that one would switch it off again.
    enableControl(pageInfo->GroupBoxRootInfo(4), false);
}

void WindowMfxProgramming::EnableGroupBoxLegacy(qint64 group, qint64 cv, qint64 first, qint64 last, qint64 count,
                                                qint64 type, bool enabled)
{
    if (group < 0 || group >= MfxGroupBoxTables::kLegacyGroups)
        return;
    // pagesLegacy is used without a null check.
    MfxPagesLegacy &legacy = *pagesLegacy;
    enableControl(legacy.GroupBoxLegacy(group), enabled);

    // A group owns parts 0 to 3 only: a wider range would reach the pairs of
    // the next group.
    const Span parts = within(first, last, MfxGroupBoxTables::kLegacyParts);
    for (qint64 part = parts.from; part <= parts.to; ++part) {
        // Pairs of a group are consecutive from its first read button, and every part binds from
        // index 1 with count bytes.
        const qint64 pair = MfxGroupBoxTables::legacyFirstReadButton(group) + part;
        bindPair(legacy.PushButtonLegacyReadCV, legacy.PushButtonLegacyWriteCV, pair, cv, 1, count, enabled);

        if (const std::optional<MfxGroupBoxTables::LegacyFields> fields = MfxGroupBoxTables::legacyPartFields(group, part, count)) {
            // Fields from hiddenFrom up to first are always hidden. Of first..last, only the first
            // count stay visible, and only when enabling. With first 10, last 13 and count 2,
            // fields 10 and 11 show and 12 and 13 hide.
            for (qint64 i = fields->hiddenFrom; i < fields->first; ++i)
                if (QLineEdit *field = legacy.EditFieldLegacyCV(i))
                    field->setVisible(false);
            for (qint64 i = fields->first; i <= fields->last; ++i)
                if (QLineEdit *field = legacy.EditFieldLegacyCV(i))
                    field->setVisible(i - fields->first < count && enabled);
        }

        if (part == 3) {
            // The four labels beside the address or speed-range fields.
            const QString abbreviation = App::LanguageStringAddrAbbreviation();
            for (qint64 n = 0; n < 4; ++n) {
                // Each group has four labels. Group 2 uses labels 8 to 11.
                QLabel *label = legacy.StaticTextLegacyAdr(4 * group + n);
                if (!label)
                    continue;
                // When the table gives no caption, the old text stays, but visibility is still set
                // from count and enabled.
                if (const std::optional<QString> caption = MfxGroupBoxTables::legacyAddressLabel(type, n, abbreviation))
                    label->setText(*caption);
                label->setVisible(n < count && enabled);
            }
        }
    }
}

qint64 WindowMfxProgramming::GetGroupBoxLegacyIndex(const QWidget *control) const
{
    // Gives -1 both for a control outside a group box and for a box that is not an array member.
    return groupBoxIndexOf(control).value_or(-1);
}

qint64 WindowMfxProgramming::GetGroupBoxLegacyFirstEditField(const QWidget *control, qint64 group) const
{
    // The fallback group is used only when the control has no group box parent. A box without an
    // index passes -1 to the table.
    return MfxGroupBoxTables::legacyFirstEditField(groupBoxIndexOf(control).value_or(group));
}

qint64 WindowMfxProgramming::GetGroupBoxLegacyFirstFuncCheckBox(const QWidget *control) const
{
    const std::optional<qint64> group = groupBoxIndexOf(control);
    // Without a group box this gives -1. A box without an index passes -1 to the table.
    return group ? MfxGroupBoxTables::legacyFirstFuncCheckBox(*group) : -1;
}

qint64 WindowMfxProgramming::GetGroupBoxLegacyFirstReadButton(const QWidget *control, qint64 group) const
{
    // This resolves the group like GetGroupBoxLegacyFirstEditField does, but looks up the group's
    // first read button.
    return MfxGroupBoxTables::legacyFirstReadButton(groupBoxIndexOf(control).value_or(group));
}
