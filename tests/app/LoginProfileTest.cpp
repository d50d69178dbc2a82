// The login profile never holds a secret in the clear.

#include "src/app/LoginProfile.h"
#include "platform/base/RegistryStore.h"
#include "tests/support/TempHome.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace login_profile_test {

class LoginProfileTest : public sui::test::TempHomeTest {
protected:
    std::string RegistryText() const {
        std::ifstream file(m_home.RegistryFile());
        return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    }
    app::NoSecretStore secrets;
};

TEST_F(LoginProfileTest, RememberKeepsTheUserNameButNoSecret) {
    app::WriteLoginProfile(secrets, "Alice", "pa55word", "0123456789ABCDEF0123456789ABCDEF", 1);
    const std::string stored = RegistryText();
    EXPECT_NE(stored.find("Alice"), std::string::npos);
    EXPECT_EQ(stored.find("pa55word"), std::string::npos);
    EXPECT_EQ(stored.find("0123456789ABCDEF"), std::string::npos);
    std::string user, password = "x", key = "y";
    int remember = 0;
    app::ReadLoginProfile(secrets, user, password, key, remember);
    EXPECT_EQ(user, "Alice");
    EXPECT_EQ(remember, 1);
    EXPECT_EQ(password, "");
    EXPECT_EQ(key, "");
}

TEST_F(LoginProfileTest, AClearSecretFoundInTheStoreIsDeleted) {
    auto& registry = platform::CurrentRegistry();
    platform::RegKey key = platform::kRegNoKey;
    ASSERT_EQ(registry.CreateKey(platform::kRegCurrentUser, app::kLoginProfileKey,
                                 platform::RegKeyKind::Persistent, platform::kRegAllAccess, &key),
              0u);
    registry.SetString(key, "Password", "oldclear");
    registry.SetString(key, "EncryptionKey", "oldkey");
    registry.SetDword(key, "bRememberLoginInfo", 1);
    registry.CloseKey(key);
    std::string user, password, encryption;
    int remember = 0;
    app::ReadLoginProfile(secrets, user, password, encryption, remember);
    EXPECT_EQ(password, "");
    EXPECT_EQ(encryption, "");
    EXPECT_EQ(RegistryText().find("oldclear"), std::string::npos);
    EXPECT_EQ(RegistryText().find("oldkey"), std::string::npos);
}

} // namespace login_profile_test
