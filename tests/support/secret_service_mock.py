#!/usr/bin/python3
"""A Secret Service (org.freedesktop.secrets) for tests, on the bus at ADDRESS.

What libsecret's password calls use: plain sessions, one collection under the
"default" alias (made by CreateCollection when --no-collection), items with
attributes, a label and a secret, search, read, replace and delete.

  secret_service_mock.py ADDRESS [--locked] [--no-collection] [--never-claim] [--empty]

--locked       the collection stays locked: every unlock prompt is dismissed,
               and reading, creating or deleting an item answers IsLocked.
--no-collection  no collection until a client makes one.
--never-claim  connects but never takes the name, as a service that hangs at
               its start; leaves after 60 s or when the bus goes.
--empty        takes the name but serves nothing, as a broken service.

Prints "ready" on standard output once the name is taken. The secrets are
kept in memory only and never printed.
"""

import sys

import dbus
import dbus.mainloop.glib
import dbus.service
from gi.repository import GLib

BUS_NAME = "org.freedesktop.secrets"
SERVICE_PATH = "/org/freedesktop/secrets"
SERVICE_IFACE = "org.freedesktop.Secret.Service"
COLLECTION_IFACE = "org.freedesktop.Secret.Collection"
ITEM_IFACE = "org.freedesktop.Secret.Item"
SESSION_IFACE = "org.freedesktop.Secret.Session"
PROMPT_IFACE = "org.freedesktop.Secret.Prompt"
PROPS_IFACE = "org.freedesktop.DBus.Properties"
NO_PROMPT = dbus.ObjectPath("/")


class IsLocked(dbus.DBusException):
    _dbus_error_name = "org.freedesktop.Secret.Error.IsLocked"


class NoSuchObject(dbus.DBusException):
    _dbus_error_name = "org.freedesktop.Secret.Error.NoSuchObject"


class NoSession(dbus.DBusException):
    _dbus_error_name = "org.freedesktop.Secret.Error.NoSession"


class NotSupported(dbus.DBusException):
    _dbus_error_name = "org.freedesktop.DBus.Error.NotSupported"


class UnknownProperty(dbus.DBusException):
    _dbus_error_name = "org.freedesktop.DBus.Error.UnknownProperty"


class Exported(dbus.service.Object):
    """An object with read-only properties, by interface."""

    def properties(self, interface):
        raise UnknownProperty(interface)

    @dbus.service.method(PROPS_IFACE, in_signature="ss", out_signature="v")
    def Get(self, interface, name):
        props = self.properties(interface)
        if name not in props:
            raise UnknownProperty(name)
        return props[name]

    @dbus.service.method(PROPS_IFACE, in_signature="s", out_signature="a{sv}")
    def GetAll(self, interface):
        return self.properties(interface)

    @dbus.service.method(PROPS_IFACE, in_signature="ssv")
    def Set(self, interface, name, value):
        raise dbus.DBusException("read-only", name="org.freedesktop.DBus.Error.PropertyReadOnly")


class Session(Exported):
    def __init__(self, conn, path, sessions):
        super().__init__(conn, path)
        self.path = path
        self.sessions = sessions
        sessions.add(path)

    @dbus.service.method(SESSION_IFACE)
    def Close(self):
        self.sessions.discard(self.path)
        self.remove_from_connection()


class Prompt(Exported):
    """A prompt the user always dismisses."""

    def __init__(self, conn, path):
        super().__init__(conn, path)

    @dbus.service.method(PROMPT_IFACE, in_signature="s")
    def Prompt(self, window_id):
        GLib.idle_add(self.dismiss)

    @dbus.service.method(PROMPT_IFACE)
    def Dismiss(self):
        GLib.idle_add(self.dismiss)

    def dismiss(self):
        self.Completed(True, dbus.Array([], signature="o", variant_level=1))
        self.remove_from_connection()
        return False

    @dbus.service.signal(PROMPT_IFACE, signature="bv")
    def Completed(self, dismissed, result):
        pass


