#pragma once
// Shrinking a failing run of random play to a few steps that still fail.

#include <cstddef>
#include <utility>
#include <vector>

namespace invariants {

// Drops runs of steps, halving the run's length each round, for as long as what
// is left still fails. `giveUp` can end the search early; the shortest failing
// list found so far is returned.
template <class Step, class Fails, class GiveUp>
std::vector<Step> shrink(std::vector<Step> steps, Fails fails, GiveUp giveUp) {
    for (std::size_t chunk = steps.size() / 2; chunk >= 1; chunk /= 2) {
        for (std::size_t start = 0; start + chunk <= steps.size();) {
            if (giveUp())
                return steps;
            std::vector<Step> shorter = steps;
            shorter.erase(shorter.begin() + static_cast<std::ptrdiff_t>(start),
                          shorter.begin() + static_cast<std::ptrdiff_t>(start + chunk));
            if (fails(shorter))
                steps = std::move(shorter);
            else
                start += chunk;
        }
    }
    return steps;
}

template <class Step, class Fails> std::vector<Step> shrink(std::vector<Step> steps, Fails fails) {
    return shrink(std::move(steps), fails, [] { return false; });
}

} // namespace invariants
