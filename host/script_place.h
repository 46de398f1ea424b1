// Named points for scenario scripts: a program hands the host the places of its buttons
// under names like "panel.save", and its scripts click by name instead of by pixel.
#pragma once

#include <string>
#include <vector>

namespace host {

// A screen pixel (x 0..319, y 0..199) under a name a script may write in place of "X Y".
struct ScriptPlace {
    std::string name;
    int x = 0;
    int y = 0;
};

using ScriptPlaces = std::vector<ScriptPlace>;

}  // namespace host
