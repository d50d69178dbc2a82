#pragma once
// The desktop's secret service (the per-user keyring reached over the session bus): secrets kept
// there are protected by the user's login, never written to a file of ours. Each secret is named
// by the application's name and a key name.

#include <string>

namespace platform {

enum class SecretStatus {
    kDone,      // stored, found, or erased
    kNotFound,  // the service runs but holds no such secret
    kNoService, // no secret service runs in this session (no session bus, no keyring)
};

SecretStatus StoreSecret(const std::string& application, const std::string& name,
                         const std::string& label, const std::string& secret);
// `secret` is cleared unless the secret was found.
SecretStatus LoadSecret(const std::string& application, const std::string& name,
                        std::string& secret);
SecretStatus EraseSecret(const std::string& application, const std::string& name);

} // namespace platform
