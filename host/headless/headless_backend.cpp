/*
 * Runs a Machine with no window, clock or sound output: time is a counter that wait moves forward
 * to the deadline or, when input may wake it, to an earlier next script event. pump hands every
 * event whose time has come to the Machine in script order, and snapshot and text-dump events
 * write files under snapshotDir. script_finished turns true once every event ran and time reached
 * the script's end.
 */
#include "headless_backend.h"

#include <filesystem>
#include <fstream>
#include <iostream>

#include "../machine.h"
#include "../png.h"

namespace host {

namespace {

class HeadlessBackend : public Backend {
   public:
    HeadlessBackend(Script script, std::string snapshotDir)
        : script_(std::move(script)), snapshotDir_(std::move(snapshotDir)) {}

    int64_t now_us() override { return now_; }

    void wait(int64_t deadline, bool wakeOnInput) override {
        int64_t target = deadline;
        if (wakeOnInput && next_ < script_.events.size())
            target = std::min(target, script_.events[next_].timeUs);
        // Time never goes back: at now 0, with a deadline of 50000 and the next event at 20000, a
        // waking wait stops at 20000 and the next pump runs it.
        now_ = std::max(now_, target);
    }

    void pump(Machine& m) override {
        // Relies on events being in time order, as parse_script sorts them; all events already due
        // run in one pump.
        while (next_ < script_.events.size() && script_.events[next_].timeUs <= now_)
            apply(script_.events[next_++], m);
    }

    void present(Machine&) override {}
    bool audio_available() override { return true; }
    void play_audio(const uint8_t*, uint32_t, uint32_t) override {}

    bool script_finished(int64_t now) override {
        return next_ >= script_.events.size() && now >= script_.endUs;
    }

   private:
    // Where a snapshot goes; its folder is made when missing, so no picture is lost to it.
    std::string output_path(const std::string& name) const {
        const std::filesystem::path p(name);
        const std::filesystem::path target =
            p.is_absolute() ? p : std::filesystem::path(snapshotDir_) / p;
        std::error_code ec;
        // A folder that cannot be made is ignored here and surfaces as the write failure apply
        // reports.
        if (target.has_parent_path()) std::filesystem::create_directories(target.parent_path(), ec);
        return target.string();
    }

    void apply(const ScriptEvent& e, Machine& m) {
        switch (e.kind) {
            case ScriptEvent::Kind::move:
                // Half a pixel puts the pointer in the middle of pixel (x, y) rather than on its
                // corner.
                m.host_pointer_moved(e.x + 0.5, e.y + 0.5);
                break;
            case ScriptEvent::Kind::button:
                m.host_button(e.button, e.down);
                break;
            case ScriptEvent::Kind::key:
                m.host_key(e.scan, e.extended, e.down);
                break;
            case ScriptEvent::Kind::pause:
                m.host_pause();
                break;
            case ScriptEvent::Kind::close:
                m.host_close();
                break;
            case ScriptEvent::Kind::snapshot:
                // A failed write is reported with its script line and the run goes on.
                if (!write_png(output_path(e.path), present_4x3(m.render(true))))
                    std::cerr << "script line " << e.line << ": cannot write " << e.path << "\n";
                break;
            case ScriptEvent::Kind::textDump: {
                std::ofstream out(output_path(e.path));
                // One output line per text row, its characters as stored.
                for (const auto& row : m.text.chars)
                    out << std::string(row.begin(), row.end()) << "\n";
                if (!out)
                    std::cerr << "script line " << e.line << ": cannot write " << e.path << "\n";
                break;
            }
        }
    }

    Script script_;
    std::string snapshotDir_;
    size_t next_ = 0;
    int64_t now_ = 0;
};

}  // namespace

std::unique_ptr<Backend> make_headless_backend(Script script, std::string snapshotDir) {
    return std::make_unique<HeadlessBackend>(std::move(script), std::move(snapshotDir));
}

}  // namespace host
