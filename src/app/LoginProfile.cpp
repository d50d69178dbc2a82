#include "src/app/LoginProfile.h"

#include "platform/base/RegistryStore.h"
#include "src/core/Trace.h"

namespace login_profile {

constexpr const char* kRemember = "bRememberLoginInfo";
constexpr const char* kUserName = "UserName";
constexpr const char* kPassword = "Password";
constexpr const char* kEncryptionKey = "EncryptionKey";

// A secret left in the store in the clear (by an older version) is deleted unread.
void DropClearSecrets(platform::RegKey key) {
    auto& registry = platform::CurrentRegistry();
    for (const char* name : {kPassword, kEncryptionKey}) {
        if (registry.QueryValue(key, name, nullptr, nullptr, nullptr) == 0) {
            registry.DeleteValue(key, name);
            TraceMsg("Login profile: a secret stored in the clear was deleted");
        }
    }
}

} // namespace login_profile

namespace app {

void ReadLoginProfile(SecretStore& secrets, std::string& userName, std::string& password,
                      std::string& encryptionKey, int& remember) {
    using namespace login_profile;
    userName.clear();
    password.clear();
    encryptionKey.clear();
    remember = 0;
    auto& registry = platform::CurrentRegistry();
    platform::RegKey key = platform::kRegNoKey;
    if (registry.OpenKey(platform::kRegCurrentUser, kLoginProfileKey, platform::kRegAllAccess,
                         &key) != 0) {
        return;
    }
    DropClearSecrets(key);
    DWORD value = 0;
    if (registry.GetDword(key, kRemember, value) == 0) {
        remember = static_cast<int>(value);
    }
    registry.GetString(key, kUserName, userName);
    registry.CloseKey(key);
    if (remember != 0) {
        secrets.Load(kPassword, password);
        secrets.Load(kEncryptionKey, encryptionKey);
    }
}

void WriteLoginProfile(SecretStore& secrets, const std::string& userName,
                       const std::string& password, const std::string& encryptionKey,
                       int remember) {
    using namespace login_profile;
    auto& registry = platform::CurrentRegistry();
    platform::RegKey key = platform::kRegNoKey;
    if (registry.CreateKey(platform::kRegCurrentUser, kLoginProfileKey,
                           platform::RegKeyKind::Persistent, platform::kRegAllAccess, &key) != 0) {
        TraceMsg("Login profile: the key cannot be created");
        return;
    }
    registry.SetString(key, kUserName, userName);
    registry.SetDword(key, kRemember, static_cast<DWORD>(remember));
    DropClearSecrets(key);
    registry.CloseKey(key);
    if (remember != 0) {
        secrets.Store(kPassword, password);
        secrets.Store(kEncryptionKey, encryptionKey);
    } else {
        secrets.Erase(kPassword);
        secrets.Erase(kEncryptionKey);
    }
}

} // namespace app
