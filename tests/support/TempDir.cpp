/*
 * Creates a unique directory on construction and deletes its whole tree on destruction.
 */
#include "tests/support/TempDir.h"

#include <stdlib.h>  // mkdtemp

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

namespace engine::test {

TempDir::TempDir() {
    const char* env = std::getenv("TMPDIR");
    std::filesystem::path base = (env != nullptr && env[0] != '\0') ? env : "/tmp";
    std::string pattern = (base / "layangan-test-XXXXXX").string();
    // mkdtemp overwrites the X characters in place, so it needs a writable, null-terminated copy;
    // the finished name is read back from it.
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    if (mkdtemp(buffer.data()) == nullptr) {
        throw std::runtime_error("cannot create a temporary directory from " + pattern + ": " +
                                 std::strerror(errno));
    }
    root = buffer.data();
}

TempDir::~TempDir() {
    std::error_code ignored;
    // The error_code overload reports failure without throwing a filesystem error out of the
    // destructor.
    std::filesystem::remove_all(root, ignored);
}

}  // namespace engine::test
