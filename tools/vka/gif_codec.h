// Animated GIF files through giflib: writing an animation's frames, reading any GIF's frames
// as whole pictures. Both work on byte buffers.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/vka/colours.h"
#include "tools/vka/picture.h"

namespace vka {

// Browsers show frames of 0 or 1 hundredths for a tenth of a second; 2 is the shortest they
// honour.
constexpr int kMinGifCentiseconds = 2;

// How many hundredths of a second a GIF shows a frame that playback shows for `ms`
// milliseconds: rounded to the nearest, and never below kMinGifCentiseconds.
int gif_centiseconds(int ms);

// An animation as the GIF writer takes it: frames of one size over one 256-colour palette.
struct GifMovie {
    int width = 0;
    int height = 0;
    ShownPalette palette{};
    std::vector<std::vector<uint8_t>> frames;  // width * height palette indices each
    std::vector<int> centiseconds;             // how long each frame shows
    bool loopForever = false;                  // false: the frames play once
    bool transparentZero = false;              // entry 0 shows what lies behind the picture
    std::string comment;                       // stored as a comment when not empty
};

// The GIF file of `movie`. Throws Failure when giflib refuses it.
std::vector<uint8_t> encode_gif(const GifMovie& movie);

// The pictures of the GIF in `bytes`, each frame composed over the ones before it as a
// viewer shows it, with its duration, the file's comment and its loop setting. Throws
// Failure starting with `name` when the bytes are not a whole GIF, when it holds more than
// `maxPictures` frames or when a frame is larger than kMaxPicturePixels.
DecodedImage decode_gif(const std::string& name, const uint8_t* bytes, size_t length,
                        int maxPictures);

}  // namespace vka
