#pragma once

#include <utility>
#include <vector>

#include "platform/notifier.h"

namespace lumo {

// Keeps every notice shown; set `serverPresent` to false to act as a desktop
// without a notification server. click() acts as the user's click.
class FakeNotifier : public Notifier {
public:
    struct Shown {
        Notice notice;
        std::function<void()> activated;
    };

    bool available() override { return serverPresent; }
    Id show(const Notice& notice, std::function<void()> activated) override
    {
        if (!serverPresent)
            return 0;
        shown.push_back({notice, std::move(activated)});
        return static_cast<Id>(shown.size());
    }
    void withdraw(Id id) override { withdrawn.push_back(id); }

    void click(Id id)
    {
        if (const std::function<void()> activated = shown.at(id - 1).activated)
            activated();
    }

    bool serverPresent = true;
    std::vector<Shown> shown; // notice n has id n + 1
    std::vector<Id> withdrawn;
};

} // namespace lumo
