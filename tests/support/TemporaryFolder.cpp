#include "support/TemporaryFolder.h"

#include <cstdlib>
#include <stdexcept>
#include <string>
#include <system_error>

namespace stopgo::test {

TemporaryFolder::TemporaryFolder() {
    // mkdtemp makes the name unique across the test processes ctest runs in parallel.
    std::string pattern = (std::filesystem::temp_directory_path() / "stopgo-test-XXXXXX").string();
    if (!mkdtemp(pattern.data())) {
        throw std::runtime_error("cannot create a temporary folder from " + pattern);
    }
    _path = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

} // namespace stopgo::test
