// Small icons for the panel buttons, as text art ('#' = ink).
#pragma once

#include <string_view>
#include <vector>

namespace datagen::icons {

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
// Roll the frame by one pixel in the arrow's direction.
inline const Icon kRollLeft{"..#....", ".##....", "#######", ".##....", "..#...."};
inline const Icon kRollRight{"....#..", "....##.", "#######", "....##.", "....#.."};
inline const Icon kRollUp{"..#..", ".###.", "#####", "..#..", "..#..", "..#..", "..#.."};
inline const Icon kRollDown{"..#..", "..#..", "..#..", "..#..", "#####", ".###.", "..#.."};
// Mirror about the vertical and the horizontal axis.
inline const Icon kMirrorLeftRight{"..#..", ".....", ".#.#.", "#####", ".#.#.", ".....", "..#.."};
inline const Icon kMirrorTopBottom{"..#..", ".###.", "#.#.#", "..#..", "#.#.#",
                                   "..#..", "#.#.#", ".###.", "..#.."};
// Clear the frame.
inline const Icon kClear{"#.....#", ".#...#.", "..#.#..", "...#...",
                         "..#.#..", ".#...#.", "#.....#"};
// Play on in a loop.
inline const Icon kLoop{".#####..", "#.....#.", "#....###", "#.....#.", "#.......", ".######."};
// Brighten and darken a colour.
inline const Icon kPlus{"..#..", "..#..", "#####", "..#..", "..#.."};
inline const Icon kMinus{"#####"};
// Close a box.
inline const Icon kCross{"#...#", ".#.#.", "..#..", ".#.#.", "#...#"};
// Take the range start or end as the current colour.
inline const Icon kToRangeStart{"##..#...", "#..##...", "#.######", "#..##...", "##..#..."};
inline const Icon kToRangeEnd{"...#..##", "...##..#", "######.#", "...##..#", "...#..##"};
// A warning sign for the confirmation box.
inline const Icon kWarning{"....#....", "...#.#...", "...#.#...", "..#.#.#..", "..#.#.#..",
                           ".#..#..#.", ".#.....#.", "#...#...#", "#########"};

}  // namespace datagen::icons
