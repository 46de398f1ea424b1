// "zoomin.rz1": the canvas menu and the settings box, each composed where the editor shows
// it and then moved to the place the editor cuts it from.
#include "icons.h"
#include "panel_palette.h"
#include "pictures.h"
#include "widgets.h"

namespace datagen {
namespace {

using namespace editor::layout;
namespace cb = editor::layout::canvas_button;
namespace sb = editor::layout::settings_button;

constexpr int kChartColumns = 16;  // the colour chart shows the 240 user colours 16 a row
constexpr int kChartCell = 4;
constexpr int kUserColours = 240;

void draw_canvas_menu(Bitmap& b) {
    const Region r = box_region(kCanvasMenuPicture);
    panel_box(b, r);
    title_strip(b, r.left + 1, r.right - 1, r.top + 1, 8, "Colours");

    // A chart of every user colour: a right click on it picks the colour.
    const int chartLeft = r.left + (r.right - r.left + 1 - kChartColumns * kChartCell) / 2;
    const int chartTop = r.top + 12;
    const int chartRows = kUserColours / kChartColumns;
    recessed(b,
             {static_cast<int16_t>(chartLeft), static_cast<int16_t>(chartTop),
              static_cast<int16_t>(chartLeft + kChartColumns * kChartCell - 1),
              static_cast<int16_t>(chartTop + chartRows * kChartCell - 1)},
             0);
    for (int i = 0; i < kUserColours; ++i) {
        const int x = chartLeft + kChartCell * (i % kChartColumns);
        const int y = chartTop + kChartCell * (i / kChartColumns);
        b.fill(x, y, x + kChartCell - 1, y + kChartCell - 1,
               static_cast<uint8_t>(formats::kFirstFileColour + i));
    }
    const int helpTop = chartTop + chartRows * kChartCell + 4;
    draw_text(b, "Left: paint", r.left + 4, helpTop, kColourBodyText);
    draw_text(b, "Right: pick", r.left + 4, helpTop + 9, kColourBodyText);

    const auto& buttons = kCanvasButtons;
    const struct {
        const CounterPlace& counter;
        const char* label;
        int up;
    } rows[] = {{kCanvasColourCounter, "Col", cb::kColourUp},
                {kCanvasRedCounter, "Red", cb::kRedUp},
                {kCanvasGreenCounter, "Grn", cb::kGreenUp},
                {kCanvasBlueCounter, "Blu", cb::kBlueUp}};
    for (const auto& row : rows) {
        draw_text(b, row.label, r.left + 4, row.counter.y - 1, kColourLabel);
        counter_field(b, row.counter);
        arrow_button(b, buttons[static_cast<size_t>(row.up)], Arrow::up);
        arrow_button(b, buttons[static_cast<size_t>(row.up + 1)], Arrow::down);
    }
}

void draw_settings_box(Bitmap& b) {
    const Region r = box_region(kSettingsBoxPicture);
    panel_box(b, r);
    const auto& buttons = kSettingsButtons;
    arrow_button(b, buttons[sb::kSpeedUp], Arrow::up);
    arrow_button(b, buttons[sb::kSpeedDown], Arrow::down);
    icon_button(b, buttons[sb::kClose], icons::kCross);
    const struct {
        int button;
        const char* label;
        Point text;
    } dirs[] = {{sb::kPaletteDir, "Pal", kSettingsPalDirText},
                {sb::kAnimationDir, "Anim", kSettingsAnimDirText},
                {sb::kPcxDir, "PCX", kSettingsPcxDirText}};
    for (const auto& d : dirs) {
        text_button(b, buttons[static_cast<size_t>(d.button)], d.label);
        // Paths are typed and erased in the box colour, so the field keeps that colour.
        const Rect& btn = buttons[static_cast<size_t>(d.button)];
        recessed(b,
                 {static_cast<int16_t>(d.text.x - 2), static_cast<int16_t>(btn.y + 1),
                  static_cast<int16_t>(r.right - kSettingsFieldRightInset),
                  static_cast<int16_t>(btn.y + btn.h - 1)},
                 kColourBoxBack);
    }
    centred_text(b, "Mouse speed and directories", r.left, r.right, r.bottom - 8, kColourLabel);
}

}  // namespace

Bitmap compose_zoomin_sheet() {
    // The two boxes overlap where they are shown, so each is composed on its own screen.
    Bitmap menu;
    draw_canvas_menu(menu);
    Bitmap settings;
    draw_settings_box(settings);
    Bitmap sheet;
    place_box(sheet, menu, kCanvasMenuPicture);
    place_box(sheet, settings, kSettingsBoxPicture);
    return sheet;
}

}  // namespace datagen
