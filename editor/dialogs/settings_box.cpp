#include "editor/dialogs/settings_box.h"

#include <cstring>

#include "editor/dialogs/name_entry.h"
#include "editor/editor_state.h"
#include "editor/layout.h"
#include "editor/panel/button_press.h"
#include "editor/panel/mouse_layer.h"
#include "editor/panel/panel_text.h"

namespace editor {

namespace {

namespace button = layout::settings_button;

constexpr int16_t kLargeDownAbove = 14;

// Bytes of the buffer's text with its terminator (the last byte counts as one if need be).
size_t text_bytes(const char* text) {
    size_t n = 0;
    while (n < kDirBytes - 1 && text[n] != '\0') ++n;
    return n + 1;
}

void draw_dir(const char* dir, const layout::Point& at) {
    draw_text(state().panelUi, dir, at.x, at.y, layout::kColourLabel);
}

void draw_dirs() {
    const Config& c = state().config;
    draw_dir(c.palDir, layout::kSettingsPalDirText);
    draw_dir(c.animDir, layout::kSettingsAnimDirText);
    draw_dir(c.pcxDir, layout::kSettingsPcxDirText);
}

// Lets the user edit `dir` in place at `at`; Escape keeps the old text.
void edit_dir(char* dir, const layout::Point& at) {
    PanelUi& ui = state().panelUi;
    std::memcpy(ui.textBuffer, dir, kDirBytes);
    ui.textBuffer[kDirBytes - 1] = '\0';
    // The edited text replaces the directory up to and with its terminator.
    if (enter_path(ui, at.x, at.y)) std::memcpy(dir, ui.textBuffer, text_bytes(ui.textBuffer));
    draw_dir(dir, at);
}

// Steps the speed up while it is below `below`, or down while it is above `above`, then
// gives it to the driver whether or not it changed.
void step_speed_up(int16_t step, int16_t below) {
    int16_t& speed = state().config.mouseSpeed;
    if (speed < below) speed = static_cast<int16_t>(speed + step);
    mouse_set_speed(state().panelUi, speed);
}

void step_speed_down(int16_t step, int16_t above) {
    int16_t& speed = state().config.mouseSpeed;
    if (speed > above) speed = static_cast<int16_t>(speed - step);
    mouse_set_speed(state().panelUi, speed);
}

void speed_up(bool left) {
    if (left)
        step_speed_up(kSmallStep, kMaxMouseSpeed);
    else
        step_speed_up(kLargeStep, kMaxMouseSpeed - kLargeStep + 1);
}

void speed_down(bool left) {
    // A large step needs a speed above 14, not above 4 + 10 - 1: it stops at 5.
    if (left)
        step_speed_down(kSmallStep, kMinMouseSpeed);
    else
        step_speed_down(kLargeStep, kLargeDownAbove);
}

void edit_palette_dir(bool) {
    edit_dir(state().config.palDir, layout::kSettingsPalDirText);
}

void edit_animation_dir(bool) {
    edit_dir(state().config.animDir, layout::kSettingsAnimDirText);
}

void edit_pcx_dir(bool) {
    edit_dir(state().config.pcxDir, layout::kSettingsPcxDirText);
}

// What a settings button does with either mouse button (`left` tells which); the close
// button has no action and closes the box.
struct SettingsAction {
    void (*run)(bool left);
    bool closes;
};

constexpr SettingsAction kSettingsActions[button::kCount] = {
    {speed_up, false},            // mouse speed up
    {speed_down, false},          // mouse speed down
    {nullptr, true},              // close
    {edit_palette_dir, false},    // palette directory
    {edit_animation_dir, false},  // animation directory
    {edit_pcx_dir, false},        // PCX directory
};

// Runs button i for mouse mask b (1 left, 2 right); true when the box closes.
bool run_button(int i, uint16_t b) {
    const SettingsAction& action = kSettingsActions[i];
    if (action.run) action.run(b == kLeftButton);
    return action.closes;
}

}  // namespace

void settings_box() {
    PanelUi& ui = state().panelUi;
    draw_dirs();
    mouse_show(ui);
    for (;;) {
        mouse_read(ui);
        const uint16_t b = ui.mouseState.buttons;
        if (b != kLeftButton && b != kRightButton) continue;
        for (int i = 0; i < button::kCount; ++i) {
            const layout::Rect& r = layout::kSettingsButtons[i];
            if (!layout::contains(r, ui.mouseState.x, ui.mouseState.y)) continue;
            show_press_until_release(ui, r);
            if (run_button(i, b)) return;
            mouse_show(ui);
        }
    }
}

}  // namespace editor
