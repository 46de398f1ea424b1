// The editor's animation reader: any bytes as a .VKA file, read as Load Anim reads it. A
// file the reader takes must leave the animation within its ranges.
#include "editor/editor_state.h"
#include "editor/files/anim_file_format.h"
#include "editor/files/file_store.h"
#include "formats/animation_file.h"
#include "fuzz/fuzz_support.h"
#include "host/test_machine.h"

namespace {

constexpr int kMaxDelay = 1000;  // ms, the largest delay and speed the editor holds

bool animation_in_range(const editor::Animation& a) {
    if (a.frameCount < 1 || a.frameCount > editor::kMaxFrames) return false;
    if (a.speed > kMaxDelay || (a.loopFlag != 1 && a.loopFlag != -1)) return false;
    for (int i = 1; i <= a.frameCount; ++i)
        if (a.delays[i] > kMaxDelay) return false;
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static host::TestMachine machine(fuzz::options("\\VELKO\\"));
    static editor::EditorScope scope;
    fuzz::put_file("VELKO/ANIM/FUZZ.VKA", data, size);
    editor::EditorState& e = editor::state();
    size_t length = 0;
    fuzz::check(editor::read_file_head("\\VELKO\\ANIM\\FUZZ.VKA", e.fileImage.data(),
                                       e.fileImage.size(), length),
                "an existing file reads");
    fuzz::check(length == (size < e.fileImage.size() ? size : e.fileImage.size()),
                "the whole file, up to the buffer, is read");
    if (formats::animation_file_valid(e.fileImage.data(), length)) {
        formats::AnimationFile file;
        formats::decode_animation(e.fileImage.data(), file);
        editor::take_animation_file(file, e.animation, e.workingPalette);
        fuzz::check(animation_in_range(e.animation), "a loaded animation is within its ranges");
    }
    return 0;
}
