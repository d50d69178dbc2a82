#pragma once
// The "User Login" profile: the last user name and the remember switch in the registry store;
// the password and the encryption key only through a secret store, never in the clear.

#include "platform/base/SecretService.h"

#include <functional>
#include <memory>
#include <string>

namespace app {

// Where remembered secrets go: the program keeps them in the desktop's secret service.
class SecretStore {
public:
    virtual ~SecretStore() = default;
    virtual bool Store(const std::string& name, const std::string& secret) = 0;
    virtual bool Load(const std::string& name, std::string& secret) = 0;
    virtual void Erase(const std::string& name) = 0;
};

// Keeps nothing: remembering keeps the user name only.
class NoSecretStore final : public SecretStore {
public:
    bool Store(const std::string&, const std::string&) override { return false; }
    bool Load(const std::string&, std::string& secret) override {
        secret.clear();
        return false;
    }
    void Erase(const std::string&) override {}
};

// The desktop's secret service. Where none runs nothing is kept, and the operator is told so once
// (through `tell`), at the first secret that could not be kept or read back.
class DesktopSecretStore final : public SecretStore {
public:
    struct Service {
        std::function<platform::SecretStatus(const std::string& name, const std::string& secret)>
            store;
        std::function<platform::SecretStatus(const std::string& name, std::string& secret)> load;
        std::function<platform::SecretStatus(const std::string& name)> erase;
    };
    static constexpr const char* kNoServiceText =
        "The password and the encryption key cannot be remembered: no secret service (keyring) "
        "runs in this desktop session, so they are not kept.";

    explicit DesktopSecretStore(std::function<void(const std::string& text)> tell);
    // With another service (a test's).
    DesktopSecretStore(Service service, std::function<void(const std::string& text)> tell);

    bool Store(const std::string& name, const std::string& secret) override;
    bool Load(const std::string& name, std::string& secret) override;
    void Erase(const std::string& name) override;

private:
    void Unavailable();

    Service m_service;
    std::function<void(const std::string&)> m_tell;
    bool m_told = false;
};

// The profile key under HKEY_CURRENT_USER.
inline constexpr const char* kLoginProfileKey = "Software\\Rokenta\\SUI\\User Login";

void ReadLoginProfile(SecretStore& secrets, std::string& userName, std::string& password,
                      std::string& encryptionKey, int& remember);
void WriteLoginProfile(SecretStore& secrets, const std::string& userName,
                       const std::string& password, const std::string& encryptionKey, int remember);

} // namespace app
