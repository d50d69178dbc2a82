#pragma once
// The "User Login" profile: the last user name and the remember switch in the registry store;
// the password and the encryption key only through a secret store, never in the clear.

#include "platform/base/SecretService.h"

#include <functional>
#include <memory>
#include <string>

namespace app {

// Where remembered secrets go: the program keeps them in the desktop's secret service. A secret
// belongs to a user (the login's) and to this data folder.
class SecretStore {
public:
    virtual ~SecretStore() = default;
    virtual bool Store(const std::string& user, const std::string& name,
                       const std::string& secret) = 0;
    virtual bool Load(const std::string& user, const std::string& name, std::string& secret) = 0;
    // Every user's secret of that name in this data folder.
    virtual void Erase(const std::string& name) = 0;
};

// Keeps nothing: remembering keeps the user name only.
class NoSecretStore final : public SecretStore {
public:
    bool Store(const std::string&, const std::string&, const std::string&) override {
        return false;
    }
    bool Load(const std::string&, const std::string&, std::string& secret) override {
        secret.clear();
        return false;
    }
    void Erase(const std::string&) override {}
};

// The desktop's secret service, for the data folder the program runs on. Where none runs, or
// where it does not answer in time, nothing is kept or read back, the service is not asked again,
// and the operator is told so once (through `tell`, one line).
class DesktopSecretStore final : public SecretStore {
public:
    // The owner's folder is the data folder the program runs on (platform::LockedFolderPath).
    struct Service {
        std::function<platform::SecretStatus(const platform::SecretOwner& owner,
                                             const std::string& name, const std::string& secret)>
            store;
        std::function<platform::SecretStatus(const platform::SecretOwner& owner,
                                             const std::string& name, std::string& secret)>
            load;
        std::function<platform::SecretStatus(const std::string& folder, const std::string& name)>
            erase;
    };
    static constexpr const char* kNoServiceText =
        "The password and the encryption key cannot be remembered: no secret service (keyring) "
        "runs in this desktop session, so they are not kept.";
    static constexpr const char* kLoadTimedOutText =
        "The keyring did not answer in time: the login goes on without the remembered password "
        "and encryption key.";
    static constexpr const char* kStoreTimedOutText =
        "The keyring did not answer in time: the password and the encryption key are not "
        "remembered.";

    explicit DesktopSecretStore(std::function<void(const std::string& text)> tell);
    // With another service (a test's).
    DesktopSecretStore(Service service, std::function<void(const std::string& text)> tell);

    bool Store(const std::string& user, const std::string& name,
               const std::string& secret) override;
    bool Load(const std::string& user, const std::string& name, std::string& secret) override;
    void Erase(const std::string& name) override;

private:
    // Takes a call's status: a missing or silent service is not asked again.
    void Take(platform::SecretStatus status);
    // Tells the operator, once, why nothing was kept or read back.
    void TellOnce(const char* timedOutText);
    bool Lost() const { return m_lost != platform::SecretStatus::kDone; }

    Service m_service;
    std::function<void(const std::string&)> m_tell;
    platform::SecretStatus m_lost = platform::SecretStatus::kDone;
    bool m_told = false;
};

// The profile key under HKEY_CURRENT_USER.
inline constexpr const char* kLoginProfileKey = "Software\\Rokenta\\SUI\\User Login";

void ReadLoginProfile(SecretStore& secrets, std::string& userName, std::string& password,
                      std::string& encryptionKey, int& remember);
void WriteLoginProfile(SecretStore& secrets, const std::string& userName,
                       const std::string& password, const std::string& encryptionKey, int remember);

} // namespace app
