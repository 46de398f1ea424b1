// Playback of frames 1..frameCount in the preview and on the canvas, each held for its own
// delay plus the speed, once or in a loop; the right button (or closing the window) stops
// it. Nothing is written.
#include "editor/frames/playback.h"

#include "editor/editor_state.h"
#include "editor/frames/frame_commands.h"
#include "editor/panel/mouse_layer.h"
#include "host/clock.h"

namespace editor {

void play_animation() {
    EditorState& e = state();
    const Animation& a = e.animation;
    const int last = a.frameCount < kMaxFrames ? a.frameCount : kMaxFrames;
    bool stopped = false;
    do {
        for (int i = 1; i <= last && !stopped; ++i) {
            show_block(i);
            // The window's close button stops playback at once, as the right button would
            // after the waits; the request stays for the main loop's Quit question.
            const bool closing = host::clock::delay_unless_closing(a.delays[i]) ||
                                 host::clock::delay_unless_closing(a.speed);
            // Looked at once per frame, after both waits.
            mouse_read(e.panelUi);
            stopped = closing || e.panelUi.mouseState.buttons == kRightButton;
        }
    } while (!stopped && a.loopFlag < 0);
    show_block(a.currentFrame);
}

}  // namespace editor
