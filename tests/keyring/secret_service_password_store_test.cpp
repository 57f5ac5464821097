#include <gio/gio.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "keyring/child_process.h"
#include "keyring/secret_service_password_store.h"
#include "keyring/test_bus.h"

using namespace lumo;
using lumo::test::ChildProcess;
using lumo::test::testBus;

namespace {

using namespace std::chrono_literals;

const char kSecrets[] = "org.freedesktop.secrets";
const char kServicePath[] = "/org/freedesktop/secrets";
const char kServiceInterface[] = "org.freedesktop.Secret.Service";

// A call on the test bus; nothing when it failed.
GVariant* busCall(const char* name, const char* path, const char* interface, const char* method, GVariant* args)
{
    GDBusConnection* bus = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, nullptr);
    GVariant* reply = g_dbus_connection_call_sync(bus, name, path, interface, method, args, nullptr,
                                                  G_DBUS_CALL_FLAGS_NO_AUTO_START, 10000, nullptr, nullptr);
    g_object_unref(bus);
    return reply;
}

bool secretsHaveOwner()
{
    GVariant* reply = busCall("org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus", "NameHasOwner",
                              g_variant_new("(s)", kSecrets));
    gboolean owned = FALSE;
    g_variant_get(reply, "(b)", &owned);
    g_variant_unref(reply);
    return owned;
}

// tests/support/secret_service_mock.py on the test bus, owning its name
// from construction to destruction.
class SecretServiceMock {
public:
    explicit SecretServiceMock(const std::vector<std::string>& options = {})
    {
        std::vector<std::string> argv{"/usr/bin/python3", LICHLUMO_SECRET_SERVICE_MOCK, testBus().address};
        argv.insert(argv.end(), options.begin(), options.end());
        m_process.emplace(argv);
        m_ready = m_process->readLine(20s) == "ready";
    }
    ~SecretServiceMock()
    {
        m_process.reset();
        // The next mock takes the name only once the bus has let it go.
        for (int i = 0; i < 500 && secretsHaveOwner(); ++i)
            g_usleep(10000);
    }
    SecretServiceMock(const SecretServiceMock&) = delete;
    SecretServiceMock& operator=(const SecretServiceMock&) = delete;

    bool ready() const { return m_ready; }

private:
    std::optional<ChildProcess> m_process;
    bool m_ready = false;
};

// The items of the account in the service, by its own search.
std::vector<std::string> itemsOf(const std::string& server, const std::string& user)
{
    GVariantBuilder attributes;
    g_variant_builder_init(&attributes, G_VARIANT_TYPE("a{ss}"));
    g_variant_builder_add(&attributes, "{ss}", "server", server.c_str());
    g_variant_builder_add(&attributes, "{ss}", "user", user.c_str());
    g_variant_builder_add(&attributes, "{ss}", "xdg:schema", "vn.lichlumo.LichLumo.Sync");
    GVariant* reply =
        busCall(kSecrets, kServicePath, kServiceInterface, "SearchItems", g_variant_new("(a{ss})", &attributes));
    std::vector<std::string> paths;
    if (reply == nullptr)
        return paths;
    GVariantIter* unlocked = nullptr;
    GVariantIter* locked = nullptr;
    g_variant_get(reply, "(aoao)", &unlocked, &locked);
    for (GVariantIter* list : {unlocked, locked}) {
        const gchar* path = nullptr;
        while (g_variant_iter_loop(list, "&o", &path))
            paths.emplace_back(path);
        g_variant_iter_free(list);
    }
    g_variant_unref(reply);
    return paths;
}

std::string labelOf(const std::string& item)
{
    GVariant* reply = busCall(kSecrets, item.c_str(), "org.freedesktop.DBus.Properties", "Get",
                              g_variant_new("(ss)", "org.freedesktop.Secret.Item", "Label"));
    if (reply == nullptr)
        return {};
    GVariant* value = nullptr;
    g_variant_get(reply, "(v)", &value);
    std::string label = g_variant_get_string(value, nullptr);
    g_variant_unref(value);
    g_variant_unref(reply);
    return label;
}

