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

ReplayRun runReplay(const std::string& input);
ReplayRun runReplayFile(const std::string& path);
std::string readFile(const std::string& path);
