#pragma once
// The "User Login" profile: the last user name and the remember switch in the registry store;
// the password and the encryption key only through a secret store, never in the clear.

#include <memory>
#include <string>

namespace app {

// Where remembered secrets go. The shipped store keeps nothing, so remembering keeps the user
// name only.
class SecretStore {
public:
    virtual ~SecretStore() = default;
    virtual bool Store(const std::string& name, const std::string& secret) = 0;
    virtual bool Load(const std::string& name, std::string& secret) = 0;
    virtual void Erase(const std::string& name) = 0;
};

class NoSecretStore final : public SecretStore {
public:
    bool Store(const std::string&, const std::string&) override { return false; }
    bool Load(const std::string&, std::string& secret) override {
        secret.clear();
        return false;
    }
    void Erase(const std::string&) override {}
};

// The profile key under HKEY_CURRENT_USER.
inline constexpr const char* kLoginProfileKey = "Software\\Rokenta\\SUI\\User Login";

void ReadLoginProfile(SecretStore& secrets, std::string& userName, std::string& password,
                      std::string& encryptionKey, int& remember);
void WriteLoginProfile(SecretStore& secrets, const std::string& userName,
                       const std::string& password, const std::string& encryptionKey, int remember);

} // namespace app
