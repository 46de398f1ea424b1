// The panel's animation file commands: saving and loading .VKA files.
#pragma once

namespace editor {

// Asks for a name and writes the animation as a .VKA file in animDir.
void save_animation();
// Lets the user pick a .VKA file in animDir and loads it.
void load_animation();

}  // namespace editor
