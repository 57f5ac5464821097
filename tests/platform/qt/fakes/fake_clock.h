/*
 * A clock for tests whose time is whatever the test last put in current; it never moves by itself.
 */
#pragma once

#include "platform/qt/clock.h"

namespace lumo {

class FakeClock : public Clock {
public:
    explicit FakeClock(QDateTime start = QDateTime(QDate(2024, 3, 15), QTime(7, 4, 58))) : current(std::move(start)) {}
    QDateTime now() const override { return current; }

    QDateTime current;
};

} // namespace lumo
