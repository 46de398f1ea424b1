/*
 * Turns decoded PNG and GIF pictures into an editor animation. decode_image picks a decoder from
 * the leading bytes. build_animation takes each source in order. matching_note keeps a source's
 * timing note only when its scale and frame count fit that source's pictures. cut_frames splits
 * every picture row by row into square cells of kSide * scale pixels. The cuts of all sources are
 * joined, given delays, and handed to map_colours, which samples each cell into a frame's palette
 * indices. A FrameCut points into its source's picture, so the sources must stay alive until
 * map_colours is done.
 */
#include "tools/vka/image_import.h"

#include <algorithm>
#include <cstring>
#include <map>

#include "formats/dac_levels.h"
#include "tools/vka/colours.h"
#include "tools/vka/errors.h"
#include "tools/vka/gif_codec.h"
#include "tools/vka/png_codec.h"
#include "tools/vka/timing_note.h"

namespace vka {

namespace {

constexpr int kSide = formats::kFrameSide;
constexpr uint8_t kPngStart[] = {0x89, 'P', 'N', 'G'};
// sizeof kGifStart also counts the closing zero byte, which is why decode_image compares 4 bytes
// here rather than sizeof.
constexpr char kGifStart[] = "GIF8";
// Converts GIF durations, kept in hundredths of a second, to milliseconds so they can be compared
// with the durations decoded in milliseconds.
constexpr int kMsPerCentisecond = 10;

// One frame to be: a cell of a picture, and what is known of its timing.
struct FrameCut {
    // Points into an ImportSource's DecodedImage; it is valid only while that source lives.
    const Picture* picture;
    int x, y;                  // top-left pixel of the cell
    int scale;                 // picture pixels per frame pixel
    std::optional<int> delay;  // from the tool's timing note
    int durationMs;            // from the file; -1 when it does not say
};

// Whether a picture pixel ends up as 0 whatever the palette: transparent or of index 0.
bool blank(const Picture& p, size_t at) {
    // For a true-colour picture, indices is empty, so only transparency makes a pixel blank.
    return !p.opaque[at] || (!p.indices.empty() && p.indices[at] == 0);
}

// Samples the top-left picture pixel of each scale x scale block. For example, with scale 2 and a
// cell at x 56, y 0, row 3 and column 4 read picture pixel (64, 6).
size_t pixel_at(const FrameCut& cut, int row, int column) {
    return size_t(cut.y + row * cut.scale) * cut.picture->width +
           size_t(cut.x + column * cut.scale);
}

// True when every one of the kSide x kSide sampled pixels is blank; cut_frames uses it to drop
// trailing empty cells of a sheet.
bool blank_cell(const FrameCut& cut) {
    for (int r = 0; r < kSide; ++r)
        for (int c = 0; c < kSide; ++c)
            if (!blank(*cut.picture, pixel_at(cut, r, c))) return false;
    return true;
}

// The note of `source` when it describes the source's pictures; nullopt otherwise.
std::optional<TimingNote> matching_note(const ImportSource& source) {
    auto note = decode_note(source.image.note);
    if (!note) return std::nullopt;
    // A note's frames are kSide * scale picture pixels wide. Every picture must divide into whole
    // cells, or the note does not describe it.
    const int cell = kSide * note->scale;
    int cells = 0;
    for (const Picture& p : source.image.pictures) {
        if (p.width % cell != 0 || p.height % cell != 0) return std::nullopt;
        cells += (p.width / cell) * (p.height / cell);
    }
    // A GIF is recognised by its decoded durations, which are never -1. front() requires at least
    // one picture.
    const bool gif = source.image.pictures.front().durationMs >= 0;
    // A GIF carries one frame per picture, each still lasting what the note says; a sheet
    // may have more cells than frames.
    if (gif) {
        // Each stored duration must equal what encoding the note's delay plus speed would give.
        // For example, delay 100 and speed 20 give gif_centiseconds(120) = 12, which is 120 ms, so
        // the note is kept.
        if (cells != note->frames) return std::nullopt;
        for (size_t i = 0; i < source.image.pictures.size(); ++i)
            if (source.image.pictures[i].durationMs !=
                gif_centiseconds(note->delays[i] + note->speed) * kMsPerCentisecond)
                return std::nullopt;
    } else if (note->frames > cells) {
        // Fewer frames than cells is accepted, because cut_frames trims the surplus cells.
        return std::nullopt;
    }
    return note;
}

// Cells are taken top row first and left to right within a row. For example, a 56 x 28 picture at
// scale 1 gives cuts at (0,0) and then (28,0). The check is against kSide, not the cell, so
// without a note any 28-multiple picture is cut at scale 1.
std::vector<FrameCut> cut_frames(const ImportSource& source,
                                 const std::optional<TimingNote>& note) {
    const int scale = note ? note->scale : 1;
    const int cell = kSide * scale;
    std::vector<FrameCut> cuts;
    for (const Picture& p : source.image.pictures) {
        if (p.width % kSide != 0 || p.height % kSide != 0)
            throw Failure(source.name + ": " + std::to_string(p.width) + " x " +
                          std::to_string(p.height) +
                          " pixels is not a grid of 28 x 28 frames (both sides must be "
                          "multiples of 28)");
        for (int y = 0; y < p.height; y += cell)
            for (int x = 0; x < p.width; x += cell)
                cuts.push_back({&p, x, y, scale, std::nullopt, p.durationMs});
    }
    if (note) {
        // matching_note has guaranteed frames <= cells, so this only drops surplus cells and never
        // adds empty cuts.
        cuts.resize(size_t(note->frames));
        for (size_t i = 0; i < cuts.size(); ++i) cuts[i].delay = note->delays[i];
    } else if (source.image.pictures.size() == 1) {
        // A sheet from elsewhere may end in empty cells that are no frames.
        while (cuts.size() > 1 && blank_cell(cuts.back())) cuts.pop_back();
    }
    return cuts;
}

bool same_palette(const Picture& a, const Picture& b) {
    // Compares the whole palettes, entry by entry, through their ==.
    return a.palette == b.palette;
}

// True when every frame comes from indexed pictures sharing one palette whose used entries
// already mean what they mean in the editor: 16..255 user colours, 1..15 its panel colours.
bool keeps_indices(const std::vector<FrameCut>& cuts) {
    // The first cut's picture sets the palette that every other cut must share.
    const Picture& first = *cuts.front().picture;
    for (const FrameCut& cut : cuts) {
        const Picture& p = *cut.picture;
        if (p.indices.empty() || !same_palette(p, first)) return false;
        for (int r = 0; r < kSide; ++r)
            for (int c = 0; c < kSide; ++c) {
                const size_t at = pixel_at(cut, r, c);
                // Blank pixels become 0 anyway, so their index does not matter.
                if (blank(p, at)) continue;
                const uint8_t index = p.indices[at];
                if (index >= p.palette.size()) return false;
                // Below kFirstFileColour an index must show exactly the panel colour of the same
                // entry. From kFirstFileColour on, any index is accepted, because its colour is
                // copied into the user colours.
                if (index < formats::kFirstFileColour && p.palette[index] != panel_colours()[index])
                    return false;
            }
    }
    return true;
}

// Squared distance in RGB, used only for comparison, so no root is needed. The largest value, 3 *
// 255 * 255 = 195075, fits in an int.
int distance(Rgb a, Rgb b) {
    const int dr = a.r - b.r, dg = a.g - b.g, db = a.b - b.b;
    return dr * dr + dg * dg + db * db;
}

// Packs a colour into 24 bits to serve as a map key; for example, (1, 2, 3) becomes 0x010203.
uint32_t key_of(Rgb c) {
    return uint32_t(c.r) << 16 | uint32_t(c.g) << 8 | c.b;
}

// Fills the frames' pixels; returns the colours in entries 16.. (own colours) or leaves the
// given palette, counting the pixels that had to change.
void map_colours(const std::vector<FrameCut>& cuts, const ImportOptions& options,
                 ImportResult& result) {
    formats::AnimationFile& a = result.animation;
    const auto put = [&](size_t frame, int r, int c, uint8_t entry) {
        // Frames are stored row-major, kSide pixels per row.
        a.frames[frame][size_t(r * kSide + c)] = entry;
    };
    if (!options.palette && keeps_indices(cuts)) {
        const Picture& first = *cuts.front().picture;
        // Entries beyond the picture's palette size keep whatever the animation already holds.
        for (int e = formats::kFirstFileColour; e < kPaletteEntries; ++e)
            if (size_t(e) < first.palette.size())
                set_user_colour(a.colours, e, first.palette[size_t(e)]);
        for (size_t f = 0; f < cuts.size(); ++f)
            for (int r = 0; r < kSide; ++r)
                for (int c = 0; c < kSide; ++c) {
                    const size_t at = pixel_at(cuts[f], r, c);
                    put(f, r, c, blank(*cuts[f].picture, at) ? 0 : cuts[f].picture->indices[at]);
                }
        return;
    }
    // Own colours are told apart by their DAC value, so 8-bit colours that differ only below the
    // DAC's precision share one entry. The first 8-bit colour seen stands for that entry.
    if (!options.palette) {
        // The pictures' own colours, in the order they first appear, as DAC colours.
        std::map<uint32_t, uint8_t> entries;
        std::vector<Rgb> order;
        for (const FrameCut& cut : cuts)
            for (int r = 0; r < kSide; ++r)
                for (int c = 0; c < kSide; ++c) {
                    const size_t at = pixel_at(cut, r, c);
                    if (blank(*cut.picture, at)) continue;
                    const Rgb colour = cut.picture->colours[at];
                    const Rgb dac{formats::dac_from_8bit(colour.r),
                                  formats::dac_from_8bit(colour.g),
                                  formats::dac_from_8bit(colour.b)};
                    // The 0 is a placeholder; the entries are numbered once the count is known to
                    // fit.
                    if (entries.emplace(key_of(dac), 0).second) order.push_back(colour);
                }
        if (order.size() > size_t(kUserColourCount))
            throw Failure("the pictures hold " + std::to_string(order.size()) +
                          " colours; at most 240 fit (give a --palette to map them onto)");
        for (size_t i = 0; i < order.size(); ++i) {
            const int entry = formats::kFirstFileColour + int(i);
            set_user_colour(a.colours, entry, order[i]);
            const Rgb dac{formats::dac_from_8bit(order[i].r), formats::dac_from_8bit(order[i].g),
                          formats::dac_from_8bit(order[i].b)};
            // Every key that the first pass found gets its entry here, so the lookup in the second
            // pass always finds a real entry.
            entries[key_of(dac)] = uint8_t(entry);
        }
        for (size_t f = 0; f < cuts.size(); ++f)
            for (int r = 0; r < kSide; ++r)
                for (int c = 0; c < kSide; ++c) {
                    const size_t at = pixel_at(cuts[f], r, c);
                    if (blank(*cuts[f].picture, at)) {
                        put(f, r, c, 0);
                        continue;
                    }
                    const Rgb colour = cuts[f].picture->colours[at];
                    const Rgb dac{formats::dac_from_8bit(colour.r),
                                  formats::dac_from_8bit(colour.g),
                                  formats::dac_from_8bit(colour.b)};
                    put(f, r, c, entries[key_of(dac)]);
                }
        return;
    }
    // The given palette replaces the user colours. Matching is against the 256 colours the editor
    // shows, including the panel entries.
    a.colours = *options.palette;
    const ShownPalette shown = shown_palette(a.colours);
    // Caches the nearest entry for each distinct 8-bit colour, so the 240-entry search runs once
    // per colour.
    std::map<uint32_t, std::pair<uint8_t, bool>> found;  // colour to entry, and whether exact
    for (size_t f = 0; f < cuts.size(); ++f)
        for (int r = 0; r < kSide; ++r)
            for (int c = 0; c < kSide; ++c) {
                const Picture& p = *cuts[f].picture;
                const size_t at = pixel_at(cuts[f], r, c);
                if (blank(p, at)) {
                    put(f, r, c, 0);
                    continue;
                }
                const Rgb colour = p.colours[at];
                // An index that already shows this colour keeps it, so twin entries survive.
                if (!p.indices.empty() && shown[p.indices[at]] == colour) {
                    put(f, r, c, p.indices[at]);
                    continue;
                }
                auto it = found.find(key_of(colour));
                if (it == found.end()) {
                    // Only user entries 16..255 are searched. The comparison is strict, so on a
                    // tie the lowest entry wins.
                    int best = formats::kFirstFileColour;
                    for (int e = formats::kFirstFileColour; e < kPaletteEntries; ++e)
                        if (distance(shown[size_t(e)], colour) <
                            distance(shown[size_t(best)], colour))
                            best = e;
                    const bool exact = shown[size_t(best)] == colour;
                    it = found.emplace(key_of(colour), std::make_pair(uint8_t(best), exact)).first;
                    // Each distinct inexact colour is counted once, when it is first met.
                    if (!exact) ++result.changedColours;
                }
                // Every pixel that takes an inexact entry is counted, including pixels met after
                // the colour is cached. Pixels kept through the index check above are never
                // counted.
                if (!it->second.second) ++result.changedPixels;
                put(f, r, c, it->second.first);
            }
}

}  // namespace

// The file type is chosen from the leading bytes only, not from the name. maxPictures reaches only
// the GIF decoder.
DecodedImage decode_image(const std::string& name, const uint8_t* bytes, size_t length,
                          int maxPictures) {
    if (length >= sizeof kPngStart && std::memcmp(bytes, kPngStart, sizeof kPngStart) == 0)
        return decode_png(name, bytes, length);
    if (length >= 4 && std::memcmp(bytes, kGifStart, 4) == 0)
        return decode_gif(name, bytes, length, maxPictures);
    throw Failure(name + ": not a PNG or GIF picture");
}

// Precondition: sources is not empty, since front() is read when there is no first note.
ImportResult build_animation(const std::vector<ImportSource>& sources,
                             const ImportOptions& options) {
    std::vector<FrameCut> cuts;
    std::optional<TimingNote> firstNote;
    for (size_t s = 0; s < sources.size(); ++s) {
        // Each source's note is checked against that source alone. Only the first source's note
        // sets the speed and the loop.
        const auto note = matching_note(sources[s]);
        if (s == 0) firstNote = note;
        for (const FrameCut& cut : cut_frames(sources[s], note)) cuts.push_back(cut);
        // Checked after each source, so a source that overflows the limit stops the import before
        // later sources are cut.
        if (cuts.size() > size_t(formats::kMaxAnimationFrames))
            throw Failure("the pictures hold more than 30 frames; an animation has at most 30");
    }
    ImportResult result;
    formats::AnimationFile& a = result.animation;
    a.frameCount = uint16_t(cuts.size());
    // Speed comes from the command line, then from the first note, and otherwise is 0.
    const int speed = options.speed.value_or(firstNote ? firstNote->speed : 0);
    a.speed = uint16_t(speed);
    // Loop comes from the command line, then from the first note, then from the first file's own
    // loop setting, and otherwise the animation plays once.
    const std::optional<bool> fileLoop =
        firstNote ? std::optional<bool>(firstNote->loop) : sources.front().image.loopForever;
    a.loopByte = options.loop.value_or(fileLoop.value_or(false)) ? formats::kLoopForever
                                                                 : formats::kPlayOnce;
    for (size_t f = 0; f < cuts.size(); ++f) {
        // Per frame, the delay comes from the command line, then from the note, then from the GIF
        // duration minus the speed, and otherwise the default is used. For example, a 150 ms GIF
        // frame with speed 20 gets delay 130.
        int delay = kDefaultImportDelay;
        if (options.delay) {
            delay = *options.delay;
        } else if (cuts[f].delay) {
            delay = *cuts[f].delay;
        } else if (cuts[f].durationMs >= 0) {
            // A GIF frame lasts its delay and the speed together.
            delay = std::max(cuts[f].durationMs - speed, 0);
            // For example, a 1500 ms frame with speed 0 would get delay 1500; it is cut to
            // kMaxDelay and a note says so.
            if (delay > kMaxDelay) {
                result.notes.push_back("frame " + std::to_string(f + 1) + " lasts " +
                                       std::to_string(cuts[f].durationMs) +
                                       " ms; its delay is cut to the editor's largest, 1000 ms");
                delay = kMaxDelay;
            }
        }
        a.delays[f] = uint16_t(delay);
    }
    // Colours are mapped last; the cuts still point into sources, which outlive this call.
    map_colours(cuts, options, result);
    return result;
}

}  // namespace vka
