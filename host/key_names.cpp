/*
 * Maps key names and printable characters to set-1 scan codes, and make codes to the characters
 * they type. A name table holds the named keys, and a table indexed by make code holds each
 * main-block key's plain and shifted characters. key_for_char and key_by_name search that same
 * table, so both directions agree.
 */
#include "key_names.h"

#include <cctype>
#include <map>

namespace host {

namespace {

// The unsigned char cast keeps std::tolower defined for bytes above 127; lowering makes name
// lookup case-insensitive.
std::string lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

const std::map<std::string, KeyCode>& named_keys() {
    // Built once on first use; keys are lowercase and several aliases share a code. The keypad
    // digits and the grey navigation keys share make codes and differ only in the extended flag,
    // and the Pause entry sets the fourth field, pause.
    static const std::map<std::string, KeyCode> keys = {
        {"esc", {0x01}},
        {"escape", {0x01}},
        {"backspace", {0x0E}},
        {"tab", {0x0F}},
        {"enter", {0x1C}},
        {"return", {0x1C}},
        {"ctrl", {0x1D}},
        {"lctrl", {0x1D}},
        {"rctrl", {0x1D, true}},
        {"shift", {0x2A}},
        {"lshift", {0x2A}},
        {"rshift", {0x36}},
        {"alt", {0x38}},
        {"lalt", {0x38}},
        {"ralt", {0x38, true}},
        {"space", {0x39}},
        {"capslock", {0x3A}},
        {"f1", {0x3B}},
        {"f2", {0x3C}},
        {"f3", {0x3D}},
        {"f4", {0x3E}},
        {"f5", {0x3F}},
        {"f6", {0x40}},
        {"f7", {0x41}},
        {"f8", {0x42}},
        {"f9", {0x43}},
        {"f10", {0x44}},
        {"f11", {0x57}},
        {"f12", {0x58}},
        {"kp7", {0x47}},
        {"kp8", {0x48}},
        {"kp9", {0x49}},
        {"kp4", {0x4B}},
        {"kp5", {0x4C}},
        {"kp6", {0x4D}},
        {"kp1", {0x4F}},
        {"kp2", {0x50}},
        {"kp3", {0x51}},
        {"kp0", {0x52}},
        {"kpenter", {0x1C, true}},
        {"home", {0x47, true}},
        {"up", {0x48, true}},
        {"pgup", {0x49, true}},
        {"pageup", {0x49, true}},
        {"left", {0x4B, true}},
        {"right", {0x4D, true}},
        {"end", {0x4F, true}},
        {"down", {0x50, true}},
        {"pgdn", {0x51, true}},
        {"pagedown", {0x51, true}},
        {"insert", {0x52, true}},
        {"delete", {0x53, true}},
        {"pause", {0x45, false, false, true}},
    };
    return keys;
}

// Scan code set 1 to characters, unshifted and shifted.
constexpr KeyChars kKeyChars[kMainBlockEnd] = {
    {0, 0},     {27, 27},    {'1', '!'}, {'2', '@'}, {'3', '#'}, {'4', '$'},  {'5', '%'},
    {'6', '^'}, {'7', '&'},  {'8', '*'}, {'9', '('}, {'0', ')'}, {'-', '_'},  {'=', '+'},
    {8, 8},     {9, 9},      {'q', 'Q'}, {'w', 'W'}, {'e', 'E'}, {'r', 'R'},  {'t', 'T'},
    {'y', 'Y'}, {'u', 'U'},  {'i', 'I'}, {'o', 'O'}, {'p', 'P'}, {'[', '{'},  {']', '}'},
    {13, 13},   {0, 0},      {'a', 'A'}, {'s', 'S'}, {'d', 'D'}, {'f', 'F'},  {'g', 'G'},
    {'h', 'H'}, {'j', 'J'},  {'k', 'K'}, {'l', 'L'}, {';', ':'}, {'\'', '"'}, {'`', '~'},
    {0, 0},     {'\\', '|'}, {'z', 'Z'}, {'x', 'X'}, {'c', 'C'}, {'v', 'V'},  {'b', 'B'},
    {'n', 'N'}, {'m', 'M'},  {',', '<'}, {'.', '>'}, {'/', '?'}, {0, 0},      {'*', '*'},
    {0, 0},     {' ', ' '}};

}  // namespace

KeyChars key_chars(uint8_t scan) {
    // Codes from 3Ah up give {0, 0}, as do table entries for keys that type nothing, such as Ctrl
    // at 1Dh.
    return scan < kMainBlockEnd ? kKeyChars[scan] : KeyChars{0, 0};
}

std::optional<KeyCode> key_for_char(char c) {
    // Control characters like 27, 8, 9 and 13 are in the table but outside this range, so they are
    // never looked up.
    if (c < ' ' || c > '~') return std::nullopt;  // printable ASCII only
    // A linear search in make-code order, checking plain before shifted at each code, so the first
    // key found wins: '!' gives 02h with shift, and '*' gives 37h without it.
    for (uint8_t scan = 0; scan < kMainBlockEnd; ++scan) {
        if (kKeyChars[scan].plain == c) return KeyCode{scan, false, false};
        if (kKeyChars[scan].shifted == c) return KeyCode{scan, false, true};
    }
    return std::nullopt;
}

std::optional<KeyCode> key_by_name(const std::string& name) {
    // A single character is lowered and its Shift dropped, so "A" and "a" both give 1Eh, and "!"
    // gives the '1' key (02h) with shift false.
    if (name.size() == 1) {
        const char c = static_cast<char>(std::tolower(static_cast<unsigned char>(name[0])));
        auto key = key_for_char(c);
        if (key) key->shift = false;
        return key;
    }
    const auto& keys = named_keys();
    const auto it = keys.find(lower(name));
    // Multi-character names must be in the table, after lowering; anything else gives nullopt.
    if (it == keys.end()) return std::nullopt;
    return it->second;
}

}  // namespace host
