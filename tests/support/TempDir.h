#pragma once
// A fresh, uniquely named directory for one test. It lives under $TMPDIR
// (or /tmp) and is removed with everything inside it when the object goes
// away.
#include <filesystem>

namespace engine::test {

class TempDir {
public:
    // Throws std::runtime_error when no directory could be made.
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return root; }

private:
    std::filesystem::path root;
};

}  // namespace engine::test
