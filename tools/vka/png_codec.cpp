/*
 * Turns indexed pictures into PNG bytes, and PNG bytes into Pictures, through libpng, all in
 * memory. The writer appends libpng's output to a vector through append_bytes, and the reader
 * feeds libpng from a ByteSource through take_bytes. libpng reports errors by calling fail, which
 * saves the message in the PngErrors given at creation and long-jumps back to the setjmp of
 * whichever of write_all, read_header or read_rows is running. That step then returns false, and
 * the public function throws Failure with the saved message. Every buffer libpng touches is built
 * before those steps, so nothing needs freeing after a jump.
 */
#include "tools/vka/png_codec.h"

#include <png.h>

#include <cstring>

#include "tools/vka/errors.h"

namespace vka {

namespace {

constexpr int kBitDepth = 8;
constexpr size_t kSignatureBytes = 8;
constexpr char kCommentKey[] = "Comment";
constexpr size_t kMaxMessage = 200;
constexpr int kRgbaChannels = 4;
constexpr uint8_t kOpaque = 0xFF;
// The editor has no partial transparency: a pixel at least half covering counts as shown.
constexpr uint8_t kShownAlpha = 0x80;

// libpng reports errors through this and a long jump; the message waits here for the caller.
struct PngErrors {
    char message[kMaxMessage] = "";
};

[[noreturn]] void fail(png_structp png, png_const_charp message) {
    auto* errors = static_cast<PngErrors*>(png_get_error_ptr(png));
    // Copies at most kMaxMessage - 1 bytes into a buffer that starts zeroed, so the last byte
    // stays 0 and the message is terminated however long libpng's text is.
    std::strncpy(errors->message, message, kMaxMessage - 1);
    png_longjmp(png, 1);
}

// Warnings are dropped; only errors stop a read or write.
void ignore_warning(png_structp, png_const_charp) {}

// The write callback: each piece libpng produces is appended to the vector given to
// png_set_write_fn, so the whole file builds up in memory.
void append_bytes(png_structp png, png_bytep data, png_size_t length) {
    auto* out = static_cast<std::vector<uint8_t>*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + length);
}

void no_flush(png_structp) {}

// The libpng calls of a write, apart from the long jump; everything they use is set up by
// the caller so a failure loses nothing that needs cleaning up.
bool write_all(png_structp png, png_infop info, const IndexedPicture& picture,
               const png_color* palette, png_bytep* rows, png_text* text, png_byte* alpha) {
    // A nonzero return means fail jumped back here from one of the calls below; the write is
    // abandoned and the caller reports errors.message.
    if (setjmp(png_jmpbuf(png))) return false;
    png_set_IHDR(png, info, png_uint_32(picture.width), png_uint_32(picture.height), kBitDepth,
                 PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_set_PLTE(png, info, palette, kPaletteEntries);
    // One tRNS entry is written from `alpha`, whose only value is 0, so palette entry 0 alone
    // becomes fully transparent and all later entries stay opaque.
    if (picture.transparentZero) png_set_tRNS(png, info, alpha, 1, nullptr);
    // `text` is null when the comment is empty, so no text chunk is written then.
    if (text) png_set_text(png, info, text, 1);
    png_write_info(png, info);
    png_write_image(png, rows);
    png_write_end(png, info);
    return true;
}

}  // namespace

std::vector<uint8_t> encode_png(const IndexedPicture& picture) {
    std::vector<uint8_t> out;
    PngErrors errors;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &errors, fail, ignore_warning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    // This covers both a null png and a null info, because png_create_info_struct is only tried
    // when png exists.
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        throw Failure("cannot write the PNG (out of memory)");
    }
    png_color palette[kPaletteEntries];
    for (int i = 0; i < kPaletteEntries; ++i)
        palette[i] = {picture.palette[size_t(i)].r, picture.palette[size_t(i)].g,
                      picture.palette[size_t(i)].b};
    std::vector<png_bytep> rows(size_t(picture.height));
    std::vector<uint8_t> pixels = picture.pixels;  // libpng wants rows it may write to
    for (int y = 0; y < picture.height; ++y)
        rows[size_t(y)] = pixels.data() + size_t(y) * picture.width;
    // The comment and key are copied because png_text holds non-const char pointers; the copies
    // live until the structs are destroyed.
    std::string comment = picture.comment;
    std::string key = kCommentKey;
    png_text text{};
    text.compression = PNG_TEXT_COMPRESSION_NONE;
    text.key = key.data();
    text.text = comment.data();
    text.text_length = comment.size();
    png_byte alpha[1] = {0};
    png_set_write_fn(png, &out, append_bytes, no_flush);
    const bool written = write_all(png, info, picture, palette, rows.data(),
                                   comment.empty() ? nullptr : &text, alpha);
    // The structs are destroyed on both outcomes before any throw, so a failed write leaks nothing
    // and `out` is only returned whole.
    png_destroy_write_struct(&png, &info);
    if (!written) throw Failure(std::string("cannot write the PNG (") + errors.message + ")");
    return out;
}

