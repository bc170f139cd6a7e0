/*
 * Reads memory figures from /proc/self/status, which Linux provides, and turns its kilobytes into
 * bytes.
 */
#include "memory.hpp"

#include <fstream>
#include <string>

namespace soak {
namespace {

// A "VmHWM:   1234 kB" line of /proc/self/status.
std::size_t statusKilobytes(const std::string& field) {
    std::ifstream status("/proc/self/status");
    std::string name;
    while (status >> name) {
        if (name == field + ":") {
            std::size_t kilobytes = 0;
            status >> kilobytes;
            return kilobytes * 1024;
        }
        status.ignore(4096, '\n');
    }
    // A missing field or a file that cannot be opened gives 0, so 0 means no figure.
    return 0;
}

} // namespace

std::size_t peakResidentBytes() {
    return statusKilobytes("VmHWM");
}

std::size_t residentBytes() {
    return statusKilobytes("VmRSS");
}

} // namespace soak
