/*
 * Scales a picture into a letterboxed 32-bit target by nearest neighbour, keeping the column and
 * row maps measured for the current sizes. draw() measures again when either size changes, then
 * clears the target and draws everything. Otherwise it compares the picture with last_ row by row
 * and redraws only runs of changed rows, within their changed columns. draw_rows() converts each
 * picture row once and copies it out.
 */
#include "picture_scaler.h"

#include <algorithm>
#include <cstring>

namespace host {

namespace {

constexpr int kRgbBytes = 3;

uint32_t* row_at(const PixelTarget& target, int y) {
    return reinterpret_cast<uint32_t*>(target.pixels + static_cast<size_t>(y) * target.pitch);
}

// First view position of each of `count` source positions shown over `span` positions
// (position v shows source v * count / span); entry `count` is `span`.
std::vector<int> first_positions(int count, int span) {
    std::vector<int> first(count + 1);
    for (int s = 0; s <= count; ++s)
        first[s] = static_cast<int>((static_cast<int64_t>(s) * span + count - 1) / count);
    return first;
}

}  // namespace

void PictureScaler::measure(const Picture& picture, const PixelTarget& target) {
    targetWidth_ = target.width;
    targetHeight_ = target.height;
    view_ = letterbox(target.width, target.height);
    sourceColumn_.resize(view_.width);
    for (int v = 0; v < view_.width; ++v)
        sourceColumn_[v] = static_cast<int>(static_cast<int64_t>(v) * picture.width / view_.width);
    firstColumn_ = first_positions(picture.width, view_.width);
    firstRow_ = first_positions(picture.height, view_.height);
    rowPixels_.assign(picture.width, 0);
}

ViewRect PictureScaler::draw_rows(const Picture& picture, const PixelTarget& target, int row0,
                                  int row1, int col0, int col1) {
    const PixelLayout& l = target.layout;
    const int left = firstColumn_[col0];
    const int right = firstColumn_[col1 + 1];
    for (int sy = row0; sy < row1; ++sy) {
        const int top = firstRow_[sy];
        const int bottom = firstRow_[sy + 1];
        if (top == bottom) continue;  // a window smaller than the picture skips rows
        const uint8_t* rgb = &picture.rgb[(static_cast<size_t>(sy) * picture.width) * kRgbBytes];
        for (int c = col0; c <= col1; ++c) {
            const uint8_t* p = rgb + static_cast<size_t>(c) * kRgbBytes;
            rowPixels_[c] = uint32_t(p[0]) << l.redShift | uint32_t(p[1]) << l.greenShift |
                            uint32_t(p[2]) << l.blueShift;
        }
        uint32_t* first = row_at(target, view_.y + top) + view_.x;
        for (int v = left; v < right; ++v) first[v] = rowPixels_[sourceColumn_[v]];
        // The other target rows of this picture row are copies of the first.
        for (int y = top + 1; y < bottom; ++y)
            std::memcpy(row_at(target, view_.y + y) + view_.x + left, first + left,
                        static_cast<size_t>(right - left) * sizeof(uint32_t));
    }
    // firstRow_[row1] is where the run's last row ends, so the height counts every target row
    // written; a run made only of skipped rows gives height 0.
    return ViewRect{view_.x + left, view_.y + firstRow_[row0], right - left,
                    firstRow_[row1] - firstRow_[row0]};
}

std::vector<ViewRect> PictureScaler::draw(const Picture& picture, const PixelTarget& target,
                                          bool full) {
    if (target.width < 1 || target.height < 1 || picture.width < 1 || picture.height < 1) return {};
    // targetWidth_ starts at -1, so the first call with a usable target measures and draws fully.
    const bool resized = target.width != targetWidth_ || target.height != targetHeight_ ||
                         picture.width != last_.width || picture.height != last_.height;
    if (resized) measure(picture, target);
    std::vector<ViewRect> written;
    if (full || resized) {
        for (int y = 0; y < target.height; ++y)
            std::memset(row_at(target, y), 0, static_cast<size_t>(target.width) * sizeof(uint32_t));
        draw_rows(picture, target, 0, picture.height, 0, picture.width - 1);
        written.push_back(ViewRect{0, 0, target.width, target.height});
    } else {
        // Runs of changed rows, each drawn within the union of their changed columns.
        const size_t rowBytes = static_cast<size_t>(picture.width) * kRgbBytes;
        int runStart = -1, col0 = 0, col1 = 0;
        // sy runs one past the last row so that a run reaching the bottom row is closed and drawn.
        for (int sy = 0; sy <= picture.height; ++sy) {
            bool changed = false;
            int first = 0, last = 0;
            if (sy < picture.height) {
                const uint8_t* now = &picture.rgb[sy * rowBytes];
                const uint8_t* was = &last_.rgb[sy * rowBytes];
                if (std::memcmp(now, was, rowBytes) != 0) {
                    changed = true;
                    // memcmp found a difference, so both scans stop inside the row; dividing the
                    // byte offsets by 3 gives the first and last changed columns.
                    size_t a = 0, b = rowBytes - 1;
                    while (now[a] == was[a]) ++a;
                    while (now[b] == was[b]) --b;
                    first = static_cast<int>(a / kRgbBytes);
                    last = static_cast<int>(b / kRgbBytes);
                }
            }
            if (changed && runStart < 0) {
                runStart = sy;
                col0 = first;
                col1 = last;
            } else if (changed) {
                col0 = std::min(col0, first);
                col1 = std::max(col1, last);
            } else if (runStart >= 0) {
                const ViewRect r = draw_rows(picture, target, runStart, sy, col0, col1);
                if (r.width > 0 && r.height > 0) written.push_back(r);
                runStart = -1;
            }
        }
    }
    // The next call compares against this copy; the size check above ensures it matches the
    // picture before any memcmp reads it.
    last_ = picture;
    return written;
}

}  // namespace host