namespace {

// Where libpng's reader takes its bytes from.
struct ByteSource {
    const uint8_t* data;
    size_t length;
    size_t at;
};

void take_bytes(png_structp png, png_bytep out, png_size_t wanted) {
    auto* source = static_cast<ByteSource*>(png_get_io_ptr(png));
    // `at` never passes `length`, so the subtraction cannot wrap; a request past the end goes
    // through png_error to fail and the long jump, like any libpng error.
    if (wanted > source->length - source->at) png_error(png, "the file ends early");
    std::memcpy(out, source->data + source->at, wanted);
    source->at += wanted;
}

// What the header says, after the transforms that turn every PNG into 8-bit indices (an
// indexed file) or 8-bit RGBA (any other).
struct Header {
    png_uint_32 width = 0, height = 0;
    bool indexed = false;
    size_t rowBytes = 0;
};

bool read_header(png_structp png, png_infop info, Header* header) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_read_info(png, info);
    header->width = png_get_image_width(png, info);
    header->height = png_get_image_height(png, info);
    const int colourType = png_get_color_type(png, info);
    header->indexed = colourType == PNG_COLOR_TYPE_PALETTE;
    if (header->indexed) {
        png_set_packing(png);  // 1, 2 and 4-bit indices to one byte each
    } else {
        png_set_expand(png);  // small greys to 8 bits, a tRNS colour to alpha
        png_set_strip_16(png);
        png_set_gray_to_rgb(png);
        // Only a colour type with neither an alpha channel nor a tRNS chunk needs a 0xFF filler;
        // the other cases already end with alpha after png_set_expand, so every pixel comes out as
        // four bytes.
        if (!(colourType & PNG_COLOR_MASK_ALPHA) && !png_get_valid(png, info, PNG_INFO_tRNS))
            png_set_filler(png, kOpaque, PNG_FILLER_AFTER);
    }
    png_set_interlace_handling(png);
    // Applies the transforms chosen above, so rowBytes is the row size after them, not as stored.
    png_read_update_info(png, info);
    header->rowBytes = png_get_rowbytes(png, info);
    return true;
}

bool read_rows(png_structp png, png_infop info, png_bytep* rows) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_read_image(png, rows);
    png_read_end(png, info);
    return true;
}

// Frees the read structs on every way out of decode_png, each throw included; info is passed only
// when it was created.
struct ReadStructs {
    png_structp png = nullptr;
    png_infop info = nullptr;
    ~ReadStructs() { png_destroy_read_struct(&png, info ? &info : nullptr, nullptr); }
};

}  // namespace

