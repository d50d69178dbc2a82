#include "src/core/CRegistry.h"
#include "src/core/RkString.h"

#include "platform/base/Errors.h"
#include "platform/base/RegistryStore.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include <unistd.h>

namespace c_registry_test {

using namespace platform;

class CRegistryTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_folder = std::filesystem::path(::testing::TempDir()) /
                   ("registry-" + std::to_string(::getpid()) + "-" +
                    ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(m_folder);
        std::filesystem::create_directories(m_folder);
        Reload();
    }
    void TearDown() override {
        m_scope.reset();
        m_store.reset();
        std::filesystem::remove_all(m_folder);
    }

    // A fresh store read from the same file, as after a restart.
    void Reload() {
        m_scope.reset();
        m_store = std::make_shared<RegistryStore>((m_folder / "registry").string());
        m_scope = std::make_unique<ScopedRegistry>(m_store);
    }

    std::filesystem::path m_folder;
    std::shared_ptr<RegistryStore> m_store;
    std::unique_ptr<ScopedRegistry> m_scope;
};

TEST_F(CRegistryTest, CreateWriteAndReadBack) {
    CRegistry reg(kRegCurrentUser);
    ASSERT_TRUE(reg.Create(kRegCurrentUser, "Software\\Rk\\Options", 1));
    EXPECT_EQ(reg.GetLastResult(), kErrorSuccess);
    EXPECT_EQ(reg.GetLastType(), 0u);
    EXPECT_EQ(reg.GetLastSize(), 0u);

    ASSERT_TRUE(reg.WriteDword("Period", 500));
    EXPECT_EQ(reg.GetLastType(), kRegDword);
    EXPECT_EQ(reg.GetLastSize(), 4u);
    ASSERT_TRUE(reg.WriteString("User", "operator"));
    EXPECT_EQ(reg.GetLastType(), kRegString);
    EXPECT_EQ(reg.GetLastSize(), 9u);

    RkString user;
    ASSERT_TRUE(reg.ReadString("User", user));
    EXPECT_STREQ(user.c_str(), "operator");
    EXPECT_EQ(reg.GetLastType(), kRegString);
    EXPECT_EQ(reg.GetLastSize(), 9u);
    reg.Close();

    // The key and its values survive a restart.
    Reload();
    CRegistry again(kRegCurrentUser);
    ASSERT_TRUE(again.Open(kRegCurrentUser, "Software\\Rk\\Options"));
    std::string text;
    ASSERT_TRUE(again.ReadString("user", text)); // names ignore case
    EXPECT_EQ(text, "operator");
    DWORD period = 0;
    EXPECT_EQ(m_store->GetDword(again.GetKey(), "Period", period), kErrorSuccess);
    EXPECT_EQ(period, 500u);
}

TEST_F(CRegistryTest, TextLimitOf200Bytes) {
    CRegistry reg(kRegCurrentUser);
    ASSERT_TRUE(reg.Create(kRegCurrentUser, "Software\\Rk", 1));
    const std::string fits(199, 'f'); // 200 bytes with the terminator
    const std::string tooLong(250, 'x');
    ASSERT_TRUE(reg.WriteString("Fits", fits.c_str()));
    ASSERT_TRUE(reg.WriteString("Long", tooLong.c_str()));
    ASSERT_TRUE(reg.WriteString("Over", std::string(200, 'o').c_str()));

    RkString text("unchanged");
    ASSERT_TRUE(reg.ReadString("Fits", text));
    EXPECT_EQ(text.GetLength(), 199);

    text = "unchanged";
    EXPECT_FALSE(reg.ReadString("Long", text));
    EXPECT_STREQ(text.c_str(), "unchanged");
    EXPECT_EQ(reg.GetLastResult(), kErrorMoreData);
    EXPECT_EQ(reg.GetLastType(), kRegString);
    EXPECT_EQ(reg.GetLastSize(), 251u);

    std::string plain = "unchanged";
    EXPECT_FALSE(reg.ReadString("Over", plain));
    EXPECT_EQ(plain, "unchanged");
    EXPECT_EQ(reg.GetLastResult(), kErrorMoreData);
}

