#pragma once
// Points $SUI_HOME at a fresh temporary folder for the lifetime of the object, with a registry
// store of its own kept there; afterwards puts the previous $SUI_HOME back and removes the folder.

#include "platform/base/RegistryStore.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

namespace sui::test {

class TempHome {
public:
    TempHome();
    ~TempHome();
    TempHome(const TempHome&) = delete;
    TempHome& operator=(const TempHome&) = delete;

    const std::string& Path() const { return m_path; }
    // The file the current registry is kept in.
    std::string RegistryFile() const;

private:
    std::string m_path;
    std::optional<std::string> m_previousHome;
    std::unique_ptr<platform::ScopedRegistry> m_registry;
};

// A test fixture that gives each test its own TempHome.
class TempHomeTest : public ::testing::Test {
protected:
    TempHome m_home;
};

} // namespace sui::test
