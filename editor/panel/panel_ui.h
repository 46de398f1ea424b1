// PanelUi: the mouse reading, text-entry buffer, panel font and digit masks that every
// screen of the editor works through. The three panel objects are built from it.
#pragma once

#include <cstdint>

#include "editor/panel/digit_masks.h"

namespace editor {

constexpr int kGlyphRecordBytes = 9;       // eight row bytes, then the signed advance
constexpr int kGlyphFontRecords = 100;     // room in memory; the file fills 95 of them
constexpr uint16_t kGlyphFileBytes = 855;  // 95 records for the characters 33..127
constexpr int kTextBufferBytes = 40;
constexpr char kFontFile[] = "glyph.rz2";  // the panel font, in the current directory

// The last mouse reading of one PanelUi; changed only by the mouse layer's reads.
struct MouseState {
    int16_t x = 0;         // 0..319, the driver's x halved
    int16_t y = 0;         // 0..199
    uint16_t buttons = 0;  // bit 0 left, bit 1 right
    uint16_t present = 0;  // the driver's reset answer: FFFFh installed, 0 absent
};

// The panel's 8 x 8 proportional font, as read from "glyph.rz2": record ch - 33 holds rows
// 0..7 (bit k = column k) and the advance. Bytes the file does not supply stay 0.
struct GlyphFont {
    uint8_t bytes[kGlyphFontRecords * kGlyphRecordBytes] = {};
};

// The editor's panel object. Built once per global object before the main routine; the
// file browser and the Yes/No box extend it (no virtual operations).
class PanelUi {
   public:
    // Resets the mouse driver (present = its answer); only when a driver answers, loads up
    // to 855 bytes of "glyph.rz2" from the current directory and copies the digit masks.
    PanelUi();
    // Hides the mouse pointer (driver function 2); frees nothing.
    ~PanelUi();
    PanelUi(const PanelUi&) = delete;
    PanelUi& operator=(const PanelUi&) = delete;

    MouseState mouseState;
    char textBuffer[kTextBufferBytes] = {};  // zero-terminated text being typed
    GlyphFont glyphFont;
    uint8_t digitMasks[kDigitCount] = {};  // seven-segment masks of the digits 0..9
};

}  // namespace editor
