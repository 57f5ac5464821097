#pragma once

namespace lumo::logind {

// systemd-logind's manager object on the system bus.
inline constexpr auto kService = "org.freedesktop.login1";
inline constexpr auto kPath = "/org/freedesktop/login1";
inline constexpr auto kManager = "org.freedesktop.login1.Manager";

} // namespace lumo::logind
