#pragma once

#include <stdexcept>
#include <string>

namespace lumo {

// Every failure of the core reaches the caller as one of these; nothing is
// clamped or replaced by a made-up value.
class CalendarError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A date or index outside what a table or the date type covers.
class RangeError : public CalendarError {
public:
    using CalendarError::CalendarError;
};

// A lunar date that no solar day carries.
class NotFoundError : public CalendarError {
public:
    using CalendarError::CalendarError;
};

// Text that should hold a number but does not.
class InputError : public CalendarError {
public:
    using CalendarError::CalendarError;
};

} // namespace lumo
