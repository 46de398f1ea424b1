// Gamepads as keys: which controls press which keys, shared keys, the stick's marks and
// unplugging.
#include "host/gamepad_keys.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using host::PadAxis;
using host::PadControl;
using host::PadKey;

// Each key comes as a press and a release that differ only in the last field.
constexpr PadKey kUpDown{0x48, true, true}, kUpUp{0x48, true, false};
constexpr PadKey kDownDown{0x50, true, true}, kDownUp{0x50, true, false};
constexpr PadKey kLeftDown{0x4B, true, true}, kLeftUp{0x4B, true, false};
constexpr PadKey kRightDown{0x4D, true, true}, kRightUp{0x4D, true, false};
constexpr PadKey kCtrlDown{0x1D, false, true}, kCtrlUp{0x1D, false, false};
constexpr PadKey kEscDown{0x01, false, true}, kEscUp{0x01, false, false};

using Keys = std::vector<PadKey>;

// A fresh GamepadKeys for each case keeps no held key from an earlier case; A and B share one key,
// and a repeated press or release sends nothing.
TEST(GamepadKeys, EachControlPressesAndReleasesItsKey) {
    const struct {
        PadControl control;
        PadKey down, up;
    } cases[] = {
        {PadControl::up, kUpDown, kUpUp},       {PadControl::down, kDownDown, kDownUp},
        {PadControl::left, kLeftDown, kLeftUp}, {PadControl::right, kRightDown, kRightUp},
        {PadControl::a, kCtrlDown, kCtrlUp},    {PadControl::b, kCtrlDown, kCtrlUp},
        {PadControl::start, kEscDown, kEscUp},
    };
    for (const auto& c : cases) {
        host::GamepadKeys pads;
        EXPECT_EQ(pads.control(0, c.control, true), Keys{c.down});
        EXPECT_EQ(pads.control(0, c.control, true), Keys{}) << "a repeated press sends nothing";
        EXPECT_EQ(pads.control(0, c.control, false), Keys{c.up});
        EXPECT_EQ(pads.control(0, c.control, false), Keys{});
    }
}

// A key stays down while any source holds it, whether another control, another pad or the stick,
// so only the last release sends the up.
TEST(GamepadKeys, AKeyHeldBySeveralSourcesGoesUpWithTheLast) {
    host::GamepadKeys pads;
    EXPECT_EQ(pads.control(0, PadControl::a, true), Keys{kCtrlDown});
    EXPECT_EQ(pads.control(0, PadControl::b, true), Keys{});
    EXPECT_EQ(pads.control(1, PadControl::a, true), Keys{}) << "a second pad shares the keys";
    EXPECT_EQ(pads.control(0, PadControl::a, false), Keys{});
    EXPECT_EQ(pads.control(1, PadControl::a, false), Keys{});
    EXPECT_EQ(pads.control(0, PadControl::b, false), Keys{kCtrlUp});
    // The d-pad and the stick hold one arrow key together.
    EXPECT_EQ(pads.control(0, PadControl::left, true), Keys{kLeftDown});
    EXPECT_EQ(pads.axis(0, PadAxis::leftX, -30000), Keys{});
    EXPECT_EQ(pads.control(0, PadControl::left, false), Keys{});
    EXPECT_EQ(pads.axis(0, PadAxis::leftX, 0), Keys{kLeftUp});
}

// The stick has two marks: 15000 presses nothing and 16001 presses; 13000 keeps the key held, and
// 12000 lets it go; a flick from -32768 to 32767 releases up before pressing down.
TEST(GamepadKeys, StickPressesPastOneMarkAndLetsGoBelowALowerOne) {
    host::GamepadKeys pads;
    const struct {
        PadAxis axis;
        int value;
        Keys keys;
    } steps[] = {
        {PadAxis::leftY, 15000, {}},                  // inside the press mark
        {PadAxis::leftY, 16001, {kDownDown}},         // past it
        {PadAxis::leftY, 13000, {}},                  // between the marks: still held
        {PadAxis::leftY, 12000, {kDownUp}},           // at the release mark
        {PadAxis::leftY, -32768, {kUpDown}},          // full travel up
        {PadAxis::leftY, 32767, {kUpUp, kDownDown}},  // flicked across: up first
        {PadAxis::leftX, 32767, {kRightDown}},        // the other axis on its own
        {PadAxis::leftX, -20000, {kRightUp, kLeftDown}},
        {PadAxis::leftY, 0, {kDownUp}},
    };
    for (const auto& s : steps) EXPECT_EQ(pads.axis(0, s.axis, s.value), s.keys) << s.value;
}

// removed(0) releases only the keys that no other pad still holds, so Esc, still held by pad 1,
// stays down until removed(1); both orders are accepted because the order of the released keys is
// not fixed.
TEST(GamepadKeys, UnpluggingReleasesEveryKeyThePadHeld) {
    host::GamepadKeys pads;
    pads.control(0, PadControl::a, true);
    pads.control(0, PadControl::start, true);
    pads.axis(0, PadAxis::leftY, -30000);
    pads.control(1, PadControl::start, true);  // still held on the other pad
    Keys up = pads.removed(0);
    ASSERT_EQ(up.size(), 2u);
    EXPECT_TRUE((up == Keys{kCtrlUp, kUpUp}) || (up == Keys{kUpUp, kCtrlUp}));
    EXPECT_EQ(pads.removed(0), Keys{});
    EXPECT_EQ(pads.removed(1), Keys{kEscUp});
    // Plugged in again, it starts with nothing held.
    EXPECT_EQ(pads.control(0, PadControl::a, true), Keys{kCtrlDown});
}

}  // namespace
