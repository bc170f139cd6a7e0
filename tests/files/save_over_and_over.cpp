// Saves two games over one another at the path given, for ever, until it is
// killed: the kill loop's victim.

#include "files/game_files.hpp"
#include "games.hpp"

#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 2)
        return 2;
    const std::vector<game::Button> longer = toAndFro(16383);
    const std::vector<game::Button> shorter = toAndFro(16382);
    for (bool odd = false;; odd = !odd)
        if (std::string failure = files::saveGame(argv[1], odd ? longer : shorter);
            !failure.empty()) {
            std::fprintf(stderr, "%s\n", failure.c_str());
            return 1;
        }
}
