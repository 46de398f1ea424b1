// The vka tool's readers: any bytes as a PNG, a GIF, a palette file under each name the tool
// recognises, an animation file and a timing note. A reader either refuses the bytes with
// its Failure or returns pictures whose buffers match their stated size.
#include <string>
#include <string_view>

#include "fuzz/fuzz_support.h"
#include "tools/vka/animation_io.h"
#include "tools/vka/errors.h"
#include "tools/vka/gif_codec.h"
#include "tools/vka/palette_formats.h"
#include "tools/vka/picture.h"
#include "tools/vka/png_codec.h"
#include "tools/vka/timing_note.h"

namespace {

// A GIF may hold one frame more than an animation, so the limit itself is reached.
constexpr int kMaxGifPictures = 31;

void check_pictures(const vka::DecodedImage& image) {
    size_t pixels = 0;
    for (const vka::Picture& picture : image.pictures) {
        fuzz::check(picture.width > 0 && picture.height > 0, "a picture has a size");
        const size_t area = size_t(picture.width) * size_t(picture.height);
        pixels += area;
        fuzz::check(picture.colours.size() == area && picture.opaque.size() == area,
                    "colours and opacity cover the picture");
        fuzz::check(picture.indices.empty() || picture.indices.size() == area,
                    "indices cover the picture or are absent");
    }
    fuzz::check(pixels <= vka::kMaxPicturePixels, "the pictures stay under the size limit");
}

template <class Read>
void refused_or_sound(Read read) {
    try {
        read();
    } catch (const vka::Failure&) {
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    refused_or_sound([&] { check_pictures(vka::decode_png("F.png", data, size)); });
    refused_or_sound(
        [&] { check_pictures(vka::decode_gif("F.gif", data, size, kMaxGifPictures)); });
    for (const char* name : {"F.PAL", "F.VKA", "F.PCX", "F.gpl", "F.pal", "F.act", "F.hex"})
        refused_or_sound([&] { vka::read_palette(name, data, size); });
    refused_or_sound([&] { vka::parse_animation("F.VKA", data, size); });
    vka::decode_note(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