class Item(Exported):
    def __init__(self, conn, path, collection, label, attributes, secret, content_type):
        super().__init__(conn, path)
        self.path = path
        self.collection = collection
        self.label = label
        self.attributes = attributes
        self.secret = secret
        self.content_type = content_type

    def properties(self, interface):
        if interface != ITEM_IFACE:
            raise UnknownProperty(interface)
        return {
            "Locked": dbus.Boolean(self.collection.locked),
            "Attributes": dbus.Dictionary(self.attributes, signature="ss"),
            "Label": dbus.String(self.label),
            "Created": dbus.UInt64(0),
            "Modified": dbus.UInt64(0),
        }

    def secret_struct(self, session):
        return dbus.Struct(
            (dbus.ObjectPath(session), dbus.ByteArray(b""), dbus.ByteArray(self.secret), self.content_type),
            signature="oayays",
        )

    @dbus.service.method(ITEM_IFACE, in_signature="o", out_signature="(oayays)")
    def GetSecret(self, session):
        self.collection.service.check_session(session)
        if self.collection.locked:
            raise IsLocked("the collection is locked")
        return self.secret_struct(session)

    @dbus.service.method(ITEM_IFACE, in_signature="(oayays)")
    def SetSecret(self, secret):
        if self.collection.locked:
            raise IsLocked("the collection is locked")
        self.secret = bytes(secret[2])

    @dbus.service.method(ITEM_IFACE, out_signature="o")
    def Delete(self):
        if self.collection.locked:
            raise IsLocked("the collection is locked")
        self.collection.remove(self)
        return NO_PROMPT


class Collection(Exported):
    # Also at its alias's path, which libsecret calls directly.
    SUPPORTS_MULTIPLE_OBJECT_PATHS = True

    def __init__(self, service, path, label, locked):
        super().__init__(service.conn, path)
        self.service = service
        self.path = path
        self.label = label
        self.locked = locked
        self.items = []

    def properties(self, interface):
        if interface != COLLECTION_IFACE:
            raise UnknownProperty(interface)
        return {
            "Items": dbus.Array([i.path for i in self.items], signature="o"),
            "Label": dbus.String(self.label),
            "Locked": dbus.Boolean(self.locked),
            "Created": dbus.UInt64(0),
            "Modified": dbus.UInt64(0),
        }

    def matching(self, attributes):
        return [i for i in self.items if all(i.attributes.get(k) == v for k, v in attributes.items())]

    def remove(self, item):
        self.items.remove(item)
        item.remove_from_connection()
        self.ItemDeleted(item.path)

    @dbus.service.method(COLLECTION_IFACE, in_signature="a{ss}", out_signature="ao")
    def SearchItems(self, attributes):
        return dbus.Array([i.path for i in self.matching(attributes)], signature="o")

    @dbus.service.method(COLLECTION_IFACE, in_signature="a{sv}(oayays)b", out_signature="oo")
    def CreateItem(self, properties, secret, replace):
        self.service.check_session(secret[0])
        if self.locked:
            raise IsLocked("the collection is locked")
        attributes = dict(properties.get(ITEM_IFACE + ".Attributes", {}))
        label = str(properties.get(ITEM_IFACE + ".Label", ""))
        value = bytes(secret[2])
        content_type = str(secret[3])
        same = self.matching(attributes) if replace else []
        if same:
            item = same[0]
            item.label, item.secret, item.content_type = label, value, content_type
            self.ItemChanged(item.path)
            return item.path, NO_PROMPT
        path = dbus.ObjectPath("%s/%d" % (self.path, self.service.next_number()))
        item = Item(self.service.conn, path, self, label, attributes, value, content_type)
        self.items.append(item)
        self.ItemCreated(path)
        return path, NO_PROMPT

    @dbus.service.signal(COLLECTION_IFACE, signature="o")
    def ItemCreated(self, path):
        pass

    @dbus.service.signal(COLLECTION_IFACE, signature="o")
    def ItemDeleted(self, path):
        pass

    @dbus.service.signal(COLLECTION_IFACE, signature="o")
    def ItemChanged(self, path):
        pass


