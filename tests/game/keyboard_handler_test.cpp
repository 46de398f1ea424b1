// The game's keyboard handler: its code table, prefixes, the port and vector handling.
#include "game/keyboard_handler.h"

#include <gtest/gtest.h>

#include <iterator>
#include <map>

#include "game/game_state.h"
#include "host/dos.h"
#include "host/keyboard.h"
#include "host/test_machine.h"

namespace {

// Make code of every tracked key and the flag it drives.
const std::map<uint8_t, int> kTracked = {
    {0x47, game::kKeyHome},      {0x48, game::kKeyUp},         {0x49, game::kKeyPageUp},
    {0x4B, game::kKeyLeft},      {0x4D, game::kKeyRight},      {0x4F, game::kKeyEnd},
    {0x50, game::kKeyDown},      {0x51, game::kKeyPageDown},   {0x1C, game::kKeyEnter},
    {0x01, game::kKeyEsc},       {0x39, game::kKeySpace},      {0x1D, game::kKeyCtrl},
    {0x2A, game::kKeyLeftShift}, {0x36, game::kKeyRightShift}, {0x38, game::kKeyAlt},
};

std::array<uint8_t, game::kKeyCount> flags() {
    return game::state().keys.flags;
}

TEST(GameKeyboard, EveryCodeOfTheTableSetsOrClearsOnlyItsFlag) {
    game::GameScope game;
    for (const auto& [make, flag] : kTracked) {
        for (bool extended : {false, true}) {
            // The grey twin arrives as E0h then the same code: the prefix changes nothing.
            if (extended) {
                const auto before = flags();
                game::apply_scan_code(0xE0);
                EXPECT_EQ(flags(), before);
            }
            game::apply_scan_code(make);
            auto expected = std::array<uint8_t, game::kKeyCount>{};
            expected[flag] = 1;
            EXPECT_EQ(flags(), expected) << std::hex << int(make);
            game::apply_scan_code(make);  // typematic repeat: still held, nothing else
            EXPECT_EQ(flags(), expected);
            if (extended) game::apply_scan_code(0xE0);
            game::apply_scan_code(static_cast<uint8_t>(make | 0x80));
            EXPECT_EQ(flags(), (std::array<uint8_t, game::kKeyCount>{})) << std::hex << int(make);
        }
    }
}

TEST(GameKeyboard, CodesOutsideTheTableChangeNothing) {
    game::GameScope game;
    game::apply_scan_code(0x4B);  // Left held, so clearing would show too
    const auto held = flags();
    for (int code = 0; code < 256; ++code) {
        const uint8_t make = static_cast<uint8_t>(code & 0x7F);
        if (kTracked.count(make)) continue;
        game::apply_scan_code(static_cast<uint8_t>(code));
        ASSERT_EQ(flags(), held) << std::hex << code;
    }
}

TEST(GameKeyboard, PauseSetsTheFireFlagAndAtOnceClearsIt) {
    game::GameScope game;
    const uint8_t sequence[] = {0xE1, 0x1D, 0x45, 0xE1, 0x9D, 0xC5};
    const uint8_t ctrlAfter[] = {0, 1, 1, 1, 0, 0};
    for (size_t i = 0; i < std::size(sequence); ++i) {
        game::apply_scan_code(sequence[i]);
        EXPECT_EQ(game::state().keys.flags[game::kKeyCtrl], ctrlAfter[i]) << i;
    }
    auto untouched = std::array<uint8_t, game::kKeyCount>{};
    EXPECT_EQ(flags(), untouched);
}

TEST(GameKeyboard, HandlerReadsThePortAcknowledgesAndIsRemovedAgain) {
    host::TestMachine machine;
    game::GameScope game;
    host::keyboard::write_control_port(0x10);
    game::install_keyboard_handler();
    EXPECT_EQ(host::keyboard::get_int9_vector(), &game::keyboard_handler);
    machine->host_key(0x1D, true, true);  // right Ctrl: E0h 1Dh
    machine->sync();
    EXPECT_EQ(game::state().keys.flags[game::kKeyCtrl], 1);
    EXPECT_EQ(game::state().keys.lastCode, 0x1D);
    // Bit 7 pulsed and cleared again; bit 1 (mask 82h, not 80h) stays set.
    EXPECT_EQ(host::keyboard::read_control_port(), 0x12);
    machine->host_key(0x1D, true, false);
    machine->sync();
    EXPECT_EQ(game::state().keys.flags[game::kKeyCtrl], 0);
    EXPECT_EQ(game::state().keys.lastCode, 0x9D);
    // No key reaches the BIOS buffer while the handler is installed.
    machine->host_key(0x1E, false, true);
    machine->sync();
    EXPECT_FALSE(host::dos::key_waiting());
    game::remove_keyboard_handler();
    EXPECT_EQ(host::keyboard::get_int9_vector(), nullptr);
}

}  // namespace
