#pragma once
// The interpreter's knowledge of the world: one ordered list of rules.

#include "state.hpp"
#include "text.hpp"

#include <array>
#include <cstddef>
#include <initializer_list>
#include <optional>
#include <span>
#include <string_view>

namespace game {

enum class Held { Either, Yes, No };

// Asks for nothing chosen: an empty box, unlike any action or object.
inline constexpr struct NothingChosen {
} nothingChosen;

// What a condition asks of the chosen action or object: anything (the default),
// this one, or nothing chosen.
template <class Id> class ChoiceTest {
  public:
    constexpr ChoiceTest() = default;
    constexpr ChoiceTest(Id wanted) : tested_(true), wanted_(wanted) {}
    constexpr ChoiceTest(NothingChosen) : tested_(true) {}

    constexpr bool passes(const std::optional<Id>& chosen) const {
        return !tested_ || chosen == wanted_;
    }

  private:
    bool tested_ = false;
    std::optional<Id> wanted_;
};

// One set of tests that must all hold. An empty optional tests nothing.
struct Condition {
    std::optional<Room> room = {};
    ChoiceTest<Action> action = {};
    ChoiceTest<Object> object = {};
    std::optional<Sobriety> state = {}; // stateLabel
    Held rope = Held::Either;
    Held screwdriver = Held::Either;
};

// Up to N items, written as a braced list, for tables built at compile time.
template <class T, std::size_t N> class Few {
  public:
    constexpr Few(std::initializer_list<T> list) {
        if (list.size() > N)
            throw "more items than a Few holds"; // a compile error in a constant table
        for (const T& item : list)
            items_[size_++] = item;
    }
    constexpr const T* begin() const { return items_.data(); }
    constexpr const T* end() const { return items_.data() + size_; }
    constexpr std::size_t size() const { return size_; }
    constexpr const T& operator[](std::size_t i) const { return items_[i]; }

  private:
    std::array<T, N> items_{};
    std::size_t size_ = 0;
};

using Effect = void (*)(GameState&);

struct Rule {
    Few<Condition, 3> when; // alternatives: the rule holds if any of them does
    Few<Text, 3> paragraphs;
    Effect then;
};

// In the order of evaluation.
std::span<const Rule> rules();

bool holds(const Condition& condition, const GameState& state);
bool holds(const Rule& rule, const GameState& state);

} // namespace game
