// The panel pictures against the layout tables: every button the editor hit-tests stands on
// a raised button of the picture on screen at that moment, and the places the editor draws
// into look the way its drawing expects.
#include <gtest/gtest.h>

#include <span>
#include <string>

#include "drive_files.h"
#include "editor/layout.h"

namespace data_test {
namespace {

using namespace editor::layout;

// A raised button is light (6) along its top and left edges and dark (4) along its right and
// bottom edges, as raised_fault checks.
constexpr uint8_t kDarkEdge = 4;
constexpr uint8_t kLightEdge = 6;

// sheet returns zoomin only for Sheet::zoomin and panel for every other sheet. showing lays a
// box's cut onto the menu screen, giving the screen the editor shows while that box is up.
struct Pictures {
    Screen menu = raw_screen(read_drive_file(kMenuFile));
    Screen panel = raw_screen(read_drive_file(kPanelFile));
    Screen zoomin = raw_screen(read_drive_file(kZoominFile));
    const Screen& sheet(Sheet s) const { return s == Sheet::zoomin ? zoomin : panel; }
    Screen showing(const BoxPicture& box) const { return with_box(menu, sheet(box.sheet), box); }
};

// The function-local static reads the three picture files once for all the tests that share it.
const Pictures& pictures() {
    static const Pictures p;
    return p;
}

// Empty when the rectangle shows the raised look exactly on its edges, else what is wrong.
std::string raised_fault(const Screen& s, const Rect& r) {
    // Rects are inclusive: x 10 with w 20 has its right edge at x 30, so w and h count the pixels
    // past the top-left corner.
    const int right = r.x + r.w;
    const int bottom = r.y + r.h;
    for (int x = r.x; x <= right; ++x)
        if (s.at(x, r.y) != kLightEdge) return "top edge at x " + std::to_string(x);
    for (int y = r.y; y <= bottom; ++y)
        if (s.at(r.x, y) != kLightEdge) return "left edge at y " + std::to_string(y);
    // The right and bottom checks start one past the top and left edges, so the top-right and
    // bottom-left corners must be light.
    for (int y = r.y + 1; y <= bottom; ++y)
        if (s.at(right, y) != kDarkEdge) return "right edge at y " + std::to_string(y);
    for (int x = r.x + 1; x <= right; ++x)
        if (s.at(x, bottom) != kDarkEdge) return "bottom edge at x " + std::to_string(x);
    // The face just inside the corner belongs to the button, not to the edges around it.
    const uint8_t face = s.at(r.x + 1, r.y + 1);
    // The face pixel must differ from both edge colours, or the edges could not be told from the
    // face.
    if (face == kDarkEdge || face == kLightEdge) return "no face inside the edges";
    return "";
}

void expect_raised(const Screen& s, std::span<const Rect> table, const char* name) {
    for (size_t i = 0; i < table.size(); ++i)
        EXPECT_EQ(raised_fault(s, table[i]), "") << name << " button " << i;
}

void expect_apart(std::span<const Rect> table, const char* name) {
    for (size_t i = 0; i < table.size(); ++i)
        for (size_t j = i + 1; j < table.size(); ++j) {
            const Rect& a = table[i];
            const Rect& b = table[j];
            // The comparison uses <= because the rects are inclusive, so buttons that share an
            // edge overlap: x 10, w 20 and x 30 both touch column 30.
            const bool overlap =
                a.x <= b.x + b.w && b.x <= a.x + a.w && a.y <= b.y + b.h && b.y <= a.y + a.h;
            EXPECT_FALSE(overlap) << name << " buttons " << i << " and " << j;
        }
}

TEST(LayoutPictures, EveryButtonStandsOnARaisedButtonOfItsScreen) {
    const Pictures& p = pictures();
    expect_raised(p.menu, kPanelButtons, "panel");
    expect_raised(p.menu, kBrowserButtons, "file browser");
    expect_raised(p.showing(kCanvasMenuPicture), kCanvasButtons, "canvas");
    expect_raised(p.showing(kSettingsBoxPicture), kSettingsButtons, "settings");
    expect_raised(p.showing(kPalettePanelPicture), kPaletteButtons, "palette editor");
    // The two confirmation buttons are gathered into a table so they go through the same raised
    // check.
    const Rect yesNo[] = {kConfirmYes, kConfirmNo};
    expect_raised(p.showing(kConfirmBoxPicture), yesNo, "confirmation");
}

TEST(LayoutPictures, NoTwoButtonsOfOneScreenOverlap) {
    expect_apart(kPanelButtons, "panel");
    expect_apart(kCanvasButtons, "canvas");
    expect_apart(kSettingsButtons, "settings");
    expect_apart(kPaletteButtons, "palette editor");
    expect_apart(kBrowserButtons, "file browser");
    // The browser's buttons share the main panel with the panel's own.
    std::vector<Rect> both(kPanelButtons.begin(), kPanelButtons.end());
    both.insert(both.end(), kBrowserButtons.begin(), kBrowserButtons.end());
    expect_apart(both, "panel and browser");
    // These checks keep the hit rects equal to the box position plus each button's offset. Only
    // the yes button's y is compared.
    EXPECT_EQ(kConfirmYes.x, kConfirmBoxAt.x + kConfirmYesOffset.x);
    EXPECT_EQ(kConfirmNo.x, kConfirmBoxAt.x + kConfirmNoOffset.x);
    EXPECT_EQ(kConfirmYes.y, kConfirmBoxAt.y + kConfirmYesOffset.y);
}

TEST(LayoutPictures, BoxPicturesLieApartOnTheirSheetsAndOnTheScreen) {
    const BoxPicture boxes[] = {kCanvasMenuPicture, kSettingsBoxPicture, kConfirmBoxPicture,
                                kPalettePanelPicture, kMessageBoxPicture};
    for (const BoxPicture& b : boxes) {
        // Both the place a box is cut from and the place it is shown must lie on the 320 x 200
        // screen.
        EXPECT_LE(b.cut.x + b.width, kWidth);
        EXPECT_LE(b.cut.y + b.height, kHeight);
        EXPECT_LE(b.shown.x + b.width, kWidth);
        EXPECT_LE(b.shown.y + b.height, kHeight);
    }
    for (const BoxPicture& a : boxes)
        for (const BoxPicture& b : boxes) {
            // Boxes are compared only against others on the same sheet. Here width and height are
            // pixel counts, so < lets boxes touch without overlapping, and each pair is tested
            // both ways.
            if (&a == &b || a.sheet != b.sheet) continue;
            const bool overlap = a.cut.x < b.cut.x + b.width && b.cut.x < a.cut.x + a.width &&
                                 a.cut.y < b.cut.y + b.height && b.cut.y < a.cut.y + a.height;
            EXPECT_FALSE(overlap) << "cut at " << a.cut.x << "," << a.cut.y;
        }
}

// Every used cell of a counter stands on a black field: its segment pixels are lit or unlit
// and the pixels inside the cell are 0.
void expect_counter_field(const Screen& s, const CounterPlace& c, const char* name) {
    // Counters have five cell places and use the rightmost c.cells of them. With c.x 100 and two
    // cells, p runs 3..4 and the cells start at x 115 and 120.
    for (int p = 5 - c.cells; p < 5; ++p) {
        const int x = c.x + 5 * p;
        for (int y = c.y; y < c.y + 5; ++y) {
            // The left column of a cell may already show a lit segment (c.colour) or an unlit one
            // (c.colour - 1).
            const uint8_t left = s.at(x, y);
            EXPECT_TRUE(left == c.colour || left == c.colour - 1) << name << " cell " << p;
        }
        EXPECT_EQ(s.at(x + 1, c.y + 1), 0) << name << " cell " << p;
        EXPECT_EQ(s.at(x + 1, c.y + 3), 0) << name << " cell " << p;
        EXPECT_EQ(s.at(x + 4, c.y + 2), 0) << name << " gap after cell " << p;
    }
}

TEST(LayoutPictures, CountersStandOnDarkFieldsOfTheirScreen) {
    const Pictures& p = pictures();
    for (const CounterPlace& c : kPanelCounters) expect_counter_field(p.menu, c, "panel");
    const Screen canvas = p.showing(kCanvasMenuPicture);
    for (const CounterPlace& c : kCanvasCounters) expect_counter_field(canvas, c, "canvas");
    const Screen palette = p.showing(kPalettePanelPicture);
    for (const CounterPlace& c :
         {kPaletteColourCounter, kPaletteRangeStartCounter, kPaletteRangeEndCounter,
          kPaletteRedCounter, kPaletteGreenCounter, kPaletteBlueCounter})
        expect_counter_field(palette, c, "palette editor");
}

TEST(LayoutPictures, CanvasGridFileListAndPreviewAreWhereTheEditorDraws) {
    const Screen& s = pictures().menu;
    // The grid colour is sampled from the first separator column right of cell (0,0). It must be
    // non-zero so it differs from the blank cells.
    const uint8_t grid = s.at(kCanvasOrigin.x + kCanvasCell, kCanvasOrigin.y);
    EXPECT_NE(grid, 0);
    for (int y = kCanvasArea.top; y <= kCanvasArea.bottom; ++y)
        for (int x = kCanvasArea.left; x <= kCanvasArea.right; ++x) {
            // A pixel is a separator when its distance from the origin, modulo the pitch, equals
            // kCanvasCell. Every other pixel of the canvas area must be 0.
            const bool separator =
                (x - kCanvasOrigin.x) % editor::layout::kCanvasPitch == kCanvasCell ||
                (y - kCanvasOrigin.y) % editor::layout::kCanvasPitch == kCanvasCell;
            ASSERT_EQ(s.at(x, y), separator ? grid : 0) << x << "," << y;
        }
    // The file list and the preview must be all 0, the same colour the list scroll blanks rows
    // with and the colour the preview starts out as.
    for (int y = kFileListArea.top; y <= kFileListArea.bottom; ++y)
        for (int x = kFileListArea.left; x <= kFileListArea.right; ++x)
            ASSERT_EQ(s.at(x, y), 0) << "file list " << x << "," << y;
    for (int y = 0; y < editor::layout::kFrameSide; ++y)
        for (int x = 0; x < editor::layout::kFrameSide; ++x)
            ASSERT_EQ(s.at(kPreview.x + x, kPreview.y + y), 0) << "preview " << x << "," << y;
}

TEST(LayoutPictures, PaletteGridShowsEveryColourOnTheMarkerBackground) {
    const Screen s = pictures().showing(kPalettePanelPicture);
    constexpr uint8_t kBackground = 2;
    for (int c = 0; c < 256; ++c) {
        // Colour c sits in column c % kPaletteGridColumns and row c / kPaletteGridColumns. If
        // there are 16 columns, colour 37 sits in column 5, row 2.
        const int x = kPaletteGrid.x + kPaletteGridPitch * (c % kPaletteGridColumns);
        const int y = kPaletteGrid.y + kPaletteGridPitch * (c / kPaletteGridColumns);
        for (int dy = 0; dy < kPaletteGridSquare; ++dy)
            for (int dx = 0; dx < kPaletteGridSquare; ++dx)
                ASSERT_EQ(s.at(x + dx, y + dy), c) << "colour " << c;
        // The marker ring round the square, which the editor fills with the background.
        for (int d = -1; d <= kPaletteGridSquare; ++d) {
            ASSERT_EQ(s.at(x + d, y - 1), kBackground) << "colour " << c;
            ASSERT_EQ(s.at(x - 1, y + d), kBackground) << "colour " << c;
        }
    }
}

// The editor writes these texts and erases them in the box colour, so the area a text of
// `width` pixels covers must be plain box colour.
void expect_plain(const Screen& s, Point at, int width, const char* name) {
    constexpr uint8_t kBoxBack = 4;
    // A text occupies 8 rows, as many as a glyph record has row bytes.
    constexpr int kTextRows = 8;
    for (int y = at.y; y < at.y + kTextRows; ++y)
        for (int x = at.x; x < at.x + width; ++x)
            ASSERT_EQ(s.at(x, y), kBoxBack) << name << " at " << x << "," << y;
}

TEST(LayoutPictures, TextPlacesAreOnPlainBoxBackground) {
    const Pictures& p = pictures();
    const Screen confirm = p.showing(kConfirmBoxPicture);
    // The widths passed here are the most pixels each text may take in its place.
    expect_plain(confirm, kConfirmHeading, 60, "heading");
    for (const Point& line : kConfirmLines) expect_plain(confirm, line, 150, "confirmation line");
    const Screen message = p.showing(kMessageBoxPicture);
    expect_plain(message, kMessageTitle, 98, "message title");
    expect_plain(message, kMessageName, 70, "file name");
    expect_plain(message, kMessageExtension, 18, "extension");
    const Screen settings = p.showing(kSettingsBoxPicture);
    for (const Point& dir : {kSettingsPalDirText, kSettingsAnimDirText, kSettingsPcxDirText})
        expect_plain(settings, dir, 125, "directory");
    const Screen palette = p.showing(kPalettePanelPicture);
    expect_plain(palette, kPaletteNoteLine1, 120, "palette note");
    expect_plain(palette, kPaletteNoteLine2, 120, "palette note");
}

}  // namespace
}  // namespace data_test
