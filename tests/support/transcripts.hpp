#pragma once
// The whole games written down under tests/core/transcripts. Tests that play
// them take the list from the folder, so a transcript dropped in is played by
// all of them.

#include <string>
#include <vector>

// Every transcript's file name ("police.txt"), in alphabetical order.
std::vector<std::string> transcriptFiles();

std::string transcriptPath(const std::string& file);

// A test's name for the transcript: "restart-drunk.txt" becomes "restart_drunk".
std::string transcriptTestName(const std::string& file);

// The language a transcript is written in, as its "# language: en" line names it: the code
// the front ends take after --language. The game's own, "ru", when it names none.
std::string transcriptLanguage(const std::string& file);
