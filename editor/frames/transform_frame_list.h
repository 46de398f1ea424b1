// Inserting and deleting frames of the animation at the current frame.
#pragma once

namespace editor {

// Inserts an empty frame at currentFrame; does nothing when there are 30 frames already.
void insert_frame();
// Deletes the current frame; does nothing when it is the only one.
void delete_frame();

}  // namespace editor
