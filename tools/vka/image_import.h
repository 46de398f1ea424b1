// Pictures into an animation: PNG and GIF files cut on the 28-pixel grid into frames, their
// colours mapped onto the editor's user colours, their timing taken from the file, from the
// tool's own timing note or from the command line.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "formats/animation_file.h"
#include "tools/vka/picture.h"

namespace vka {

constexpr int kDefaultImportDelay = 100;  // ms a frame lasts when nothing says otherwise
constexpr int kMaxDelay = 1000;           // the editor's largest delay and speed, in ms

// What the command line asks of an import; unset fields come from the files.
struct ImportOptions {
    std::optional<formats::UserColours> palette;  // map colours onto these entries 16..255
    std::optional<int> delay;                     // ms for every frame
    std::optional<int> speed;                     // ms added after every frame
    std::optional<bool> loop;
};

// One input file, decoded.
struct ImportSource {
    std::string name;
    DecodedImage image;
};

// The animation an import builds, and what the user should hear about it.
struct ImportResult {
    formats::AnimationFile animation;
    long changedPixels = 0;          // pixels given the nearest palette entry
    int changedColours = 0;          // distinct colours among them
    std::vector<std::string> notes;  // one line each
};

// The picture(s) in the PNG or GIF `bytes` of the file `name`; a GIF may hold at most
// `maxPictures` frames. Throws Failure saying why a file is refused.
DecodedImage decode_image(const std::string& name, const uint8_t* bytes, size_t length,
                          int maxPictures);

// Builds the animation of `sources` in order. Without a palette the pictures' own colours
// become entries 16.. (an indexed file already laid out like the editor's palette keeps its
// indices); with one, each colour takes the entry showing exactly that colour, or else the
// nearest. Transparent pixels and pixels of index 0 become 0. Throws Failure for a picture
// whose sides are not multiples of 28, for more than 30 frames and for more than 240 colours.
ImportResult build_animation(const std::vector<ImportSource>& sources,
                             const ImportOptions& options);

}  // namespace vka
