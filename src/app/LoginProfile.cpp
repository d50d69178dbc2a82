#include "src/app/LoginProfile.h"

#include "platform/base/RegistryStore.h"
#include "src/core/Trace.h"

#include <utility>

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

constexpr const char* kApplication = "SUI";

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

DesktopSecretStore::DesktopSecretStore(std::function<void(const std::string& text)> tell)
    : DesktopSecretStore(
          Service{[](const std::string& name, const std::string& secret) {
                      return platform::StoreSecret(login_profile::kApplication, name,
                                                   std::string("SUI login: ") + name, secret);
                  },
                  [](const std::string& name, std::string& secret) {
                      return platform::LoadSecret(login_profile::kApplication, name, secret);
                  },
                  [](const std::string& name) {
                      return platform::EraseSecret(login_profile::kApplication, name);
                  }},
          std::move(tell)) {}

DesktopSecretStore::DesktopSecretStore(Service service,
                                       std::function<void(const std::string& text)> tell)
    : m_service(std::move(service)), m_tell(std::move(tell)) {}

void DesktopSecretStore::Unavailable() {
    if (m_told) {
        return;
    }
    m_told = true;
    TraceMsg("Login profile: no secret service, the password and the key are not kept");
    if (m_tell) {
        m_tell(kNoServiceText);
    }
}

bool DesktopSecretStore::Store(const std::string& name, const std::string& secret) {
    // A service found missing is not asked again: each call to a bus that does not answer holds
    // the window's thread for the bus's whole call time-out (25 s), and nothing could be kept.
    if (m_told) {
        return false;
    }
    const platform::SecretStatus status = m_service.store(name, secret);
    if (status == platform::SecretStatus::kNoService) {
        Unavailable();
    }
    return status == platform::SecretStatus::kDone;
}

bool DesktopSecretStore::Load(const std::string& name, std::string& secret) {
    if (m_told) {
        secret.clear();
        return false;
    }
    const platform::SecretStatus status = m_service.load(name, secret);
    if (status != platform::SecretStatus::kDone) {
        secret.clear();
    }
    if (status == platform::SecretStatus::kNoService) {
        Unavailable();
    }
    return status == platform::SecretStatus::kDone;
}

void DesktopSecretStore::Erase(const std::string& name) {
    // Nothing to tell: nothing was asked to be kept.
    if (m_told) {
        return;
    }
    m_service.erase(name);
}

} // namespace app
