#pragma once
// The interpreter's knowledge of the world: one ordered list of rules.

#include "state.hpp"

#include <optional>
#include <string_view>
#include <vector>

namespace game {

enum class Held { Either, Yes, No };

// One set of tests that must all hold. An empty optional tests nothing; an
// empty string is a word like any other and matches only an empty field.
struct Condition {
    std::optional<std::string_view> room = {};
    std::optional<std::string_view> object = {};
    std::optional<std::string_view> action = {};
    std::optional<std::string_view> state = {}; // stateLabel
    Held rope = Held::Either;
    Held screwdriver = Held::Either;
};

using Effect = void (*)(GameState&);

struct Rule {
    int number;
    std::vector<Condition> when; // alternatives: the rule holds if any of them does
    std::vector<std::string_view> paragraphs;
    Effect then;
};

const std::vector<Rule>& rules();

bool holds(const Condition& condition, const GameState& state);
bool holds(const Rule& rule, const GameState& state);

} // namespace game
