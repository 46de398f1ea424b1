// Seeded random sessions of the editor, written as scenario scripts: what the monkey runner
// and the editor's monkey test feed to the whole program.
#pragma once

#include <cstdint>
#include <string>

namespace monkey {

// What a random session is made of.
struct ScenarioOptions {
    uint32_t seed = 1;       // the same seed always gives the same session
    int events = 1000;       // input events in the session, >= 0 (a sequence counts each step)
    bool allowQuit = false;  // true: Quit may be clicked like any other button
};

// Script lines (no lead-in wait) of a random session on the editor's panel: clicks on the
// panel's buttons, clicks anywhere, drags over the canvas, keys, typed names and waits, with
// save, load, palette editor, canvas and settings sequences among them. Without allowQuit no
// click lands on the Quit button or on the mouse speed buttons (which would make later
// clicks stray). Called by the monkey runner and the monkey unit test.
std::string random_events(const ScenarioOptions& options);

}  // namespace monkey
