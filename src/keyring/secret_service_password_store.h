#pragma once

#include <chrono>

#include "platform/password_store.h"

namespace lumo {

// The passwords in the desktop's keyring through the Secret Service
// (libsecret's password calls on the session bus), one item an account:
// schema "vn.lichlumo.LichLumo.Sync", attributes server and user, label
// "Lịch Lumo – mật khẩu đồng bộ <user>@<server>", in the default collection.
//
// Each call first asks the bus to start the service unless it runs, and
// waits at most `startLimit` (a bus waits up to minutes for a service that
// hangs at its start): NoService when none could be had. Locked when the
// keyring stayed locked (the user dismissed the unlock prompt). A call may
// otherwise wait for the user at an unlock prompt, so the window calls it
// off its own thread; calls from two threads take turns.
class SecretServicePasswordStore : public PasswordStore {
public:
    static constexpr std::chrono::milliseconds kStartLimit{5000};

    explicit SecretServicePasswordStore(std::chrono::milliseconds startLimit = kStartLimit);

    std::optional<std::string> read(const std::string& server, const std::string& user) override;
    void store(const std::string& server, const std::string& user, const std::string& password) override;
    // Unlocks the keyring first when the item is locked.
    void remove(const std::string& server, const std::string& user) override;

private:
    std::chrono::milliseconds m_startLimit;
};

} // namespace lumo
