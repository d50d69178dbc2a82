// The login profile never holds a secret in the clear: a remembered password and key go to the
// secret store, and where no secret service runs nothing is kept and the operator is told once.

#include "src/app/LoginProfile.h"
#include "platform/base/RegistryStore.h"
#include "tests/support/TempHome.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

namespace login_profile_test {

// A secret service held in memory, or none at all.
struct FakeService {
    app::DesktopSecretStore::Service Service() {
        return {[this](const std::string& name, const std::string& secret) {
                    ++calls;
                    if (!running) {
                        return platform::SecretStatus::kNoService;
                    }
                    kept[name] = secret;
                    return platform::SecretStatus::kDone;
                },
                [this](const std::string& name, std::string& secret) {
                    ++calls;
                    secret = "junk";
                    if (!running) {
                        return platform::SecretStatus::kNoService;
                    }
                    const auto it = kept.find(name);
                    if (it == kept.end()) {
                        return platform::SecretStatus::kNotFound;
                    }
                    secret = it->second;
                    return platform::SecretStatus::kDone;
                },
                [this](const std::string& name) {
                    ++calls;
                    if (!running) {
                        return platform::SecretStatus::kNoService;
                    }
                    return kept.erase(name) != 0 ? platform::SecretStatus::kDone
                                                 : platform::SecretStatus::kNotFound;
                }};
    }
    bool running = true;
    int calls = 0;
    std::map<std::string, std::string> kept;
};

class LoginProfileTest : public sui::test::TempHomeTest {
protected:
    std::string RegistryText() const {
        std::ifstream file(m_home.RegistryFile());
        return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    }
    app::NoSecretStore secrets;
};

TEST_F(LoginProfileTest, WithNoStoreRememberKeepsTheUserNameButNoSecret) {
    app::WriteLoginProfile(secrets, "Alice", "pa55word", "0123456789ABCDEF0123456789ABCDEF", 1);
    const std::string stored = RegistryText();
    EXPECT_NE(stored.find("Alice"), std::string::npos);
    EXPECT_EQ(stored.find("pa55word"), std::string::npos);
    std::string user, password = "x", key = "y";
    int remember = 0;
    app::ReadLoginProfile(secrets, user, password, key, remember);
    EXPECT_EQ(user, "Alice");
    EXPECT_EQ(password, "");
    EXPECT_EQ(key, "");
}

TEST_F(LoginProfileTest, RememberKeepsTheSecretsInTheSecretStoreOnly) {
    FakeService service;
    std::vector<std::string> told;
    app::DesktopSecretStore store(service.Service(),
                                  [&](const std::string& text) { told.push_back(text); });
    app::WriteLoginProfile(store, "Alice", "pa55word", "0123456789ABCDEF0123456789ABCDEF", 1);
    const std::string stored = RegistryText();
    EXPECT_NE(stored.find("Alice"), std::string::npos);
    EXPECT_EQ(stored.find("pa55word"), std::string::npos);
    EXPECT_EQ(stored.find("0123456789ABCDEF"), std::string::npos);
    EXPECT_EQ(service.kept.size(), 2u);
    std::string user, password = "x", key = "y";
    int remember = 0;
    app::ReadLoginProfile(store, user, password, key, remember);
    EXPECT_EQ(user, "Alice");
    EXPECT_EQ(remember, 1);
    EXPECT_EQ(password, "pa55word");
    EXPECT_EQ(key, "0123456789ABCDEF0123456789ABCDEF");
    EXPECT_TRUE(told.empty());

    // Not remembered: the user name stays, the secrets leave the store.
    app::WriteLoginProfile(store, "Bob", "other", "FEDCBA9876543210FEDCBA9876543210", 0);
    EXPECT_TRUE(service.kept.empty());
    app::ReadLoginProfile(store, user, password, key, remember);
    EXPECT_EQ(user, "Bob");
    EXPECT_EQ(remember, 0);
    EXPECT_EQ(password, "");
    EXPECT_EQ(key, "");
    EXPECT_EQ(RegistryText().find("other"), std::string::npos);
}

TEST_F(LoginProfileTest, WithoutASecretServiceNothingIsKeptAndTheOperatorIsToldOnce) {
    FakeService service;
    service.running = false;
    std::vector<std::string> told;
    app::DesktopSecretStore store(service.Service(),
                                  [&](const std::string& text) { told.push_back(text); });
    app::WriteLoginProfile(store, "Alice", "pa55word", "0123456789ABCDEF0123456789ABCDEF", 1);
    EXPECT_EQ(RegistryText().find("pa55word"), std::string::npos);
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0], app::DesktopSecretStore::kNoServiceText);
    EXPECT_EQ(told[0].find("pa55word"), std::string::npos);
    std::string user, password = "x", key = "y";
    int remember = 0;
    app::ReadLoginProfile(store, user, password, key, remember);
    EXPECT_EQ(user, "Alice");
    EXPECT_EQ(remember, 1);
    EXPECT_EQ(password, "");
    EXPECT_EQ(key, "");
    EXPECT_EQ(told.size(), 1u) << "told once";
    // A missing service is asked once: a bus that does not answer would hold the window for its
    // call time-out at every secret.
    EXPECT_EQ(service.calls, 1);
    app::WriteLoginProfile(store, "Alice", "", "", 0);
    EXPECT_EQ(service.calls, 1);
}

// The shipped store reaches the session's secret service; where none runs (a bare session, CI)
// it keeps nothing and says so.
TEST_F(LoginProfileTest, TheDesktopStoreKeepsASecretOrSaysItCannot) {
    std::vector<std::string> told;
    app::DesktopSecretStore store([&](const std::string& text) { told.push_back(text); });
    const std::string name = "SuiLoginProfileTest";
    if (!store.Store(name, "s3cret")) {
        ASSERT_EQ(told.size(), 1u);
        std::string secret = "x";
        EXPECT_FALSE(store.Load(name, secret));
        EXPECT_EQ(secret, "");
        GTEST_SKIP() << "no secret service runs in this session";
    }
    std::string secret;
    EXPECT_TRUE(store.Load(name, secret));
    EXPECT_EQ(secret, "s3cret");
    store.Erase(name);
    EXPECT_FALSE(store.Load(name, secret));
    EXPECT_EQ(secret, "");
    EXPECT_TRUE(told.empty());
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
