/*
 * Reads palettes in several formats into the editor's user colours and writes them back out.
 * read_palette first recognises JASC and GIMP text by their header line and then goes by the
 * file's extension. Each list format is parsed into plain colours, which user_colours_from places
 * into entries 16..255; .pal, .vka and .pcx files are decoded to user colours directly.
 * encode_palette_as writes .pal through the file-format code and every other format from all 256
 * shown colours.
 */
#include "tools/vka/palette_formats.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <string_view>

#include "formats/dac_levels.h"
#include "formats/palette_file.h"
#include "formats/pcx_palette.h"
#include "tools/vka/animation_io.h"
#include "tools/vka/colours.h"
#include "tools/vka/errors.h"
#include "tools/vka/file_io.h"

namespace vka {

namespace {

constexpr std::string_view kGimpHeader = "GIMP Palette";
constexpr std::string_view kJascHeader = "JASC-PAL";
constexpr std::string_view kJascVersion = "0100";
constexpr int kGimpColumns = 16;
constexpr size_t kActBytes = 768;                 // 256 colours
constexpr size_t kActWithCountBytes = 772;        // plus a colour count and a transparent index
constexpr uint8_t kPcxManufacturer = 0x0A;        // first byte of every PCX file
constexpr size_t kMaxPaletteFileBytes = 1 << 20;  // palettes are small; PCX pictures less so
constexpr size_t kMaxPcxBytes = 64 << 20;

// Each char is passed to tolower as unsigned char, since a negative char is not a valid argument
// to it.
std::string lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    return text;
}

// The extension keeps its dot and is lower-cased, so "A.GPL" gives ".gpl".
std::string extension_of(const std::string& path) {
    return lower(std::filesystem::path(path).extension().string());
}

bool starts_with(const uint8_t* bytes, size_t length, std::string_view text) {
    return length >= text.size() && std::equal(text.begin(), text.end(), bytes);
}

// The lines of a text file, without their line ends (LF or CR LF).
std::vector<std::string_view> lines_of(const uint8_t* bytes, size_t length) {
    std::string_view text(reinterpret_cast<const char*>(bytes), length);
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        // find returns npos when no LF is left, so the last line is kept even without a line end.
        const size_t end = std::min(text.find('\n'), text.size());
        std::string_view line = text.substr(0, end);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines.push_back(line);
        // min keeps the prefix removal within the text when the last line has no LF. A final LF
        // leaves the text empty, so no empty last line is added.
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    return lines;
}

// Only spaces and tabs are trimmed; the line ends are already removed by lines_of.
std::string_view trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

// The first three whole numbers 0..255 of `line`, separated by blanks; what follows (a
// colour name) does not matter.
std::optional<Rgb> three_levels(std::string_view line) {
    int v[3];
    for (int& value : v) {
        line = trim(line);
        // from_chars accepts no leading blanks or '+', so the line is trimmed before each number.
        const auto [end, error] = std::from_chars(line.data(), line.data() + line.size(), value);
        if (error != std::errc() || value < 0 || value > formats::kMaxLevel) return std::nullopt;
        line.remove_prefix(size_t(end - line.data()));
        // A number must end at a blank or at the end of the line, so "12a" is refused. For
        // example, "255 128 0 Orange" gives (255, 128, 0), and the name is ignored.
        if (!line.empty() && line.front() != ' ' && line.front() != '\t') return std::nullopt;
    }
    return Rgb{uint8_t(v[0]), uint8_t(v[1]), uint8_t(v[2])};
}

Failure bad_line(const std::string& name, size_t number, const char* expected) {
    // number is a 0-based index into the lines and is shown counting from 1.
    return Failure(name + ": line " + std::to_string(number + 1) + " is not " + expected);
}

std::vector<Rgb> read_gimp(const std::string& name, const uint8_t* bytes, size_t length) {
    const auto lines = lines_of(bytes, length);
    std::vector<Rgb> colours;
    for (size_t i = 1; i < lines.size(); ++i) {
        const std::string_view line = trim(lines[i]);
        // Blank lines, comments and the Name: and Columns: lines are skipped; every other line
        // must be a colour.
        if (line.empty() || line.front() == '#' || line.rfind("Name:", 0) == 0 ||
            line.rfind("Columns:", 0) == 0)
            continue;
        const auto colour = three_levels(line);
        if (!colour) throw bad_line(name, i, "a colour (red green blue, 0..255)");
        colours.push_back(*colour);
    }
    return colours;
}

std::vector<Rgb> read_jasc(const std::string& name, const uint8_t* bytes, size_t length) {
    const auto lines = lines_of(bytes, length);
    if (lines.size() < 3 || trim(lines[1]) != kJascVersion)
        throw Failure(name + ": a JASC-PAL file of an unknown version");
    const std::string_view countText = trim(lines[2]);
    int count = 0;
    const auto [end, error] =
        std::from_chars(countText.data(), countText.data() + countText.size(), count);
    if (error != std::errc() || end != countText.data() + countText.size() || count < 0)
        throw bad_line(name, 2, "a colour count");
    std::vector<Rgb> colours;
    // Reading stops once count colours are read, so any later lines are ignored.
    for (size_t i = 3; i < lines.size() && int(colours.size()) < count; ++i) {
        const auto colour = three_levels(lines[i]);
        if (!colour) throw bad_line(name, i, "a colour (red green blue, 0..255)");
        colours.push_back(*colour);
    }
    // A count of 0 passes here and is then refused by user_colours_from as holding no colours.
    if (int(colours.size()) < count)
        throw Failure(name + ": truncated: " + std::to_string(count) + " colours promised, " +
                      std::to_string(colours.size()) + " found");
    return colours;
}

std::vector<Rgb> read_hex(const std::string& name, const uint8_t* bytes, size_t length) {
    const auto lines = lines_of(bytes, length);
    std::vector<Rgb> colours;
    for (size_t i = 0; i < lines.size(); ++i) {
        std::string_view line = trim(lines[i]);
        if (line.empty()) continue;
        // The leading '#' is optional; after it exactly six hex digits must fill the line. For
        // example, "#ff8000" gives (255, 128, 0).
        if (line.front() == '#') line.remove_prefix(1);
        unsigned value = 0;
        const auto [end, error] =
            std::from_chars(line.data(), line.data() + line.size(), value, 16);
        if (line.size() != 6 || error != std::errc() || end != line.data() + line.size())
            throw bad_line(name, i, "a colour as six hex digits (rrggbb)");
        colours.push_back({uint8_t(value >> 16), uint8_t(value >> 8), uint8_t(value)});
    }
    return colours;
}

std::vector<Rgb> read_act(const std::string& name, const uint8_t* bytes, size_t length) {
    if (length != kActBytes && length != kActWithCountBytes)
        throw Failure(name + ": an .act palette has 768 or 772 bytes, this one " +
                      std::to_string(length));
    size_t count = kPaletteEntries;
    // The 772-byte form stores a colour count, high byte first, after the 256 colours. A count
    // outside 1..256 is ignored and all 256 colours are read; for example, bytes 0x00 0x10 give 16
    // colours.
    if (length == kActWithCountBytes) {
        const size_t stored = size_t(bytes[kActBytes]) << 8 | bytes[kActBytes + 1];
        if (stored >= 1 && stored <= kPaletteEntries) count = stored;
    }
    std::vector<Rgb> colours;
    for (size_t i = 0; i < count; ++i)
        colours.push_back({bytes[3 * i], bytes[3 * i + 1], bytes[3 * i + 2]});
    return colours;
}

// 1 to 240 colours fill entries 16 upward in order; for example, 10 colours fill entries 16..25,
// and the rest stay value-initialised. Exactly 256 colours drop the first 16, so entry i keeps
// colour i. Any count from 241 to 255 is refused.
formats::UserColours user_colours_from(const std::string& name, const std::vector<Rgb>& list) {
    if (list.empty()) throw Failure(name + ": holds no colours");
    const size_t count = list.size();
    if (count > size_t(kUserColourCount) && count != size_t(kPaletteEntries))
        throw Failure(name + ": holds " + std::to_string(count) +
                      " colours; the editor takes 240 (entries 16..255) or 256");
    const size_t skip = count == size_t(kPaletteEntries) ? formats::kFirstFileColour : 0;
    formats::UserColours colours{};
    for (size_t i = skip; i < count; ++i)
        set_user_colour(colours, formats::kFirstFileColour + int(i - skip), list[i]);
    return colours;
}

formats::UserColours read_pcx(const std::string& name, const uint8_t* bytes, size_t length) {
    // paletteAt is computed only when the file is long enough, so the subtraction cannot wrap. The
    // check below tests the length before reading any byte.
    const size_t paletteAt =
        length >= formats::kPcxPaletteBytes + 1 ? length - formats::kPcxPaletteBytes - 1 : 0;
    if (length < formats::kPcxPaletteBytes + 1 || bytes[0] != kPcxManufacturer ||
        bytes[paletteAt] != formats::kPcxPaletteMarker)
        throw Failure(name + ": not a 256-colour PCX picture (no palette at its end)");
    return formats::decode_pcx_colours(bytes + length - formats::kPcxUserTailBytes);
}

}  // namespace

