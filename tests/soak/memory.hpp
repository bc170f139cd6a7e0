#pragma once
// Resident memory of this process, as the kernel counts it.

#include <cstddef>

namespace soak {

std::size_t peakResidentBytes(); // the high-water mark since the process began
std::size_t residentBytes();

} // namespace soak
