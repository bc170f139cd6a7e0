#pragma once
// A folder of the test's own, made at the start and gone at its end; the files and the
// terminal tests share it.

#include <filesystem>
#include <string>
#include <system_error>
#include <unistd.h>

class Folder {
  public:
    Folder() {
        std::string pattern = std::filesystem::temp_directory_path() / "brindlecove-test-XXXXXX";
        if (::mkdtemp(pattern.data()))
            path_ = pattern;
    }
    ~Folder() {
        std::error_code ignored;
        std::filesystem::permissions(path_, std::filesystem::perms::owner_all, ignored);
        std::filesystem::remove_all(path_, ignored);
    }
    Folder(const Folder&) = delete;
    Folder& operator=(const Folder&) = delete;
    const std::string& path() const { return path_; }
    std::string operator/(const std::string& name) const { return path_ + "/" + name; }

  private:
    std::string path_;
};
