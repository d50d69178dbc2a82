/*
 * Keeps the login data in two places: the user name and the remember flag in the registry, the
 * password and the encryption key in a SecretStore. Reading asks for the secrets only when the
 * flag is set, and writing erases the old ones before it stores new ones. DesktopSecretStore
 * carries this out through three replaceable service functions. It notes when the service is
 * missing or silent, and tells the user so at most once.
 */
#include "src/app/LoginProfile.h"

#include "platform/base/FolderLock.h"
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
        // With null for all the outputs, the query only asks whether the value exists, so the
        // secret never enters this program's memory.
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
    // The outputs are cleared before anything can fail, so the early return below leaves empty
    // strings and a flag of 0 rather than the caller's old values.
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
    // This runs whatever the remember flag says, and it deletes values, which is why a function
    // that reads opens the key with full access.
    DropClearSecrets(key);
    DWORD value = 0;
    if (registry.GetDword(key, kRemember, value) == 0) {
        remember = static_cast<int>(value);
    }
    registry.GetString(key, kUserName, userName);
    registry.CloseKey(key);
    // The user name must have been read by now, because the secrets are looked up under it. The
    // results of the loads are not examined: DesktopSecretStore leaves the string empty when it
    // fails.
    if (remember != 0) {
        secrets.Load(userName, kPassword, password);
        secrets.Load(userName, kEncryptionKey, encryptionKey);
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
    // The folder keeps one user's secrets: another user's earlier ones go first.
    secrets.Erase(kPassword);
    secrets.Erase(kEncryptionKey);
    // The erasing above happens in either case, so a flag of 0 drops what an earlier login had
    // stored and puts nothing in its place.
    if (remember != 0) {
        secrets.Store(userName, kPassword, password);
        secrets.Store(userName, kEncryptionKey, encryptionKey);
    }
}

// Delegates to the constructor below with the platform's secret functions bound to this
// application's name. Each stored secret gets a readable label, such as "SUI login: Password".
DesktopSecretStore::DesktopSecretStore(std::function<void(const std::string& text)> tell)
    : DesktopSecretStore(
          Service{
              [](const platform::SecretOwner& owner, const std::string& name,
                 const std::string& secret) {
                  return platform::StoreSecret(login_profile::kApplication, name, owner,
                                               std::string("SUI login: ") + name, secret);
              },
              [](const platform::SecretOwner& owner, const std::string& name, std::string& secret) {
                  return platform::LoadSecret(login_profile::kApplication, name, owner, secret);
              },
              [](const std::string& folder, const std::string& name) {
                  return platform::EraseSecret(login_profile::kApplication, name, folder);
              }},
          std::move(tell)) {}

// Takes the service functions from the caller, so the same logic can run on a substitute for the
// desktop's service.
DesktopSecretStore::DesktopSecretStore(Service service,
                                       std::function<void(const std::string& text)> tell)
    : m_service(std::move(service)), m_tell(std::move(tell)) {}

// Only a missing service or a timeout is recorded as a loss. Any other failure concerns that one
// secret, and later calls still ask the service. Telling the user is left to TellOnce, so that
// Erase can record a loss silently.
void DesktopSecretStore::Take(platform::SecretStatus status) {
    if (status == platform::SecretStatus::kNoService) {
        TraceMsg("Login profile: no secret service, the password and the key are not kept");
        m_lost = status;
    } else if (status == platform::SecretStatus::kTimedOut) {
        TraceMsg("Login profile: the secret service did not answer in time");
        m_lost = status;
    }
}

void DesktopSecretStore::TellOnce(const char* timedOutText) {
    if (m_told || !Lost()) {
        return;
    }
    // Set before the callback runs, so a call that comes back in while the message is showing does
    // not tell again. It is set even when there is no callback.
    m_told = true;
    if (m_tell) {
        // A timeout has a separate text for storing and for loading; a missing service has one
        // text for both.
        m_tell(m_lost == platform::SecretStatus::kTimedOut ? timedOutText : kNoServiceText);
    }
}

// A service found missing or silent is not asked again: each call would wait its whole bound,
// and nothing could be kept.
bool DesktopSecretStore::Store(const std::string& user, const std::string& name,
                               const std::string& secret) {
    if (!Lost()) {
        const platform::SecretStatus status =
            m_service.store({user, platform::LockedFolderPath()}, name, secret);
        Take(status);
        if (status == platform::SecretStatus::kDone) {
            return true;
        }
    }
    // Also reached after a failure that is not a loss; TellOnce then returns at once and the
    // caller just gets false.
    TellOnce(kStoreTimedOutText);
    return false;
}

bool DesktopSecretStore::Load(const std::string& user, const std::string& name,
                              std::string& secret) {
    secret.clear();
    if (!Lost()) {
        const platform::SecretStatus status =
            m_service.load({user, platform::LockedFolderPath()}, name, secret);
        Take(status);
        if (status == platform::SecretStatus::kDone) {
            return true;
        }
        // The service may have written to the string before it failed, so it is emptied again:
        // false always comes with an empty secret.
        secret.clear();
    }
    TellOnce(kLoadTimedOutText);
    return false;
}

// Nothing is told here: nothing was asked to be kept (a store that follows tells).
void DesktopSecretStore::Erase(const std::string& name) {
    // When WriteLoginProfile meets a silent service, the first Erase waits and records the loss,
    // the second Erase and both stores skip the service, and the first Store tells the user.
    if (!Lost()) {
        Take(m_service.erase(platform::LockedFolderPath(), name));
    }
}

} // namespace app
