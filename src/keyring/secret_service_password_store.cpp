#include "keyring/secret_service_password_store.h"

#include <libsecret/secret.h>

#include <memory>
#include <mutex>

namespace lumo {
namespace {

const char kSecretsName[] = "org.freedesktop.secrets";

const SecretSchema& schema()
{
    static const SecretSchema s = [] {
        SecretSchema made{};
        made.name = "vn.lichlumo.LichLumo.Sync";
        made.flags = SECRET_SCHEMA_NONE;
        made.attributes[0] = {"server", SECRET_SCHEMA_ATTRIBUTE_STRING};
        made.attributes[1] = {"user", SECRET_SCHEMA_ATTRIBUTE_STRING};
        return made;
    }();
    return s;
}

const char kNoService[] = "Không có dịch vụ lưu mật khẩu (Secret Service) trong phiên này";
const char kLocked[] = "Kho mật khẩu đang khoá và chưa được mở khoá";

using Error = std::unique_ptr<GError, decltype(&g_error_free)>;

Error owned(GError* error)
{
    return Error(error, &g_error_free);
}

bool serviceMissing(const GError& error)
{
    if (error.domain != G_DBUS_ERROR)
        return false;
    switch (error.code) {
    case G_DBUS_ERROR_SERVICE_UNKNOWN:
    case G_DBUS_ERROR_NAME_HAS_NO_OWNER:
    case G_DBUS_ERROR_SPAWN_EXEC_FAILED:
    case G_DBUS_ERROR_SPAWN_FORK_FAILED:
    case G_DBUS_ERROR_SPAWN_CHILD_EXITED:
    case G_DBUS_ERROR_SPAWN_CHILD_SIGNALED:
    case G_DBUS_ERROR_SPAWN_FAILED:
    case G_DBUS_ERROR_SPAWN_SETUP_FAILED:
    case G_DBUS_ERROR_SPAWN_CONFIG_INVALID:
    case G_DBUS_ERROR_SPAWN_SERVICE_INVALID:
    case G_DBUS_ERROR_SPAWN_SERVICE_NOT_FOUND:
    case G_DBUS_ERROR_SPAWN_PERMISSIONS_INVALID:
    case G_DBUS_ERROR_SPAWN_FILE_INVALID:
    case G_DBUS_ERROR_SPAWN_NO_MEMORY: return true;
    default: return false;
    }
}

// `failed` leads a message of anything else: "Không lưu được mật khẩu vào
// Secret Service". The password is never in a GError of these calls.
[[noreturn]] void throwFor(const Error& error, const char* failed)
{
    if (serviceMissing(*error))
        throw PasswordStoreError(PasswordStoreErrorKind::NoService, kNoService);
    if (g_error_matches(error.get(), SECRET_ERROR, SECRET_ERROR_IS_LOCKED))
        throw PasswordStoreError(PasswordStoreErrorKind::Locked, kLocked);
    throw PasswordStoreError(PasswordStoreErrorKind::Failed, std::string(failed) + ": " + error->message);
}

// A call to the bus itself; nothing when it failed, with `error` set.
GVariant* busCall(GDBusConnection* bus, const char* method, GVariant* args, std::chrono::milliseconds limit,
                  GError** error)
{
    return g_dbus_connection_call_sync(bus, "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
                                       method, args, nullptr, G_DBUS_CALL_FLAGS_NONE, static_cast<int>(limit.count()),
                                       nullptr, error);
}

// Whether the service runs, else asks the bus to start it, as libsecret
// would, but waits at most `limit` for it.
void requireService(std::chrono::milliseconds limit)
{
    GError* raw = nullptr;
    GDBusConnection* bus = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, &raw);
    if (bus == nullptr) {
        owned(raw);
        throw PasswordStoreError(PasswordStoreErrorKind::NoService, kNoService);
    }
    gboolean running = FALSE;
    if (GVariant* reply = busCall(bus, "NameHasOwner", g_variant_new("(s)", kSecretsName), limit, &raw)) {
        g_variant_get(reply, "(b)", &running);
        g_variant_unref(reply);
    }
    if (raw == nullptr && !running) {
        if (GVariant* reply = busCall(bus, "StartServiceByName", g_variant_new("(su)", kSecretsName, 0u), limit, &raw))
            g_variant_unref(reply);
    }
    g_object_unref(bus);
    if (raw == nullptr)
        return;
    const Error error = owned(raw);
    if (g_error_matches(error.get(), G_IO_ERROR, G_IO_ERROR_TIMED_OUT))
        throw PasswordStoreError(PasswordStoreErrorKind::NoService,
                                 std::string(kNoService) + ": dịch vụ không khởi động xong sau " +
                                     std::to_string((limit.count() + 999) / 1000) + " giây");
    throw PasswordStoreError(PasswordStoreErrorKind::NoService, kNoService);
}

// One call at a time, each on a fresh connection to the service: libsecret
// keeps one proxy for the process, which would outlive a service that
// restarted (and its session).
class ServiceCall {
public:
    explicit ServiceCall(std::chrono::milliseconds startLimit) : m_lock(mutex()) { requireService(startLimit); }
    ~ServiceCall() { secret_service_disconnect(); }
    ServiceCall(const ServiceCall&) = delete;
    ServiceCall& operator=(const ServiceCall&) = delete;

private:
    static std::mutex& mutex()
    {
        static std::mutex m;
        return m;
    }
    std::lock_guard<std::mutex> m_lock;
};

// Whether an item of the account is there and locked; with `unlock`, the
// user is asked to unlock it first.
bool lockedItemLeft(const std::string& server, const std::string& user, bool unlock)
{
    const auto flags = static_cast<SecretSearchFlags>(SECRET_SEARCH_ALL | (unlock ? SECRET_SEARCH_UNLOCK : 0));
    GError* raw = nullptr;
    GList* items = secret_password_search_sync(&schema(), flags, nullptr, &raw, "server", server.c_str(), "user",
                                               user.c_str(), nullptr);
    if (raw != nullptr)
        throwFor(owned(raw), "Không tìm được mật khẩu trong Secret Service");
    bool locked = false;
    for (GList* i = items; i != nullptr; i = i->next) {
        auto* instance = static_cast<GTypeInstance*>(i->data);
        if (g_type_check_instance_is_a(instance, secret_item_get_type()))
            locked = locked || secret_item_get_locked(static_cast<SecretItem*>(i->data));
    }
    g_list_free_full(items, g_object_unref);
    return locked;
}

} // namespace

