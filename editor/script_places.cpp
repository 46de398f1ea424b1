/*
 * Builds the list of named click points that scenario scripts use. Each box has a table that pairs
 * a button name with that button's index in the box's layout rectangle array. add_box walks one
 * table, prefixes each name with the box name and a dot, and adds the middle of the indexed
 * rectangle. script_places does this for the five boxes in a fixed order and then adds the two
 * Yes/No buttons, giving 36 + 16 + 6 + 6 + 24 + 2 = 90 places. A static_assert keeps each table's
 * length equal to its box's button count.
 */
#include "editor/script_places.h"

#include <array>
#include <iterator>
#include <string>

#include "editor/layout.h"

namespace editor {

namespace {

using layout::Rect;

// A button's name within its box and its index in the box's button table.
struct Named {
    // The part after the dot in the full name; it only has to be unique inside its own table.
    const char* name;
    // A position in the box's rectangle array, not in this table, so the two orders may differ.
    int index;
};

namespace pb = layout::panel_button;
// The table order sets the output order, while each entry's index picks its rectangle; "copy" and
// "paste" also appear in the canvas table but get a different prefix.
constexpr Named kPanelNames[] = {
    {"previous_frame", pb::kPreviousFrame},
    {"next_frame", pb::kNextFrame},
    {"play", pb::kPlay},
    {"edit", pb::kEdit},
    {"no_action", pb::kNoAction},
    {"load_palette", pb::kLoadPalette},
    {"save_palette", pb::kSavePalette},
    {"palette", pb::kPalette},
    {"new", pb::kNew},
    {"load_animation", pb::kLoadAnimation},
    {"save_animation", pb::kSaveAnimation},
    {"quit", pb::kQuit},
    {"delay_up", pb::kDelayUp},
    {"delay_down", pb::kDelayDown},
    {"speed_up", pb::kSpeedUp},
    {"speed_down", pb::kSpeedDown},
    {"copy", pb::kCopy},
    {"paste", pb::kPaste},
    {"more_frames", pb::kMoreFrames},
    {"fewer_frames", pb::kFewerFrames},
    {"loop", pb::kLoop},
    {"clear", pb::kClear},
    {"rotate_clockwise", pb::kRotateClockwise},
    {"rotate_anticlockwise", pb::kRotateAnticlockwise},
    {"reset_rotation", pb::kResetRotation},
    {"quarter_turn", pb::kQuarterTurn},
    {"roll_left", pb::kRollLeft},
    {"roll_right", pb::kRollRight},
    {"roll_up", pb::kRollUp},
    {"roll_down", pb::kRollDown},
    {"mirror_left_right", pb::kMirrorLeftRight},
    {"mirror_top_bottom", pb::kMirrorTopBottom},
    {"undo", pb::kUndo},
    {"insert_frame", pb::kInsertFrame},
    {"delete_frame", pb::kDeleteFrame},
    {"settings", pb::kSettings},
};

namespace cb = layout::canvas_button;
// The canvas menu reuses several panel names ("clear", "copy", "previous_frame"), which the
// "canvas." prefix keeps distinct.
constexpr Named kCanvasNames[] = {
    {"colour_up", cb::kColourUp},
    {"colour_down", cb::kColourDown},
    {"red_up", cb::kRedUp},
    {"red_down", cb::kRedDown},
    {"green_up", cb::kGreenUp},
    {"green_down", cb::kGreenDown},
    {"blue_up", cb::kBlueUp},
    {"blue_down", cb::kBlueDown},
    {"clear", cb::kClear},
    {"done", cb::kDone},
    {"previous_frame", cb::kPreviousFrame},
    {"next_frame", cb::kNextFrame},
    {"more_frames", cb::kMoreFrames},
    {"fewer_frames", cb::kFewerFrames},
    {"copy", cb::kCopy},
    {"paste", cb::kPaste},
};

namespace sb = layout::settings_button;
// Two of these names also occur in the panel table ("speed_up", "speed_down"); they become
// "settings.speed_up" and "settings.speed_down".
constexpr Named kSettingsNames[] = {
    {"speed_up", sb::kSpeedUp},
    {"speed_down", sb::kSpeedDown},
    {"close", sb::kClose},
    {"palette_dir", sb::kPaletteDir},
    {"animation_dir", sb::kAnimationDir},
    {"pcx_dir", sb::kPcxDir},
};

namespace bb = layout::browser_button;
constexpr Named kBrowserNames[] = {
    {"page_up", bb::kPageUp},     {"line_up", bb::kLineUp}, {"line_down", bb::kLineDown},
    {"page_down", bb::kPageDown}, {"ok", bb::kOk},          {"cancel", bb::kCancel},
};

namespace eb = layout::palette_button;
constexpr Named kPaletteNames[] = {
    {"red_up", eb::kRedUp},
    {"red_down", eb::kRedDown},
    {"green_up", eb::kGreenUp},
    {"green_down", eb::kGreenDown},
    {"blue_up", eb::kBlueUp},
    {"blue_down", eb::kBlueDown},
    {"close", eb::kClose},
    {"colour_up", eb::kColourUp},
    {"colour_down", eb::kColourDown},
    {"range_start_up", eb::kRangeStartUp},
    {"range_start_down", eb::kRangeStartDown},
    {"range_end_up", eb::kRangeEndUp},
    {"range_end_down", eb::kRangeEndDown},
    {"compact", eb::kCompact},
    {"import_pcx", eb::kImportPcx},
    {"ramp", eb::kRamp},
    {"load", eb::kLoad},
    {"save", eb::kSave},
    {"revert", eb::kRevert},
    {"brighten", eb::kBrighten},
    {"darken", eb::kDarken},
    {"to_range_start", eb::kToRangeStart},
    {"to_range_end", eb::kToRangeEnd},
    {"black_out", eb::kBlackOut},
};

// Every button of a box has a name.
static_assert(std::size(kPanelNames) == pb::kCount && std::size(kCanvasNames) == cb::kCount &&
              std::size(kSettingsNames) == sb::kCount && std::size(kBrowserNames) == bb::kCount &&
              std::size(kPaletteNames) == eb::kCount);

// Integer halving puts an even-sized button's point just left of or above its true middle: x 10
// and width 5 give 12.
host::ScriptPlace middle_of(const std::string& name, const Rect& r) {
    return {name, r.x + r.w / 2, r.y + r.h / 2};
}

// N is the table length and M the rectangle array length; every index in the table must be below
// M, since buttons[index] is not checked.
template <size_t N, size_t M>
void add_box(host::ScriptPlaces& places, const char* box, const Named (&names)[N],
             const std::array<Rect, M>& buttons) {
    // For example, "panel" and "save_animation" give "panel.save_animation".
    for (const Named& n : names)
        places.push_back(middle_of(std::string(box) + "." + n.name, buttons[size_t(n.index)]));
}

}  // namespace

// Output runs panel, canvas, settings, browser, palette, then confirm.yes and confirm.no. Each
// table's names are distinct and carry their box prefix, so all 90 full names are unique.
host::ScriptPlaces script_places() {
    host::ScriptPlaces places;
    add_box(places, "panel", kPanelNames, layout::kPanelButtons);
    add_box(places, "canvas", kCanvasNames, layout::kCanvasButtons);
    add_box(places, "settings", kSettingsNames, layout::kSettingsButtons);
    add_box(places, "browser", kBrowserNames, layout::kBrowserButtons);
    add_box(places, "palette", kPaletteNames, layout::kPaletteButtons);
    places.push_back(middle_of("confirm.yes", layout::kConfirmYes));
    places.push_back(middle_of("confirm.no", layout::kConfirmNo));
    return places;
}

}  // namespace editor
