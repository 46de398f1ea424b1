// Playing the animation in the preview.
#pragma once

namespace editor {

// Plays frames 1..frameCount with their delays and the speed until done or stopped.
void play_animation();

}  // namespace editor
