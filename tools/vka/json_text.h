// The little JSON the tool writes: quoted strings and number lists.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vka {

// `text` as a JSON string literal, quotes included; control characters are escaped.
std::string json_string(std::string_view text);
// `values` as a JSON array of numbers: "[1, 2, 3]".
std::string json_numbers(const std::vector<int>& values);

}  // namespace vka