std::optional<PaletteFormat> palette_format_named(const std::string& name) {
    if (name == "pal") return PaletteFormat::Pal;
    if (name == "gpl") return PaletteFormat::Gpl;
    if (name == "jasc") return PaletteFormat::Jasc;
    if (name == "act") return PaletteFormat::Act;
    if (name == "hex") return PaletteFormat::Hex;
    return std::nullopt;
}

std::optional<PaletteFormat> palette_format_of(const std::string& path) {
    // There is no extension for JASC, because .pal means the editor's own binary palette.
    const std::string ext = extension_of(path);
    if (ext == ".pal") return PaletteFormat::Pal;
    if (ext == ".gpl") return PaletteFormat::Gpl;
    if (ext == ".act") return PaletteFormat::Act;
    if (ext == ".hex") return PaletteFormat::Hex;
    return std::nullopt;
}

std::vector<uint8_t> encode_palette_as(PaletteFormat format, const formats::UserColours& colours,
                                       const std::string& name) {
    // Only .pal stores the user colours themselves. Every other format writes all 256 shown
    // colours, panel entries included.
    if (format == PaletteFormat::Pal) {
        std::vector<uint8_t> bytes(formats::kPaletteFileBytes);
        formats::encode_palette(colours, bytes.data());
        return bytes;
    }
    const ShownPalette shown = shown_palette(colours);
    std::string text;
    char line[64];
    if (format == PaletteFormat::Act) {
        // The 768-byte form, without the colour count.
        std::vector<uint8_t> bytes;
        for (const Rgb& c : shown) bytes.insert(bytes.end(), {c.r, c.g, c.b});
        return bytes;
    }
    if (format == PaletteFormat::Gpl)
        text = std::string(kGimpHeader) + "\nName: " + name +
               "\nColumns: " + std::to_string(kGimpColumns) + "\n#\n";
    if (format == PaletteFormat::Jasc)
        text = std::string(kJascHeader) + "\r\n" + std::string(kJascVersion) + "\r\n" +
               std::to_string(kPaletteEntries) + "\r\n";
    for (int i = 0; i < kPaletteEntries; ++i) {
        const Rgb& c = shown[size_t(i)];
        if (format == PaletteFormat::Gpl)
            std::snprintf(line, sizeof line, "%3d %3d %3d\tIndex %d\n", c.r, c.g, c.b, i);
        else if (format == PaletteFormat::Jasc)
            std::snprintf(line, sizeof line, "%d %d %d\r\n", c.r, c.g, c.b);
        else
            std::snprintf(line, sizeof line, "%02x%02x%02x\n", c.r, c.g, c.b);
        text += line;
    }
    return std::vector<uint8_t>(text.begin(), text.end());
}

