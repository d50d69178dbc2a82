#include "platform/base/SecretService.h"

#include "platform/base/Process.h"
#include "platform/base/Sync.h"

#include <gio/gio.h>
#include <libsecret/secret.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace secret_service {

const SecretSchema& Schema() {
    static const SecretSchema schema = [] {
        SecretSchema s{};
        s.name = "org.rokenta.sui.Secret";
        // A clear may name fewer attributes than a store: every user of a folder.
        s.flags = SECRET_SCHEMA_NONE;
        s.attributes[0] = {"application", SECRET_SCHEMA_ATTRIBUTE_STRING};
        s.attributes[1] = {"name", SECRET_SCHEMA_ATTRIBUTE_STRING};
        s.attributes[2] = {"user", SECRET_SCHEMA_ATTRIBUTE_STRING};
        s.attributes[3] = {"folder", SECRET_SCHEMA_ATTRIBUTE_STRING};
        s.attributes[4] = {nullptr, SECRET_SCHEMA_ATTRIBUTE_STRING};
        return s;
    }();
    return schema;
}

// A failure of the call itself says the service cannot be reached, or, once the caller gave up,
// that it was cancelled; its text names the cause, never the secret, and is not kept.
platform::SecretStatus Failed(GError* error) {
    g_error_free(error);
    return platform::SecretStatus::kNoService;
}

// The attributes point into the texts given, which outlive the table.
GHashTable* Attributes(const std::string& application, const std::string& name,
                       const std::string* user, const std::string& folder) {
    GHashTable* attributes = g_hash_table_new(g_str_hash, g_str_equal);
    g_hash_table_insert(attributes, const_cast<char*>("application"),
                        const_cast<char*>(application.c_str()));
    g_hash_table_insert(attributes, const_cast<char*>("name"), const_cast<char*>(name.c_str()));
    if (user != nullptr) {
        g_hash_table_insert(attributes, const_cast<char*>("user"),
                            const_cast<char*>(user->c_str()));
    }
    g_hash_table_insert(attributes, const_cast<char*>("folder"), const_cast<char*>(folder.c_str()));
    return attributes;
}

// One call of the service on a worker thread. The caller and the worker share it: whoever is
// last lets it go, and the secret it may hold is wiped then.
struct Call {
    Call() : cancellable(g_cancellable_new()) {}
    ~Call() {
        std::fill(secret.begin(), secret.end(), '\0');
        g_object_unref(cancellable);
    }
    Call(const Call&) = delete;
    Call& operator=(const Call&) = delete;

    GCancellable* cancellable;
    platform::Event done{true, false};
    platform::SecretStatus status = platform::SecretStatus::kNoService;
    std::string secret;
};

// Workers whose caller stopped waiting: cancelled, they end soon; the program joins them as it
// ends, so that none outlives it.
class Leftovers {
public:
    ~Leftovers() {
        std::vector<std::thread> workers;
        {
            std::lock_guard<std::mutex> guard(m_lock);
            workers.swap(m_workers);
        }
        for (std::thread& worker : workers) {
            worker.join();
        }
    }
    void Keep(std::thread worker) {
        std::lock_guard<std::mutex> guard(m_lock);
        m_workers.push_back(std::move(worker));
    }

private:
    std::mutex m_lock;
    std::vector<std::thread> m_workers;
};

Leftovers& LeftoverWorkers() {
    static Leftovers workers;
    return workers;
}

// Runs `work` on a worker thread and waits for it at most `waitMs` of the program's clock.
platform::SecretStatus Bounded(std::uint32_t waitMs, std::string* secretOut,
                               std::function<platform::SecretStatus(Call&)> work) {
    auto call = std::make_shared<Call>();
    LeftoverWorkers(); // made before the first worker, so it is destroyed after the last
    std::thread worker([call, work = std::move(work)] {
        const platform::SecretStatus status = work(*call);
        call->status = status;
        call->done.Set();
    });
    if (call->done.Wait(waitMs) == platform::WaitResult::Signaled) {
        worker.join();
        if (secretOut != nullptr && call->status == platform::SecretStatus::kDone) {
            secretOut->assign(call->secret);
        }
        return call->status;
    }
    g_cancellable_cancel(call->cancellable);
    LeftoverWorkers().Keep(std::move(worker));
    return platform::SecretStatus::kTimedOut;
}

} // namespace secret_service

