/*
 * Writes and reads the text note that carries an animation's frame count, speed, loop, per-frame
 * delays and scale, as in "vka-animation frames=2 speed=10 loop=1 delays=0,5 scale=3". decode_note
 * accepts only text of that shape: the fixed start, then space-separated key=value fields with
 * every number range-checked. On anything else it returns nullopt, never a partial note.
 */
#include "tools/vka/timing_note.h"

#include <charconv>
#include <map>

#include "formats/animation_file.h"

namespace vka {

namespace {

constexpr std::string_view kNoteStart = "vka-animation";
constexpr int kMaxMs = 65535;  // the file's 16-bit words

// Accepts only a whole decimal integer within lo..hi: "12x", an empty string, or "-1" with lo 0
// all give nullopt.
std::optional<int> number(std::string_view text, int lo, int hi) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < lo || value > hi)
        return std::nullopt;
    return value;
}

}  // namespace

std::string encode_note(const TimingNote& note) {
    std::string text = std::string(kNoteStart) + " frames=" + std::to_string(note.frames) +
                       " speed=" + std::to_string(note.speed) + " loop=" + (note.loop ? "1" : "0") +
                       " delays=";
    for (size_t i = 0; i < note.delays.size(); ++i)
        text += (i ? "," : "") + std::to_string(note.delays[i]);
    return text + " scale=" + std::to_string(note.scale);
}

std::optional<TimingNote> decode_note(std::string_view text) {
    // Text without the start, or shorter than it, is not a note.
    if (text.substr(0, kNoteStart.size()) != kNoteStart) return std::nullopt;
    text.remove_prefix(kNoteStart.size());
    std::map<std::string_view, std::string_view> fields;
    while (!text.empty()) {
        // Each field must follow exactly one space: two spaces in a row leave an empty field
        // without '=', and text running straight on after the start fails here.
        if (text.front() != ' ') return std::nullopt;
        text.remove_prefix(1);
        const size_t end = std::min(text.find(' '), text.size());
        const std::string_view field = text.substr(0, end);
        text.remove_prefix(end);
        const size_t eq = field.find('=');
        if (eq == std::string_view::npos) return std::nullopt;
        // A repeated key keeps its last value and counts only once.
        fields[field.substr(0, eq)] = field.substr(eq + 1);
    }
    // An unknown key in place of a known one passes this count, but the missing key then reads as
    // empty below and fails its number check.
    if (fields.size() != 5) return std::nullopt;
    TimingNote note;
    const auto frames = number(fields["frames"], 1, formats::kMaxAnimationFrames);
    const auto speed = number(fields["speed"], 0, kMaxMs);
    const auto loop = number(fields["loop"], 0, 1);
    const auto scale = number(fields["scale"], 1, kMaxScale);
    if (!frames || !speed || !loop || !scale) return std::nullopt;
    note.frames = *frames;
    note.speed = *speed;
    note.loop = *loop == 1;
    note.scale = *scale;
    // An empty list fails at its first number, so at least one delay is read; the count must then
    // equal frames, so frames=2 with delays=0,5,7 is refused.
    std::string_view delays = fields["delays"];
    while (true) {
        const size_t comma = std::min(delays.find(','), delays.size());
        const auto delay = number(delays.substr(0, comma), 0, kMaxMs);
        if (!delay) return std::nullopt;
        note.delays.push_back(*delay);
        if (comma == delays.size()) break;
        delays.remove_prefix(comma + 1);
    }
    if (int(note.delays.size()) != note.frames) return std::nullopt;
    return note;
}

}  // namespace vka