TEST_F(CRegistryTest, ReadStringFailures) {
    CRegistry reg(kRegCurrentUser);
    ASSERT_TRUE(reg.Create(kRegCurrentUser, "Software\\Rk", 1));
    ASSERT_TRUE(reg.WriteDword("Number", 7));
    RkString text("kept");
    EXPECT_FALSE(reg.ReadString("Missing", text));
    EXPECT_EQ(reg.GetLastResult(), kErrorFileNotFound);
    EXPECT_FALSE(reg.ReadString("Number", text));
    EXPECT_EQ(reg.GetLastResult(), kErrorInvalidParameter);
    EXPECT_EQ(reg.GetLastType(), kRegDword);
    EXPECT_STREQ(text.c_str(), "kept");

    // Data stored without its terminating zero is still read as a bounded text.
    ASSERT_EQ(m_store->SetValue(reg.GetKey(), "Raw", kRegString, "abc", 3), kErrorSuccess);
    ASSERT_TRUE(reg.ReadString("Raw", text));
    EXPECT_STREQ(text.c_str(), "abc");
}

TEST_F(CRegistryTest, VolatileKeysAreNotKeptAcrossARestart) {
    {
        CRegistry reg(kRegCurrentUser);
        ASSERT_TRUE(reg.Create(kRegCurrentUser, "Software\\Rk\\Session", 0));
        ASSERT_TRUE(reg.WriteDword("Window", 42));
        CRegistry other(kRegCurrentUser);
        ASSERT_TRUE(other.Open(kRegCurrentUser, "Software\\Rk\\Session"));
        // A persistent key below a volatile one is refused.
        CRegistry child(kRegCurrentUser);
        EXPECT_FALSE(child.Create(kRegCurrentUser, "Software\\Rk\\Session\\Child", 1));
        EXPECT_EQ(child.GetLastResult(), kErrorChildMustBeVolatile);
    }
    // Any value other than 1 makes a volatile key.
    CRegistry two(kRegCurrentUser);
    ASSERT_TRUE(two.Create(kRegCurrentUser, "Software\\Rk\\Two", 2));
    two.Close();
    Reload();
    CRegistry reg(kRegCurrentUser);
    EXPECT_FALSE(reg.Open(kRegCurrentUser, "Software\\Rk\\Session"));
    EXPECT_EQ(reg.GetLastResult(), kErrorFileNotFound);
    EXPECT_FALSE(reg.Open(kRegCurrentUser, "Software\\Rk\\Two"));
}

TEST_F(CRegistryTest, OpenRecordsOnlyFailuresOpenPathRecordsBoth) {
    CRegistry reg(kRegCurrentUser);
    ASSERT_TRUE(reg.Create(kRegCurrentUser, "Software\\Rk", 1));
    EXPECT_FALSE(reg.Open(kRegCurrentUser, "Software\\Missing"));
    EXPECT_EQ(reg.GetLastResult(), kErrorFileNotFound);
    // A later successful Open leaves the failure recorded.
    EXPECT_TRUE(reg.Open(kRegCurrentUser, "Software\\Rk"));
    EXPECT_EQ(reg.GetLastResult(), kErrorFileNotFound);

    EXPECT_TRUE(reg.OpenPath(kRegCurrentUser, "Software\\Rk"));
    EXPECT_EQ(reg.GetLastResult(), kErrorSuccess);
    EXPECT_EQ(reg.GetPath(), "Software\\Rk");
    EXPECT_FALSE(reg.OpenPath(kRegCurrentUser, "Software\\Nope"));
    EXPECT_EQ(reg.GetLastResult(), kErrorFileNotFound);
    EXPECT_EQ(reg.GetPath(), "Software\\Nope");
}

TEST_F(CRegistryTest, AfterAFailedOpenWritesGoNowhere) {
    CRegistry reg(kRegCurrentUser);
    ASSERT_TRUE(reg.Create(kRegCurrentUser, "Software\\Rk", 1));
    EXPECT_FALSE(reg.Open(kRegCurrentUser, "Software\\Missing"));
    EXPECT_FALSE(reg.WriteDword("Stray", 1));
    EXPECT_NE(reg.GetLastResult(), kErrorSuccess);
    CRegistry check(kRegCurrentUser);
    ASSERT_TRUE(check.Open(kRegCurrentUser, "Software\\Rk"));
    std::string text;
    EXPECT_FALSE(check.ReadString("Stray", text));
    DWORD value = 0;
    EXPECT_NE(m_store->GetDword(kRegCurrentUser, "Stray", value), kErrorSuccess);
}

TEST_F(CRegistryTest, TheRootKeyIsUsableUntilAKeyIsOpened) {
    CRegistry reg(kRegCurrentUser);
    EXPECT_EQ(reg.GetKey(), kRegCurrentUser);
    ASSERT_TRUE(reg.WriteDword("AtRoot", 3));
    DWORD value = 0;
    EXPECT_EQ(m_store->GetDword(kRegCurrentUser, "AtRoot", value), kErrorSuccess);
    EXPECT_EQ(value, 3u);
    reg.Close();
    EXPECT_FALSE(reg.WriteDword("AtRoot", 4));
}

