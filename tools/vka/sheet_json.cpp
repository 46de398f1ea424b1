/*
 * Builds the array-style sprite-sheet JSON by string concatenation, using rect and size for the
 * nested objects and json_string to quote the names. Each frame's place comes from the SheetLayout
 * and its duration from shown_ms.
 */
#include "tools/vka/sheet_json.h"

#include "tools/vka/animation_io.h"
#include "tools/vka/json_text.h"

namespace vka {

namespace {

std::string rect(int x, int y, int w, int h) {
    return "{ \"x\": " + std::to_string(x) + ", \"y\": " + std::to_string(y) +
           ", \"w\": " + std::to_string(w) + ", \"h\": " + std::to_string(h) + " }";
}

std::string size(int w, int h) {
    return "{ \"w\": " + std::to_string(w) + ", \"h\": " + std::to_string(h) + " }";
}

}  // namespace

std::string sheet_json(const formats::AnimationFile& animation, const SheetLayout& layout,
                       const std::string& imageName, const std::string& name) {
    const int cell = layout.cell;
    std::string json = "{ \"frames\": [\n";
    // Every frame is a whole cell, never rotated or trimmed, so its source rectangle is the full
    // cell at 0,0. A comma follows every entry but the last.
    for (int f = 0; f < animation.frameCount; ++f) {
        json += "  {\n    \"filename\": " + json_string(name + " " + std::to_string(f)) +
                ",\n    \"frame\": " + rect(layout.x(f), layout.y(f), cell, cell) +
                ",\n    \"rotated\": false,\n    \"trimmed\": false,\n    \"spriteSourceSize\": " +
                rect(0, 0, cell, cell) + ",\n    \"sourceSize\": " + size(cell, cell) +
                ",\n    \"duration\": " + std::to_string(shown_ms(animation, f)) + "\n  }" +
                (f + 1 < animation.frameCount ? ",\n" : "\n");
    }
    json += " ],\n \"meta\": {\n  \"app\": \"vka\",\n  \"version\": \"1\",\n  \"image\": " +
            json_string(imageName) +
            ",\n  \"format\": \"I8\",\n  \"size\": " + size(layout.width(), layout.height()) +
            ",\n  \"scale\": \"" + std::to_string(cell / formats::kFrameSide) +
            "\",\n  \"frameTags\": [\n   { \"name\": " + json_string(name) +
            ", \"from\": 0, \"to\": " + std::to_string(animation.frameCount - 1) +
            ", \"direction\": \"forward\"" + (loops(animation) ? "" : ", \"repeat\": \"1\"") +
            " }\n  ],\n  \"layers\": [],\n  \"slices\": []\n }\n}\n";
    return json;
}

}  // namespace vka
