// The editor-wide state: the animation being edited, the three panel objects, the trig
// tables, the picture buffers, the two palettes and the configuration. One record, built
// afresh at every start of the editor and reachable through state().
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "editor/dialogs/dialog_ui.h"
#include "editor/files/file_browser.h"
#include "editor/panel/panel_ui.h"
#include "formats/animation_file.h"
#include "formats/blocks.h"
#include "host/current_record.h"

namespace editor {

constexpr int kFrameBlocks = 31;  // block 0 is the clipboard, blocks 1..30 the frames
constexpr int kClipboardBlock = 0;
constexpr int kMaxFrames = formats::kMaxAnimationFrames;
constexpr int kStartFrameCount = 10;
constexpr int kTrigEntries = 360;  // one entry per degree
constexpr int kDirBytes = 40;      // room of a configured directory, terminator included
constexpr int kSelectedNameBytes = 13;

// Buffer sizes of the box pictures, each room for a SavedRect of the box.
constexpr size_t kConfirmBoxBytes = 15000;              // 181 x 81
constexpr size_t kPalettePanelBytes = 29200;            // 319 x 91
constexpr size_t kMessageBoxBytes = 4500;               // 109 x 39
constexpr size_t kCanvasMenuBytes = 10600;              // 74 x 143
constexpr size_t kSettingsBoxBytes = 11600;             // 191 x 60
constexpr size_t kSaveUnderBytes = kPalettePanelBytes;  // the largest box covers 319 x 91

// The one animation being edited.
struct Animation {
    uint8_t* frames[kFrameBlocks] = {};      // Frame blocks of 800 bytes; null until allocated
    uint16_t currentFrame = 1;               // 1..30, may stand above frameCount
    uint16_t frameCount = kStartFrameCount;  // 1..30
    uint16_t delays[kFrameBlocks] = {};  // ms per block, 0..1000; entry 0 goes with the clipboard
    uint16_t speed = 0;                  // ms added after every frame, 0..1000
    int8_t loopFlag = 1;                 // 1 play once, -1 loop
    uint8_t* undoBlock = nullptr;        // 800-byte Frame block
    int16_t rotationAngle = 0;           // degrees of the free rotation, 0..359
};

// The settings kept in "VELKO.CFG".
struct Config {
    char pcxDir[kDirBytes] = "\\VELKO\\PCX\\";
    char palDir[kDirBytes] = "\\VELKO\\PAL\\";
    char animDir[kDirBytes] = "\\VELKO\\ANIM\\";
    int16_t mouseSpeed = 50;
};

// The box pictures cut at start-up and the save-under buffer, each a SavedRect buffer.
struct Pictures {
    uint8_t* confirmBox = nullptr;    // background of the Yes/No boxes
    uint8_t* palettePanel = nullptr;  // the palette editor's panel
    uint8_t* messageBox = nullptr;    // message box of the file commands
    uint8_t* canvasMenu = nullptr;    // the canvas mode's menu
    uint8_t* settingsBox = nullptr;   // the settings box
    uint8_t* saveUnder = nullptr;     // what a shown box or menu covers
};

// Everything the editor keeps for a run. The members are built in the order the program
// needs them (name buffer, panelUi, fileBrowser, dialogUi) and torn down in reverse, so
// dialogUi goes first and panelUi last.
struct EditorState {
    char selectedName[kSelectedNameBytes] = {};  // base name chosen in the file browser
    PanelUi panelUi;
    FileBrowser fileBrowser;
    DialogUi dialogUi;
    int16_t sine[kTrigEntries] = {};    // sin(d) x 128, truncated
    int16_t cosine[kTrigEntries] = {};  // cos(d) x 128, truncated
    Animation animation;
    Pictures pictures;
    uint8_t referencePalette[formats::kPaletteBytes] =
        {};  // start-up pictures' colours, revert target
    uint8_t workingPalette[formats::kPaletteBytes] =
        {};  // catches up with the DAC; exit fade source
    Config config;
    uint8_t lastPackedColour = 15;  // last colour in use after the latest compaction
    // The bytes of the file a file command reads or writes: room for the largest, an
    // animation of 30 frames.
    std::array<uint8_t, formats::kMaxAnimFileBytes> fileImage{};

    EditorState() = default;
    ~EditorState();  // frees the blocks and buffers
    EditorState(const EditorState&) = delete;
    EditorState& operator=(const EditorState&) = delete;
};

// The state of the editor that runs now; prints "no editor is running" and aborts when no
// EditorScope is open on this thread.
EditorState& state();

// Allocates the 31 frame blocks, the undo block and the six picture buffers in that order,
// without throwing; false when any of them could not be had (the others are kept).
bool allocate_editor_memory(EditorState& state);

// Fills the sine and cosine tables: entry d = trunc(f(d x 3.14159 / 180) x 128).
void build_trig_tables(EditorState& state);

// Clears all 31 frame blocks and the undo block and sets currentFrame to 1.
void clear_animation_blocks(EditorState& state);

// How far an EditorScope prepares the state.
enum class EditorStart {
    bare,   // panel objects built (mouse reset, font loaded), nothing else: the program's start
    ready,  // also tables built, memory allocated and blocks cleared: for tests of the editor
};

// Builds a fresh EditorState on the running machine and makes it current on this thread for
// its lifetime; the previous current state (if any) comes back afterwards, and the state is
// torn down after that (dialogUi first).
class EditorScope {
   public:
    // Builds the state (panel objects first) and prepares it as `start` says.
    explicit EditorScope(EditorStart start = EditorStart::ready);

    // The state this scope owns.
    EditorState& state() { return scope_.record(); }

   private:
    host::RecordScope<EditorState> scope_;
};

}  // namespace editor
