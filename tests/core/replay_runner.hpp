#pragma once
// Runs the replay driver as a separate process, the way players' scripts do.

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

struct ReplayRun {
    int exitCode = -1;
    std::vector<nlohmann::json> lines;
    std::string errors;
};

// `arguments` after the driver's name: {"--language", "en"}.
ReplayRun runReplay(const std::string& input, const std::vector<std::string>& arguments = {});
ReplayRun runReplayFile(const std::string& path, const std::vector<std::string>& arguments = {});
std::string readFile(const std::string& path);
