/*
 * Runs the import command. It parses and cross-checks the options, reads and decodes every named
 * picture while bounding the total number of pixels, then builds the animation, saves it, and
 * reports the frame count, the colours that had to change and any notes. All usage errors are
 * raised before any file is read.
 */
#include "tools/vka/animation_io.h"
#include "tools/vka/arguments.h"
#include "tools/vka/commands.h"
#include "tools/vka/errors.h"
#include "tools/vka/file_io.h"
#include "tools/vka/image_import.h"
#include "tools/vka/palette_formats.h"

namespace vka {

namespace {

// A picture file larger than this cannot hold 30 frames of any sensible encoding.
constexpr size_t kMaxImageFileBytes = 64 << 20;

}  // namespace

int import_command(const std::vector<std::string>& words, std::ostream& out) {
    const Arguments args = parse_arguments(words, {{"--output", "-o", true},
                                                   {"--palette", "", true},
                                                   {"--delay", "", true},
                                                   {"--speed", "", true},
                                                   {"--loop", "", false},
                                                   {"--once", "", false}});
    // The positional words are the picture files, taken in order as the frames' order.
    if (args.positional.empty()) throw UsageError("missing the pictures to import (PNG or GIF)");
    const auto output = args.values.find("--output");
    if (output == args.values.end()) throw UsageError("missing -o OUT.VKA, the animation to write");
    // Both flags would set options.loop, so they are refused together rather than letting the
    // later one win.
    if (args.flags.count("--loop") && args.flags.count("--once"))
        throw UsageError("--loop and --once contradict each other");
    ImportOptions options;
    // Both values are bounded to 0..kMaxDelay, the editor's largest delay and speed.
    options.delay = number_option(args, "--delay", 0, kMaxDelay);
    options.speed = number_option(args, "--speed", 0, kMaxDelay);
    if (args.flags.count("--loop")) options.loop = true;
    if (args.flags.count("--once")) options.loop = false;
    if (const auto palette = args.values.find("--palette"); palette != args.values.end())
        options.palette = load_palette(palette->second);

    // Every file gives at least one frame.
    if (args.positional.size() > size_t(formats::kMaxAnimationFrames))
        throw Failure("the pictures hold more than 30 frames; an animation has at most 30");
    std::vector<ImportSource> sources;
    // Pixels are summed over all files, so kMaxPicturePixels bounds the whole import. The sum is
    // checked after each file, so an oversized import stops before reading further files.
    size_t pixels = 0;
    for (const std::string& name : args.positional) {
        // read_file is given a size cap, so a huge file is refused before it is decoded.
        const std::vector<uint8_t> bytes = read_file(name, kMaxImageFileBytes);
        sources.push_back(
            {name, decode_image(name, bytes.data(), bytes.size(), formats::kMaxAnimationFrames)});
        for (const Picture& p : sources.back().image.pictures) pixels += p.colours.size();
        if (pixels > kMaxPicturePixels)
            throw Failure(name + ": the pictures are too large together to be 30 frames");
    }
    const ImportResult result = build_animation(sources, options);
    save_animation(output->second, result.animation);
    out << "wrote " << output->second << " (" << result.animation.frameCount
        << (result.animation.frameCount == 1 ? " frame)\n" : " frames)\n");
    // The nearest-colour report appears only when a --palette forced some pixel to change.
    if (result.changedPixels > 0)
        out << result.changedPixels << " pixels in " << result.changedColours
            << " colours not in the palette took the nearest entry\n";
    for (const std::string& note : result.notes) out << note << "\n";
    return kExitOk;
}

}  // namespace vka
