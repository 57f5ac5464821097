#include "platform/qt/monitor_power_xcb.h"

#include <cstdlib>
#include <memory>
#include <utility>

#include <xcb/dpms.h>
#include <xcb/xcb.h>

namespace lumo {
namespace {

struct ConnectionCloser {
    void operator()(xcb_connection_t* c) const { xcb_disconnect(c); }
};
using Connection = std::unique_ptr<xcb_connection_t, ConnectionCloser>;

template <typename Reply>
using ReplyPtr = std::unique_ptr<Reply, decltype(&std::free)>;

Connection connect(const std::string& display)
{
    Connection c(xcb_connect(display.empty() ? nullptr : display.c_str(), nullptr));
    if (xcb_connection_has_error(c.get()))
        return nullptr;
    return c;
}

bool dpmsCapable(xcb_connection_t* c)
{
    const xcb_query_extension_reply_t* ext = xcb_get_extension_data(c, &xcb_dpms_id);
    if (!ext || !ext->present)
        return false;
    ReplyPtr<xcb_dpms_capable_reply_t> reply(xcb_dpms_capable_reply(c, xcb_dpms_capable(c), nullptr), &std::free);
    return reply && reply->capable;
}

} // namespace

XcbMonitorPower::XcbMonitorPower(std::string display) : m_display(std::move(display))
{}

bool XcbMonitorPower::canTurnOff()
{
    Connection c = connect(m_display);
    return c && dpmsCapable(c.get());
}

void XcbMonitorPower::turnOff()
{
    Connection c = connect(m_display);
    if (!c || !dpmsCapable(c.get()))
        return;
    // Forcing a level needs DPMS enabled; like `xset dpms force off`, it is
    // left enabled afterwards, since disabling it would wake the display.
    ReplyPtr<xcb_dpms_info_reply_t> info(xcb_dpms_info_reply(c.get(), xcb_dpms_info(c.get()), nullptr), &std::free);
    if (info && !info->state)
        xcb_dpms_enable(c.get());
    // Waits for the server to take it before the connection closes.
    std::free(xcb_request_check(c.get(), xcb_dpms_force_level_checked(c.get(), XCB_DPMS_DPMS_MODE_OFF)));
}

} // namespace lumo