namespace platform {

SecretStatus StoreSecret(const std::string& application, const std::string& name,
                         const SecretOwner& owner, const std::string& label,
                         const std::string& secret, std::uint32_t waitMs) {
    // The worker takes copies: the caller may have gone when it runs.
    return secret_service::Bounded(
        waitMs, nullptr,
        [application, name, owner, label,
         copy = std::string(secret)](secret_service::Call& call) mutable -> SecretStatus {
            GError* error = nullptr;
            GHashTable* attributes =
                secret_service::Attributes(application, name, &owner.user, owner.folder);
            const gboolean stored = secret_password_storev_sync(
                &secret_service::Schema(), attributes, SECRET_COLLECTION_DEFAULT, label.c_str(),
                copy.c_str(), call.cancellable, &error);
            g_hash_table_unref(attributes);
            std::fill(copy.begin(), copy.end(), '\0');
            if (error != nullptr) {
                return secret_service::Failed(error);
            }
            return stored ? SecretStatus::kDone : SecretStatus::kNoService;
        });
}

SecretStatus LoadSecret(const std::string& application, const std::string& name,
                        const SecretOwner& owner, std::string& secret, std::uint32_t waitMs) {
    secret.clear();
    return secret_service::Bounded(
        waitMs, &secret, [application, name, owner](secret_service::Call& call) -> SecretStatus {
            GError* error = nullptr;
            GHashTable* attributes =
                secret_service::Attributes(application, name, &owner.user, owner.folder);
            gchar* found = secret_password_lookupv_sync(&secret_service::Schema(), attributes,
                                                        call.cancellable, &error);
            g_hash_table_unref(attributes);
            if (error != nullptr) {
                return secret_service::Failed(error);
            }
            if (found == nullptr) {
                return SecretStatus::kNotFound;
            }
            call.secret.assign(found);
            // Wiped before its memory goes back.
            secret_password_free(found);
            return SecretStatus::kDone;
        });
}

SessionBus ProbeSessionBus(std::uint32_t waitMs) {
    const SecretStatus status =
        secret_service::Bounded(waitMs, nullptr, [](secret_service::Call& call) {
            GError* error = nullptr;
            gchar* address =
                g_dbus_address_get_for_bus_sync(G_BUS_TYPE_SESSION, call.cancellable, &error);
            if (address == nullptr) {
                return secret_service::Failed(error);
            }
            // Its own connection, not the process's shared one: nothing is left behind.
            GDBusConnection* connection = g_dbus_connection_new_for_address_sync(
                address,
                static_cast<GDBusConnectionFlags>(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT |
                                                  G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION),
                nullptr, call.cancellable, &error);
            g_free(address);
            if (connection == nullptr) {
                return secret_service::Failed(error);
            }
            g_dbus_connection_close_sync(connection, nullptr, nullptr);
            g_object_unref(connection);
            return SecretStatus::kDone;
        });
    if (status == SecretStatus::kDone) {
        return SessionBus::kAnswers;
    }
    return status == SecretStatus::kTimedOut ? SessionBus::kSilent : SessionBus::kAbsent;
}

void ForgetSessionBus() {
    // An address of no transport: the bus libraries refuse it at once. For this process only:
    // the programs it starts (a script's, the help's viewer) get the session's bus as it was.
    static constexpr const char* kNone = "disabled:";
    const char* now = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    if (now == nullptr || std::strcmp(now, kNone) != 0) {
        KeepVariableForChildren("DBUS_SESSION_BUS_ADDRESS");
    }
    ::setenv("DBUS_SESSION_BUS_ADDRESS", kNone, 1);
}

SecretStatus EraseSecret(const std::string& application, const std::string& name,
                         const std::string& folder, std::uint32_t waitMs) {
    return secret_service::Bounded(
        waitMs, nullptr, [application, name, folder](secret_service::Call& call) -> SecretStatus {
            GError* error = nullptr;
            GHashTable* attributes = secret_service::Attributes(application, name, nullptr, folder);
            const gboolean erased = secret_password_clearv_sync(
                &secret_service::Schema(), attributes, call.cancellable, &error);
            g_hash_table_unref(attributes);
            if (error != nullptr) {
                return secret_service::Failed(error);
            }
            return erased ? SecretStatus::kDone : SecretStatus::kNotFound;
        });
}

} // namespace platform
