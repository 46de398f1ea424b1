/*
 * Copies each browser button's rectangle from the layout table into the per-index coordinate
 * arrays.
 */
#include "editor/files/file_browser.h"

#include "editor/layout.h"

namespace editor {

FileBrowser::FileBrowser() {
    for (int i = 0; i < kBrowserButtons; ++i) {
        const auto& b = layout::kBrowserButtons[i];
        buttonX[i] = b.x;
        buttonY[i] = b.y;
        buttonWidth[i] = b.w;
        buttonHeight[i] = b.h;
    }
}

}  // namespace editor
