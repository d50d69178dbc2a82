// The login profile never holds a secret in the clear: a remembered password and key go to the
// secret store, and where no secret service runs nothing is kept and the operator is told once.

#include "src/app/LoginProfile.h"
#include "platform/base/RegistryStore.h"
#include "tests/support/TempHome.h"

#include <gtest/gtest.h>

#include "platform/base/FolderLock.h"

#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <tuple>
#include <vector>

namespace login_profile_test {

// A secret service held in memory, or none at all, or one that does not answer in time.
struct FakeService {
    using Key = std::tuple<std::string, std::string, std::string>; // folder, user, name
    app::DesktopSecretStore::Service Service() {
        return {[this](const platform::SecretOwner& owner, const std::string& name,
                       const std::string& secret) {
                    ++calls;
                    if (status != platform::SecretStatus::kDone) {
                        return status;
                    }
                    kept[{owner.folder, owner.user, name}] = secret;
                    return platform::SecretStatus::kDone;
                },
                [this](const platform::SecretOwner& owner, const std::string& name,
                       std::string& secret) {
                    ++calls;
                    secret = "junk";
                    if (status != platform::SecretStatus::kDone) {
                        return status;
                    }
                    const auto it = kept.find({owner.folder, owner.user, name});
                    if (it == kept.end()) {
                        return platform::SecretStatus::kNotFound;
                    }
                    secret = it->second;
                    return platform::SecretStatus::kDone;
                },
                [this](const std::string& folder, const std::string& name) {
                    ++calls;
                    if (status != platform::SecretStatus::kDone) {
                        return status;
                    }
                    bool erased = false;
                    for (auto it = kept.begin(); it != kept.end();) {
                        if (std::get<0>(it->first) == folder && std::get<2>(it->first) == name) {
                            it = kept.erase(it);
                            erased = true;
                        } else {
                            ++it;
                        }
                    }
                    return erased ? platform::SecretStatus::kDone
                                  : platform::SecretStatus::kNotFound;
                }};
    }
    platform::SecretStatus status = platform::SecretStatus::kDone;
    int calls = 0;
    std::map<Key, std::string> kept;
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
    service.status = platform::SecretStatus::kNoService;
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

// A secret belongs to its user and its data folder: another folder of the same desktop user
// neither reads nor erases it, and another user of the folder does not read it.
TEST_F(LoginProfileTest, TheSecretsOfTwoDataFoldersAndTwoUsersAreApart) {
    FakeService service;
    std::vector<std::string> told;
    app::DesktopSecretStore store(service.Service(),
                                  [&](const std::string& text) { told.push_back(text); });
    const std::string first = platform::LockedFolderPath();
    app::WriteLoginProfile(store, "Alice", "pa55word", "0123456789ABCDEF0123456789ABCDEF", 1);
    std::string user, password, key;
    int remember = 0;
    {
        sui::test::TempHome other;
        ASSERT_NE(platform::LockedFolderPath(), first);
        app::ReadLoginProfile(store, user, password, key, remember);
        EXPECT_EQ(user, "");
        EXPECT_EQ(password, "");
        // The other folder's own login, then forgetting it, leaves the first folder's secrets.
        app::WriteLoginProfile(store, "Alice", "other-pw", "FEDCBA9876543210FEDCBA9876543210", 1);
        app::ReadLoginProfile(store, user, password, key, remember);
        EXPECT_EQ(password, "other-pw");
        app::WriteLoginProfile(store, "Alice", "", "", 0);
    }
    app::ReadLoginProfile(store, user, password, key, remember);
    EXPECT_EQ(user, "Alice");
    EXPECT_EQ(password, "pa55word");
    EXPECT_EQ(key, "0123456789ABCDEF0123456789ABCDEF");
    for (const auto& [owner, secret] : service.kept) {
        EXPECT_EQ(std::get<0>(owner), first);
        EXPECT_EQ(std::get<1>(owner), "Alice");
    }
    // Bob's login in this folder replaces Alice's secrets; Alice's are not read for him.
    app::WriteLoginProfile(store, "Bob", "bob-pw", "", 1);
    app::ReadLoginProfile(store, user, password, key, remember);
    EXPECT_EQ(user, "Bob");
    EXPECT_EQ(password, "bob-pw");
    EXPECT_EQ(service.kept.size(), 2u);
    EXPECT_TRUE(told.empty());
}

// A service that does not answer in time: the login goes on without the remembered values, the
// operator is told in one line, once, and the service is not asked again.
TEST_F(LoginProfileTest, ASilentServiceGivesNothingAndIsToldOnce) {
    FakeService service;
    std::vector<std::string> told;
    app::DesktopSecretStore store(service.Service(),
                                  [&](const std::string& text) { told.push_back(text); });
    app::WriteLoginProfile(store, "Alice", "pa55word", "0123456789ABCDEF0123456789ABCDEF", 1);
    service.status = platform::SecretStatus::kTimedOut;
    service.calls = 0;
    std::string user, password = "x", key = "y";
    int remember = 0;
    app::ReadLoginProfile(store, user, password, key, remember);
    EXPECT_EQ(user, "Alice");
    EXPECT_EQ(remember, 1);
    EXPECT_EQ(password, "");
    EXPECT_EQ(key, "");
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0], app::DesktopSecretStore::kLoadTimedOutText);
    EXPECT_EQ(told[0].find('\n'), std::string::npos);
    EXPECT_EQ(service.calls, 1);
    app::WriteLoginProfile(store, "Alice", "pa55word", "0123456789ABCDEF0123456789ABCDEF", 1);
    EXPECT_EQ(service.calls, 1);
    EXPECT_EQ(told.size(), 1u);
}

// The shipped store reaches the session's secret service; where none runs (a bare session, CI)
// it keeps nothing and says so.
TEST_F(LoginProfileTest, TheDesktopStoreKeepsASecretOrSaysItCannot) {
    std::vector<std::string> told;
    app::DesktopSecretStore store([&](const std::string& text) { told.push_back(text); });
    const std::string name = "SuiLoginProfileTest";
    if (!store.Store("tester", name, "s3cret")) {
        ASSERT_EQ(told.size(), 1u);
        std::string secret = "x";
        EXPECT_FALSE(store.Load("tester", name, secret));
        EXPECT_EQ(secret, "");
        GTEST_SKIP() << "no secret service runs in this session";
    }
    std::string secret;
    EXPECT_TRUE(store.Load("tester", name, secret));
    EXPECT_EQ(secret, "s3cret");
    EXPECT_FALSE(store.Load("somebody else", name, secret));
    store.Erase(name);
    EXPECT_FALSE(store.Load("tester", name, secret));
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
