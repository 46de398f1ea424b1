// Compacting the palette: the colours the frames use gathered at the front of the user range.
#pragma once

namespace editor {

// Packs the colours in use to the front of 16..255 and remaps the frames.
void compact_palette();

}  // namespace editor
