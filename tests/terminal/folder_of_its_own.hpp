#pragma once
// A folder of the test's own, made at the start and gone at its end.

#include <filesystem>
#include <string>
#include <system_error>
#include <unistd.h>

class FolderOfItsOwn {
  public:
    FolderOfItsOwn() {
        std::string pattern = std::filesystem::temp_directory_path() / "brindlecove-keeper-XXXXXX";
        if (::mkdtemp(pattern.data()))
            path_ = pattern;
    }
    ~FolderOfItsOwn() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    FolderOfItsOwn(const FolderOfItsOwn&) = delete;
    FolderOfItsOwn& operator=(const FolderOfItsOwn&) = delete;
    std::string operator/(const std::string& name) const { return path_ + "/" + name; }

  private:
    std::string path_;
};
