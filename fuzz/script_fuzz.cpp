// The scenario-script parser: any text as a script, with the editor's named places. A script
// it accepts holds events in time order with positions on the 320 x 200 screen and buttons
// 0 or 1; one it refuses names the line.
#include <string>

#include "editor/script_places.h"
#include "fuzz/fuzz_support.h"
#include "host/headless/script.h"

namespace {

constexpr int kScreenWidth = 320, kScreenHeight = 200;

// The editor's places, so the scenario seeds read to their end, and one off the screen.
host::ScriptPlaces fuzz_places() {
    host::ScriptPlaces places = editor::script_places();
    places.push_back({"off.screen", kScreenWidth, 0});
    return places;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    host::Script script;
    std::string error;
    static const host::ScriptPlaces places = fuzz_places();
    if (!host::parse_script(text, script, error, places)) {
        fuzz::check(error.rfind("script line ", 0) == 0, "a refusal names its line");
        return 0;
    }
    int64_t last = 0;
    for (const host::ScriptEvent& e : script.events) {
        fuzz::check(e.timeUs >= last, "events in time order");
        last = e.timeUs;
        if (e.kind == host::ScriptEvent::Kind::move)
            fuzz::check(e.x >= 0 && e.x < kScreenWidth && e.y >= 0 && e.y < kScreenHeight,
                        "a move stays on the screen");
        if (e.kind == host::ScriptEvent::Kind::button)
            fuzz::check(e.button == 0 || e.button == 1, "a button is left or right");
    }
    fuzz::check(script.endUs >= last, "the script ends after its last event");
    return 0;
}
