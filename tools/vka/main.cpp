// vka: exports the editor's animations to GIF and PNG, imports pictures, converts palettes.
#include <iostream>
#include <string>
#include <vector>

#include "tools/vka/commands.h"

int main(int argc, char** argv) {
    const std::vector<std::string> words(argv + 1, argv + argc);
    return vka::run(words, std::cout, std::cerr);
}
