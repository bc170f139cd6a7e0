// Saves two games over one another at the path given, for ever, until it is
// killed: the kill loop's victim. The games go south and north ROUNDS times,
// and one round less.

#include "files/game_files.hpp"
#include "games.hpp"

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    if (argc != 3)
        return 2;
    const std::size_t rounds = std::strtoul(argv[2], nullptr, 10);
    const std::vector<game::Button> longer = toAndFro(rounds);
    const std::vector<game::Button> shorter = toAndFro(rounds - 1);
    for (bool odd = false;; odd = !odd)
        if (std::string failure = files::saveGame(argv[1], odd ? longer : shorter);
            !failure.empty()) {
            std::fprintf(stderr, "%s\n", failure.c_str());
            return 1;
        }
}
