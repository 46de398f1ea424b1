/*
 * Turns a decoded animation into the bytes of the three export forms. Each builds a GIF movie or
 * indexed picture sized kFrameSide times scale per frame and takes its palette from shown_palette.
 * It marks colour 0 transparent on request and stores the timing note from note_of as its comment,
 * then hands the result to the matching encoder.
 */
#include "tools/vka/animation_export.h"

#include "tools/vka/animation_io.h"
#include "tools/vka/gif_codec.h"
#include "tools/vka/png_codec.h"
#include "tools/vka/timing_note.h"

namespace vka {

namespace {

TimingNote note_of(const formats::AnimationFile& animation, int scale) {
    TimingNote note;
    note.frames = animation.frameCount;
    note.speed = animation.speed;
    note.loop = loops(animation);
    // Delays are copied for the first frameCount frames only, so the note's delay list is as long
    // as its frame count.
    for (int f = 0; f < animation.frameCount; ++f)
        note.delays.push_back(animation.delays[size_t(f)]);
    note.scale = scale;
    return note;
}

}  // namespace

std::vector<uint8_t> gif_of(const formats::AnimationFile& animation, int scale, bool transparent) {
    GifMovie movie;
    movie.width = movie.height = formats::kFrameSide * scale;
    movie.palette = shown_palette(animation.colours);
    movie.loopForever = loops(animation);
    movie.transparentZero = transparent;
    movie.comment = encode_note(note_of(animation, scale));
    for (int f = 0; f < animation.frameCount; ++f) {
        movie.frames.push_back(scaled_frame(animation, f, scale));
        // Each frame lasts its delay plus the speed, e.g. delay 80 and speed 20 give 100 ms,
        // before gif_centiseconds converts it for the GIF.
        movie.centiseconds.push_back(gif_centiseconds(shown_ms(animation, f)));
    }
    return encode_gif(movie);
}

std::vector<uint8_t> sheet_of(const formats::AnimationFile& animation, const SheetLayout& layout,
                              int scale, bool transparent) {
    IndexedPicture sheet;
    // The sheet's size comes from the layout, not from scale; scale reaches only sheet_pixels and
    // the note.
    sheet.width = layout.width();
    sheet.height = layout.height();
    sheet.pixels = sheet_pixels(animation, layout, scale);
    sheet.palette = shown_palette(animation.colours);
    sheet.transparentZero = transparent;
    sheet.comment = encode_note(note_of(animation, scale));
    return encode_png(sheet);
}

std::vector<uint8_t> frame_png_of(const formats::AnimationFile& animation, int frame, int scale,
                                  bool transparent) {
    IndexedPicture picture;
    picture.width = picture.height = formats::kFrameSide * scale;
    picture.pixels = scaled_frame(animation, frame, scale);
    picture.palette = shown_palette(animation.colours);
    picture.transparentZero = transparent;
    TimingNote note = note_of(animation, scale);
    // A lone frame's note keeps the animation's speed, loop flag and scale, but names one frame
    // and only that frame's delay.
    note.frames = 1;
    note.delays = {animation.delays[size_t(frame)]};
    picture.comment = encode_note(note);
    return encode_png(picture);
}

}  // namespace vka
