// The intro: the title picture in the planar mode, the jingle, and the slide to the left.
#pragma once

namespace editor {

constexpr char kIntroPictureFile[] = "orvantis.rz1";
constexpr char kIntroJingleFile[] = "orvantis.wav";

// Shows "orvantis.rz1" faded in from black with the jingle (on a card at IRQ 5, DMA 1),
// holds it two seconds and slides it off to the left in 80 retrace-paced steps.
void play_intro();

}  // namespace editor
