/*
 * Lists the transcript folder as bare file names, and turns such a name into a path, a test name
 * or the language its heading gives.
 */
#include "transcripts.hpp"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>

std::vector<std::string> transcriptFiles() {
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(TRANSCRIPT_DIR))
        if (entry.is_regular_file() && entry.path().extension() == ".txt")
            files.push_back(entry.path().filename().string());
    // A directory iterator promises no order, so the sort is what keeps the list the same on each
    // machine.
    std::ranges::sort(files);
    return files;
}

std::string transcriptPath(const std::string& file) {
    return std::string(TRANSCRIPT_DIR) + "/" + file;
}

std::string transcriptTestName(const std::string& file) {
    std::string name = std::filesystem::path(file).stem().string();
    // GoogleTest takes letters, digits and underscores only.
    std::ranges::replace_if(
        name, [](unsigned char c) { return !std::isalnum(c); }, '_');
    return name;
}

std::string transcriptLanguage(const std::string& file) {
    std::ifstream in(transcriptPath(file));
    constexpr std::string_view mark = "# language: ";
    // The search ends at the first line without a leading #, and a file that cannot be opened also
    // ends in the default.
    for (std::string line; std::getline(in, line) && line.starts_with("#");)
        if (line.starts_with(mark))
            return line.substr(mark.size());
    return "ru";
}
