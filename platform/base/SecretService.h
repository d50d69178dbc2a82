#pragma once
// The desktop's secret service (the per-user keyring reached over the session bus): secrets kept
// there are protected by the user's login, never written to a file of ours. Each secret is named
// by the application's name, a key name, the user whose login it keeps and the data folder it
// belongs to, so that two data folders of one desktop user keep secrets of their own.
//
// A bus that does not answer (a locked or absent keyring, a broken D-Bus) must not hold the
// caller: each call runs on a worker thread of its own, and the caller waits for it at most
// `waitMs` of the program's clock (the window's thread drawing meanwhile, as in any wait of
// this layer); then the call is cancelled and answers kTimedOut.

#include <cstdint>
#include <string>

namespace platform {

enum class SecretStatus {
    kDone,      // stored, found, or erased
    kNotFound,  // the service runs but holds no such secret
    kNoService, // no secret service runs in this session (no session bus, no keyring)
    kTimedOut,  // the service did not answer in time; the call was given up
};

// Who a secret belongs to.
struct SecretOwner {
    std::string user;   // the login's user name
    std::string folder; // the data folder
};

// Long enough for a keyring that asks its own password first, short of the bus's 25 s.
inline constexpr std::uint32_t kSecretWaitMs = 10000;

SecretStatus StoreSecret(const std::string& application, const std::string& name,
                         const SecretOwner& owner, const std::string& label,
                         const std::string& secret, std::uint32_t waitMs = kSecretWaitMs);
// `secret` is cleared unless the secret was found.
SecretStatus LoadSecret(const std::string& application, const std::string& name,
                        const SecretOwner& owner, std::string& secret,
                        std::uint32_t waitMs = kSecretWaitMs);
// Erases the secret of that name of every user of `folder`.
SecretStatus EraseSecret(const std::string& application, const std::string& name,
                         const std::string& folder, std::uint32_t waitMs = kSecretWaitMs);

// The session bus as the program's start-up finds it: one connection and its greeting, waited for
// at most `waitMs` of the program's clock.
enum class SessionBus {
    kAnswers,
    kAbsent, // none named, or nobody serves it: its users fail at once
    kSilent, // it takes the connection and does not answer: its users would wait for good
};
inline constexpr std::uint32_t kBusProbeMs = 3000;
SessionBus ProbeSessionBus(std::uint32_t waitMs = kBusProbeMs);
// Points this process's session bus at nothing, so that every later user (the toolkit's
// accessibility bridge, the keyring) fails at once instead of waiting on a silent bus.
void ForgetSessionBus();

} // namespace platform
