/*
 * Lays frames out as grids of palette indices: nearest-neighbour scaling of one frame, a grid
 * sheet of scaled frames, and numbered file names built from a printf-like pattern. sheet_pixels
 * builds each cell with scaled_frame and places it at SheetLayout's x and y. is_frame_pattern and
 * pattern_name both parse the pattern with find_field.
 */
#include "tools/vka/frame_layout.h"

#include <algorithm>

namespace vka {

std::vector<uint8_t> scaled_frame(const formats::AnimationFile& animation, int frame, int scale) {
    const int side = formats::kFrameSide * scale;
    std::vector<uint8_t> out(size_t(side) * side);
    const uint8_t* pixels = animation.frames[size_t(frame)].data();
    // Each output pixel reads its source pixel by integer division. With scale 3, output x 0..2
    // read source x 0, and output x 5 reads source x 1.
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
            out[size_t(y) * side + x] =
                pixels[size_t(y / scale) * formats::kFrameSide + size_t(x / scale)];
    return out;
}

SheetLayout sheet_layout(int frames, int columns, int scale) {
    SheetLayout layout;
    // Columns are clamped to 1..frames, and rows round up. For example, 10 frames in 4 columns
    // give 3 rows, with the last two cells left empty.
    layout.columns = std::clamp(columns, 1, frames);
    layout.rows = (frames + layout.columns - 1) / layout.columns;
    layout.cell = formats::kFrameSide * scale;
    return layout;
}

std::vector<uint8_t> sheet_pixels(const formats::AnimationFile& animation,
                                  const SheetLayout& layout, int scale) {
    const int width = layout.width();
    std::vector<uint8_t> sheet(size_t(width) * layout.height(), 0);
    for (int f = 0; f < animation.frameCount; ++f) {
        const std::vector<uint8_t> cell = scaled_frame(animation, f, scale);
        // Copies the cell row by row into the sheet. With 4 columns, frame 5 lands at x = cell, y
        // = cell.
        for (int y = 0; y < layout.cell; ++y)
            std::copy_n(cell.begin() + y * layout.cell, layout.cell,
                        sheet.begin() + (layout.y(f) + y) * width + layout.x(f));
    }
    return sheet;
}

namespace {

// The number field of `pattern`: where it starts and ends, its width and zero padding.
struct NumberField {
    size_t start = 0, end = 0;
    int width = 0;
    bool zeros = false;
    int count = 0;      // number fields found
    bool valid = true;  // false when another % conversion appears
};

NumberField find_field(const std::string& pattern) {
    NumberField field;
    for (size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] != '%') continue;
        // "%%" is a literal percent sign, not a field.
        if (i + 1 < pattern.size() && pattern[i + 1] == '%') {
            ++i;
            continue;
        }
        size_t j = i + 1;
        const bool zeros = j < pattern.size() && pattern[j] == '0';
        if (zeros) ++j;
        int width = 0;
        // Accumulation stops once width reaches 10, so a third digit is left unread and makes the
        // field invalid: "%10d" works, "%123d" does not.
        while (j < pattern.size() && pattern[j] >= '0' && pattern[j] <= '9' && width < 10)
            width = width * 10 + (pattern[j++] - '0');
        // Anything other than 'd' after the flag and width makes the pattern invalid, including
        // "%s" or a '%' at the very end.
        if (j >= pattern.size() || pattern[j] != 'd') {
            field.valid = false;
            return field;
        }
        // Only the last field found is kept; count tells whether there was exactly one.
        field.start = i;
        field.end = j + 1;
        field.width = width;
        field.zeros = zeros;
        ++field.count;
        i = j;
    }
    return field;
}

std::string unescape(const std::string& text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        out += text[i];
        if (text[i] == '%' && i + 1 < text.size() && text[i + 1] == '%') ++i;
    }
    return out;
}

}  // namespace

bool is_frame_pattern(const std::string& pattern) {
    const NumberField field = find_field(pattern);
    return field.valid && field.count == 1;
}

std::string pattern_name(const std::string& pattern, int number) {
    const NumberField field = find_field(pattern);
    std::string digits = std::to_string(number);
    // Pads to the field width with zeros or spaces but never truncates: 123 with "%02d" stays
    // "123".
    if (int(digits.size()) < field.width)
        digits.insert(0, size_t(field.width) - digits.size(), field.zeros ? '0' : ' ');
    // The text around the field gets "%%" turned back into "%": "a%%-%02d.png" with 3 gives
    // "a%-03.png".
    return unescape(pattern.substr(0, field.start)) + digits + unescape(pattern.substr(field.end));
}

}  // namespace vka