DecodedImage decode_png(const std::string& name, const uint8_t* bytes, size_t length) {
    if (length < kSignatureBytes || png_sig_cmp(bytes, 0, kSignatureBytes) != 0)
        throw Failure(name + ": not a PNG picture");
    PngErrors errors;
    ReadStructs s;
    s.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &errors, fail, ignore_warning);
    if (s.png) s.info = png_create_info_struct(s.png);
    if (!s.info) throw Failure(name + ": out of memory");
    ByteSource source{bytes, length, 0};
    png_set_read_fn(s.png, &source, take_bytes);
    // libpng refuses a side over kMaxPictureSide while reading the header; the total pixel count
    // is checked separately below.
    png_set_user_limits(s.png, kMaxPictureSide, kMaxPictureSide);

    Header header;
    if (!read_header(s.png, s.info, &header))
        throw Failure(name + ": a damaged or truncated PNG (" + errors.message + ")");
    // Sides within the limit can still give too many pixels: 4000 x 3000 is 12,000,000, over the
    // 8,388,608 of kMaxPicturePixels.
    if (size_t(header.width) * header.height > kMaxPicturePixels)
        throw Failure(name + ": a PNG of " + std::to_string(header.width) + " x " +
                      std::to_string(header.height) + " pixels is too large");
    // One block holds all rows, and each row pointer sits rowBytes further in, as png_read_image
    // expects.
    std::vector<uint8_t> raw(header.rowBytes * header.height);
    std::vector<png_bytep> rows(header.height);
    for (size_t y = 0; y < header.height; ++y) rows[y] = raw.data() + y * header.rowBytes;
    if (!read_rows(s.png, s.info, rows.data()))
        throw Failure(name + ": a damaged or truncated PNG (" + errors.message + ")");

    DecodedImage decoded;
    Picture picture;
    picture.width = int(header.width);
    picture.height = int(header.height);
    const size_t count = size_t(picture.width) * picture.height;
    picture.colours.resize(count);
    picture.opaque.resize(count);
    if (header.indexed) {
        png_colorp entries = nullptr;
        int entryCount = 0;
        png_get_PLTE(s.png, s.info, &entries, &entryCount);
        png_bytep alpha = nullptr;
        int alphaCount = 0;
        // Without a tRNS chunk alphaCount stays 0, so every pixel counts as shown.
        png_get_tRNS(s.png, s.info, &alpha, &alphaCount, nullptr);
        for (int i = 0; i < entryCount; ++i)
            picture.palette.push_back({entries[i].red, entries[i].green, entries[i].blue});
        picture.indices.resize(count);
        for (size_t y = 0; y < header.height; ++y)
            for (size_t x = 0; x < header.width; ++x) {
                const size_t at = y * header.width + x;
                const uint8_t index = rows[y][x];
                picture.indices[at] = index;
                // An index past the palette's end reads as black rather than outside the vector.
                picture.colours[at] = index < entryCount ? picture.palette[index] : Rgb{};
                // tRNS gives alpha only for its first alphaCount entries, and later entries are
                // opaque: with alphaCount 1 and alpha[0] = 0x40, index 0 is hidden and index 7
                // shows.
                picture.opaque[at] = !(index < alphaCount && alpha[index] < kShownAlpha);
            }
    } else {
        for (size_t y = 0; y < header.height; ++y)
            for (size_t x = 0; x < header.width; ++x) {
                const png_bytep p = rows[y] + x * kRgbaChannels;
                const size_t at = y * header.width + x;
                picture.colours[at] = {p[0], p[1], p[2]};
                picture.opaque[at] = p[3] >= kShownAlpha;
            }
    }
    png_textp texts = nullptr;
    int textCount = 0;
    png_get_text(s.png, s.info, &texts, &textCount);
    // When several chunks have the key "Comment", the last one read sets the note.
    for (int i = 0; i < textCount; ++i)
        if (std::strcmp(texts[i].key, kCommentKey) == 0 && texts[i].text)
            decoded.note = std::string(texts[i].text, texts[i].text_length);
    decoded.pictures.push_back(std::move(picture));
    return decoded;
}

}  // namespace vka
