/*
 * Prints what an animation file holds: the frame count, speed and loop setting, each frame's delay
 * and shown time, and which palette entries its pixels use. The output is either plain text or,
 * with --json, a small JSON object built with json_string and json_numbers.
 */
#include <set>
#include <sstream>

#include "tools/vka/animation_io.h"
#include "tools/vka/arguments.h"
#include "tools/vka/commands.h"
#include "tools/vka/json_text.h"

namespace vka {

namespace {

// The palette entries the frames' pixels use, in ascending order.
std::vector<int> entries_used(const formats::AnimationFile& animation) {
    // A std::set removes repeats and keeps the entries ascending, so the list is sorted without
    // another step.
    std::set<int> used;
    for (int f = 0; f < animation.frameCount; ++f) {
        const uint8_t* pixels = frame_pixels(animation, f);
        // Every frame holds exactly kFramePixels indices.
        for (size_t i = 0; i < formats::kFramePixels; ++i) used.insert(pixels[i]);
    }
    return {used.begin(), used.end()};
}

void print_text(const std::string& name, const formats::AnimationFile& a, std::ostream& out) {
    out << name << ": " << a.frameCount << (a.frameCount == 1 ? " frame" : " frames") << ", speed "
        << a.speed << " ms, " << (loops(a) ? "loops" : "plays once") << "\n";
    for (int f = 0; f < a.frameCount; ++f)
        out << "  frame " << f + 1 << ": delay " << a.delays[size_t(f)] << " ms, shown "
            << shown_ms(a, f) << " ms\n";
    const std::vector<int> used = entries_used(a);
    out << "colours used: " << used.size() << " (";
    // The entries are separated by single spaces, with none before the first.
    for (size_t i = 0; i < used.size(); ++i) out << (i ? " " : "") << used[i];
    out << ")\n";
}

// The file name goes through json_string, so quotes and control characters in a path still give
// valid JSON.
void print_json(const std::string& name, const formats::AnimationFile& a, std::ostream& out) {
    std::vector<int> delays, shown;
    for (int f = 0; f < a.frameCount; ++f) {
        delays.push_back(a.delays[size_t(f)]);
        shown.push_back(shown_ms(a, f));
    }
    out << "{\n  \"file\": " << json_string(name) << ",\n  \"frames\": " << a.frameCount
        << ",\n  \"speed\": " << a.speed << ",\n  \"loop\": " << (loops(a) ? "true" : "false")
        << ",\n  \"delays\": " << json_numbers(delays)
        << ",\n  \"shownMs\": " << json_numbers(shown)
        << ",\n  \"coloursUsed\": " << json_numbers(entries_used(a)) << "\n}\n";
}

}  // namespace

int info_command(const std::vector<std::string>& words, std::ostream& out) {
    const Arguments args = parse_arguments(words, {{"--json", "", false}});
    // Exactly one positional word is accepted: the animation to describe.
    expect_positional(args, 1, 1, "the animation file (vka info FILE.VKA)");
    const std::string& name = args.positional[0];
    const formats::AnimationFile animation = load_animation(name);
    if (args.flags.count("--json"))
        print_json(name, animation, out);
    else
        print_text(name, animation, out);
    return 0;
}

}  // namespace vka