TEST_F(CRegistryTest, DestructorAndCloseReleaseTheKey) {
    RegKey key = kRegNoKey;
    {
        CRegistry reg(kRegCurrentUser);
        ASSERT_TRUE(reg.Create(kRegCurrentUser, "Software\\Rk", 1));
        key = reg.GetKey();
        ASSERT_NE(key, kRegNoKey);
    }
    EXPECT_EQ(m_store->CloseKey(key), kErrorInvalidHandle) << "the destructor closed it";

    CRegistry reg(kRegCurrentUser);
    ASSERT_TRUE(reg.Open(kRegCurrentUser, "Software\\Rk"));
    const RegKey first = reg.GetKey();
    ASSERT_TRUE(reg.Open(kRegCurrentUser, "Software"));
    EXPECT_EQ(m_store->CloseKey(first), kErrorInvalidHandle) << "reopening closed the old key";
    reg.Close();
    reg.Close();
    EXPECT_EQ(reg.GetKey(), kRegNoKey);
}

TEST_F(CRegistryTest, KeysOpenRelativeToTheObjectsOwnKey) {
    CRegistry reg(kRegCurrentUser);
    ASSERT_TRUE(reg.Create(kRegCurrentUser, "Software", 1));
    ASSERT_TRUE(reg.Create(reg.GetKey(), "Rk\\Options", 1));
    ASSERT_TRUE(reg.WriteDword("Period", 500));
    ASSERT_TRUE(reg.Open(kRegCurrentUser, "Software"));
    const RegKey software = reg.GetKey();
    ASSERT_TRUE(reg.Open(reg.GetKey(), "Rk\\Options"));
    EXPECT_EQ(m_store->CloseKey(software), kErrorInvalidHandle) << "the old key was closed";
    DWORD period = 0;
    EXPECT_EQ(m_store->GetDword(reg.GetKey(), "Period", period), kErrorSuccess);
    EXPECT_EQ(period, 500u);
    // A failed open relative to the own key still leaves no key held.
    EXPECT_FALSE(reg.Open(reg.GetKey(), "Missing"));
    EXPECT_EQ(reg.GetKey(), kRegNoKey);
}

TEST_F(CRegistryTest, FindValueSearchesTheTextValuesOfEachSubkey) {
    {
        CRegistry reg(kRegLocalMachine);
        ASSERT_TRUE(reg.Create(kRegLocalMachine, "Software\\Shell\\Apps\\A", 1));
        ASSERT_TRUE(reg.WriteDword("Id", 1));
        ASSERT_TRUE(reg.WriteString("Exe", "\\Program\\other.exe"));
        ASSERT_TRUE(reg.Create(kRegLocalMachine, "Software\\Shell\\Apps\\B", 1));
        ASSERT_TRUE(reg.WriteString("Big", std::string(300, 'h').c_str()));
        ASSERT_TRUE(reg.WriteString("Exe", "\\Program\\hxq.exe"));
        ASSERT_TRUE(reg.WriteString("Title", "hxq main"));
    }
    CRegistry finder(kRegLocalMachine);
    RkString name;
    RkString data;
    ASSERT_TRUE(finder.FindValue("hxq", "Software\\Shell\\Apps\\", kRegLocalMachine, &name, &data));
    EXPECT_STREQ(name.c_str(), "Exe"); // the over-long value before it is passed over
    EXPECT_STREQ(data.c_str(), "\\Program\\hxq.exe");
    // Outputs are optional.
    EXPECT_TRUE(
        finder.FindValue("other", "Software\\Shell\\Apps\\", kRegLocalMachine, nullptr, nullptr));

    name = "before";
    EXPECT_FALSE(
        finder.FindValue("absent", "Software\\Shell\\Apps\\", kRegLocalMachine, &name, &data));
    EXPECT_STREQ(name.c_str(), "before");
    // Without its final backslash the path opens no subkey.
    EXPECT_FALSE(finder.FindValue("hxq", "Software\\Shell\\Apps", kRegLocalMachine, &name, &data));
    EXPECT_FALSE(finder.FindValue("hxq", "Software\\Missing\\", kRegLocalMachine, &name, &data));
    EXPECT_FALSE(finder.FindValue("hxq", "Software\\Shell\\Apps\\", kRegCurrentUser, &name, &data));
    // Numbers are not searched.
    EXPECT_FALSE(finder.FindValue("1", "Software\\Shell\\Apps\\", kRegLocalMachine, &name, &data));
}

} // namespace c_registry_test
