#include "editor/files/file_list.h"

#include <cstring>

#include "editor/editor_state.h"
#include "editor/layout.h"
#include "editor/panel/button_press.h"
#include "editor/panel/mouse_layer.h"
#include "editor/panel/panel_text.h"
#include "host/dos.h"
#include "screen/list_scroll.h"

namespace editor {

namespace {

constexpr int kPageUpRows = 12;    // page up moves back by up to twelve rows
constexpr int kPageDownRows = 13;  // page down moves on by up to thirteen
constexpr uint8_t kNormalFiles = 0;
constexpr int kFirstPartialRow = 126;  // text y of the first pass of a name scrolling in below

// Copies the 8.3 name's first nine bytes with every "." turned into a terminator.
void store_base_name(char* entry, const char* dosName) {
    std::memcpy(entry, dosName, kBrowserNameBytes);
    for (int i = 0; i < kBrowserNameBytes; ++i)
        if (entry[i] == '.') entry[i] = '\0';
    entry[kBrowserNameBytes - 1] = '\0';
}

int16_t top_entry(const FileBrowser& b) {
    return static_cast<int16_t>(b.windowEnd - layout::kListRows);
}

void draw_top_name(FileBrowser& b, uint8_t colour) {
    draw_text(b, b.names[top_entry(b)], layout::kListNameX, layout::kListTopRowY, colour);
}

layout::Rect button_rect(const FileBrowser& b, int i) {
    return {b.buttonX[i], b.buttonY[i], b.buttonWidth[i], b.buttonHeight[i]};
}

void line_up(FileBrowser& b) {
    --b.windowEnd;
    scroll_in_above(b, b.names[top_entry(b)]);
}

void line_down(FileBrowser& b) {
    scroll_in_below(b, b.names[b.windowEnd]);
    ++b.windowEnd;
}

void page_up(FileBrowser& b) {
    if (b.windowEnd > layout::kListRows + kPageUpRows) {
        for (int i = 0; i < kPageUpRows; ++i) line_up(b);
    } else {
        while (b.windowEnd > layout::kListRows) line_up(b);
    }
}

void page_down(FileBrowser& b) {
    if (b.windowEnd < b.count - layout::kListRows) {
        for (int i = 0; i < kPageDownRows; ++i) line_down(b);
    } else {
        while (b.windowEnd < b.count) line_down(b);
    }
}

void line_up_once(FileBrowser& b) {
    if (b.windowEnd > layout::kListRows) line_up(b);
}

void line_down_once(FileBrowser& b) {
    if (b.windowEnd < b.count + layout::kListRows - 1) line_down(b);
}

constexpr int16_t kStaysOpen = -1;

// What a browser button does: a list move, or the result the browser ends with.
struct ListAction {
    void (*run)(FileBrowser& b);
    int16_t endsWith;  // 1 OK, 0 Cancel, kStaysOpen for the list moves
};

constexpr ListAction kListActions[kBrowserButtons] = {
    {page_up, kStaysOpen},         // page up
    {line_up_once, kStaysOpen},    // line up
    {line_down_once, kStaysOpen},  // line down
    {page_down, kStaysOpen},       // page down
    {nullptr, 1},                  // OK
    {nullptr, 0},                  // Cancel
};

// Runs button i's list action; true when the browser is done (OK or Cancel).
bool run_button(FileBrowser& b, int i) {
    const ListAction& action = kListActions[i];
    if (action.run) action.run(b);
    if (action.endsWith == kStaysOpen) return false;
    b.result = action.endsWith;
    return true;
}

}  // namespace

void scroll_in_below(FileBrowser& browser, const char* name) {
    for (int i = 0; i < layout::kListRowPitch; ++i) {
        draw_text_masked(browser, name, layout::kListNameX,
                         static_cast<int16_t>(kFirstPartialRow - i), layout::kColourListName);
        screen::scroll_list_up();
    }
}

void scroll_in_above(FileBrowser& browser, const char* name) {
    for (int i = 0; i < layout::kListRowPitch; ++i) {
        draw_text_masked(browser, name, layout::kListNameX, static_cast<int16_t>(i),
                         layout::kColourListName);
        screen::scroll_list_down();
    }
}

void run_file_list(FileBrowser& browser) {
    browser.result = 0;
    draw_top_name(browser, layout::kColourCounter);
    for (;;) {
        mouse_show(browser);
        mouse_read(browser);
        if (browser.mouseState.buttons != kLeftButton) continue;
        for (int i = 0; i < kBrowserButtons; ++i) {
            const layout::Rect button = button_rect(browser, i);
            if (!layout::contains(button, browser.mouseState.x, browser.mouseState.y)) continue;
            show_press_of(browser, button, kLeftButton);
            draw_top_name(browser, layout::kColourListName);
            if (run_button(browser, i)) return;
            draw_top_name(browser, layout::kColourCounter);
            mouse_show(browser);
        }
    }
}

void browse_files(FileBrowser& browser, const char* pattern) {
    std::memset(browser.names, 0, sizeof browser.names);
    state().selectedName[0] = '\0';
    browser.count = 0;
    host::dos::FindData found;
    for (uint16_t status = host::dos::find_first(pattern, kNormalFiles, found);
         status == host::dos::kOk && browser.count < kBrowserMaxNames;
         status = host::dos::find_next(found)) {
        store_base_name(browser.names[browser.count], found.name);
        ++browser.count;
    }
    const int shown = browser.count < layout::kListRows ? browser.count : layout::kListRows;
    for (int k = 0; k < shown; ++k) scroll_in_below(browser, browser.names[k]);
    // Fewer names than rows: move them on up until entry 0 stands on the top row.
    const int lift = layout::kListBottomRowY - layout::kListRowPitch * browser.count;
    if (browser.count < layout::kListRows)
        for (int i = 0; i < lift; ++i) screen::scroll_list_up();
    browser.windowEnd = layout::kListRows;
    run_file_list(browser);
    if (browser.result == 1)
        std::memcpy(state().selectedName, browser.names[top_entry(browser)], kBrowserNameBytes);
}

}  // namespace editor
