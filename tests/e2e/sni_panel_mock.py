#!/usr/bin/python3
"""A StatusNotifierItem panel for the end-to-end tests, on a private bus.

  watcher <bus address>            owns org.kde.StatusNotifierWatcher with a
                                   host registered; prints "ready", then
                                   "registered <name>" and "unregistered <name>"
  layout <bus address> <name>      prints the item's dbusmenu, one line a row
                                   ("-" a separator, two spaces a level)
  property <bus address> <name> <property>   prints the item's property
  activate <bus address> <name>    the panel's plain click
  click <bus address> <name> <label>   the menu item's "clicked" event
"""
import sys

from gi.repository import Gio, GLib

WATCHER = "org.kde.StatusNotifierWatcher"
ITEM = "org.kde.StatusNotifierItem"
MENU = "com.canonical.dbusmenu"
WATCHER_XML = """<node><interface name="org.kde.StatusNotifierWatcher">
  <method name="RegisterStatusNotifierItem"><arg name="service" type="s" direction="in"/></method>
  <method name="RegisterStatusNotifierHost"><arg name="service" type="s" direction="in"/></method>
  <property name="RegisteredStatusNotifierItems" type="as" access="read"/>
  <property name="IsStatusNotifierHostRegistered" type="b" access="read"/>
  <property name="ProtocolVersion" type="i" access="read"/>
  <signal name="StatusNotifierItemRegistered"><arg type="s"/></signal>
  <signal name="StatusNotifierItemUnregistered"><arg type="s"/></signal>
  <signal name="StatusNotifierHostRegistered"/>
</interface></node>"""
TIMEOUT_MS = 5000


def connect(address):
    flags = Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION
    return Gio.DBusConnection.new_for_address_sync(address, flags, None, None)


def call(bus, name, path, interface, method, args, reply_type=None):
    return bus.call_sync(name, path, interface, method, args,
                         GLib.VariantType(reply_type) if reply_type else None,
                         Gio.DBusCallFlags.NONE, TIMEOUT_MS, None)


def watcher(address):
    bus = connect(address)
    items = []

    def vanished(_conn, name):
        print("unregistered", name, flush=True)

    def on_call(conn, sender, path, interface, method, params, invocation):
        if method == "RegisterStatusNotifierItem":
            service = params.unpack()[0]
            name = sender if service.startswith("/") else service
            items.append(name)
            print("registered", name, flush=True)
            conn.emit_signal(None, path, interface, "StatusNotifierItemRegistered", GLib.Variant("(s)", (name,)))
            Gio.bus_watch_name_on_connection(conn, name, Gio.BusNameWatcherFlags.NONE, None, vanished)
        invocation.return_value(None)

    def on_get(_conn, _sender, _path, _interface, prop):
        return {
            "RegisteredStatusNotifierItems": GLib.Variant("as", items),
            "IsStatusNotifierHostRegistered": GLib.Variant("b", True),
            "ProtocolVersion": GLib.Variant("i", 0),
        }[prop]

    info = Gio.DBusNodeInfo.new_for_xml(WATCHER_XML).interfaces[0]
    bus.register_object("/StatusNotifierWatcher", info, on_call, on_get, None)
    Gio.bus_own_name_on_connection(bus, WATCHER, Gio.BusNameOwnerFlags.NONE,
                                   lambda *_: print("ready", flush=True), None)
    GLib.MainLoop().run()


def menu_rows(bus, name):
    menu = call(bus, name, "/StatusNotifierItem", "org.freedesktop.DBus.Properties", "Get",
                GLib.Variant("(ss)", (ITEM, "Menu")), "(v)").unpack()[0]
    _revision, root = call(bus, name, menu, MENU, "GetLayout", GLib.Variant("(iias)", (0, -1, [])),
                           "(u(ia{sv}av))").unpack()
    rows = []

    def walk(node, depth):
        for child_id, props, children in node[2]:
            label = "-" if props.get("type") == "separator" else props.get("label", "")
            rows.append((depth, label, child_id))
            walk((child_id, props, children), depth + 1)

    walk(root, 0)
    return menu, rows


def main(argv):
    command, address = argv[1], argv[2]
    if command == "watcher":
        watcher(address)
        return 0
    bus = connect(address)
    name = argv[3]
    if command == "layout":
        for depth, label, _ in menu_rows(bus, name)[1]:
            print("  " * depth + label)
    elif command == "property":
        value = call(bus, name, "/StatusNotifierItem", "org.freedesktop.DBus.Properties", "Get",
                     GLib.Variant("(ss)", (ITEM, argv[4])), "(v)").unpack()[0]
        print(value)
    elif command == "activate":
        call(bus, name, "/StatusNotifierItem", ITEM, "Activate", GLib.Variant("(ii)", (0, 0)))
    elif command == "click":
        menu, rows = menu_rows(bus, name)
        ids = [item_id for _, label, item_id in rows if label == argv[4]]
        if not ids:
            print("no menu item", argv[4], file=sys.stderr)
            return 1
        call(bus, name, menu, MENU, "Event",
             GLib.Variant("(isvu)", (ids[0], "clicked", GLib.Variant("i", 0), 0)))
    else:
        print(__doc__, file=sys.stderr)
        return 2
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
