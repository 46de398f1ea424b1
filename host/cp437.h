// Code page 437 to Unicode, for the terminal mirror of the text screen.
#pragma once

#include <cstdint>
#include <string>

namespace host {

// UTF-8 text of one code page 437 character (control codes 01h..1Fh as their glyphs).
std::string cp437_to_utf8(uint8_t code);

}  // namespace host
