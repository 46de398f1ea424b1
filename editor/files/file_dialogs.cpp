/*
 * Runs the message-box dialogues shared by the file commands. The save dialogue repeats name entry
 * and the overwrite question until a name is accepted. It then has the caller's encoder fill
 * fileImage and hands those bytes to store_file. Loading is split into three calls so that the
 * caller can read the file while the box stays open. show_load_result and end_load_dialog belong
 * only after begin_load_dialog has returned true.
 */
#include "editor/files/file_dialogs.h"

#include "editor/dialogs/message_box.h"
#include "editor/dialogs/name_entry.h"
#include "editor/editor_state.h"
#include "editor/files/file_list.h"
#include "editor/files/file_store.h"
#include "editor/layout.h"
#include "screen/dac_block.h"

namespace editor {

namespace {

constexpr const char* kCannotOpen = "Cannot Open File!";
constexpr const char* kWriteError = "Write Error!";
constexpr char kWildcard[] = "*";

}  // namespace

void run_save_dialog(const FileKind& kind, FileEncoder encode) {
    EditorState& e = state();
    char path[kPathBytes];
    for (;;) {
        open_message_box();
        draw_box_message(kind.title, layout::kColourLabel);
        draw_box_label(kind.label);
        enter_name(e.panelUi, layout::kMessageName.x, layout::kMessageName.y);
        // An empty buffer after name entry, from Escape or no characters, closes the box without
        // writing anything.
        if (e.panelUi.textBuffer[0] == '\0') {
            close_message_box();
            return;
        }
        // The DAC is read back before encoding so the encoder sees the colours currently shown.
        screen::read_dac_block(e.workingPalette);
        build_path(path, kind.directory, e.panelUi.textBuffer, kind.extension);
        close_message_box();
        // A new name or a Yes leaves the loop; a No reopens the box and asks for a name again.
        if (!file_exists(path) || ask_overwrite()) break;
    }
    open_message_box();
    const size_t length = encode(e.fileImage.data());
    // Each outcome has its own message, and both failures are drawn in the heading colour.
    switch (store_file(path, e.fileImage.data(), length)) {
        case StoreResult::stored:
            draw_box_message(kind.success, layout::kColourLabel);
            break;
        case StoreResult::cannotCreate:
            draw_box_message(kCannotOpen, layout::kColourHeading);
            break;
        case StoreResult::writeFailed:
            draw_box_message(kWriteError, layout::kColourHeading);
            break;
    }
    draw_box_label(kind.label);
    draw_box_name(e.panelUi.textBuffer, layout::kColourHeading);
    wait_box_click();
    close_message_box();
}

bool begin_load_dialog(const FileKind& kind, char* path) {
    EditorState& e = state();
    char pattern[kPathBytes];
    // The pattern is the directory, then "*", then the extension, so palDir with ".PAL" matches
    // every .PAL file there.
    build_path(pattern, kind.directory, kWildcard, kind.extension);
    browse_files(e.fileBrowser, pattern);
    open_message_box();
    draw_box_message(kind.title, layout::kColourLabel);
    draw_box_label(kind.label);
    draw_box_name(e.selectedName, layout::kColourLabel);
    // selectedName is empty after Cancel or when the list found no files.
    if (e.selectedName[0] == '\0') {
        close_message_box();
        return false;
    }
    build_path(path, kind.directory, e.selectedName, kind.extension);
    screen::read_dac_block(e.workingPalette);
    wait_box_click();
    // Redrawing the title in the box background colour erases it and leaves the box open for the
    // result.
    draw_box_message(kind.title, layout::kColourBoxBack);
    return true;
}

void show_load_result(const FileKind& kind, bool loaded) {
    if (loaded)
        draw_box_message(kind.success, layout::kColourLabel);
    else
        draw_box_message(kCannotOpen, layout::kColourHeading);
}

void end_load_dialog() {
    wait_box_click();
    close_message_box();
}

}  // namespace editor
