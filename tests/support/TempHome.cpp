/*
 * Construction makes the folder, sets SUI_HOME and then installs the registry store; destruction
 * undoes this in reverse. Both settings belong to the whole process, so nested objects must end in
 * the reverse order of their making.
 */
#include "tests/support/TempHome.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace sui::test {

TempHome::TempHome() {
    const char* tmp = std::getenv("TMPDIR");
    // A relative TMPDIR is passed over for /tmp. mkdtemp then replaces the X's in place, leaving
    // the real path in the string.
    std::string pattern =
        std::string(tmp != nullptr && tmp[0] == '/' ? tmp : "/tmp") + "/sui-test-XXXXXX";
    if (::mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("cannot create a temporary home folder");
    }
    m_path = pattern;
    if (const char* previous = std::getenv("SUI_HOME")) {
        m_previousHome = previous;
    }
    ::setenv("SUI_HOME", m_path.c_str(), 1);
    m_registry = std::make_unique<platform::ScopedRegistry>(
        std::make_shared<platform::RegistryStore>(RegistryFile()));
}

TempHome::~TempHome() {
    // The store goes while its folder still exists.
    m_registry.reset();
    if (m_previousHome) {
        ::setenv("SUI_HOME", m_previousHome->c_str(), 1);
    } else {
        ::unsetenv("SUI_HOME");
    }
    // With an error code, a failed removal does not throw out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
}

std::string TempHome::RegistryFile() const {
    return m_path + "/config/registry";
}

} // namespace sui::test