formats::UserColours read_palette(const std::string& name, const uint8_t* bytes, size_t length) {
    // The content is checked before the name, so a JASC file named .pal is read as JASC, not as
    // the binary palette.
    if (starts_with(bytes, length, kJascHeader))
        return user_colours_from(name, read_jasc(name, bytes, length));
    if (starts_with(bytes, length, kGimpHeader))
        return user_colours_from(name, read_gimp(name, bytes, length));
    const std::string ext = extension_of(name);
    // A .vka animation gives the user colours it stores.
    if (ext == ".vka") return parse_animation(name, bytes, length).colours;
    if (ext == ".pcx") return read_pcx(name, bytes, length);
    if (ext == ".act") return user_colours_from(name, read_act(name, bytes, length));
    if (ext == ".hex" || ext == ".txt")
        return user_colours_from(name, read_hex(name, bytes, length));
    if (ext == ".gpl") throw Failure(name + ": not a GIMP palette (no 'GIMP Palette' line)");
    if (ext == ".pal") {
        // Only a file that is too short is refused; the length is checked before decode_palette
        // reads the bytes.
        if (length < formats::kPaletteFileBytes)
            throw Failure(name + ": truncated: a palette file has " +
                          std::to_string(formats::kPaletteFileBytes) + " bytes, this one " +
                          std::to_string(length));
        return formats::decode_palette(bytes);
    }
    throw Failure(name +
                  ": cannot tell the palette format; use .pal, .vka, .pcx, .gpl, .act or .hex");
}

formats::UserColours load_palette(const std::string& path) {
    // A PCX picture gets the larger read cap, because its palette comes at the end of the whole
    // picture.
    const bool pcx = extension_of(path) == ".pcx";
    const std::vector<uint8_t> bytes = read_file(path, pcx ? kMaxPcxBytes : kMaxPaletteFileBytes);
    return read_palette(path, bytes.data(), bytes.size());
}

}  // namespace vka
