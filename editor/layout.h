// Screen geometry of the editor's panel, boxes and menus: every button rectangle, counter
// place, text place and box picture place, defined once. The editor hit-tests and draws with
// these values and the data generator composes the panel pictures from the same values, so a
// picture and the code that works on it cannot drift apart.
#pragma once

#include <array>
#include <cstdint>

#include "formats/blocks.h"
#include "screen/frame_views.h"
#include "screen/list_scroll.h"

namespace editor::layout {

// A button or other clickable area: it covers x..x + w and y..y + h, both edges included, so
// its drawn frame lies on columns x and x + w and rows y and y + h.
struct Rect {
    int16_t x, y, w, h;
};

// A point on the screen: a text's pen position or the top-left corner of something.
struct Point {
    int16_t x, y;
};

// A screen area given by its first and last column and row, both included.
struct Region {
    int16_t left, top, right, bottom;
};

// A seven-segment counter: the field's left x (five cell places 5 pixels apart), top y, lit
// colour (the unlit segments use colour - 1) and the number of digit cells used at the right.
struct CounterPlace {
    int16_t x, y;
    uint8_t colour, cells;
};

// Which full-screen picture file a box picture is cut from.
enum class Sheet : uint8_t { zoomin, panel };

// A box picture: cut as width x height pixels at `cut` out of `sheet`, shown with its
// top-left corner at `shown`. Sizes count pixels (a SavedRect's width and height).
struct BoxPicture {
    Sheet sheet;
    Point cut;
    int16_t width, height;
    Point shown;
};

// True when (px, py) lies on the rectangle, edges included.
constexpr bool contains(const Rect& r, int px, int py) {
    return r.x <= px && px <= r.x + r.w && r.y <= py && py <= r.y + r.h;
}

// `r` given relative to a corner, moved to that corner's screen place `at`.
constexpr Rect moved(const Rect& r, Point at) {
    return {static_cast<int16_t>(at.x + r.x), static_cast<int16_t>(at.y + r.y), r.w, r.h};
}

// ---------------------------------------------------------------------------------------
// Panel colours (palette entries 1..15 belong to the panel pictures).

inline constexpr uint8_t kColourBodyText = 1;     // lines of text in boxes
inline constexpr uint8_t kColourLabel = 2;        // titles, labels, success messages
inline constexpr uint8_t kColourBoxBack = 4;      // box background and dark button edge
inline constexpr uint8_t kColourLightEdge = 6;    // light button edge
inline constexpr uint8_t kColourListName = 7;     // names in the file list
inline constexpr uint8_t kColourHeading = 10;     // "Notice:", "Warning:", failure messages
inline constexpr uint8_t kColourCounter = 11;     // lit counters, list selection, colour marker
inline constexpr uint8_t kColourCounterAlt = 14;  // the other counters, range markers

// ---------------------------------------------------------------------------------------
// Fixed frame views shared by the panel and the screen primitives.

// The file layouts and the screen primitives own these values; the layout names them for
// the panel's users.
inline constexpr int kFrameSide = formats::kFrameSide;  // a frame is 28 x 28 pixels
inline constexpr Point kPreview{screen::kPreviewX,
                                screen::kPreviewY};  // top-left of the 1:1 preview
inline constexpr Point kCanvasOrigin{screen::kCanvasX,
                                     screen::kCanvasY};    // top-left of zoomed cell (0, 0)
inline constexpr int kCanvasPitch = screen::kCanvasPitch;  // zoomed cells 6 pixels apart
inline constexpr int kCanvasCell = screen::kCanvasSquare;  // a zoomed cell is 5 x 5 pixels
inline constexpr Region kCanvasArea{67, 9, 233, 175};      // the whole zoomed canvas
// The file list region, background 0; the list's scroll steps move exactly this region.
inline constexpr Region kFileListArea{screen::kListLeft, screen::kListTop,
                                      screen::kListLeft + screen::kListWidth - 1,
                                      screen::kListBottom};

// ---------------------------------------------------------------------------------------
// Main panel ("menu.rz1"): 36 buttons, index = button number.

// Indices into kPanelButtons (the main panel buttons), named by what they do.
namespace panel_button {
inline constexpr int kPreviousFrame = 0;
inline constexpr int kNextFrame = 1;
inline constexpr int kPlay = 2;
inline constexpr int kEdit = 3;
inline constexpr int kNoAction = 4;  // the canvas mode's done button lies here
inline constexpr int kLoadPalette = 5;
inline constexpr int kSavePalette = 6;
inline constexpr int kPalette = 7;
inline constexpr int kNew = 8;
inline constexpr int kLoadAnimation = 9;
inline constexpr int kSaveAnimation = 10;
inline constexpr int kQuit = 11;
inline constexpr int kDelayUp = 12;
inline constexpr int kDelayDown = 13;
inline constexpr int kSpeedUp = 14;
inline constexpr int kSpeedDown = 15;
inline constexpr int kCopy = 16;
inline constexpr int kPaste = 17;
inline constexpr int kMoreFrames = 18;
inline constexpr int kFewerFrames = 19;
inline constexpr int kLoop = 20;
inline constexpr int kClear = 21;
inline constexpr int kRotateClockwise = 22;
inline constexpr int kRotateAnticlockwise = 23;
inline constexpr int kResetRotation = 24;
inline constexpr int kQuarterTurn = 25;
inline constexpr int kRollLeft = 26;
inline constexpr int kRollRight = 27;
inline constexpr int kRollUp = 28;
inline constexpr int kRollDown = 29;
inline constexpr int kMirrorLeftRight = 30;
inline constexpr int kMirrorTopBottom = 31;
inline constexpr int kUndo = 32;
inline constexpr int kInsertFrame = 33;
inline constexpr int kDeleteFrame = 34;
inline constexpr int kSettings = 35;
inline constexpr int kCount = 36;
// The buttons that also answer the right mouse button: 12..20.
inline constexpr int kFirstRight = 12;
inline constexpr int kLastRight = 20;
}  // namespace panel_button

// The main panel's buttons, index = button number.
inline constexpr std::array<Rect, panel_button::kCount> kPanelButtons{{
    {40, 8, 11, 28},     // 0 previous frame
    {53, 8, 11, 28},     // 1 next frame
    {1, 38, 63, 9},      // 2 play
    {1, 49, 63, 9},      // 3 edit
    {1, 60, 63, 9},      // 4 no action (canvas mode: done)
    {1, 71, 63, 9},      // 5 load palette
    {1, 82, 63, 9},      // 6 save palette
    {1, 93, 63, 9},      // 7 palette
    {1, 104, 63, 9},     // 8 new
    {1, 115, 63, 9},     // 9 load animation
    {1, 126, 63, 9},     // 10 save animation
    {1, 137, 63, 9},     // 11 quit
    {240, 151, 8, 9},    // 12 delay up
    {250, 151, 8, 9},    // 13 delay down
    {240, 162, 8, 9},    // 14 speed up
    {250, 162, 8, 9},    // 15 speed down
    {84, 182, 63, 9},    // 16 copy
    {154, 182, 63, 9},   // 17 paste
    {43, 169, 8, 6},     // 18 more frames
    {53, 169, 8, 6},     // 19 fewer frames
    {283, 129, 28, 20},  // 20 loop
    {298, 151, 13, 20},  // 21 clear
    {240, 173, 8, 9},    // 22 rotate clockwise
    {250, 173, 8, 9},    // 23 rotate anticlockwise
    {260, 173, 8, 9},    // 24 reset rotation
    {270, 173, 8, 9},    // 25 quarter turn
    {240, 184, 8, 9},    // 26 roll left
    {250, 184, 8, 9},    // 27 roll right
    {260, 184, 8, 9},    // 28 roll up
    {270, 184, 8, 9},    // 29 roll down
    {1, 8, 7, 13},       // 30 mirror left-right
    {1, 23, 7, 13},      // 31 mirror top-bottom
    {280, 173, 31, 9},   // 32 undo
    {280, 184, 15, 9},   // 33 insert frame
    {297, 184, 14, 9},   // 34 delete frame
    {7, 182, 63, 9},     // 35 settings
}};

// The four counters of the main panel, drawn in this order.
inline constexpr CounterPlace kCurrentFrameCounter{34, 155, 14, 2};
inline constexpr CounterPlace kFrameCountCounter{13, 170, 11, 2};
inline constexpr CounterPlace kDelayCounter{270, 153, 11, 5};
inline constexpr CounterPlace kSpeedCounter{270, 164, 14, 5};
inline constexpr std::array<CounterPlace, 4> kPanelCounters{
    kCurrentFrameCounter, kFrameCountCounter, kDelayCounter, kSpeedCounter};

// ---------------------------------------------------------------------------------------
// Canvas mode: 16 buttons and 6 counters; the canvas menu covers the panel's right side.

// Indices into kCanvasButtons, named by what they do.
namespace canvas_button {
inline constexpr int kColourUp = 0;
inline constexpr int kColourDown = 1;
inline constexpr int kRedUp = 2;
inline constexpr int kRedDown = 3;
inline constexpr int kGreenUp = 4;
inline constexpr int kGreenDown = 5;
inline constexpr int kBlueUp = 6;
inline constexpr int kBlueDown = 7;
inline constexpr int kClear = 8;
inline constexpr int kDone = 9;
inline constexpr int kPreviousFrame = 10;
inline constexpr int kNextFrame = 11;
inline constexpr int kMoreFrames = 12;
inline constexpr int kFewerFrames = 13;
inline constexpr int kCopy = 14;
inline constexpr int kPaste = 15;
inline constexpr int kCount = 16;
}  // namespace canvas_button

// Canvas mode's buttons in scan order; 0..7 lie inside the canvas menu, 8..15 are the main
// panel buttons they take over.
inline constexpr std::array<Rect, canvas_button::kCount> kCanvasButtons{{
    {290, 108, 8, 6},                             // 0 colour up
    {300, 108, 8, 6},                             // 1 colour down
    {278, 119, 8, 6},                             // 2 red up
    {288, 119, 8, 6},                             // 3 red down
    {278, 130, 8, 6},                             // 4 green up
    {288, 130, 8, 6},                             // 5 green down
    {278, 141, 8, 6},                             // 6 blue up
    {288, 141, 8, 6},                             // 7 blue down
    kPanelButtons[panel_button::kClear],          // 8 clear
    kPanelButtons[panel_button::kNoAction],       // 9 done
    kPanelButtons[panel_button::kPreviousFrame],  // 10 previous frame
    kPanelButtons[panel_button::kNextFrame],      // 11 next frame
    kPanelButtons[panel_button::kMoreFrames],     // 12 more frames
    kPanelButtons[panel_button::kFewerFrames],    // 13 fewer frames
    kPanelButtons[panel_button::kCopy],           // 14 copy
    kPanelButtons[panel_button::kPaste],          // 15 paste
}};

// Canvas mode's counters, drawn in this order.
inline constexpr CounterPlace kCanvasColourCounter{260, 109, 11, 3};
inline constexpr CounterPlace kCanvasRedCounter{248, 120, 11, 2};
inline constexpr CounterPlace kCanvasGreenCounter{248, 131, 11, 2};
inline constexpr CounterPlace kCanvasBlueCounter{248, 142, 11, 2};
inline constexpr std::array<CounterPlace, 6> kCanvasCounters{
    kCurrentFrameCounter, kFrameCountCounter,  kCanvasColourCounter,
    kCanvasRedCounter,    kCanvasGreenCounter, kCanvasBlueCounter};

// ---------------------------------------------------------------------------------------
// Settings box (shown at (60, 60)): 6 buttons and the three directory texts.

// Indices into kSettingsButtons, named by what they do.
namespace settings_button {
inline constexpr int kSpeedUp = 0;
inline constexpr int kSpeedDown = 1;
inline constexpr int kClose = 2;
inline constexpr int kPaletteDir = 3;
inline constexpr int kAnimationDir = 4;
inline constexpr int kPcxDir = 5;
inline constexpr int kCount = 6;
}  // namespace settings_button

// The settings box's buttons in scan order.
inline constexpr std::array<Rect, settings_button::kCount> kSettingsButtons{{
    {64, 64, 8, 12},   // 0 mouse speed up
    {64, 81, 8, 12},   // 1 mouse speed down
    {64, 98, 8, 12},   // 2 close
    {80, 64, 24, 12},  // 3 palette directory
    {80, 81, 24, 12},  // 4 animation directory
    {80, 98, 24, 12},  // 5 PCX directory
}};

// Where the three directories are written (and edited) in the settings box.
inline constexpr Point kSettingsPalDirText{117, 67};
inline constexpr Point kSettingsAnimDirText{117, 84};
inline constexpr Point kSettingsPcxDirText{117, 101};

// ---------------------------------------------------------------------------------------
// File browser: 6 buttons beside and below the file list region.

// Indices into kBrowserButtons, named by what they do.
namespace browser_button {
inline constexpr int kPageUp = 0;
inline constexpr int kLineUp = 1;
inline constexpr int kLineDown = 2;
inline constexpr int kPageDown = 3;
inline constexpr int kOk = 4;
inline constexpr int kCancel = 5;
inline constexpr int kCount = 6;
}  // namespace browser_button

// The file browser's buttons in scan order.
inline constexpr std::array<Rect, browser_button::kCount> kBrowserButtons{{
    {300, 8, 11, 28},   // 0 page up
    {300, 38, 11, 28},  // 1 line up
    {300, 68, 11, 28},  // 2 line down
    {300, 98, 11, 28},  // 3 page down
    {240, 129, 41, 9},  // 4 OK
    {240, 140, 41, 9},  // 5 Cancel
}};

inline constexpr int kListNameX = 243;       // left x of every listed name
inline constexpr int kListTopRowY = 9;       // text y of the top row (the selection)
inline constexpr int kListBottomRowY = 117;  // text y of the bottom row
inline constexpr int kListRowPitch = 9;      // rows stand 9 pixels apart
inline constexpr int kListRows = 13;         // rows in the window

// ---------------------------------------------------------------------------------------
// Palette editor (the palette panel shown at (0, 40)); every place below is for that offset.

inline constexpr int kPaletteEditorOffset = 40;  // the y offset the editor is opened with

// Indices into kPaletteButtons, named by what they do.
namespace palette_button {
inline constexpr int kRedUp = 0;
inline constexpr int kRedDown = 1;
inline constexpr int kGreenUp = 2;
inline constexpr int kGreenDown = 3;
inline constexpr int kBlueUp = 4;
inline constexpr int kBlueDown = 5;
inline constexpr int kClose = 6;
inline constexpr int kColourUp = 7;
inline constexpr int kColourDown = 8;
inline constexpr int kRangeStartUp = 9;
inline constexpr int kRangeStartDown = 10;
inline constexpr int kRangeEndUp = 11;
inline constexpr int kRangeEndDown = 12;
inline constexpr int kCompact = 13;
inline constexpr int kImportPcx = 14;
inline constexpr int kRamp = 15;
inline constexpr int kLoad = 16;
inline constexpr int kSave = 17;
inline constexpr int kRevert = 18;
inline constexpr int kBrighten = 19;
inline constexpr int kDarken = 20;
inline constexpr int kToRangeStart = 21;
inline constexpr int kToRangeEnd = 22;
inline constexpr int kBlackOut = 23;
inline constexpr int kCount = 24;
}  // namespace palette_button

// The palette editor's buttons in scan order (at offset 40).
inline constexpr std::array<Rect, palette_button::kCount> kPaletteButtons{{
    {247, 44, 8, 6},     // 0 red up
    {257, 44, 8, 6},     // 1 red down
    {247, 55, 8, 6},     // 2 green up
    {257, 55, 8, 6},     // 3 green down
    {247, 66, 8, 6},     // 4 blue up
    {257, 66, 8, 6},     // 5 blue down
    {292, 44, 17, 49},   // 6 close
    {59, 98, 8, 6},      // 7 colour up
    {69, 98, 8, 6},      // 8 colour down
    {143, 98, 8, 6},     // 9 range start up
    {153, 98, 8, 6},     // 10 range start down
    {193, 98, 8, 6},     // 11 range end up
    {203, 98, 8, 6},     // 12 range end down
    {11, 113, 25, 11},   // 13 compact
    {71, 113, 40, 11},   // 14 import PCX
    {121, 113, 40, 11},  // 15 ramp
    {171, 113, 40, 11},  // 16 load palette
    {221, 113, 40, 11},  // 17 save palette
    {271, 113, 40, 11},  // 18 revert
    {274, 44, 8, 13},    // 19 brighten
    {274, 59, 8, 13},    // 20 darken
    {263, 79, 24, 6},    // 21 current colour := range start
    {263, 87, 24, 6},    // 22 current colour := range end
    {38, 113, 25, 11},   // 23 black out
}};

// Colour grid: colour c is the 3 x 3 square at (x + pitch (c mod 64), y + pitch (c div 64)).
inline constexpr Point kPaletteGrid{4, 79};
inline constexpr int kPaletteGridPitch = 4;
inline constexpr int kPaletteGridSquare = 3;
inline constexpr int kPaletteGridColumns = 64;
inline constexpr int kPaletteGridRows = 4;
inline constexpr int kPaletteMarkerSize = 5;  // a marker covers 5 x 5 from one pixel up-left

// The 7 x 7 swatches of the current colour and of the range ends.
inline constexpr int kPaletteSwatchSize = 7;
inline constexpr Point kPaletteCurrentSwatch{253, 98};
inline constexpr Point kPaletteRangeStartSwatch{276, 98};
inline constexpr Point kPaletteRangeEndSwatch{300, 98};

// The palette editor's counters.
inline constexpr CounterPlace kPaletteColourCounter{29, 99, 11, 3};
inline constexpr CounterPlace kPaletteRangeStartCounter{113, 99, 14, 3};
inline constexpr CounterPlace kPaletteRangeEndCounter{163, 99, 14, 3};
inline constexpr CounterPlace kPaletteRedCounter{217, 45, 11, 2};
inline constexpr CounterPlace kPaletteGreenCounter{217, 56, 11, 2};
inline constexpr CounterPlace kPaletteBlueCounter{217, 67, 11, 2};

// The two lines written into the palette panel when it opens.
inline constexpr Point kPaletteNoteLine1{16, 50};
inline constexpr Point kPaletteNoteLine2{16, 60};

// ---------------------------------------------------------------------------------------
// Confirmation (Yes/No) box, 181 x 81 at (50, 50).

inline constexpr Point kConfirmBoxAt{50, 50};
// Yes and No relative to the box's top-left corner.
inline constexpr Rect kConfirmYesOffset{11, 63, 40, 11};
inline constexpr Rect kConfirmNoOffset{129, 63, 40, 11};
// Yes and No where the editor always shows the box.
inline constexpr Rect kConfirmYes = moved(kConfirmYesOffset, kConfirmBoxAt);
inline constexpr Rect kConfirmNo = moved(kConfirmNoOffset, kConfirmBoxAt);
// The heading ("Notice:" / "Warning:") and the three body lines.
inline constexpr Point kConfirmHeading{70, 59};
inline constexpr std::array<Point, 3> kConfirmLines{{{70, 68}, {70, 77}, {70, 86}}};

// ---------------------------------------------------------------------------------------
// Message box of the file commands, 109 x 39 at (105, 80).

inline constexpr Point kMessageBoxAt{105, 80};
inline constexpr Point kMessageTitle{112, 88};       // title or result message
inline constexpr Point kMessageName{112, 106};       // the file name (and its entry)
inline constexpr Point kMessageExtension{189, 106};  // "VKA", "PAL" or "PCX"

// ---------------------------------------------------------------------------------------
// Box pictures cut from the full-screen pictures at start-up, and where each is shown.

inline constexpr const char* kZoominFile = "zoomin.rz1";
inline constexpr const char* kPanelFile = "panel.rz1";
inline constexpr const char* kMenuFile = "menu.rz1";

inline constexpr BoxPicture kCanvasMenuPicture{Sheet::zoomin, {0, 0}, 74, 143, {239, 7}};
inline constexpr BoxPicture kSettingsBoxPicture{Sheet::zoomin, {80, 0}, 191, 60, {60, 60}};
// The settings box's directory fields end this far left of the box's right edge.
inline constexpr int16_t kSettingsFieldRightInset = 4;
// The last column inside the directory fields: a path's ink stays left of their frame, so
// nothing of it is left outside the box when the box closes.
inline constexpr int16_t kSettingsFieldLastColumn =
    kSettingsBoxPicture.shown.x + kSettingsBoxPicture.width - 1 - kSettingsFieldRightInset;
inline constexpr BoxPicture kConfirmBoxPicture{Sheet::panel, {0, 0}, 181, 81, kConfirmBoxAt};
inline constexpr BoxPicture kPalettePanelPicture{
    Sheet::panel, {0, 90}, 319, 91, {0, kPaletteEditorOffset}};
inline constexpr BoxPicture kMessageBoxPicture{Sheet::panel, {190, 0}, 109, 39, kMessageBoxAt};

}  // namespace editor::layout
