#pragma once

#include <filesystem>
#include <set>
#include <string>

#include "tests/engine/scratch.h"

namespace harden {

// A content folder made from another one for a test to damage: every entry is linked to the
// source, except the scenes, which are copied, and the entries named in `own`, which the test
// writes itself.
class ContentCopy {
  public:
    explicit ContentCopy(const std::filesystem::path& source,
                         const std::set<std::string>& own = {});
    const std::filesystem::path& dir() const { return dir_.path(); }
    void write(const std::string& relative, const std::string& text) const;

  private:
    scratch::TempDir dir_;
};

}  // namespace harden
