#pragma once
// A language chosen for the length of a scope, then the one before it again, so that a test
// in another language leaves the next test in the game's own.

#include "game/text.hpp"

namespace support {

class LanguageChosen {
  public:
    explicit LanguageChosen(game::Language language) : before_(game::language()) {
        game::chooseLanguage(language);
    }
    ~LanguageChosen() { game::chooseLanguage(before_); }
    LanguageChosen(const LanguageChosen&) = delete;
    LanguageChosen& operator=(const LanguageChosen&) = delete;

  private:
    game::Language before_;
};

} // namespace support
