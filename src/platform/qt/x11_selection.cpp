/*
 * Finds which X window owns a per-screen selection, named by a prefix plus the screen number,
 * through Qt's own xcb connection. Off X11, or with no owner, the answer is 0. The compositing
 * check is this lookup for _NET_WM_CM_S.
 */
#include "platform/qt/x11_selection.h"

#include <QByteArray>
#include <QGuiApplication>

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>

namespace lumo {

std::uint32_t selectionOwner(xcb_connection_t* connection, int screen, const char* prefix)
{
    // Example: prefix "_NET_WM_CM_S" with screen 0 gives "_NET_WM_CM_S0".
    const QByteArray name = prefix + QByteArray::number(screen);
    // only_if_exists 0 lets the server create the atom. A failed reply is null, and replies are
    // released with std::free.
    const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> atom(
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, name.size(), name.constData()), nullptr),
        &std::free);
    if (!atom)
        return 0;
    const std::unique_ptr<xcb_get_selection_owner_reply_t, decltype(&std::free)> owner(
        xcb_get_selection_owner_reply(connection, xcb_get_selection_owner(connection, atom->atom), nullptr),
        &std::free);
    return owner ? owner->owner : 0;
}

std::uint32_t screenSelectionOwner(const char* prefix)
{
    // qGuiApp would cast a plain QCoreApplication blindly.
    const auto* gui = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    const auto* x11 = gui ? gui->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    // The offscreen platform answers as X11 too, without a connection.
    xcb_connection_t* c = x11 ? x11->connection() : nullptr;
    if (!c)
        return 0;
    char* host = nullptr;
    int display = 0;
    int screen = 0;
    // With a null name, xcb_parse_display reads DISPLAY, so ":0.1" gives screen 1; on failure
    // screen stays 0. The host string it allocates is freed.
    if (xcb_parse_display(nullptr, &host, &display, &screen))
        std::free(host);
    return selectionOwner(c, screen, prefix);
}

bool compositingManagerRuns()
{
    return screenSelectionOwner("_NET_WM_CM_S") != 0;
}

} // namespace lumo
