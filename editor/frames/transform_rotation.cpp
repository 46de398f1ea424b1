#include "editor/frames/transform_rotation.h"

#include "editor/editor_state.h"
#include "editor/frames/frame_commands.h"
#include "editor/layout.h"
#include "editor/panel/mouse_layer.h"
#include "formats/blocks.h"
#include "host/vga.h"
#include "screen/frame_views.h"
#include "screen/pixels.h"

namespace editor {

namespace {

constexpr int kLow = -14;  // frame offsets from the centre pixel (14, 14)
constexpr int kHigh = 13;
constexpr int kCentre = 14;
constexpr int kTrigShift = 7;  // the tables hold sin and cos x 128

bool inside(int offset) {
    return kLow <= offset && offset <= kHigh;
}

}  // namespace

int16_t step_angle(int16_t angle, int8_t step) {
    const int next = angle + step;
    if (next < 0) return kFullTurn - 1;
    if (next > kFullTurn - 1) return 0;
    return static_cast<int16_t>(next);
}

void draw_rotated(const uint8_t* frame, int16_t angle) {
    const EditorState& e = state();
    if (angle < 0 || angle >= kFullTurn) return;
    const int cosine = e.cosine[angle];
    const int sine = e.sine[angle];
    const int centreX = layout::kPreview.x + kCentre;
    const int centreY = layout::kPreview.y + kCentre;
    for (int sx = kLow; sx <= kHigh; ++sx) {
        for (int sy = kLow; sy <= kHigh; ++sy) {
            const uint8_t colour = frame[(sy + kCentre) * formats::kFrameSide + sx + kCentre];
            // Arithmetic shifts: the division by 128 rounds toward minus infinity.
            const int u = (sx * cosine - sy * sine) >> kTrigShift;
            const int v = (sy * cosine + sx * sine) >> kTrigShift;
            if (inside(u) && inside(v))
                screen::put_pixel(static_cast<uint16_t>(centreX + u),
                                  static_cast<uint16_t>(centreY + v), colour);
        }
    }
}

void rotate_free(int8_t step) {
    EditorState& e = state();
    Animation& a = e.animation;
    uint8_t* clipboard = a.frames[kClipboardBlock];
    for (;;) {
        a.rotationAngle = step_angle(a.rotationAngle, step);
        draw_rotated(a.frames[a.currentFrame], a.rotationAngle);
        grab_preview(clipboard);
        screen::show_frame_zoomed(clipboard);
        // One step per display frame, so a held button turns the picture at a visible,
        // steady rate: leave this retrace, read the mouse (which sleeps to the next display
        // tick when nothing changed), then wait for the next retrace to start.
        host::vga::wait_while_retrace();
        mouse_read(e.panelUi);
        if (e.panelUi.mouseState.buttons == 0) return;
        host::vga::wait_until_retrace();
    }
}

}  // namespace editor
