/*
 * Drives the game as two alternating half-frames: each shows one page and rebuilds the other, so
 * page B is built while A is shown and page A while B is shown. start_screen must run first, since
 * it loads the logo, sets up the pages, resets the counters and installs the keyboard handler.
 * Only page A's build fires shots, advances the shot animation and can end the game.
 */
#include "half_frames.h"

#include "enemies.h"
#include "game_state.h"
#include "host/bios.h"
#include "host/clock.h"
#include "host/dos.h"
#include "host/vga.h"
#include "keyboard_handler.h"
#include "planar/planar.h"
#include "player.h"
#include "screen/dac_block.h"
#include "shots.h"

namespace game {

namespace {

constexpr uint16_t kPageAStart = 0;
constexpr uint16_t kPageBStart = 80;
constexpr uint16_t kStoreStart = 160;

// Shows the page at `start` from the next display frame on. The wait first lets a
// retrace in progress end, so that every half-frame gets a display frame of its own.
void show_page(uint16_t start) {
    planar::set_start_address(start);
    host::vga::wait_while_retrace();
    host::vga::wait_until_retrace();
}

[[noreturn]] void end_game() {
    remove_keyboard_handler();
    host::bios::set_video_mode(host::kTextMode80);
    host::dos::print("Please read the file README.DOC\n");
    host::dos::exit(0);
}

}  // namespace

void start_screen() {
    planar::set_planar_mode();
    screen::set_dac_block(state().logoPalette.data());
    planar::load_planar_picture("ORV.RZ1",
                                state().logoPalette.data());  // a missing logo leaves black
    planar::copy_page(kPageBStart, kPageAStart);
    planar::copy_page(kStoreStart, kPageAStart);
    state().player.frame = kPlayerLevel;
    state().shotAnimation = kShotAnimationFirst;
    state().enemyAnimation = kEnemyAnimationFirst;
    // Only the explosion counters are cleared here; enemy positions, path indices and shots keep
    // their values.
    state().enemies.explosionCounter.fill(0);
    install_keyboard_handler();
    screen::set_dac_block(state().gamePalette.data());
}

void build_page_b() {
    restore_on(Page::b, state().player.x, state().player.y);
    steer_player();
    move_shots(Page::b);
    restore_enemies(Page::b);
    step_enemy_paths();
    collide_and_draw_enemies();
    draw_shots(Page::b, Page::a);
    draw_explosions();
    draw_player(Page::b);
}

void build_page_a() {
    restore_on(Page::a, state().player.x, state().player.y);
    steer_player();
    fire_shot();
    // end_game does not return, so once Esc is held or a close is requested, the rest of this
    // build never runs.
    if (state().keys.flags[kKeyEsc] || host::clock::close_requested()) end_game();
    move_shots(Page::a);
    restore_enemies(Page::a);
    animate_and_draw_enemies();
    // The shot counter runs 2..11 and advances only here, once per full frame.
    state().shotAnimation = static_cast<int16_t>(state().shotAnimation + 1);
    if (state().shotAnimation > kShotAnimationLast) state().shotAnimation = kShotAnimationFirst;
    draw_shots(Page::a, Page::b);
    draw_and_advance_explosions();
    draw_player(Page::a);
}

void half_frame_1() {
    show_page(kPageAStart);
    build_page_b();
}

void half_frame_2() {
    show_page(kPageBStart);
    build_page_a();
}

}  // namespace game
