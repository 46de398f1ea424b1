/*
 * Implements `vka export`: checks the command line, loads one animation and writes it as an
 * animated GIF, as one PNG per frame, or as one PNG sheet with an optional JSON description. The
 * output's extension, and whether its name holds '%', choose the form. Every argument check
 * happens before the input is read. The frame and sheet paths encode everything before writing
 * anything, write_file makes each file appear whole or not at all, and a one-line summary goes to
 * `out`.
 */
#include <algorithm>
#include <filesystem>

#include "tools/vka/animation_export.h"
#include "tools/vka/animation_io.h"
#include "tools/vka/arguments.h"
#include "tools/vka/commands.h"
#include "tools/vka/errors.h"
#include "tools/vka/file_io.h"
#include "tools/vka/frame_layout.h"
#include "tools/vka/sheet_json.h"
#include "tools/vka/timing_note.h"

namespace vka {

namespace {

namespace fs = std::filesystem;

// Case-folds the extension so "OUT.PNG" is treated as ".png". The cast to unsigned char keeps
// tolower defined for bytes above 127.
std::string lower_extension(const std::string& path) {
    std::string ext = fs::path(path).extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    return ext;
}

void export_sheet(const formats::AnimationFile& animation, const std::string& out, int scale,
                  bool transparent, int columns, const std::string& jsonPath) {
    const SheetLayout layout = sheet_layout(animation.frameCount, columns, scale);
    const std::vector<uint8_t> png = sheet_of(animation, layout, scale, transparent);
    std::string json;
    if (!jsonPath.empty()) {
        const fs::path image = fs::path(out);
        // When the JSON sits in the same folder as the image, it names the image by bare file
        // name; otherwise it uses the output path as given. So "a/s.png" with "a/s.json" gives
        // "s.png", and with "b/s.json" gives "a/s.png".
        const bool besideJson = fs::path(jsonPath).parent_path() == image.parent_path();
        json = sheet_json(animation, layout, besideJson ? image.filename().string() : out,
                          image.stem().string());
    }
    // The sheet is written before its JSON, so a failed JSON write leaves the new sheet in place.
    write_file(out, png);
    if (!jsonPath.empty()) write_text_file(jsonPath, json);
}

void export_frames(const formats::AnimationFile& animation, const std::string& pattern, int scale,
                   bool transparent) {
    // Every file is encoded before the first is written, so a failure writes none.
    std::vector<std::vector<uint8_t>> files;
    for (int f = 0; f < animation.frameCount; ++f)
        files.push_back(frame_png_of(animation, f, scale, transparent));
    // File numbers start at 1, while frame indices start at 0.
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
    // Scale defaults to 1. Columns stay empty when not given, so the GIF and per-frame checks
    // below can tell whether the option was used.
    const int scale = number_option(args, "--scale", 1, kMaxScale).value_or(1);
    const bool transparent = args.flags.count("--transparent") != 0;
    const auto columns = number_option(args, "--columns", 1, formats::kMaxAnimationFrames);
    const auto json = args.values.find("--json");
    const std::string ext = lower_extension(output);
    // Any '%' marks a per-frame request. So "out%%.png", which has no number field, is refused
    // rather than written as a sheet.
    const bool pattern = output.find('%') != std::string::npos;
    if (ext != ".gif" && ext != ".png")
        throw UsageError("the output must be a .gif or a .png file, not '" + output + "'");
    if (pattern && (ext != ".png" || !is_frame_pattern(output)))
        throw UsageError("'" + output +
                         "' is not a per-frame name: use one number field, as in OUT-%02d.png");
    // Sheet-only options are refused for the GIF and per-frame forms.
    if ((ext == ".gif" || pattern) && columns) throw UsageError("--columns is for PNG sheets");
    if ((ext == ".gif" || pattern) && json != args.values.end())
        throw UsageError("--json is for PNG sheets");

    // Loaded only after every argument check, so a bad command line never touches the input.
    const formats::AnimationFile animation = load_animation(input);
    if (ext == ".gif") {
        write_file(output, gif_of(animation, scale, transparent));
    } else if (pattern) {
        export_frames(animation, output, scale, transparent);
    } else {
        // Without --columns, every frame goes on one row; sheet_layout clamps any larger count.
        export_sheet(animation, output, scale, transparent, columns.value_or(animation.frameCount),
                     json == args.values.end() ? std::string() : json->second);
    }
    // The summary names the first and last per-frame files, for example "wrote OUT-01.png ..
    // OUT-12.png (12 frames)".
    const std::string written =
        pattern ? pattern_name(output, 1) + " .. " + pattern_name(output, animation.frameCount)
                : output;
    out << "wrote " << written << " (" << animation.frameCount
        << (animation.frameCount == 1 ? " frame)\n" : " frames)\n");
    return kExitOk;
}

}  // namespace vka
