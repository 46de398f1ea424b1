// The timing note vka writes into its GIF (a comment) and PNG (a text chunk) files: frame
// count, speed, loop and every delay in milliseconds, so that an exported file imports back
// into exactly the animation it came from. Other programs ignore it.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vka {

constexpr int kMaxScale = 16;  // largest export scale

// The fields of a timing note.
struct TimingNote {
    int frames = 1;           // 1..30
    int speed = 0;            // ms, 0..65535
    bool loop = false;        // plays in a loop
    std::vector<int> delays;  // one per frame, ms, 0..65535
    int scale = 1;            // pixels per frame pixel, 1..kMaxScale
};

// The note as text: "vka-animation frames=3 speed=0 loop=1 delays=60,60,60 scale=1".
std::string encode_note(const TimingNote& note);
// The note in `text`; nullopt when `text` is not a whole, well-formed note.
std::optional<TimingNote> decode_note(std::string_view text);

}  // namespace vka