void lockDefaultCollection()
{
    const gchar* paths[] = {"/org/freedesktop/secrets/aliases/default", nullptr};
    GVariant* reply = busCall(kSecrets, kServicePath, kServiceInterface, "Lock", g_variant_new("(^ao)", paths));
    ASSERT_NE(reply, nullptr);
    g_variant_unref(reply);
}

struct Account {
    std::string server;
    std::string user;
    std::string password;
};

const std::vector<Account> kAccounts = {
    {"https://lich.example.vn/dav/", "lan", "mật khẩu có dấu"},
    {"https://lich.example.vn/dav/", "Nguyễn Thị Lan", "tab\tvà\ndòng mới"},
    {"http://127.0.0.1:5232/", "lan", "một máy chủ khác"},
    {"http://127.0.0.1:5232/", "Lan", ""},
};

// Store, read, overwrite and remove several accounts that share a server or
// a user, into a keyring that has its default collection and into one that
// has none yet (libsecret makes it).
TEST(SecretServicePasswordStore, KeepsEachAccountApart)
{
    for (const auto& options : {std::vector<std::string>{}, std::vector<std::string>{"--no-collection"}}) {
        const std::string mode = options.empty() ? "with a collection" : "without a collection";
        SecretServiceMock mock(options);
        ASSERT_TRUE(mock.ready()) << mode;
        SecretServicePasswordStore store;

        for (const Account& a : kAccounts)
            EXPECT_EQ(store.read(a.server, a.user), std::nullopt) << mode << " " << a.user;
        for (const Account& a : kAccounts)
            store.store(a.server, a.user, a.password);
        for (const Account& a : kAccounts)
            EXPECT_EQ(store.read(a.server, a.user), a.password) << mode << " " << a.user;

        const Account& changed = kAccounts[1];
        store.store(changed.server, changed.user, "mới");
        EXPECT_EQ(store.read(changed.server, changed.user), "mới") << mode;
        const std::vector<std::string> items = itemsOf(changed.server, changed.user);
        ASSERT_EQ(items.size(), 1u) << mode << ": an overwrite replaces the item";
        EXPECT_EQ(labelOf(items[0]), "Lịch Lumo – mật khẩu đồng bộ Nguyễn Thị Lan@https://lich.example.vn/dav/");

        const Account& gone = kAccounts[0];
        store.remove(gone.server, gone.user);
        EXPECT_EQ(store.read(gone.server, gone.user), std::nullopt) << mode;
        EXPECT_NO_THROW(store.remove(gone.server, gone.user)) << mode << ": nothing kept is no error";
        EXPECT_TRUE(itemsOf(gone.server, gone.user).empty()) << mode;
        EXPECT_EQ(store.read(changed.server, changed.user), "mới") << mode;
        for (const Account& a : {kAccounts[2], kAccounts[3]})
            EXPECT_EQ(store.read(a.server, a.user), a.password) << mode << " " << a.user;
    }
}

// A password is a C string to libsecret: one with a NUL in it is refused
// rather than stored cut.
TEST(SecretServicePasswordStore, RefusesAPasswordWithANul)
{
    SecretServiceMock mock;
    ASSERT_TRUE(mock.ready());
    SecretServicePasswordStore store;
    try {
        store.store("https://lich.example.vn/", "lan", std::string("ab\0cd", 5));
        FAIL() << "stored";
    } catch (const PasswordStoreError& error) {
        EXPECT_EQ(error.kind(), PasswordStoreErrorKind::Failed);
    }
    EXPECT_EQ(store.read("https://lich.example.vn/", "lan"), std::nullopt);
}

