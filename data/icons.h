// Small icons for the panel buttons, as text art ('#' = ink).
#pragma once

#include <string_view>
#include <vector>

namespace datagen::icons {

// Rows of an icon, top first.
using Icon = std::vector<std::string_view>;

// Turn the frame clockwise a little.
inline const Icon kRotateClockwise{"..###.#", ".#...##", "#...###", "#......",
                                   "#......", ".#...#.", "..###.."};
// Turn the frame anticlockwise a little.
inline const Icon kRotateAnticlockwise{"#.###..", "##...#.", "###...#", "......#",
                                       "......#", ".#...#.", "..###.."};
// Back to the unrotated frame.
inline const Icon kResetRotation{"..###..", ".#...#.", "#.....#", "#..#..#",
                                 "#.....#", ".#...#.", "..###.."};
// A quarter turn: "90" in small digits.
inline const Icon kQuarterTurn{"###.###", "#.#.#.#", "###.#.#", "..#.#.#", "###.###"};
// Roll the frame one pixel to the left.
inline const Icon kRollLeft{"..#....", ".##....", "#######", ".##....", "..#...."};
// Roll the frame one pixel to the right.
inline const Icon kRollRight{"....#..", "....##.", "#######", "....##.", "....#.."};
// Roll the frame one pixel up.
inline const Icon kRollUp{"..#..", ".###.", "#####", "..#..", "..#..", "..#..", "..#.."};
// Roll the frame one pixel down.
inline const Icon kRollDown{"..#..", "..#..", "..#..", "..#..", "#####", ".###.", "..#.."};
// Mirror left to right about the vertical axis.
inline const Icon kMirrorLeftRight{"..#..", ".....", ".#.#.", "#####", ".#.#.", ".....", "..#.."};
// Mirror top to bottom about the horizontal axis.
inline const Icon kMirrorTopBottom{"..#..", ".###.", "#.#.#", "..#..", "#.#.#",
                                   "..#..", "#.#.#", ".###.", "..#.."};
// Clear the frame.
inline const Icon kClear{"#.....#", ".#...#.", "..#.#..", "...#...",
                         "..#.#..", ".#...#.", "#.....#"};
// Play on in a loop.
inline const Icon kLoop{".#####..", "#.....#.", "#....###", "#.....#.", "#.......", ".######."};
// Brighten a colour.
inline const Icon kPlus{"..#..", "..#..", "#####", "..#..", "..#.."};
// Darken a colour.
inline const Icon kMinus{"#####"};
// Close a box.
inline const Icon kCross{"#...#", ".#.#.", "..#..", ".#.#.", "#...#"};
// Take the range start as the current colour.
inline const Icon kToRangeStart{"##..#...", "#..##...", "#.######", "#..##...", "##..#..."};
// Take the range end as the current colour.
inline const Icon kToRangeEnd{"...#..##", "...##..#", "######.#", "...##..#", "...#..##"};
// A warning sign for the confirmation box.
inline const Icon kWarning{"....#....", "...#.#...", "...#.#...", "..#.#.#..", "..#.#.#..",
                           ".#..#..#.", ".#.....#.", "#...#...#", "#########"};

}  // namespace datagen::icons