class Service(Exported):
    def __init__(self, conn, locked, with_collection):
        super().__init__(conn, SERVICE_PATH)
        self.conn = conn
        self.locked = locked
        self.counter = 0
        self.collections = []
        self.aliases = {}
        self.sessions = set()
        if with_collection:
            self.add_collection("Đăng nhập", "default")

    def next_number(self):
        self.counter += 1
        return self.counter

    def add_collection(self, label, alias):
        path = dbus.ObjectPath("%s/collection/c%d" % (SERVICE_PATH, self.next_number()))
        collection = Collection(self, path, label, self.locked)
        self.collections.append(collection)
        if alias:
            self.set_alias(alias, collection)
        return collection

    def set_alias(self, alias, collection):
        self.aliases[alias] = collection
        collection.add_to_connection(self.conn, "%s/aliases/%s" % (SERVICE_PATH, alias))

    def properties(self, interface):
        if interface != SERVICE_IFACE:
            raise UnknownProperty(interface)
        return {"Collections": dbus.Array([c.path for c in self.collections], signature="o")}

    def item(self, path):
        for collection in self.collections:
            for item in collection.items:
                if item.path == path:
                    return item
        raise NoSuchObject(path)

    def check_session(self, path):
        if path not in self.sessions:
            raise NoSession(path)

    def prompt(self):
        path = dbus.ObjectPath("%s/prompt/p%d" % (SERVICE_PATH, self.next_number()))
        Prompt(self.conn, path)
        return path

    @dbus.service.method(SERVICE_IFACE, in_signature="sv", out_signature="vo")
    def OpenSession(self, algorithm, parameters):
        if algorithm != "plain":
            raise NotSupported("only plain")
        path = dbus.ObjectPath("%s/session/s%d" % (SERVICE_PATH, self.next_number()))
        Session(self.conn, path, self.sessions)
        return dbus.String("", variant_level=1), path

    @dbus.service.method(SERVICE_IFACE, in_signature="a{sv}s", out_signature="oo")
    def CreateCollection(self, properties, alias):
        if alias and alias in self.aliases:
            return self.aliases[alias].path, NO_PROMPT
        label = str(properties.get(COLLECTION_IFACE + ".Label", ""))
        return self.add_collection(label, alias).path, NO_PROMPT

    @dbus.service.method(SERVICE_IFACE, in_signature="a{ss}", out_signature="aoao")
    def SearchItems(self, attributes):
        unlocked, locked = [], []
        for collection in self.collections:
            paths = [i.path for i in collection.matching(attributes)]
            (locked if collection.locked else unlocked).extend(paths)
        return dbus.Array(unlocked, signature="o"), dbus.Array(locked, signature="o")

    @dbus.service.method(SERVICE_IFACE, in_signature="ao", out_signature="aoo")
    def Unlock(self, objects):
        if any(self.collection_of(path).locked for path in objects):
            return dbus.Array([], signature="o"), self.prompt()
        return dbus.Array(objects, signature="o"), NO_PROMPT

    def collection_of(self, path):
        for alias, collection in self.aliases.items():
            if path == "%s/aliases/%s" % (SERVICE_PATH, alias):
                return collection
        for collection in self.collections:
            if path == collection.path or path.startswith(collection.path + "/"):
                return collection
        raise NoSuchObject(path)

    # Locks at once, as a screen lock does; unlocking always needs a prompt,
    # which the user dismisses.
    @dbus.service.method(SERVICE_IFACE, in_signature="ao", out_signature="aoo")
    def Lock(self, objects):
        for path in objects:
            self.collection_of(path).locked = True
        return dbus.Array(objects, signature="o"), NO_PROMPT

    @dbus.service.method(SERVICE_IFACE, in_signature="aoo", out_signature="a{o(oayays)}")
    def GetSecrets(self, items, session):
        self.check_session(session)
        secrets = {}
        for path in items:
            item = self.item(path)
            if not item.collection.locked:
                secrets[path] = item.secret_struct(session)
        return dbus.Dictionary(secrets, signature="o(oayays)")

    @dbus.service.method(SERVICE_IFACE, in_signature="s", out_signature="o")
    def ReadAlias(self, name):
        collection = self.aliases.get(name)
        return collection.path if collection else NO_PROMPT

    @dbus.service.method(SERVICE_IFACE, in_signature="so")
    def SetAlias(self, name, path):
        for collection in self.collections:
            if collection.path == path:
                self.set_alias(name, collection)
                return
        raise NoSuchObject(path)


def main(argv):
    if len(argv) < 2:
        sys.exit(__doc__)
    dbus.mainloop.glib.DBusGMainLoop(set_as_default=True)
    conn = dbus.bus.BusConnection(argv[1])
    loop = GLib.MainLoop()
    conn.call_on_disconnection(lambda _: loop.quit())
    if "--never-claim" in argv:
        GLib.timeout_add_seconds(60, loop.quit)
    else:
        service = None if "--empty" in argv else Service(conn, "--locked" in argv, "--no-collection" not in argv)
        name = dbus.service.BusName(BUS_NAME, conn, do_not_queue=True)  # kept: the name goes with it
        print("ready", flush=True)
    loop.run()


if __name__ == "__main__":
    main(sys.argv)