// Every call, throws the error of `kind`; its message never holds the password.
void expectEveryCallFails(PasswordStore& store, PasswordStoreErrorKind kind, const std::string& why)
{
    const std::string password = "bí mật 123";
    const std::vector<std::pair<const char*, std::function<void()>>> calls = {
        {"read", [&] { store.read("https://lich.example.vn/", "lan"); }},
        {"store", [&] { store.store("https://lich.example.vn/", "lan", password); }},
        {"remove", [&] { store.remove("https://lich.example.vn/", "lan"); }},
    };
    for (const auto& [name, call] : calls) {
        try {
            call();
            ADD_FAILURE() << why << ": " << name << " did not fail";
        } catch (const PasswordStoreError& error) {
            EXPECT_EQ(error.kind(), kind) << why << ": " << name << ": " << error.what();
            EXPECT_EQ(std::string(error.what()).find(password), std::string::npos) << why << ": " << name;
        }
    }
}

// No service on the bus, one whose program fails at its start, one that
// never takes its name: NoService, without waiting for the bus's own limit
// (a minute on the test bus).
TEST(SecretServicePasswordStore, NoServiceIsToldQuickly)
{
    const std::string serviceFile = testBus().servicesFolder + "/org.freedesktop.secrets.service";
    const struct {
        const char* why;
        std::string exec; // empty: no service file
    } cases[] = {
        {"no service file", ""},
        {"the service's program fails", "/bin/false"},
        {"the service never takes its name",
         "/usr/bin/python3 " LICHLUMO_SECRET_SERVICE_MOCK " " + testBus().address + " --never-claim"},
    };
    for (const auto& c : cases) {
        if (!c.exec.empty())
            std::ofstream(serviceFile) << "[D-BUS Service]\nName=org.freedesktop.secrets\nExec=" << c.exec << "\n";
        SecretServicePasswordStore store(1s);
        const auto start = std::chrono::steady_clock::now();
        expectEveryCallFails(store, PasswordStoreErrorKind::NoService, c.why);
        EXPECT_LT(std::chrono::steady_clock::now() - start, 20s) << c.why;
        std::remove(serviceFile.c_str());
    }
}

// The keyring locked and every unlock prompt dismissed: Locked, never
// "nothing kept", and the item stays.
TEST(SecretServicePasswordStore, ALockedKeyringIsTold)
{
    SecretServiceMock mock;
    ASSERT_TRUE(mock.ready());
    SecretServicePasswordStore store;
    store.store("https://lich.example.vn/", "lan", "cũ");
    lockDefaultCollection();
    expectEveryCallFails(store, PasswordStoreErrorKind::Locked, "locked");
    EXPECT_EQ(itemsOf("https://lich.example.vn/", "lan").size(), 1u);
}

// Locked from the start with nothing kept: reading and removing find
// nothing, without a prompt; storing needs the unlock.
TEST(SecretServicePasswordStore, ALockedEmptyKeyringHasNothing)
{
    SecretServiceMock mock({"--locked"});
    ASSERT_TRUE(mock.ready());
    SecretServicePasswordStore store;
    EXPECT_EQ(store.read("https://lich.example.vn/", "lan"), std::nullopt);
    EXPECT_NO_THROW(store.remove("https://lich.example.vn/", "lan"));
    try {
        store.store("https://lich.example.vn/", "lan", "mới");
        FAIL() << "stored into a locked keyring";
    } catch (const PasswordStoreError& error) {
        EXPECT_EQ(error.kind(), PasswordStoreErrorKind::Locked);
    }
}

// A service that answers nothing it should: Failed, with what went wrong.
TEST(SecretServicePasswordStore, ABrokenServiceFails)
{
    SecretServiceMock mock({"--empty"});
    ASSERT_TRUE(mock.ready());
    SecretServicePasswordStore store;
    expectEveryCallFails(store, PasswordStoreErrorKind::Failed, "broken");
}

} // namespace
