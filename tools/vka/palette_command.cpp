/*
 * Runs the palette command, converting a palette file into another format. The output format comes
 * from --format or, failing that, from the output's extension. The input is read by load_palette,
 * whose format detection is separate. The input's base name becomes the palette name that GIMP
 * files store.
 */
#include <filesystem>

#include "tools/vka/arguments.h"
#include "tools/vka/commands.h"
#include "tools/vka/errors.h"
#include "tools/vka/file_io.h"
#include "tools/vka/palette_formats.h"

namespace vka {

int palette_command(const std::vector<std::string>& words, std::ostream& out) {
    const Arguments args = parse_arguments(words, {{"--format", "", true}});
    expect_positional(args, 2, 2, "the palette to read and the one to write (vka palette IN OUT)");
    const std::string& input = args.positional[0];
    const std::string& output = args.positional[1];
    std::optional<PaletteFormat> format;
    if (const auto named = args.values.find("--format"); named != args.values.end()) {
        // palette_format_named accepts only the lower-case names listed in the message.
        format = palette_format_named(named->second);
        if (!format)
            throw UsageError("--format wants pal, gpl, jasc, act or hex, not '" + named->second +
                             "'");
    } else {
        // No extension maps to JASC, so JASC output needs --format jasc.
        format = palette_format_of(output);
        if (!format)
            throw UsageError("cannot tell the format of '" + output +
                             "' from its name; add --format pal|gpl|jasc|act|hex");
    }
    const formats::UserColours colours = load_palette(input);
    write_file(output,
               encode_palette_as(*format, colours, std::filesystem::path(input).stem().string()));
    out << "wrote " << output << "\n";
    return kExitOk;
}

}  // namespace vka
