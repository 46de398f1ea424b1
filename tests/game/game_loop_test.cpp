// The game loop: steering, firing, paths, collisions, explosions, the pages and the end.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "game/enemies.h"
#include "game/game_state.h"
#include "game/half_frames.h"
#include "game/loading.h"
#include "game/page_drawing.h"
#include "game/shots.h"
#include "game_fixture.h"
#include "host/test_machine.h"
#include "host/vga.h"

namespace {

using game::state;
using game_test::GameDrive;

uint8_t pixel(int x, int y) {
    return host::vga::plane_byte(x & 3, static_cast<uint16_t>(y * 320 + x / 4));
}

// A loaded game on a headless machine, driven one half-frame's work at a time.
class GameLoop : public ::testing::Test {
   protected:
    GameDrive drive;
    std::unique_ptr<host::TestMachine> machine;
    std::unique_ptr<game::GameScope> game;  // a fresh game state for every start

    // Loads the drive's files and runs the screen start-up.
    void start() {
        host::RunOptions o;
        o.driveRoot = drive.root.string();
        o.currentDir = "\\GAME\\";
        game.reset();
        machine.reset();  // one machine at a time: a machine going away leaves none running
        machine = std::make_unique<host::TestMachine>(o);
        game = std::make_unique<game::GameScope>();
        game::load_game_data();
        state().enemies.pathIndex = state().paths.startIndex;
        game::start_screen();
    }
    // Both half-frames' work, without the display waits.
    void loop() {
        game::build_page_b();
        game::build_page_a();
    }
    // Every enemy flies at one spot for ever: the path holds (x, y) everywhere.
    void hover_paths(int16_t x, int16_t y) {
        drive.put("game.dat", game_test::paths_file(std::vector<int16_t>(999, x),
                                                    std::vector<int16_t>(1000, y)));
    }
};

TEST_F(GameLoop, CtrlHeldFiresInTheEighthLoopThenEveryEighthAndNeverMoreThanSeven) {
    hover_paths(250, 10);  // enemies out of the shots' way
    start();
    state().keys.flags[game::kKeyCtrl] = 1;
    for (int n = 1; n <= 56; ++n) {
        loop();
        ASSERT_EQ(state().shots.count, 1 + n / 8) << "loop " << n;
    }
    // The shots still on screen fly 32 rows apart (the older ones have stopped above it),
    // all from the player's x.
    for (int s = 5; s < 8; ++s)
        EXPECT_EQ(state().shots.slots[s].y - state().shots.slots[s - 1].y, 32) << s;
    for (int s = 1; s < 8; ++s) EXPECT_EQ(state().shots.slots[s].x, 100);
    EXPECT_EQ(state().shots.slots[7].y, 98);
    // Slot 7 goes 4 rows a loop and falls below 3 in half-frame 2 of loop 56 + 24: then all
    // slots are free at once.
    int n = 56;
    while (state().shots.count == 8) {
        loop();
        ++n;
        ASSERT_LE(n, 200);
    }
    EXPECT_EQ(n, 56 + 24);
    EXPECT_EQ(state().shots.count, 1);
    // The fire counter kept counting while the slots were full: the next shot leaves at once.
    loop();
    EXPECT_EQ(state().shots.count, 2);
}

TEST_F(GameLoop, ShotHitsInsideStrictBoundsOnly) {
    struct Case {
        int dx, dy;
        bool hit;
    };
    const Case cases[] = {{0, 3, true},  {0, 4, false},  {0, -3, true},  {0, -4, false},
                          {13, 0, true}, {14, 0, false}, {-13, 0, true}, {-14, 0, false},
                          {13, 3, true}, {13, -4, false}};
    hover_paths(100, 60);
    start();
    for (const Case& c : cases) {
        state().enemies.positions = {{{100, 60}, {250, 150}, {250, 150}, {250, 150}}};
        state().enemies.explosionCounter.fill(0);
        state().shots.count = 2;
        state().shots.slots[1] = {static_cast<int16_t>(100 + c.dx),
                                  static_cast<int16_t>(60 + c.dy)};
        game::collide_and_draw_enemies();
        EXPECT_EQ(state().enemies.explosionCounter[0], c.hit ? 4 : 0) << c.dx << "," << c.dy;
        EXPECT_EQ(state().shots.slots[1].y, c.hit ? 4 : 60 + c.dy) << c.dx << "," << c.dy;
        EXPECT_EQ(state().shots.count, 2);
    }
    // The seventh shot frees its slot when it hits.
    state().shots.count = 8;
    for (int s = 1; s < 8; ++s) state().shots.slots[s] = {250, static_cast<int16_t>(-20 * s)};
    state().shots.slots[7] = {100, 61};
    game::collide_and_draw_enemies();
    EXPECT_EQ(state().shots.count, 7);
    EXPECT_EQ(state().shots.slots[7].y, 0);
    // With the fire counter past 7 the next shot leaves at once, from slot 7 again.
    state().shots.fireCounter = 9;
    state().keys.flags[game::kKeyCtrl] = 1;
    game::fire_shot();
    EXPECT_EQ(state().shots.count, 8);
    EXPECT_EQ(state().shots.slots[7].y, state().player.y);
    // A hit by slots 1..6 frees nothing.
    state().shots.count = 8;
    state().shots.slots[7] = {250, -50};
    state().shots.slots[3] = {100, 60};
    game::collide_and_draw_enemies();
    EXPECT_EQ(state().shots.count, 8);
    EXPECT_EQ(state().shots.slots[3].y, 4);
}

TEST_F(GameLoop, ExplosionEndsInTheThirtySecondLoopAndCleansBothPages) {
    hover_paths(100, 60);
    start();
    for (int i = 0; i < 3; ++i) loop();  // every enemy now hovers at (100, 60)
    state().shots.count = 2;
    state().shots.slots[1] = {100, 62};  // moves to 60 and hits in the next half-frame 1
    loop();
    ASSERT_EQ(state().enemies.explosionCounter[0], 5);
    for (int k = 1; k <= 31; ++k) {
        loop();
        ASSERT_EQ(state().enemies.positions[0].y, 60) << "loop " << k;
    }
    loop();
    EXPECT_EQ(state().enemies.positions[0].y, 0);
    EXPECT_EQ(state().enemies.explosionCounter[0], 0);
    // Both pages show the background again where the enemy was; the player is elsewhere.
    for (int y = 60; y < 92; ++y)
        for (int x = 100; x < 136; ++x) {
            ASSERT_EQ(pixel(x, y), pixel(x + 640, y)) << x << "," << y;
            ASSERT_EQ(pixel(x + 320, y), pixel(x + 640, y)) << x << "," << y;
        }
}

TEST_F(GameLoop, PlayerMovingRightLeavesOnlyItsClearColumnsBehind) {
    // A solid plane leaves its two leftmost columns on the hidden page after a move of 2
    // to the right; a plane drawn with those columns and its top row clear leaves nothing.
    for (bool clearEdges : {false, true}) {
        game_test::Frame frame = game_test::solid_frame(22);
        if (clearEdges)
            for (int i = 0; i < 28; ++i) frame[i] = frame[28 * i] = frame[28 * i + 1] = 0;
        drive.put("PLANE1.VKA", game_test::animation_file({frame, frame, frame}, 3, 10, 10, 10));
        hover_paths(250, 10);
        start();
        state().keys.flags[game::kKeyRight] = 1;
        loop();
        game::build_page_b();  // page B: image at x 102 restored from the block at 104
        EXPECT_EQ(state().player.x, 106);
        for (int x : {322 + 100, 323 + 100}) {
            const uint8_t expected = clearEdges ? pixel(x + 320, 110) : 22;
            EXPECT_EQ(pixel(x, 110), expected) << clearEdges << " " << x;
        }
        EXPECT_EQ(pixel(320 + 107, 110), clearEdges ? pixel(640 + 107, 110) : 22);
    }
}

TEST_F(GameLoop, PathsWrapToEntryOneAndLowEntriesEndAnEnemy) {
    std::vector<int16_t> x(1000, 0), y(1000, 0);
    x[1] = 50, y[1] = 50, x[2] = 60, y[2] = 70;  // x[3] = 0 ends the path
    x[500] = 80, y[500] = 4;                     // a y of 4: the enemy dies here
    x[999] = 90, y[999] = 90;                    // index 1000 reads X as 0
    drive.put("game.dat", game_test::paths_file(x, y));
    start();
    state().enemies.pathIndex = {2, 500, 999, 1};
    game::step_enemy_paths();
    EXPECT_EQ(state().enemies.positions[0].x, 60);
    EXPECT_EQ(state().enemies.pathIndex[0], 1);
    EXPECT_EQ(state().enemies.positions[1].y, 4);
    EXPECT_EQ(state().enemies.positions[2].x, 90);
    EXPECT_EQ(state().enemies.pathIndex[2], 1);
    for (int i = 0; i < 5; ++i) game::step_enemy_paths();
    EXPECT_EQ(state().enemies.positions[1].x, 80);  // never moves again
    EXPECT_EQ(state().enemies.pathIndex[1], 1);     // X[501] is 0
    EXPECT_EQ(state().enemies.positions[0].y, 50);  // entries 1, 2, 1, 2, 1
}

TEST_F(GameLoop, SpentShotsStopFarAboveTheScreen) {
    start();
    state().shots.count = 2;
    state().shots.slots[1] = {100, 10};
    for (int i = 0; i < 40000; ++i) game::move_shots(i % 2 ? game::Page::a : game::Page::b);
    EXPECT_LT(state().shots.slots[1].y, -32);
    EXPECT_GE(state().shots.slots[1].y, -34);
}

TEST_F(GameLoop, OffPageObjectsStayInsideTheirPage) {
    start();
    std::vector<uint8_t> before;
    for (int p = 0; p < 4; ++p)
        for (int a = 0; a < 65536; ++a)
            before.push_back(host::vga::plane_byte(p, static_cast<uint16_t>(a)));
    game::PlanarSprite sprite;
    sprite.fill(99);
    game::draw_on(game::Page::b, -10, 50, sprite.data());
    game::draw_on(game::Page::a, 300, -10, sprite.data());
    game::draw_on(game::Page::a, -500, 190, sprite.data());
    game::restore_on(game::Page::b, 290, 180);
    game::restore_on(game::Page::a, -7, -20);
    int changedOutside = 0, changedA = 0, changedB = 0;
    for (int p = 0; p < 4; ++p)
        for (int a = 0; a < 65536; ++a) {
            const uint8_t now = host::vga::plane_byte(p, static_cast<uint16_t>(a));
            if (now == before[p * 65536 + a]) continue;
            const int row = a / 320, column = a % 320;
            if (row < 200 && column < 80)
                ++changedA;
            else if (row < 200 && column < 160)
                ++changedB;
            else
                ++changedOutside;
        }
    EXPECT_EQ(changedOutside, 0);
    EXPECT_EQ(changedA, 20 * 18 + 0);  // (300, -10): 20 columns x 18 rows
    EXPECT_EQ(changedB, 18 * 28);      // (-10, 50): 18 columns x 28 rows
    EXPECT_EQ(pixel(320, 50), 99);
    EXPECT_EQ(pixel(319, 50), before[(319 & 3) * 65536 + 50 * 320 + 79]);
}

TEST_F(GameLoop, EachHalfFrameShowsItsPageForOneDisplayFrame) {
    start();
    for (int i = 0; i < 3; ++i) {
        const int64_t t0 = (*machine)->clock.now_us();
        game::half_frame_1();
        EXPECT_EQ(host::vga::displayed_start_address(), 0);
        game::half_frame_2();
        EXPECT_EQ(host::vga::displayed_start_address(), 80);
        const int64_t elapsed = (*machine)->clock.now_us() - t0;
        EXPECT_GT(elapsed, 2 * 1000000 / 70 - 1000);
        EXPECT_LT(elapsed, 2 * 1000000 / 70 + 1000);
    }
}

// Whole runs of the program with scripted keys.
struct Steering {
    const char* script;
    int x, y, frame;
};

TEST(GameRun, SteeringStaysInBoundsAndPicksTheFrame) {
    // Keys go down after the game's handler is in place (it is installed after loading).
    const Steering cases[] = {
        {"wait 100\nkeydown left\nwait 3000\n", 4, 100, 2},
        {"wait 100\nkeydown right\nwait 3000\n", 287, 100, 3},
        {"wait 100\nkeydown left\nkeydown right\nwait 1000\n", 100, 100, 3},
        {"wait 100\nkeydown up\nwait 1000\n", 100, 100, 1},
        {"wait 100\nkeydown down\nwait 3000\n", 100, 170, 1},
        {"wait 100\nkeydown down\nwait 3000\nkeydown up\nwait 1000\n", 100, 170, 1},
        {"wait 100\nkeydown down\nwait 1000\nkeyup down\nkeydown up\nwait 3000\n", 100, 100, 1},
    };
    for (const Steering& c : cases) {
        GameDrive drive;
        const auto r = drive.run(c.script);
        ASSERT_FALSE(r.exited) << r.output;
        EXPECT_EQ(drive.finalState.player.x, c.x) << c.script;
        EXPECT_EQ(drive.finalState.player.y, c.y) << c.script;
        EXPECT_EQ(drive.finalState.player.frame, c.frame) << c.script;
        // The shown page has the player's frame (a solid colour 19 + frame) in place.
        EXPECT_EQ(r.screen[(c.y + 14) * 320 + c.x + 14], 19 + c.frame) << c.script;
    }
}

TEST(GameRun, EscAndClosingTheWindowEndTheGameWithItsMessage) {
    for (const char* script : {"wait 500\nkey esc\nwait 100\n", "wait 500\nclose\nwait 100\n"}) {
        GameDrive drive;
        const auto r = drive.run(script);
        EXPECT_TRUE(r.exited) << script;
        EXPECT_EQ(r.exitCode, 0);
        EXPECT_EQ(r.output, "Please read the file README.DOC\n");
        EXPECT_EQ(r.textRows[0].rfind("Please read the file README.DOC", 0), 0u) << r.textRows[0];
    }
}

TEST(GameRun, PauseStopsTheHeldFireKeyAsIfItWereReleased) {
    // Pause clears the Ctrl flag and ends the held key's repeat, so the game goes on as
    // when Ctrl is let go at that moment, until Ctrl is pressed anew.
    const std::string start = "wait 100\nkeydown ctrl\nwait 600\n";
    const std::string later = "wait 1500\n";
    const std::string scripts[] = {start + "key pause\n" + later,
                                   start + "keyup ctrl\nwait 40\n" + later,
                                   start + "wait 40\n" + later};
    game::GameState states[3];
    std::vector<uint8_t> screens[3];
    for (int run = 0; run < 3; ++run) {
        GameDrive drive;
        const auto r = drive.run(scripts[run]);
        ASSERT_FALSE(r.exited) << r.output;
        states[run] = drive.finalState;
        screens[run] = r.screen;
    }
    EXPECT_EQ(states[0].keys.flags[game::kKeyCtrl], 0);
    EXPECT_EQ(states[0].keys.lastCode, 0xC5);
    EXPECT_EQ(states[0].shots.count, states[1].shots.count);
    EXPECT_EQ(screens[0], screens[1]);
    // Held on, Ctrl goes on firing: the run differs.
    EXPECT_EQ(states[2].keys.flags[game::kKeyCtrl], 1);
    EXPECT_NE(screens[0], screens[2]);
}

std::vector<uint8_t> read_file(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::vector<uint8_t>((std::istreambuf_iterator<char>(in)), {});
}

TEST(GameRun, SameKeysGiveTheSameGame) {
    const std::string script =
        "keydown ctrl\nwait 800\nkeydown left\nwait 600\nsnapshot one.png\nkeyup left\nkeydown up\n"
        "keydown right\nwait 1500\nsnapshot two.png\nkeyup right\nwait 4000\n";
    std::vector<uint8_t> screens[2], snapshots[2];
    game::GameState states[2];
    for (int run = 0; run < 2; ++run) {
        GameDrive drive;
        drive.use_generated_files();
        const auto r = drive.run(script);
        ASSERT_FALSE(r.exited) << r.output;
        screens[run] = r.screen;
        snapshots[run] = read_file(drive.root / "one.png");
        const auto two = read_file(drive.root / "two.png");
        snapshots[run].insert(snapshots[run].end(), two.begin(), two.end());
        states[run] = drive.finalState;
    }
    EXPECT_EQ(screens[0], screens[1]);
    EXPECT_FALSE(snapshots[0].empty());
    EXPECT_EQ(snapshots[0], snapshots[1]);
    EXPECT_EQ(states[0].enemies.positions[2].x, states[1].enemies.positions[2].x);
    EXPECT_EQ(states[0].shots.count, states[1].shots.count);
}

}  // namespace
