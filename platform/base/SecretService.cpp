#include "platform/base/SecretService.h"

#include <libsecret/secret.h>

#include <cstring>

namespace secret_service {

const SecretSchema& Schema() {
    static const SecretSchema schema = [] {
        SecretSchema s{};
        s.name = "org.rokenta.sui.Secret";
        s.flags = SECRET_SCHEMA_NONE;
        s.attributes[0] = {"application", SECRET_SCHEMA_ATTRIBUTE_STRING};
        s.attributes[1] = {"name", SECRET_SCHEMA_ATTRIBUTE_STRING};
        s.attributes[2] = {nullptr, SECRET_SCHEMA_ATTRIBUTE_STRING};
        return s;
    }();
    return schema;
}

// A failure of the call itself says the service cannot be reached; its text names the cause,
// never the secret, and is not kept.
platform::SecretStatus Failed(GError* error) {
    g_error_free(error);
    return platform::SecretStatus::kNoService;
}

GHashTable* Attributes(const std::string& application, const std::string& name) {
    GHashTable* attributes = g_hash_table_new(g_str_hash, g_str_equal);
    g_hash_table_insert(attributes, const_cast<char*>("application"),
                        const_cast<char*>(application.c_str()));
    g_hash_table_insert(attributes, const_cast<char*>("name"), const_cast<char*>(name.c_str()));
    return attributes;
}

} // namespace secret_service

namespace platform {

SecretStatus StoreSecret(const std::string& application, const std::string& name,
                         const std::string& label, const std::string& secret) {
    GError* error = nullptr;
    GHashTable* attributes = secret_service::Attributes(application, name);
    const gboolean stored = secret_password_storev_sync(&secret_service::Schema(), attributes,
                                                        SECRET_COLLECTION_DEFAULT, label.c_str(),
                                                        secret.c_str(), nullptr, &error);
    g_hash_table_unref(attributes);
    if (error != nullptr) {
        return secret_service::Failed(error);
    }
    return stored ? SecretStatus::kDone : SecretStatus::kNoService;
}

SecretStatus LoadSecret(const std::string& application, const std::string& name,
                        std::string& secret) {
    secret.clear();
    GError* error = nullptr;
    GHashTable* attributes = secret_service::Attributes(application, name);
    gchar* found =
        secret_password_lookupv_sync(&secret_service::Schema(), attributes, nullptr, &error);
    g_hash_table_unref(attributes);
    if (error != nullptr) {
        return secret_service::Failed(error);
    }
    if (found == nullptr) {
        return SecretStatus::kNotFound;
    }
    secret.assign(found);
    // Wiped before its memory goes back.
    secret_password_free(found);
    return SecretStatus::kDone;
}

SecretStatus EraseSecret(const std::string& application, const std::string& name) {
    GError* error = nullptr;
    GHashTable* attributes = secret_service::Attributes(application, name);
    const gboolean erased =
        secret_password_clearv_sync(&secret_service::Schema(), attributes, nullptr, &error);
    g_hash_table_unref(attributes);
    if (error != nullptr) {
        return secret_service::Failed(error);
    }
    return erased ? SecretStatus::kDone : SecretStatus::kNotFound;
}

} // namespace platform
