/*
 * Turns a line-based input script into timed events for the headless backend. Lines are read in
 * order against a running time now: wait, click, key and type move it forward, while the other
 * commands are stamped at the current time. The events are then sorted by time, keeping written
 * order among equal times, and endUs becomes the latest time reached. Caller-supplied place names
 * can stand for coordinates.
 */
#include "script.h"

#include <algorithm>
#include <cctype>
#include <sstream>

#include "../key_names.h"
#include "../vga.h"

namespace host {

namespace {

constexpr int64_t kClickHoldUs = 40000;   // a click holds the button 40 ms, then waits 40 ms
constexpr int64_t kKeyHoldUs = 20000;     // a typed key is held 20 ms, then 20 ms to the next
constexpr uint8_t kScanLeftShift = 0x2A;  // held for the characters that need Shift

// The whole word must be a number: "12ms" stops after two characters and fails; stoi throws on
// text and on values outside int, caught here.
bool parse_int(const std::string& word, int& value) {
    try {
        size_t used = 0;
        value = std::stoi(word, &used);
        return used == word.size();
    } catch (...) {
        return false;
    }
}

bool parse_buttons(const std::string& word, std::vector<int>& buttons) {
    // No word means left, so "click 10 20" clicks the left button.
    if (word.empty() || word == "left")
        buttons = {0};
    else if (word == "right")
        buttons = {1};
    else if (word == "both")
        buttons = {0, 1};
    else
        return false;
    return true;
}

// Reads the position `args` start with: a place's name (one word, starting with a letter)
// or x and y (two numbers); `used` tells how many words it took. False with `message` when
// they hold none.
bool read_position(const std::vector<std::string>& args, const ScriptPlaces& places, int& x, int& y,
                   size_t& used, std::string& message) {
    // A first word starting with a letter is only taken as a place name; an unknown one fails and
    // is not tried as a number, while "-5 7" takes the number path.
    if (!args.empty() && std::isalpha(static_cast<unsigned char>(args[0][0]))) {
        for (const ScriptPlace& p : places) {
            if (p.name != args[0]) continue;
            x = p.x;
            y = p.y;
            used = 1;
            return true;
        }
        message = "names no known place '" + args[0] + "'";
        return false;
    }
    if (args.size() < 2 || !parse_int(args[0], x) || !parse_int(args[1], y)) {
        message = "needs x and y, or a place name";
        return false;
    }
    used = 2;
    return true;
}

}  // namespace

bool parse_script(const std::string& text, Script& script, std::string& error,
                  const ScriptPlaces& places) {
    // On failure, script keeps the events of the lines before the bad one.
    script = Script{};
    std::istringstream lines(text);
    std::string line;
    int number = 0;
    int64_t now = 0;
    auto fail = [&](const std::string& message) {
        error = "script line " + std::to_string(number) + ": " + message;
        return false;
    };
    auto add = [&](ScriptEvent e) {
        e.line = number;
        script.events.push_back(e);
    };
    auto add_key_event = [&](uint8_t scan, bool extended, bool down, int64_t timeUs) {
        ScriptEvent e;
        e.kind = ScriptEvent::Kind::key;
        e.scan = scan;
        e.extended = extended;
        e.down = down;
        e.timeUs = timeUs;
        add(e);
    };
    // The Pause key's press; its release sends nothing, so it has no event.
    auto add_pause = [&](int64_t timeUs) {
        ScriptEvent e;
        e.kind = ScriptEvent::Kind::pause;
        e.down = true;
        e.timeUs = timeUs;
        add(e);
    };
    // A typed key: pressed now (inside Shift when it needs it), released kKeyHoldUs later.
    auto add_key = [&](const KeyCode& key) {
        // Pause has only a press, yet takes the same 40 ms slot as any typed key.
        if (key.pause) {
            add_pause(now);
            now += 2 * kKeyHoldUs;
            return;
        }
        const int64_t release = now + kKeyHoldUs;
        // Shift wraps the key inside the one hold: at now 0, Shift and the key go down at 0 and
        // both come up at 20000.
        if (key.shift) add_key_event(kScanLeftShift, false, true, now);
        add_key_event(key.scan, key.extended, true, now);
        add_key_event(key.scan, key.extended, false, release);
        if (key.shift) add_key_event(kScanLeftShift, false, false, release);
        now += 2 * kKeyHoldUs;
    };
    while (std::getline(lines, line)) {
        ++number;
        if (!line.empty() && line.back() == '\r') line.pop_back();  // scripts saved with CRLF
        // The first word comes from the whole line, so only blank lines and lines whose first word
        // starts with '#' are skipped; rest keeps everything after that word, '#' included, for
        // type.
        const size_t hash = line.find('#');
        std::string command, rest;
        {
            std::istringstream words(line);
            words >> command;
            std::getline(words, rest);
        }
        if (command.empty() || command[0] == '#') continue;
        // For other commands a '#' anywhere ends the arguments: "click 10 20 # door" reads only 10
        // 20.
        std::string body = line.substr(0, hash == std::string::npos ? line.size() : hash);
        std::istringstream words(body);
        std::vector<std::string> args;
        for (std::string w; words >> w;) args.push_back(w);
        command = args.empty() ? "" : args[0];
        // args always holds the first word here, since it does not start with '#'; a word like
        // "wait#x" is cut to "wait".
        args.erase(args.begin());
        ScriptEvent e;
        e.timeUs = now;
        if (command == "wait") {
            int ms = 0;
            if (args.size() != 1 || !parse_int(args[0], ms) || ms < 0)
                return fail("wait needs one number of milliseconds");
            // Widened before multiplying, so "wait 3000000" gives 3000000000 us without int
            // overflow.
            now += int64_t(ms) * 1000;
        } else if (command == "move" || command == "click") {
            int x = 0, y = 0;
            size_t used = 0;
            std::string message;
            if (!read_position(args, places, x, y, used, message))
                return fail(command + " " + message);
            if (x < 0 || x >= vga::kWidth || y < 0 || y >= vga::kHeight)
                return fail("position outside 320 x 200");
            e.kind = ScriptEvent::Kind::move;
            e.x = x;
            e.y = y;
            add(e);
            if (command == "click") {
                std::vector<int> buttons;
                // At most one word may follow the position; with a place name used is 1, so "click
                // door right" is valid.
                if (args.size() > used + 1 ||
                    !parse_buttons(args.size() == used + 1 ? args[used] : "", buttons))
                    return fail("click takes a position and left, right or both");
                for (int b : buttons) {
                    ScriptEvent p;
                    p.kind = ScriptEvent::Kind::button;
                    p.button = b;
                    p.down = true;
                    p.timeUs = now;
                    add(p);
                    p.down = false;
                    p.timeUs = now + kClickHoldUs;
                    add(p);
                }
                // Both buttons share one 80 ms step; the events come out down 0, up 0, down 1, up
                // 1, and the final sort puts both downs before both ups.
                now += 2 * kClickHoldUs;
            } else if (args.size() != used) {
                return fail("move takes a position only");
            }
        } else if (command == "press" || command == "release") {
            std::vector<int> buttons;
            if (args.size() > 1 || !parse_buttons(args.empty() ? "" : args[0], buttons))
                return fail(command + " takes left, right or both");
            for (int b : buttons) {
                e.kind = ScriptEvent::Kind::button;
                e.button = b;
                e.down = command == "press";
                add(e);
            }
        } else if (command == "key" || command == "keydown" || command == "keyup") {
            if (args.empty()) return fail(command + " needs a key name");
            // keydown and keyup stamp every named key at now, while key gives each its own 40 ms.
            for (const std::string& name : args) {
                const auto key = key_by_name(name);
                if (!key) return fail("unknown key '" + name + "'");
                if (command == "key")
                    add_key(*key);
                else if (key->pause) {
                    if (command == "keydown") add_pause(now);
                } else
                    add_key_event(key->scan, key->extended, command == "keydown", now);
            }
        } else if (command == "type") {
            // Everything after the command word, as written (comments do not apply).
            std::string typed = rest;
            // Leading blanks are dropped and trailing ones typed; each character costs 40 ms, so
            // "abc" moves now by 120000.
            const size_t first = typed.find_first_not_of(" \t");
            typed = first == std::string::npos ? "" : typed.substr(first);
            if (typed.empty()) return fail("type needs text");
            for (char c : typed) {
                const auto key = key_for_char(c);
                if (!key) return fail(std::string("cannot type '") + c + "'");
                add_key(*key);
            }
        } else if (command == "snapshot" || command == "textshot") {
            if (args.size() != 1) return fail(command + " needs one file name");
            e.kind =
                command == "snapshot" ? ScriptEvent::Kind::snapshot : ScriptEvent::Kind::textDump;
            e.path = args[0];
            add(e);
        } else if (command == "close") {
            if (!args.empty()) return fail("close takes nothing");
            e.kind = ScriptEvent::Kind::close;
            add(e);
        } else {
            return fail("unknown command '" + command + "'");
        }
    }
    // Equal times keep the order added, which keeps a move ahead of the button press stamped with
    // it.
    std::stable_sort(
        script.events.begin(), script.events.end(),
        [](const ScriptEvent& a, const ScriptEvent& b) { return a.timeUs < b.timeUs; });
    // A trailing wait still counts: "click 10 20" then "wait 1000" gives endUs 1080000, though the
    // last event is at 40000.
    script.endUs = now;
    for (const auto& e : script.events) script.endUs = std::max(script.endUs, e.timeUs);
    return true;
}

}  // namespace host
