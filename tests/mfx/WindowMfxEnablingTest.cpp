// The group boxes of the mfx window's pages as the directory scan enables them:
// which boxes come alive, which read/write buttons are bound to which bytes
// (and say so in their help tags), what is left alone, how the legacy groups
// show their fields and labels, and where a legacy group's controls begin.
#include "mfx/WindowMfxProgramming.h"

#include "decoder/CVReadWritePushButton.h"
#include "mfx/MfxPageMisc.h"
#include "mfx/MfxPageMotor.h"
#include "mfx/MfxPagesLegacy.h"

#include "support/AppFixture.h"

#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>

#include <functional>
#include <vector>

namespace {

// A widget's own Enabled, whatever its group box says.
bool ownEnabled(const QWidget *widget)
{
    // isEnabled() turns false for every child of a disabled group box, but Qt sets
    // WA_ForceDisabled only when setEnabled(false) is called on the widget itself. Testing that
    // attribute separates a button's own switch from its box's switch.
    return !widget->testAttribute(Qt::WA_ForceDisabled);
}

// One button's expected binding.
struct Binding
{
    // Object name of the button, looked up with findChild.
    QString button;
    // Expected CVnr, CVStartIndex and CVByteCount, in that order, followed by the expected tooltip
    // text.
    qint64 cv;
    qint64 index;
    qint64 count;
    QString tag;
};

// The read and write button n of a page family ("Motor", "Legacy", ...),
// bound alike.
std::vector<Binding> pair(const char *family, int n, qint64 cv, qint64 index, qint64 count, const char *tag)
{
    // For example, n = 6 with family "Motor" gives "PushButtonMotorReadCV_6" and
    // "PushButtonMotorWriteCV_6", both expecting the same numbers and tag.
    const QString suffix = QLatin1Char('_') + QString::number(n);
    return {{QStringLiteral("PushButton%1ReadCV").arg(QLatin1String(family)) + suffix, cv, index, count,
             QLatin1String(tag)},
            {QStringLiteral("PushButton%1WriteCV").arg(QLatin1String(family)) + suffix, cv, index, count,
             QLatin1String(tag)}};
}

// Concatenates the parts in order and keeps duplicates. In expectCase, a later entry for the same
// button overwrites an earlier one.
std::vector<Binding> join(std::initializer_list<std::vector<Binding>> parts)
{
    std::vector<Binding> all;
    for (const auto &part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

using Call = std::function<void(WindowMfxProgramming &)>;

// One scenario: a call made on a fresh window, plus the controls and bindings it must change.
// Everything not listed must come out as it was before the call.
struct EnablingCase
{
    // Shown through SCOPED_TRACE so a failure names its case.
    const char *name;
    Call call;
    std::vector<const char *> turnedOn;  // controls whose own Enabled becomes true
    std::vector<const char *> turnedOff; // ... becomes false
    std::vector<Binding> bound;          // buttons bound (enabled); every other one keeps its binding
};

// Each test gets its own window from create(), owned through the raw pointer and deleted in
// TearDown.
class WindowMfxEnablingTest : public AppFixture
{
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        // The window is built after the app fixture is up, since it is created inside the
        // application set up there.
        window = WindowMfxProgramming::create();
    }
    void TearDown() override
    {
        // Torn down in reverse order: the window goes before the app fixture's own teardown runs.
        delete window;
        AppFixture::TearDown();
    }

    // findChild searches all descendants by object name and returns nullptr if none matches, which
    // the callers assert against.
    CVReadWritePushButton *button(const QString &name) const
    {
        return window->findChild<CVReadWritePushButton *>(name);
    }
    QWidget *control(const char *name) const { return window->findChild<QWidget *>(QLatin1String(name)); }

    // Compared as a whole by the defaulted operator==, so a changed tooltip alone is enough to
    // fail a case.
    struct State
    {
        // Has no default initializer; every construction in this file sets it explicitly.
        bool enabled;
        qint64 cv = 0, index = 0, count = 0;
        QString tag;
        bool operator==(const State &) const = default;
    };
    // Every named control's own Enabled, and the binding of every button.
    QHash<QString, State> snapshot() const
    {
        QHash<QString, State> states;
        // findChildren is recursive, so controls nested inside pages and group boxes are included.
        for (const QWidget *widget : window->findChildren<QWidget *>()) {
            // Unnamed widgets would all share the empty key, and "qt_" children are Qt's internal
            // parts, so neither can be tracked by name.
            if (widget->objectName().isEmpty() || widget->objectName().startsWith(QLatin1String("qt_")))
                continue;
            // Non-buttons keep a zero binding and an empty tag, so only their Enabled flag takes
            // part in the comparison.
            State state{ownEnabled(widget), 0, 0, 0, {}};
            if (const auto *b = qobject_cast<const CVReadWritePushButton *>(widget))
                state = {ownEnabled(b), b->CVnr, b->CVStartIndex, b->CVByteCount, b->toolTip()};
            // On a duplicate name, the later widget replaces the earlier one.
            states.insert(widget->objectName(), state);
        }
        return states;
    }

    // Runs the case and checks its controls and bindings, and that nothing
    // else changed.
    void expectCase(const EnablingCase &c)
    {
        SCOPED_TRACE(c.name);
        // The expectation starts as the state before the call, so any control the case does not
        // name is required to be unchanged.
        QHash<QString, State> expected = snapshot();
        c.call(*window);
        for (const char *name : c.turnedOn) {
            // A misspelt name fails here rather than adding a key that no snapshot holds. The
            // ASSERT returns from expectCase only, so the remaining cases in the test still run.
            ASSERT_NE(control(name), nullptr) << name;
            expected[QLatin1String(name)].enabled = true;
        }
        for (const char *name : c.turnedOff) {
            ASSERT_NE(control(name), nullptr) << name;
            expected[QLatin1String(name)].enabled = false;
        }
        for (const Binding &b : c.bound) {
            ASSERT_NE(button(b.button), nullptr) << b.button.toStdString();
            // A bound button must be enabled and carry exactly these numbers and this tag. This
            // replaces whatever it held before the call.
            expected[b.button] = {true, b.cv, b.index, b.count, b.tag};
        }
        const QHash<QString, State> actual = snapshot();
        // Walks the expected map, so every named control that existed before the call is checked.
        // Controls that appear only afterwards are not checked.
        for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
            // A control that vanished yields a default State and so fails the comparison.
            const State &is = actual.value(it.key());
            const State &want = it.value();
            // Prints both sides field by field, because the hash entry alone would not show which
            // part differs.
            EXPECT_EQ(is, want) << it.key().toStdString() << ": enabled " << is.enabled << " CV " << is.cv
                                << " index " << is.index << " count " << is.count << " tag \""
                                << is.tag.toStdString() << "\"; expected enabled " << want.enabled << " CV "
                                << want.cv << " index " << want.index << " count " << want.count << " tag \""
                                << want.tag.toStdString() << "\"";
        }
    }

    // Replaced by the tests that need a fresh window per row. TearDown deletes whatever it points
    // to last.
    WindowMfxProgramming *window = nullptr;
};

// SetToM4CV(cv, index, count, enabled) binds an enabled button to the given numbers. The tag reads
// "CV c, Idx i - j" with j = i + count - 1 when count is above 1, and "CV c, Idx i" otherwise. For
// example, 13, 3, 26 gives "Idx 3 - 28". A disabled call leaves CV -1, index 0, count 0 and an
// empty tag, whatever was passed.
TEST_F(WindowMfxEnablingTest, BindingSetsNumbersHelpTagAndEnabled)
{
    // The first three numbers are passed to the call; the "want" numbers and the tag are what the
    // button must then hold.
    const struct
    {
        qint64 cv, index, count;
        bool enabled;
        qint64 wantCv, wantIndex, wantCount;
        const char *tag;
    } rows[] = {
        {40, 1, 4, true, 40, 1, 4, "CV 40, Idx 1 - 4"},
        {40, 2, 1, true, 40, 2, 1, "CV 40, Idx 2"},
        {13, 3, 26, true, 13, 3, 26, "CV 13, Idx 3 - 28"},
        // A group with no bytes for the row still names where it starts.
        {80, 1, 0, true, 80, 1, 0, "CV 80, Idx 1"},
        {40, 1, 4, false, -1, 0, 0, ""},
    };
    // A standalone button outside any window, so only the call itself affects its state.
    CVReadPushButton button;
    for (const auto &row : rows) {
        SCOPED_TRACE(row.tag);
        // From a bound and from an unbound button alike.
        for (bool boundBefore : {true, false}) {
            // Primes the button with an unrelated binding, once enabled and once disabled, so the
            // result is shown not to depend on the earlier state.
            button.SetToM4CV(7, 7, 7, boundBefore);
            button.SetToM4CV(row.cv, row.index, row.count, row.enabled);
            EXPECT_EQ(button.CVnr, row.wantCv);
            EXPECT_EQ(button.CVStartIndex, row.wantIndex);
            EXPECT_EQ(button.CVByteCount, row.wantCount);
            EXPECT_EQ(button.toolTip(), QLatin1String(row.tag));
            EXPECT_EQ(button.isEnabled(), row.enabled);
        }
    }
    // The buttons are found by their kind, as the handlers find them.
    QWidget *asWidget = &button;
    // snapshot and the clearing test reach buttons through this cast, so a read button has to pass
    // it.
    EXPECT_NE(qobject_cast<CVReadWritePushButton *>(asWidget), nullptr);
    // A read button must not pass as a write button.
    EXPECT_EQ(qobject_cast<CVWritePushButton *>(asWidget), nullptr);
}

TEST_F(WindowMfxEnablingTest, MembersEnableTheirBoxesAndBindTheirPairsOnly)
{
    // EnableGroupBoxMotor(cv, first, last, index, count, on) gives box k the start index index +
    // (k - first), one step per box whatever the byte count. For example, the accessory case 90,
    // 2, 4, 3, 2 binds boxes 2, 3 and 4 at indexes 3, 4 and 5, with two bytes each.
    const EnablingCase cases[] = {
        {"motor boxes 6 to 9, one byte each",
         [](WindowMfxProgramming &w) { w.EnableGroupBoxMotor(40, 6, 9, 1, 1, true); },
         {"GroupBoxMotor_6", "GroupBoxMotor_7", "GroupBoxMotor_8", "GroupBoxMotor_9"},
         {},
         join({pair("Motor", 6, 40, 1, 1, "CV 40, Idx 1"), pair("Motor", 7, 40, 2, 1, "CV 40, Idx 2"),
               pair("Motor", 8, 40, 3, 1, "CV 40, Idx 3"), pair("Motor", 9, 40, 4, 1, "CV 40, Idx 4")})},
        {"motor speed table: the speed-table pair alone, braking bits untouched",
         [](WindowMfxProgramming &w) {
             // Set directly so that the call treats CV 13 as the braking group's CV.
             w.pMotorBrakeCV = 13;
             // Boxes 999 to 999 lie past every motor box, so only the speed-table pair may change.
             // The snapshot would catch any braking check box switching.
             w.EnableGroupBoxMotor(13, 999, 999, 3, 26, true);
         },
         {},
         {},
         {{"PushButtonSpeedReadAllSpeedCVs", 13, 3, 26, "CV 13, Idx 3 - 28"},
          {"PushButtonSpeedWriteSelectedSpeedCVs", 13, 3, 26, "CV 13, Idx 3 - 28"}}},
        {"motor range reaching past the boxes binds the last box only",
         [](WindowMfxProgramming &w) { w.EnableGroupBoxMotor(41, 40, 1'000'000'000'000, 5, 2, true); },
         {"GroupBoxMotor_40"},
         {},
         pair("Motor", 40, 41, 5, 2, "CV 41, Idx 5 - 6")},
        {"motor range starting before the boxes keeps its indexes",
         [](WindowMfxProgramming &w) { w.EnableGroupBoxMotor(42, -2, 0, 1, 1, true); },
         {"GroupBoxMotor_0"},
         {},
         pair("Motor", 0, 42, 3, 1, "CV 42, Idx 3")},
        {"motor range first after last binds nothing",
         [](WindowMfxProgramming &w) { w.EnableGroupBoxMotor(40, 5, 4, 1, 1, true); }, {}, {}, {}},
        {"accessory configuration boxes 2 to 4 from index 3, two bytes each",
         [](WindowMfxProgramming &w) { w.EnableGroupBoxSemaphoreKonfig(90, 2, 4, 3, 2, true); },
         {"GroupBoxSemaphoreKonfig_2", "GroupBoxSemaphoreKonfig_3", "GroupBoxSemaphoreKonfig_4"},
         {},
         join({pair("SemaphoreKonfig", 2, 90, 3, 2, "CV 90, Idx 3 - 4"),
               pair("SemaphoreKonfig", 3, 90, 4, 2, "CV 90, Idx 4 - 5"),
               pair("SemaphoreKonfig", 4, 90, 5, 2, "CV 90, Idx 5 - 6")})},
        {"timer boxes 0 to 3",
         [](WindowMfxProgramming &w) { w.EnableGroupBoxTimer(60, 0, 3, true); },
         {"GroupBoxTimer_0", "GroupBoxTimer_1", "GroupBoxTimer_2", "GroupBoxTimer_3"},
         {},
         join({pair("Timer", 0, 60, 1, 1, "CV 60, Idx 1"), pair("Timer", 1, 60, 2, 1, "CV 60, Idx 2"),
               pair("Timer", 2, 60, 3, 1, "CV 60, Idx 3"), pair("Timer", 3, 60, 4, 1, "CV 60, Idx 4")})},
        {"random boxes 1 to 2",
         [](WindowMfxProgramming &w) { w.EnableGroupBoxRandom(61, 1, 2, true); },
         {"GroupBoxRandom_1", "GroupBoxRandom_2"},
         {},
         join({pair("Random", 1, 61, 1, 1, "CV 61, Idx 1"), pair("Random", 2, 61, 2, 1, "CV 61, Idx 2")})},
        {"servo 1: its list pair from index 1, the support-point pair untouched",
         [](WindowMfxProgramming &w) { w.EnableGroupBoxSemaphoreServo(300, 1, 1, 16, true); },
         {"GroupBoxSemaphoreServo_1"},
         {},
         {{"PushButtonServoReadAllServoCV_0", 300, 1, 16, "CV 300, Idx 1 - 16"},
          {"PushButtonServoWriteSelectedServoCV_0", 300, 1, 16, "CV 300, Idx 1 - 16"}}},
        {"servo boxes 0 to 5: support points, both servos, nothing past the boxes",
         [](WindowMfxProgramming &w) { w.EnableGroupBoxSemaphoreServo(301, 0, 5, 2, true); },
         {"GroupBoxSemaphoreServo_0", "GroupBoxSemaphoreServo_1", "GroupBoxSemaphoreServo_2"},
         {},
         join({pair("SemaphoreServo", 0, 301, 1, 2, "CV 301, Idx 1 - 2"),
               {{"PushButtonServoReadAllServoCV_0", 301, 1, 2, "CV 301, Idx 1 - 2"},
                {"PushButtonServoWriteSelectedServoCV_0", 301, 1, 2, "CV 301, Idx 1 - 2"},
                {"PushButtonServoReadAllServoCV_1", 301, 1, 2, "CV 301, Idx 1 - 2"},
                {"PushButtonServoWriteSelectedServoCV_1", 301, 1, 2, "CV 301, Idx 1 - 2"}}})},
        {"sound box 14 at index 2",
         [](WindowMfxProgramming &w) { w.EnableGroupBoxSound(14, 120, 2, true); },
         {"GroupBoxSound_14"},
         {},
         pair("Sound", 14, 120, 2, 1, "CV 120, Idx 2")},
        {"telemetry box 3, four bytes",
         [](WindowMfxProgramming &w) { w.EnableGroupBoxTelemetry(3, 200, 4, true); },
         {"GroupBoxTelemetry_3"},
         {},
         pair("Telemetry", 3, 200, 1, 4, "CV 200, Idx 1 - 4")},
        {"misc box 3",
         [](WindowMfxProgramming &w) { w.EnableGroupBoxMisc(3, 150, 1, 1, true); },
         {"GroupBoxMisc_3"},
         {},
         pair("Misc", 3, 150, 1, 1, "CV 150, Idx 1")},
        {"misc box 4 and 5: ports v3 and v4",
         [](WindowMfxProgramming &w) {
             // Each call binds only its own box's pair: box 4 to pair 4, box 5 to pair 5.
             w.EnableGroupBoxMisc(4, 151, 1, 1, true);
             w.EnableGroupBoxMisc(5, 152, 1, 1, true);
         },
         {"GroupBoxMisc_4", "GroupBoxMisc_5"},
         {},
         join({pair("Misc", 4, 151, 1, 1, "CV 151, Idx 1"), pair("Misc", 5, 152, 1, 1, "CV 152, Idx 1")})},
        {"misc box 6: the four over-current rows and their labels",
         [](WindowMfxProgramming &w) { w.EnableGroupBoxMisc(6, 153, 1, 1, true); },
         {"GroupBoxMisc_6", "StaticTextOCinfo_0", "StaticTextOCinfo_1", "StaticTextOCinfo_2", "StaticTextOCinfo_3"},
         {},
         join({pair("Misc", 6, 153, 1, 1, "CV 153, Idx 1"), pair("Misc", 7, 153, 2, 1, "CV 153, Idx 2"),
               pair("Misc", 8, 153, 3, 1, "CV 153, Idx 3"), pair("Misc", 9, 153, 4, 1, "CV 153, Idx 4")})},
        {"misc boxes 7 and 8: threshold and error information",
         [](WindowMfxProgramming &w) {
             // Box 6 takes pairs 6 to 9 (case above), so boxes 7 and 8 land on pairs 10 and 11.
             w.EnableGroupBoxMisc(7, 154, 1, 1, true);
             w.EnableGroupBoxMisc(8, 155, 1, 1, true);
         },
         {"GroupBoxMisc_7", "GroupBoxMisc_8"},
         {},
         join({pair("Misc", 10, 154, 1, 1, "CV 154, Idx 1"), pair("Misc", 11, 155, 1, 1, "CV 155, Idx 1")})},
        {"game world box 2, six bytes: two per pair at 1, 3, 5",
         [](WindowMfxProgramming &w) { w.EnableGroupBoxSpieleweltSim(2, 400, 6, true); },
         {"GroupBoxSpieleweltSim_2"},
         {},
         join({pair("SpieleweltSim", 4, 400, 1, 2, "CV 400, Idx 1 - 2"),
               pair("SpieleweltSim", 5, 400, 3, 2, "CV 400, Idx 3 - 4"),
               pair("SpieleweltSim", 6, 400, 5, 2, "CV 400, Idx 5 - 6")})},
        {"game world box 1 with two bytes gives its pairs none",
         [](WindowMfxProgramming &w) { w.EnableGroupBoxSpieleweltSim(1, 401, 2, true); },
         {"GroupBoxSpieleweltSim_1"},
         {},
         join({pair("SpieleweltSim", 1, 401, 1, 0, "CV 401, Idx 1"),
               pair("SpieleweltSim", 2, 401, 2, 0, "CV 401, Idx 2"),
               pair("SpieleweltSim", 3, 401, 3, 0, "CV 401, Idx 3")})},
        {"game world boxes 4 and 6 skip the hidden rows 12 and 18; box 11 is pair 23",
         [](WindowMfxProgramming &w) {
             // Box 4 with four bytes gets pairs 10 and 11 at indexes 1 and 2, two bytes each. Box
             // 6 with two bytes gets pairs 16 and 17, one byte each. Box 11 gets pair 23. Pairs 12
             // and 18 stay untouched.
             w.EnableGroupBoxSpieleweltSim(4, 402, 4, true);
             w.EnableGroupBoxSpieleweltSim(6, 403, 2, true);
             w.EnableGroupBoxSpieleweltSim(11, 404, 2, true);
         },
         {"GroupBoxSpieleweltSim_4", "GroupBoxSpieleweltSim_6", "GroupBoxSpieleweltSim_11"},
         {},
         join({pair("SpieleweltSim", 10, 402, 1, 2, "CV 402, Idx 1 - 2"),
               pair("SpieleweltSim", 11, 402, 2, 2, "CV 402, Idx 2 - 3"),
               pair("SpieleweltSim", 16, 403, 1, 1, "CV 403, Idx 1"),
               pair("SpieleweltSim", 17, 403, 2, 1, "CV 403, Idx 2"),
               pair("SpieleweltSim", 23, 404, 1, 2, "CV 404, Idx 1 - 2")})},
        {"analog command",
         [](WindowMfxProgramming &w) { w.EnableGroupBoxCmdAnalog(5, 1, 3, true); },
         {"GroupBoxRootInfo_4"},
         {},
         {{"PushButtonM4CmdAnalogInfoScan", 5, 1, 3, "CV 5, Idx 1 - 3"}}},
        {"firmware boxes switch the analog-command box off",
         [](WindowMfxProgramming &w) {
             // The first call switches GroupBoxRootInfo_4 on. It is not listed after the firmware
             // call, so it must be back at its state from before both calls, while the scan button
             // keeps its binding.
             w.EnableGroupBoxCmdAnalog(5, 1, 3, true);
             w.EnableGroupBoxRootInfoFirmware(true);
         },
         {"GroupBoxRootInfo_0", "GroupBoxRootInfo_1", "GroupBoxRootInfo_2", "GroupBoxRootInfo_3"},
         {},
         {{"PushButtonM4CmdAnalogInfoScan", 5, 1, 3, "CV 5, Idx 1 - 3"}}},
        {"legacy group 1, the functions part",
         [](WindowMfxProgramming &w) { w.EnableGroupBoxLegacy(1, 30, 2, 2, 3, 0, true); },
         {"GroupBoxLegacy_1"},
         {},
         pair("Legacy", 6, 30, 1, 3, "CV 30, Idx 1 - 3")},
        {"legacy parts past 3 do not reach the next group",
         [](WindowMfxProgramming &w) { w.EnableGroupBoxLegacy(0, 31, 0, 5, 1, 0, true); },
         {"GroupBoxLegacy_0"},
         {},
         join({pair("Legacy", 0, 31, 1, 1, "CV 31, Idx 1"), pair("Legacy", 1, 31, 1, 1, "CV 31, Idx 1"),
               pair("Legacy", 2, 31, 1, 1, "CV 31, Idx 1"), pair("Legacy", 3, 31, 1, 1, "CV 31, Idx 1")})},
        {"legacy range first after last still sets the box",
         [](WindowMfxProgramming &w) { w.EnableGroupBoxLegacy(4, 32, 3, 0, 1, 0, true); },
         {"GroupBoxLegacy_4"},
         {},
         {}},
        // Boxes outside the handled numbers change nothing; box 9 is the decoder
        // reset, which no group switches.
        {"boxes outside their pages",
         [](WindowMfxProgramming &w) {
             // Each call names a box just past its page's last box, or -1, and passes false. Any
             // change would show up against the snapshot.
             w.EnableGroupBoxSound(15, 1, 1, false);
             w.EnableGroupBoxSound(-1, 1, 1, false);
             w.EnableGroupBoxTelemetry(4, 1, 1, false);
             w.EnableGroupBoxTelemetry(-1, 1, 1, false);
             w.EnableGroupBoxMisc(9, 1, 1, 1, false);
             w.EnableGroupBoxMisc(-1, 1, 1, 1, false);
             w.EnableGroupBoxSpieleweltSim(12, 1, 1, false);
             w.EnableGroupBoxSpieleweltSim(-1, 1, 1, false);
             // Legacy groups run 0 to 4, so groups 5 and -1 lie on either side.
             w.EnableGroupBoxLegacy(5, 1, 0, 3, 1, 3, false);
             w.EnableGroupBoxLegacy(-1, 1, 0, 3, 1, 3, false);
             // Timer boxes 4 to 9, accessory boxes 23 to 30, servo boxes 3 to 4 and random boxes
             // -5 to -1 are all ranges that expect no change at all.
             w.EnableGroupBoxTimer(1, 4, 9, false);
             w.EnableGroupBoxSemaphoreKonfig(1, 23, 30, 1, 1, false);
             w.EnableGroupBoxSemaphoreServo(1, 3, 4, 1, false);
             w.EnableGroupBoxRandom(1, -5, -1, false);
         },
         {},
         {},
         {}},
    };
    // Runs every case in order. A failing ASSERT inside expectCase ends only that case.
    for (const EnablingCase &c : cases) {
        // Each case on a fresh window, so that no case hides another's change.
        delete window;
        // The fixture's window is replaced, so TearDown deletes the last one made here.
        window = WindowMfxProgramming::create();
        expectCase(c);
    }
}

// Block 0's version decides which braking check boxes an enabled call on the braking CV switches.
// Version 1 turns bit 0 on and bits 4 and 5 off; version 2 does the reverse. A disabled call turns
// all three off, but only when the call's CV equals pMotorBrakeCV, as with -1 against -1. A call
// on another CV, or clearing with -1 while the group is known as 13, leaves them alone.
TEST_F(WindowMfxEnablingTest, BrakingCheckBoxesFollowTheBlockVersion)
{
    const struct
    {
        const char *name;
        qint64 brakeCV, cv, version;
        bool enabled;
        bool changed, bit0, bits45;
    } rows[] = {
        {"version 1", 13, 13, 1, true, true, true, false},
        {"version 2", 13, 13, 2, true, true, false, true},
        {"another group's CV", 13, 14, 2, true, false, false, false},
        {"clearing while the group is known", 13, -1, 2, false, false, false, false},
        {"clearing with no braking group", -1, -1, 2, false, true, false, false},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        // Looked up per row because the rows share one window.
        MfxPageMotor &motor = *window->pageMotor;
        window->pMotorBrakeCV = row.brakeCV;
        window->SetBlockVersion(0, row.version);
        // A state no call gives, so that an untouched box shows.
        motor.CheckBoxMotorCVMBremsstrecke(0)->setEnabled(true);
        motor.CheckBoxMotorCVMBremsstrecke(4)->setEnabled(false);
        motor.CheckBoxMotorCVMBremsstrecke(5)->setEnabled(true);
        // Motor box 22 alone is in range; whether the braking boxes move depends only on the row's
        // CV.
        window->EnableGroupBoxMotor(row.cv, 22, 22, 1, 1, row.enabled);
        // Untouched rows expect the primed values from just above.
        const bool bit0 = row.changed ? row.bit0 : true;
        const bool bit4 = row.changed ? row.bits45 : false;
        const bool bit5 = row.changed ? row.bits45 : true;
        EXPECT_EQ(ownEnabled(motor.CheckBoxMotorCVMBremsstrecke(0)), bit0);
        EXPECT_EQ(ownEnabled(motor.CheckBoxMotorCVMBremsstrecke(4)), bit4);
        EXPECT_EQ(ownEnabled(motor.CheckBoxMotorCVMBremsstrecke(5)), bit5);
    }
    // Also when the range holds no box.
    window->pMotorBrakeCV = 13;
    window->SetBlockVersion(0, 2);
    // First 5 after last 4 holds no box, yet version 2 still switches bit 0 off and bit 4 on.
    window->EnableGroupBoxMotor(13, 5, 4, 1, 1, true);
    EXPECT_FALSE(ownEnabled(window->pageMotor->CheckBoxMotorCVMBremsstrecke(0)));
    EXPECT_TRUE(ownEnabled(window->pageMotor->CheckBoxMotorCVMBremsstrecke(4)));
}

// The clearing calls leave every group box of their pages off and every pair
// unbound, whatever a scan enabled before.
TEST_F(WindowMfxEnablingTest, ClearingCallsSwitchEverythingOff)
{
    // Enables every group of the five pages first, so the checks below show the clearing calls
    // undo a full scan and do not merely find the initial state.
    WindowMfxProgramming &w = *window;
    w.EnableGroupBoxMotor(40, 0, 40, 1, 1, true);
    // Binds the speed-table pair, so that the PushButtonSpeed buttons also have something to
    // clear.
    w.EnableGroupBoxMotor(13, 999, 999, 3, 26, true);
    for (qint64 box = 0; box <= 14; ++box)
        w.EnableGroupBoxSound(box, 100 + box, 1, true);
    for (qint64 box = 0; box <= 8; ++box)
        w.EnableGroupBoxMisc(box, 150 + box, 1, 1, true);
    for (qint64 box = 0; box <= 11; ++box)
        w.EnableGroupBoxSpieleweltSim(box, 400 + box, 6, true);
    for (qint64 group = 0; group <= 4; ++group)
        w.EnableGroupBoxLegacy(group, 30 + group, 0, 3, 4, 3, true);

    // A clearing call passes CV -1 and false; the counts given here do not matter to the outcome
    // checked below.
    w.EnableGroupBoxMotor(-1, 0, 40, 1, 0, false);
    w.EnableGroupBoxMotor(-1, 999, 999, 3, 0, false);
    for (qint64 box = 0; box <= 14; ++box)
        w.EnableGroupBoxSound(box, -1, -1, false);
    for (qint64 box = 0; box <= 8; ++box)
        w.EnableGroupBoxMisc(box, -1, 1, 0, false);
    for (qint64 box = 0; box <= 11; ++box)
        w.EnableGroupBoxSpieleweltSim(box, -1, 0, false);
    for (qint64 group = 0; group <= 4; ++group)
        w.EnableGroupBoxLegacy(group, -1, 0, 3, 0, 0, false);

    // Every group box of the five families must be off, except GroupBoxMisc_9, which the clearing
    // calls leave on.
    for (const char *family : {"Motor", "Sound", "Misc", "SpieleweltSim", "Legacy"}) {
        for (auto *group : window->findChildren<QGroupBox *>(
                 QRegularExpression(QStringLiteral("^GroupBox%1_\\d+$").arg(QLatin1String(family))))) {
            // The decoder reset stays at hand.
            EXPECT_EQ(ownEnabled(group), group->objectName() == QLatin1String("GroupBoxMisc_9"))
                << group->objectName().toStdString();
        }
    }
    // Each button in the window is either cleared or never touched since the window was created.
    for (auto *b : window->findChildren<CVReadWritePushButton *>()) {
        const QString name = b->objectName();
        SCOPED_TRACE(name.toStdString());
        // Pairs 12 and 18 of the game world belong to no box; the other pages
        // were not asked.
        const bool cleared = QRegularExpression(QStringLiteral("^PushButton(Motor|Sound|Misc|SpieleweltSim|Legacy)"
                                                               "(Read|Write)CV_\\d+$|^PushButtonSpeed"))
                                 .match(name)
                                 .hasMatch() &&
                             !name.endsWith(QLatin1String("SpieleweltSimReadCV_12")) &&
                             !name.endsWith(QLatin1String("SpieleweltSimWriteCV_12")) &&
                             !name.endsWith(QLatin1String("SpieleweltSimReadCV_18")) &&
                             !name.endsWith(QLatin1String("SpieleweltSimWriteCV_18"));
        // Buttons no call reached still hold CV 0, the value they start with, which is distinct
        // from the -1 a clearing call leaves.
        if (!cleared) {
            EXPECT_EQ(b->CVnr, 0);
            continue;
        }
        // Cleared buttons match the disabled row of the binding test: CV -1, index 0, count 0,
        // empty tag, and off.
        EXPECT_EQ(b->CVnr, -1);
        EXPECT_EQ(b->CVStartIndex, 0);
        EXPECT_EQ(b->CVByteCount, 0);
        EXPECT_TRUE(b->toolTip().isEmpty());
        EXPECT_FALSE(ownEnabled(b));
    }
    MfxPagesLegacy &legacy = *w.pagesLegacy;
    // Clearing hides every legacy edit field, whichever group or part it belongs to.
    for (QLineEdit *field : legacy.EditFieldLegacyCV)
        EXPECT_TRUE(field->isHidden()) << field->objectName().toStdString();
    // The address labels are both hidden and emptied, so no stale label text survives a later
    // scan.
    for (QLabel *label : legacy.StaticTextLegacyAdr) {
        EXPECT_TRUE(label->isHidden()) << label->objectName().toStdString();
        EXPECT_TRUE(label->text().isEmpty()) << label->objectName().toStdString();
    }
    // The over-current labels that misc box 6 switched on are off again.
    for (QLabel *label : w.pageMisc->StaticTextOCinfo)
        EXPECT_FALSE(ownEnabled(label));
}

// EnableGroupBoxLegacy(group, cv, first, last, count, type, on) shows edit fields and fills labels
// by part and type. Each group owns four labels, at 4 * group + n. For example, group 1's
// functions part holds fields 16 to 23; three bytes show the last three, 21 to 23, and hide 16 to
// 20. The type picks the label texts; type 9 leaves them alone.
TEST_F(WindowMfxEnablingTest, LegacyPartsShowTheirFieldsAndLabels)
{
    // The gLanguage value this test sets to get the "Adr" labels.
    constexpr qint64 kGerman = 2;
    // Null entries skip the text check for that label.
    const char *const any = nullptr; // a label whose text the case does not fix
    const struct
    {
        const char *name;
        qint64 language, group, first, last, count, type;
        bool enabled;
        std::vector<int> shown, hidden; // edit fields
        std::vector<const char *> labels;   // texts of the group's four labels
        // Compared from the first label on. An empty vector checks no visibility.
        std::vector<bool> labelsShown;
    } rows[] = {
        {"functions right-aligned", 0, 1, 2, 2, 3, 0, true, {21, 22, 23}, {16, 17, 18, 19, 20}, {}, {}},
        {"four addresses", 0, 2, 3, 3, 4, 3, true, {38, 39, 40, 41}, {},
         {"Addr 1:", "Addr 2:", "Addr 3:", "Addr 4:"}, {true, true, true, true}},
        {"four addresses in German", kGerman, 2, 3, 3, 4, 3, true, {}, {}, {"Adr 1:", "Adr 2:", "Adr 3:", "Adr 4:"}, {}},
        {"speed range", 0, 0, 3, 3, 2, 1, true, {10, 11}, {12, 13},
         {"Vmin:", "Vmax:", "Vmax:", "Vmax:"}, {true, true, false, false}},
        {"DCC address CVs", 0, 3, 3, 3, 4, 4, true, {52, 53, 54, 55}, {},
         {"CV 1:", "CV 17:", "CV 18:", "CV19:"}, {true, true, true, true}},
        {"group 4, one address", 0, 4, 0, 3, 1, 5, true, {56, 57, 58, 60}, {59, 61, 62, 63},
         {"Addr:", "??:", "??:", "??:"}, {true, false, false, false}},
        {"unknown kind keeps the labels' texts", 0, 2, 3, 3, 2, 9, true, {}, {}, {"kept", "kept", "kept", "kept"},
         {true, true, false, false}},
        {"more bytes than function fields", 0, 0, 2, 2, 12, 0, true, {2, 3, 4, 5, 6, 7, 8, 9}, {}, {}, {}},
        {"switched off", 0, 1, 0, 3, 4, 3, false, {}, {14, 15, 16, 23, 24, 27}, {any, any, any, any},
         {false, false, false, false}},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        delete window;
        window = WindowMfxProgramming::create();
        // The language is a global setting read during the call, so it has to be set before it.
        app().gLanguage = row.language;
        MfxPagesLegacy &legacy = *window->pagesLegacy;
        for (qint64 n = 0; n < 4; ++n)
            legacy.StaticTextLegacyAdr(4 * row.group + n)->setText(QStringLiteral("kept"));
        // Every row uses CV 30; only the group, part range, count, type and switch vary.
        window->EnableGroupBoxLegacy(row.group, 30, row.first, row.last, row.count, row.type, row.enabled);
        for (int i : row.shown)
            EXPECT_FALSE(legacy.EditFieldLegacyCV(i)->isHidden()) << "field " << i;
        for (int i : row.hidden)
            EXPECT_TRUE(legacy.EditFieldLegacyCV(i)->isHidden()) << "field " << i;
        for (size_t n = 0; n < row.labels.size(); ++n) {
            // For "any" entries, only visibility is checked.
            if (row.labels[n]) {
                EXPECT_EQ(legacy.StaticTextLegacyAdr(4 * row.group + qint64(n))->text(),
                          QString::fromUtf8(row.labels[n]))
                    << "label " << n;
            }
        }
        for (size_t n = 0; n < row.labelsShown.size(); ++n)
            EXPECT_EQ(!legacy.StaticTextLegacyAdr(4 * row.group + qint64(n))->isHidden(), bool(row.labelsShown[n]))
                << "label " << n;
    }
}

// GetGroupBoxLegacyIndex returns the number of the group box holding a control, or -1 without a
// box or control. The first-control lookups follow from it. For example, read buttons come four
// per group, so group 4 starts at 16, and function check boxes 64 per group, so box 2 starts at
// 128.
TEST_F(WindowMfxEnablingTest, LegacyLookupsFindTheGroupOfAControl)
{
    MfxPagesLegacy &legacy = *window->pagesLegacy;
    // Write button 9 sits in legacy box 2, as the rows below expect.
    QWidget *inBox2 = legacy.PushButtonLegacyWriteCV(9);
    // Function check box 260 sits in box 4, whose first box is 256.
    QWidget *inBox4 = legacy.CheckBoxLegacyFunc(260);
    QWidget *inMotorBox7 = window->pageMotor->EditFieldMotorCV(7);
    // The main address editor sits in no group box, so every lookup falls back to the group
    // argument or to -1.
    QWidget *noBox = window->EditValueMainAddr;
    const struct
    {
        const char *name;
        qint64 got, want;
    } rows[] = {
        {"index in box 2", window->GetGroupBoxLegacyIndex(inBox2), 2},
        {"index without a box", window->GetGroupBoxLegacyIndex(noBox), -1},
        {"index without a control", window->GetGroupBoxLegacyIndex(nullptr), -1},
        // The lookup takes any group box's number as it is.
        {"index in another page's box", window->GetGroupBoxLegacyIndex(inMotorBox7), 7},
        {"first field, group 3", window->GetGroupBoxLegacyFirstEditField(nullptr, 3), 42},
        {"first field, group 7", window->GetGroupBoxLegacyFirstEditField(nullptr, 7), -1},
        {"first field, group -1", window->GetGroupBoxLegacyFirstEditField(nullptr, -1), -1},
        {"first field, control outside a box uses the group", window->GetGroupBoxLegacyFirstEditField(noBox, 4), 56},
        {"first field, the control's box wins", window->GetGroupBoxLegacyFirstEditField(inBox2, 0), 28},
        {"first field, box 7 is no legacy group", window->GetGroupBoxLegacyFirstEditField(inMotorBox7, 0), -1},
        {"first function box in box 4", window->GetGroupBoxLegacyFirstFuncCheckBox(inBox4), 256},
        {"first function box in box 2", window->GetGroupBoxLegacyFirstFuncCheckBox(inBox2), 128},
        {"first function box without a box", window->GetGroupBoxLegacyFirstFuncCheckBox(noBox), -1},
        {"first function box without a control", window->GetGroupBoxLegacyFirstFuncCheckBox(nullptr), -1},
        {"first read button, group 4", window->GetGroupBoxLegacyFirstReadButton(nullptr, 4), 16},
        {"first read button, group 5", window->GetGroupBoxLegacyFirstReadButton(nullptr, 5), -1},
        {"first read button, field 57", window->GetGroupBoxLegacyFirstReadButton(legacy.EditFieldLegacyCV(57), -1), 16},
    };
    // All lookups were already made while building the table, so this loop only compares each
    // result with its wanted value.
    for (const auto &row : rows)
        EXPECT_EQ(row.got, row.want) << row.name;
}

} // namespace
