/*
 * Encodes a GifMovie into GIF bytes in memory with giflib, and decodes GIF bytes into a
 * DecodedImage of whole composed pictures. The writer and reader reach memory through the
 * append_bytes and take_bytes callbacks. encode_gif writes one global 256-colour table, an
 * optional looping extension and comment, then for each frame a graphics control extension, an
 * image descriptor and its rows. decode_gif walks the file's records and paints each frame onto a
 * Screen after applying the disposal the frame before asked for. It snapshots the screen as one
 * Picture per frame, so every picture is a full screen.
 */
#include "tools/vka/gif_codec.h"

#include <gif_lib.h>

#include <algorithm>
#include <cstring>
#include <memory>

#include "tools/vka/errors.h"

namespace vka {

namespace {

// giflib's text for an error code; it has none for codes outside its table (a reader can be
// left holding one), so those get a plain word instead of a null pointer.
const char* gif_error_text(int code) {
    const char* text = GifErrorString(code);
    return text ? text : "unknown error";
}

constexpr int kGifColourBits = 8;      // 256-entry colour tables
constexpr int kMsPerCentisecond = 10;  // GIF durations count hundredths of a second
constexpr char kLoopExtensionId[] = "NETSCAPE2.0";
// The identifier's length in the file, which leaves out the string's terminating zero.
constexpr int kLoopExtensionIdBytes = 11;
constexpr int kLoopSubBlockId = 1;  // the looping sub-block of that extension
constexpr int kLoopSubBlockBytes = 3;

// Where giflib's writer puts the bytes.
int append_bytes(GifFileType* gif, const GifByteType* data, int length) {
    // UserData is the vector handed to EGifOpen in encode_gif. Returning the full length tells
    // giflib every byte was taken.
    auto* out = static_cast<std::vector<uint8_t>*>(gif->UserData);
    out->insert(out->end(), data, data + length);
    return length;
}

// Turns a failed write step into a Failure naming that step, with the text for the error code
// giflib left in the writer.
void check(int result, GifFileType* gif, const char* step) {
    if (result != GIF_OK)
        throw Failure(std::string("cannot write the GIF (") + step + ": " +
                      gif_error_text(gif->Error) + ")");
}

// Closes the writer only when encode_gif leaves through a throw, since the success path releases
// it and closes it itself; the close result is ignored here.
struct GifWriterCloser {
    void operator()(GifFileType* gif) const {
        int error = 0;
        EGifCloseFile(gif, &error);
    }
};

}  // namespace

// Rounds milliseconds to the nearest hundredth, halves up, and never returns less than
// kMinGifCentiseconds. For example, 104 ms gives (104 + 5) / 10 = 10, and 105 ms gives 11.
int gif_centiseconds(int ms) {
    return std::max((ms + kMsPerCentisecond / 2) / kMsPerCentisecond, kMinGifCentiseconds);
}

std::vector<uint8_t> encode_gif(const GifMovie& movie) {
    std::vector<uint8_t> out;
    int error = 0;
    // From here on, giflib appends every encoded byte to `out` through append_bytes.
    std::unique_ptr<GifFileType, GifWriterCloser> gif(EGifOpen(&out, append_bytes, &error));
    if (!gif) throw Failure(std::string("cannot write the GIF (") + gif_error_text(error) + ")");
    EGifSetGifVersion(gif.get(), true);  // extensions need GIF89a

    GifColorType colours[kPaletteEntries];
    for (int i = 0; i < kPaletteEntries; ++i)
        colours[i] = {movie.palette[size_t(i)].r, movie.palette[size_t(i)].g,
                      movie.palette[size_t(i)].b};
    ColorMapObject* map = GifMakeMapObject(kPaletteEntries, colours);
    if (!map) throw Failure("cannot write the GIF (out of memory)");
    const int screen = EGifPutScreenDesc(gif.get(), movie.width, movie.height, kGifColourBits, 0,
                                         map);  // giflib keeps a copy of the map
    // Freed before the result is checked, so the map is released even when the screen step failed.
    GifFreeMapObject(map);
    check(screen, gif.get(), "screen");

    // Written right after the screen descriptor and before every frame. The order is the leader,
    // the 11-byte identifier block, the 3-byte loop sub-block, then the trailer that ends the
    // extension.
    if (movie.loopForever) {
        GifByteType loop[kLoopSubBlockBytes] = {kLoopSubBlockId, 0, 0};  // 0 repeats: forever
        check(EGifPutExtensionLeader(gif.get(), APPLICATION_EXT_FUNC_CODE), gif.get(), "loop");
        check(EGifPutExtensionBlock(gif.get(), kLoopExtensionIdBytes, kLoopExtensionId), gif.get(),
              "loop");
        check(EGifPutExtensionBlock(gif.get(), kLoopSubBlockBytes, loop), gif.get(), "loop");
        check(EGifPutExtensionTrailer(gif.get()), gif.get(), "loop");
    }
    // Skipped when empty, so a movie without a note carries no comment extension.
    if (!movie.comment.empty())
        check(EGifPutComment(gif.get(), movie.comment.c_str()), gif.get(), "comment");

    // Each frame gets its own graphics control extension right before its image descriptor,
    // because that extension governs only the image that follows it.
    for (size_t f = 0; f < movie.frames.size(); ++f) {
        GraphicsControlBlock control{};
        // With a transparent colour each frame must clear the one before, or it would show
        // through; without one every frame covers the whole picture anyway.
        control.DisposalMode = movie.transparentZero ? DISPOSE_BACKGROUND : DISPOSE_DO_NOT;
        control.UserInputFlag = false;
        // One delay per frame, in hundredths of a second, so centiseconds must be at least as long
        // as frames.
        control.DelayTime = movie.centiseconds[f];
        control.TransparentColor = movie.transparentZero ? 0 : NO_TRANSPARENT_COLOR;
        // A graphics control extension body is 4 bytes, which EGifGCBToExtension fills and counts.
        GifByteType extension[4];
        const size_t extensionBytes = EGifGCBToExtension(&control, extension);
        check(EGifPutExtension(gif.get(), GRAPHICS_EXT_FUNC_CODE, int(extensionBytes), extension),
              gif.get(), "frame timing");
        // Every frame covers the whole movie area from 0,0 and has no local table (nullptr), so
        // its indices refer to the global table.
        check(EGifPutImageDesc(gif.get(), 0, 0, movie.width, movie.height, false, nullptr),
              gif.get(), "frame");
        // Each row is copied into a scratch buffer because EGifPutLine takes a non-const pointer.
        // Each frame must hold width * height indices.
        std::vector<GifPixelType> row(size_t(movie.width));
        for (int y = 0; y < movie.height; ++y) {
            std::memcpy(row.data(), movie.frames[f].data() + size_t(y) * movie.width, row.size());
            check(EGifPutLine(gif.get(), row.data(), movie.width), gif.get(), "pixels");
        }
    }
    // Released before the final close so the closer does not close the writer a second time, and
    // so this close's error can be reported.
    GifFileType* raw = gif.release();
    if (EGifCloseFile(raw, &error) != GIF_OK)
        throw Failure(std::string("cannot write the GIF (") + gif_error_text(error) + ")");
    // `out` now holds the whole file, trailer included.
    return out;
}

namespace {

// Where giflib's reader takes its bytes from.
struct ByteSource {
    // data and length describe the whole GIF; at counts the bytes handed to giflib so far and
    // never passes length.
    const uint8_t* data;
    size_t length;
    size_t at;
};

int take_bytes(GifFileType* gif, GifByteType* out, int wanted) {
    auto* source = static_cast<ByteSource*>(gif->UserData);
    // Hands over fewer bytes than wanted once the data runs out: with 10 left and 256 wanted, it
    // returns 10 and then 0. A truncated file therefore shows up as a failed giflib call rather
    // than a read past the end.
    const size_t n = std::min(size_t(wanted), source->length - source->at);
    std::memcpy(out, source->data + source->at, n);
    source->at += n;
    return int(n);
}

// Closes the reader on every way out of decode_gif, including throws; the close error is ignored.
struct GifReaderCloser {
    void operator()(GifFileType* gif) const {
        int error = 0;
        DGifCloseFile(gif, &error);
    }
};

// The composing screen: what a viewer shows after each frame.
struct Screen {
    // colours holds the shown RGB, opaque marks pixels some frame has painted, and indices keeps
    // the palette index that painted each pixel. All three are width * height long, row by row.
    int width, height;
    std::vector<Rgb> colours;
    std::vector<uint8_t> opaque;
    std::vector<uint8_t> indices;
};

struct Rect {
    int left, top, width, height;
};

// Clears `rect` of the screen to transparent, as "restore to background" asks.
void clear_rect(Screen& screen, const Rect& rect) {
    // Both loops clamp the rectangle to the screen, since a frame's area may reach past it or
    // start at a negative offset.
    for (int y = std::max(rect.top, 0); y < std::min(rect.top + rect.height, screen.height); ++y)
        for (int x = std::max(rect.left, 0); x < std::min(rect.left + rect.width, screen.width);
             ++x) {
            const size_t at = size_t(y) * screen.width + x;
            screen.opaque[at] = 0;
            screen.colours[at] = {};
            screen.indices[at] = 0;
        }
}

// Two tables match when they hold the same count and the same RGB at every entry; the same pointer
// matches at once.
bool same_map(const ColorMapObject* a, const ColorMapObject* b) {
    if (a == b) return true;
    if (a->ColorCount != b->ColorCount) return false;
    for (int i = 0; i < a->ColorCount; ++i)
        if (a->Colors[i].Red != b->Colors[i].Red || a->Colors[i].Green != b->Colors[i].Green ||
            a->Colors[i].Blue != b->Colors[i].Blue)
            return false;
    return true;
}

// Reads the rows of the current image into `pixels`, in the file's interlaced order when set.
bool read_rows(GifFileType* gif, std::vector<GifPixelType>& pixels) {
    // Rows go straight to their place in `pixels`, which must hold Width * Height entries. A false
    // return means giflib failed partway through the image.
    const int width = gif->Image.Width, height = gif->Image.Height;
    if (!gif->Image.Interlace) {
        for (int y = 0; y < height; ++y)
            if (DGifGetLine(gif, pixels.data() + size_t(y) * width, width) != GIF_OK) return false;
        return true;
    }
    // These are the four interlace passes: rows 0, 8, 16..., then 4, 12..., then 2, 6, 10..., then
    // every odd row. A 5-row image arrives as rows 0, 4, 2, 1, 3.
    constexpr int kStart[4] = {0, 4, 2, 1};
    constexpr int kStep[4] = {8, 8, 4, 2};
    for (int pass = 0; pass < 4; ++pass)
        for (int y = kStart[pass]; y < height; y += kStep[pass])
            if (DGifGetLine(gif, pixels.data() + size_t(y) * width, width) != GIF_OK) return false;
    return true;
}

}  // namespace

// maxPictures bounds the frame count, and kMaxPicturePixels bounds the screen, each frame and all
// kept frames together, so memory stays bounded whatever sizes the file claims.
DecodedImage decode_gif(const std::string& name, const uint8_t* bytes, size_t length,
                        int maxPictures) {
    ByteSource source{bytes, length, 0};
    int error = 0;
    std::unique_ptr<GifFileType, GifReaderCloser> gif(DGifOpen(&source, take_bytes, &error));
    if (!gif) throw Failure(name + ": a damaged or truncated GIF (" + gif_error_text(error) + ")");
    // Builds, rather than throws, a Failure carrying the reader's current error text; callers
    // write `throw broken(...)`.
    const auto broken = [&](const char* what) {
        return Failure(name + ": " + what + " (" + gif_error_text(gif->Error) + ")");
    };
    // The logical screen size from the header sets every picture's size; frames are painted at
    // their own offset inside it.
    Screen screen{gif->SWidth, gif->SHeight, {}, {}, {}};
    if (screen.width < 1 || screen.height < 1 ||
        size_t(screen.width) * size_t(screen.height) > kMaxPicturePixels)
        throw Failure(name + ": a GIF of " + std::to_string(screen.width) + " x " +
                      std::to_string(screen.height) + " pixels is too large or empty");
    const size_t screenPixels = size_t(screen.width) * screen.height;
    screen.colours.assign(screenPixels, Rgb{});
    screen.opaque.assign(screenPixels, 0);
    screen.indices.assign(screenPixels, 0);

    DecodedImage decoded;
    // Graphics control for the next image. It is reset after each image, so a frame without its
    // own extension gets no delay, no transparency and unspecified disposal.
    GraphicsControlBlock control{DISPOSAL_UNSPECIFIED, false, 0, NO_TRANSPARENT_COLOR};
    // The disposal of the frame just shown is applied only when the next frame starts, so each
    // frame's own snapshot still shows that frame.
    int pendingDisposal = DISPOSAL_UNSPECIFIED;
    Rect pendingRect{0, 0, 0, 0};
    Screen beforeFrame = screen;  // for "restore to previous"
    // The first frame's colour table, kept as a copy: giflib frees a frame's own table when
    // it reads the next frame.
    bool haveFirstMap = false;
    // Set false as soon as any later frame's table differs from the first.
    bool oneMap = true;
    std::vector<GifColorType> firstColours;
    // True while the current application extension carries the looping identifier, so its later
    // sub-blocks are read as loop data.
    bool inLoopExtension = false;

    // Records are read in file order until the trailer; any failed read counts as a file that ends
    // early.
    for (GifRecordType type = UNDEFINED_RECORD_TYPE; type != TERMINATE_RECORD_TYPE;) {
        if (DGifGetRecordType(gif.get(), &type) != GIF_OK) throw broken("the file ends early");
        if (type == EXTENSION_RECORD_TYPE) {
            int code = 0;
            GifByteType* block = nullptr;
            if (DGifGetExtension(gif.get(), &code, &block) != GIF_OK)
                throw broken("the file ends early");
            // Only the first sub-block of a graphics or application extension is its header.
            // Comment extensions append every sub-block to the note.
            bool first = true;
            while (block) {
                // block[0] is the sub-block's length, and its data starts at block + 1.
                const int size = block[0];
                if (code == GRAPHICS_EXT_FUNC_CODE && first)
                    DGifExtensionToGCB(size_t(size), block + 1, &control);
                if (code == COMMENT_EXT_FUNC_CODE)
                    decoded.note.append(reinterpret_cast<const char*>(block + 1), size_t(size));
                // The identifier sub-block decides whether this is the looping extension. In its
                // later sub-block with id 1, the next two bytes are a little-endian repeat count,
                // where 0 means forever: bytes 1, 0, 0 set loopForever, and bytes 1, 3, 0 clear
                // it.
                if (code == APPLICATION_EXT_FUNC_CODE && first)
                    inLoopExtension = size == kLoopExtensionIdBytes &&
                                      std::memcmp(block + 1, kLoopExtensionId, size_t(size)) == 0;
                else if (code == APPLICATION_EXT_FUNC_CODE && inLoopExtension &&
                         size >= kLoopSubBlockBytes && block[1] == kLoopSubBlockId)
                    decoded.loopForever = (block[2] | block[3] << 8) == 0;
                first = false;
                if (DGifGetExtensionNext(gif.get(), &block) != GIF_OK)
                    throw broken("the file ends early");
            }
            continue;
        }
        // Any other record, including the trailer that ends the loop, needs no work here.
        if (type != IMAGE_DESC_RECORD_TYPE) continue;
        if (DGifGetImageDesc(gif.get()) != GIF_OK) throw broken("the file ends early");
        // Checked before this frame's rows are read, so a file with too many frames is refused
        // without decoding the extra one.
        if (int(decoded.pictures.size()) >= maxPictures)
            throw Failure(name + ": holds more than " + std::to_string(maxPictures) + " frames");
        // Every frame is kept whole, so the frames together must fit the picture limit.
        if (screenPixels * (decoded.pictures.size() + 1) > kMaxPicturePixels)
            throw Failure(name + ": the GIF's frames are too large together");
        const GifImageDesc& desc = gif->Image;
        // A frame's own table takes precedence over the global one.
        const ColorMapObject* map = desc.ColorMap ? desc.ColorMap : gif->SColorMap;
        if (!map) throw Failure(name + ": a frame has no colour table");
        if (desc.Width < 1 || desc.Height < 1 ||
            size_t(desc.Width) * size_t(desc.Height) > kMaxPicturePixels)
            throw Failure(name + ": a frame of the GIF is too large or empty");
        // Holds only the frame's own rectangle, which may be smaller than the screen or offset
        // within it.
        std::vector<GifPixelType> pixels(size_t(desc.Width) * desc.Height);
        if (!read_rows(gif.get(), pixels)) throw broken("the file ends early");

        // The first table seen is copied; each later table is compared against that copy, wrapped
        // in a ColorMapObject.
        if (!haveFirstMap) {
            haveFirstMap = true;
            firstColours.assign(map->Colors, map->Colors + map->ColorCount);
        } else {
            ColorMapObject firstCopy{int(firstColours.size()), kGifColourBits, false,
                                     firstColours.data()};
            oneMap = oneMap && same_map(&firstCopy, map);
        }

        // What the frame before asked to be done with its area, now that it has been shown.
        if (pendingDisposal == DISPOSE_BACKGROUND) clear_rect(screen, pendingRect);
        // Restore-to-previous brings back the screen as it was before the frame just shown was
        // painted.
        if (pendingDisposal == DISPOSE_PREVIOUS) screen = beforeFrame;
        // Saved after disposal and before painting, so a later restore-to-previous returns to this
        // point.
        beforeFrame = screen;
        // Pixels are clipped to the screen. A pixel equal to the transparent index leaves what is
        // below it, and an index past the table's end paints black. NO_TRANSPARENT_COLOR is
        // negative, so no index matches it.
        for (int y = 0; y < desc.Height; ++y) {
            const int sy = desc.Top + y;
            if (sy < 0 || sy >= screen.height) continue;
            for (int x = 0; x < desc.Width; ++x) {
                const int sx = desc.Left + x;
                if (sx < 0 || sx >= screen.width) continue;
                const int index = pixels[size_t(y) * desc.Width + x];
                if (index == control.TransparentColor) continue;
                const size_t at = size_t(sy) * screen.width + sx;
                const GifColorType c =
                    index < map->ColorCount ? map->Colors[index] : GifColorType{0, 0, 0};
                screen.colours[at] = {c.Red, c.Green, c.Blue};
                screen.opaque[at] = 1;
                screen.indices[at] = static_cast<uint8_t>(index);
            }
        }
        // Each picture is a full copy of the composed screen, so every frame stands alone; this is
        // why the kept frames together are bounded.
        Picture picture;
        picture.width = screen.width;
        picture.height = screen.height;
        picture.colours = screen.colours;
        picture.opaque = screen.opaque;
        picture.indices = screen.indices;
        // The delay in hundredths times 10: a delay of 7 gives 70 ms, and a frame without a
        // graphics control extension gets 0.
        picture.durationMs = control.DelayTime * kMsPerCentisecond;
        decoded.pictures.push_back(std::move(picture));

        // Recorded now and applied when the next image arrives, so the last frame's disposal is
        // never applied.
        pendingDisposal = control.DisposalMode;
        pendingRect = {desc.Left, desc.Top, desc.Width, desc.Height};
        control = {DISPOSAL_UNSPECIFIED, false, 0, NO_TRANSPARENT_COLOR};
    }
    if (decoded.pictures.empty()) throw Failure(name + ": the GIF holds no pictures");
    // Indices mean the same colour in every frame only when all frames share one table.
    for (Picture& picture : decoded.pictures) {
        // With differing tables, indices are dropped and pictures carry only RGB. With one shared
        // table, every picture gets that table's colours as its palette, in index order.
        if (!oneMap) {
            picture.indices.clear();
            continue;
        }
        for (const GifColorType& c : firstColours)
            picture.palette.push_back({c.Red, c.Green, c.Blue});
    }
    return decoded;
}

}  // namespace vka
