#include <algorithm>
#include <filesystem>

#include "tools/vka/animation_io.h"
#include "tools/vka/arguments.h"
#include "tools/vka/commands.h"
#include "tools/vka/errors.h"
#include "tools/vka/file_io.h"
#include "tools/vka/frame_layout.h"
#include "tools/vka/gif_codec.h"
#include "tools/vka/png_codec.h"
#include "tools/vka/sheet_json.h"
#include "tools/vka/timing_note.h"

namespace vka {

namespace {

namespace fs = std::filesystem;

std::string lower_extension(const std::string& path) {
    std::string ext = fs::path(path).extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    return ext;
}

TimingNote note_of(const formats::AnimationFile& animation, int scale) {
    TimingNote note;
    note.frames = animation.frameCount;
    note.speed = animation.speed;
    note.loop = loops(animation);
    for (int f = 0; f < animation.frameCount; ++f)
        note.delays.push_back(animation.delays[size_t(f)]);
    note.scale = scale;
    return note;
}

void export_gif(const formats::AnimationFile& animation, const std::string& out, int scale,
                bool transparent) {
    GifMovie movie;
    movie.width = movie.height = formats::kFrameSide * scale;
    movie.palette = shown_palette(animation.colours);
    movie.loopForever = loops(animation);
    movie.transparentZero = transparent;
    movie.comment = encode_note(note_of(animation, scale));
    for (int f = 0; f < animation.frameCount; ++f) {
        movie.frames.push_back(scaled_frame(animation, f, scale));
        movie.centiseconds.push_back(gif_centiseconds(shown_ms(animation, f)));
    }
    write_file(out, encode_gif(movie));
}

void export_sheet(const formats::AnimationFile& animation, const std::string& out, int scale,
                  bool transparent, int columns, const std::string& jsonPath) {
    const SheetLayout layout = sheet_layout(animation.frameCount, columns, scale);
    IndexedPicture sheet;
    sheet.width = layout.width();
    sheet.height = layout.height();
    sheet.pixels = sheet_pixels(animation, layout, scale);
    sheet.palette = shown_palette(animation.colours);
    sheet.transparentZero = transparent;
    sheet.comment = encode_note(note_of(animation, scale));
    const std::vector<uint8_t> png = encode_png(sheet);
    std::string json;
    if (!jsonPath.empty()) {
        const fs::path image = fs::path(out);
        const bool besideJson = fs::path(jsonPath).parent_path() == image.parent_path();
        json = sheet_json(animation, layout, besideJson ? image.filename().string() : out,
                          fs::path(out).stem().string());
    }
    write_file(out, png);
    if (!jsonPath.empty()) write_text_file(jsonPath, json);
}

void export_frames(const formats::AnimationFile& animation, const std::string& pattern, int scale,
                   bool transparent) {
    // Every file is encoded before the first is written, so a failure writes none.
    std::vector<std::vector<uint8_t>> files;
    for (int f = 0; f < animation.frameCount; ++f) {
        IndexedPicture frame;
        frame.width = frame.height = formats::kFrameSide * scale;
        frame.pixels = scaled_frame(animation, f, scale);
        frame.palette = shown_palette(animation.colours);
        frame.transparentZero = transparent;
        TimingNote note = note_of(animation, scale);
        note.frames = 1;
        note.delays = {animation.delays[size_t(f)]};
        frame.comment = encode_note(note);
        files.push_back(encode_png(frame));
    }
    for (int f = 0; f < animation.frameCount; ++f)
        write_file(pattern_name(pattern, f + 1), files[size_t(f)]);
}

}  // namespace

int export_command(const std::vector<std::string>& words, std::ostream& out) {
    const Arguments args = parse_arguments(words, {{"--scale", "", true},
                                                   {"--transparent", "", false},
                                                   {"--columns", "", true},
                                                   {"--json", "", true}});
    expect_positional(args, 2, 2,
                      "the animation file and the output (vka export FILE.VKA OUT.gif)");
    const std::string& input = args.positional[0];
    const std::string& output = args.positional[1];
    const int scale = number_option(args, "--scale", 1, kMaxScale).value_or(1);
    const bool transparent = args.flags.count("--transparent") != 0;
    const auto columns = number_option(args, "--columns", 1, formats::kMaxAnimationFrames);
    const auto json = args.values.find("--json");
    const std::string ext = lower_extension(output);
    const bool pattern = output.find('%') != std::string::npos;
    if (ext != ".gif" && ext != ".png")
        throw UsageError("the output must be a .gif or a .png file, not '" + output + "'");
    if (pattern && (ext != ".png" || !is_frame_pattern(output)))
        throw UsageError("'" + output +
                         "' is not a per-frame name: use one number field, as in OUT-%02d.png");
    if ((ext == ".gif" || pattern) && columns) throw UsageError("--columns is for PNG sheets");
    if ((ext == ".gif" || pattern) && json != args.values.end())
        throw UsageError("--json is for PNG sheets");

    const formats::AnimationFile animation = load_animation(input);
    if (ext == ".gif") {
        export_gif(animation, output, scale, transparent);
    } else if (pattern) {
        export_frames(animation, output, scale, transparent);
    } else {
        export_sheet(animation, output, scale, transparent, columns.value_or(animation.frameCount),
                     json == args.values.end() ? std::string() : json->second);
    }
    const std::string written =
        pattern ? pattern_name(output, 1) + " .. " + pattern_name(output, animation.frameCount)
                : output;
    out << "wrote " << written << " (" << animation.frameCount
        << (animation.frameCount == 1 ? " frame)\n" : " frames)\n");
    return kExitOk;
}

}  // namespace vka