SecretServicePasswordStore::SecretServicePasswordStore(std::chrono::milliseconds startLimit) : m_startLimit(startLimit)
{}

std::optional<std::string> SecretServicePasswordStore::read(const std::string& server, const std::string& user)
{
    const ServiceCall call(m_startLimit);
    GError* raw = nullptr;
    gchar* found =
        secret_password_lookup_sync(&schema(), nullptr, &raw, "server", server.c_str(), "user", user.c_str(), nullptr);
    if (raw != nullptr)
        throwFor(owned(raw), "Không đọc được mật khẩu từ Secret Service");
    if (found != nullptr) {
        std::string password(found);
        secret_password_free(found);
        return password;
    }
    // libsecret answers nothing, not an error, when the user dismissed the
    // unlock prompt.
    if (lockedItemLeft(server, user, false))
        throw PasswordStoreError(PasswordStoreErrorKind::Locked, kLocked);
    return std::nullopt;
}

void SecretServicePasswordStore::store(const std::string& server, const std::string& user, const std::string& password)
{
    // The password calls take a C string: a NUL would cut the password.
    if (password.find('\0') != std::string::npos)
        throw PasswordStoreError(PasswordStoreErrorKind::Failed,
                                 "Mật khẩu có ký tự NUL, không lưu được vào Secret Service");
    const ServiceCall call(m_startLimit);
    const std::string label = "Lịch Lumo – mật khẩu đồng bộ " + user + "@" + server;
    GError* raw = nullptr;
    secret_password_store_sync(&schema(), SECRET_COLLECTION_DEFAULT, label.c_str(), password.c_str(), nullptr, &raw,
                               "server", server.c_str(), "user", user.c_str(), nullptr);
    if (raw != nullptr)
        throwFor(owned(raw), "Không lưu được mật khẩu vào Secret Service");
}

void SecretServicePasswordStore::remove(const std::string& server, const std::string& user)
{
    const ServiceCall call(m_startLimit);
    // libsecret removes only unlocked items and leaves a locked one silently.
    if (lockedItemLeft(server, user, true))
        throw PasswordStoreError(PasswordStoreErrorKind::Locked, kLocked);
    GError* raw = nullptr;
    secret_password_clear_sync(&schema(), nullptr, &raw, "server", server.c_str(), "user", user.c_str(), nullptr);
    if (raw != nullptr)
        throwFor(owned(raw), "Không xoá được mật khẩu trong Secret Service");
}

} // namespace lumo
