#!/usr/bin/python3
"""The sync of lichlumo-cli end to end against Debian's radicale on 127.0.0.1.

    e2e_sync.py <lichlumo-cli> [case ...]

Each program home is its own XDG data and config folder, with the session
bus pointing at a socket that does not exist: the password goes to the file
store (--store-password-in-file) and the machine's buses are never reached.
python3-caldav (read_calendar.py, and this script as a foreign client) reads
the calendar back and changes it as another program would; fault_proxy.py
answers wrong in the middle of a sync. Cases: two-homes, faults, kill-loop,
tls (all when none is named). Exits 77 (skipped) without radicale or
python3-caldav.
"""
import datetime
import json
import os
import random
import select
import shutil
import subprocess
import sys
import tempfile
import time
import urllib.parse

SUPPORT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support", "caldav")
FAMILY = "Lịch Lumo – Gia đình"
COMMAND_LIMIT = 120  # seconds for any one command

# Exit statuses of `sync` and `sync setup` (docs/EVENTS.md).
IN_STEP, REFUSED, SERVER_FAULT, NOT_IN_STEP, UNREACHABLE, UNTRUSTED = 0, 7, 8, 9, 6, 10

failures = []


def check(condition, what):
    """Records a failed expectation and goes on, so one run shows them all."""
    if not condition:
        failures.append(what)
        print(f"FAIL: {what}", file=sys.stderr, flush=True)
    return condition


def wait_until(predicate, limit, what):
    deadline = time.monotonic() + limit
    while not predicate():
        if time.monotonic() > deadline:
            raise AssertionError(f"gave up waiting ({limit} s) for {what}")
        time.sleep(0.05)


class Server:
    """A helper script of tests/support/caldav that prints one JSON line and
    serves until ended."""

    def __init__(self, *args, env=None):
        self.process = subprocess.Popen([os.path.join(SUPPORT, args[0]), *args[1:]], stdout=subprocess.PIPE,
                                        stdin=subprocess.DEVNULL, env=env, text=True)
        ready, _, _ = select.select([self.process.stdout], [], [], 60)
        line = self.process.stdout.readline() if ready else ""
        if not line:
            self.stop()
            raise AssertionError(f"{args[0]} did not start")
        self.info = json.loads(line)

    def stop(self):
        if self.process.poll() is None:
            self.process.terminate()
            try:
                self.process.wait(20)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()


class Proxy(Server):
    def __init__(self, upstream, folder):
        self.rules_path, self.stats_path = os.path.join(folder, "rules"), os.path.join(folder, "stats")
        super().__init__("fault_proxy.py", "--upstream", upstream, "--rules", self.rules_path, "--stats",
                         self.stats_path)

    def set_rules(self, rules):
        with open(self.rules_path + ".new", "w") as f:
            json.dump(rules, f)
        os.replace(self.rules_path + ".new", self.rules_path)

    def requests(self):
        with open(self.stats_path) as f:
            return json.load(f)["requests"]


class Home:
    """One computer: its own events, sync settings and password file."""

    def __init__(self, cli, root, name):
        self.cli, self.name = cli, name
        folder = os.path.join(root, name)
        self.env = dict(os.environ, XDG_DATA_HOME=folder + "/data", XDG_CONFIG_HOME=folder + "/config",
                        XDG_STATE_HOME=folder + "/state", XDG_RUNTIME_DIR=folder + "/runtime",
                        HOME=folder, DBUS_SESSION_BUS_ADDRESS=f"unix:path={folder}/no-bus",
                        DBUS_SYSTEM_BUS_ADDRESS=f"unix:path={folder}/no-bus", LC_ALL="C.UTF-8")
        for sub in ("data", "config", "state"):
            os.makedirs(os.path.join(folder, sub))
        os.makedirs(self.env["XDG_RUNTIME_DIR"], mode=0o700)

    def run(self, *args, stdin=None):
        return subprocess.run([self.cli, *args], input=stdin, capture_output=True, text=True, env=self.env,
                              timeout=COMMAND_LIMIT)

    def ok(self, *args, stdin=None):
        done = self.run(*args, stdin=stdin)
        if done.returncode != 0:
            raise AssertionError(f"{self.name}: lichlumo-cli {' '.join(args)} -> {done.returncode}: {done.stderr}")
        return done.stdout

    def setup(self, url, password, *extra):
        return self.run("sync", "setup", url, "--user", "bo", "--password-stdin", "--store-password-in-file",
                        *extra, stdin=password + "\n")

    def sync(self):
        return self.run("sync")

    def add(self, name, *args):
        return self.ok("events", "add", name, *args).strip()

    def events(self, since=None):
        """`events --json` as a list of objects, without the days left (the
        one field that moves with the hour of the run)."""
        out = self.ok("events", "--json", *(["--from", since.isoformat()] if since else []))
        listed = [json.loads(line) for line in out.splitlines() if line.strip()]
        for event in listed:
            event.pop("daysLeft", None)
        return listed

    def calendar_url(self):
        return json.loads(self.ok("sync", "status", "--json"))["calendarUrl"]


def window():
    """The years on the calendar: last year to ten years on."""
    year = datetime.date.today().year
    return datetime.date(year - 1, 1, 1), datetime.date(year + 10, 12, 31)


def expected_occurrences(home):
    """{event id: sorted solar dates} of every occurrence in the window, walked
    with `events --from` from the window's first day."""
    first, last = window()
    result = {}
    cursor = {event["id"]: first for event in home.events()}
    answers = {}
    while cursor:
        for event_id, since in list(cursor.items()):
            if since not in answers:
                answers[since] = {e["id"]: e for e in home.events(since)}
            event = answers[since].get(event_id)
            day = datetime.date.fromisoformat(event["next"]) if event and event["next"] else None
            if day is None or day > last:
                del cursor[event_id]
                result.setdefault(event_id, [])
                continue
            result.setdefault(event_id, []).append(day.isoformat())
            cursor[event_id] = day + datetime.timedelta(days=1)
    return result


def read_back(url, password, certificate=None):
    args = [os.path.join(SUPPORT, "read_calendar.py"), "--user", "bo"]
    if certificate:
        args += ["--certificate", certificate]
    done = subprocess.run([*args, url], input=password + "\n", capture_output=True, text=True, timeout=COMMAND_LIMIT)
    if done.returncode != 0:
        raise AssertionError(f"read_calendar.py failed: {done.stderr}")
    return json.loads(done.stdout)


def check_calendar(what, resources, home):
    """The calendar holds one resource per occurrence of the home's list, each
    once, each carrying its event's id; returns the foreign resources."""
    ours = [r for r in resources if os.path.basename(r["href"]).startswith("lichlumo-")]
    uids = [r["uid"] for r in ours]
    check(len(uids) == len(set(uids)), f"{what}: a UID is on the calendar twice")
    check(all(r["x"].get("X-LICHLUMO-ID") for r in ours), f"{what}: a resource of ours without X-LICHLUMO-ID")
    found = {}
    for r in ours:
        found.setdefault(r["x"].get("X-LICHLUMO-ID"), []).append(r["dtstart"])
    expected = expected_occurrences(home)
    check({k: sorted(v) for k, v in found.items()} == {k: v for k, v in expected.items() if v},
          f"{what}: the calendar's occurrences are not the list's "
          f"({sum(map(len, found.values()))} on the calendar, {sum(map(len, expected.values()))} expected)")
    return [r for r in resources if r not in ours]


def direct(url, server_url, proxy_url):
    """A calendar URL set up through the proxy, as radicale's own."""
    return server_url + url[len(proxy_url):] if url.startswith(proxy_url) else url


def caldav_calendar(url, password):
    import caldav
    return caldav.DAVClient(url=url, username="bo", password=password).calendar(url=url)


def synced(home, what):
    done = home.sync()
    check(done.returncode == IN_STEP, f"{what}: sync on {home.name} -> {done.returncode}: {done.stderr.strip()}")
    return done.stdout


def same_lists(a, b, what):
    """The same events, in whatever order each list holds them."""
    listed = [{e["id"]: e for e in home.events()} for home in (a, b)]
    differ = sorted(i for i in listed[0].keys() | listed[1].keys() if listed[0].get(i) != listed[1].get(i))
    check(not differ, f"{what}: {a.name} and {b.name} differ in " +
          "; ".join(f"{listed[0].get(i)} / {listed[1].get(i)}" for i in differ))


def two_homes(cli, root, server):
    url, password = server.info["url"], server.info["password"]
    a, b = Home(cli, root, "a"), Home(cli, root, "b")
    done = a.setup(url, password)
    check(done.returncode == 0 and "Đã tạo lịch" in done.stdout and FAMILY in done.stdout,
          f"setup on a makes the family calendar: {done.returncode} {done.stdout} {done.stderr}")
    done = b.setup(url, password)
    check(done.returncode == 0 and "Dùng lịch" in done.stdout and FAMILY in done.stdout,
          f"setup on b finds the family calendar: {done.returncode} {done.stdout} {done.stderr}")
    calendar = a.calendar_url()
    check(calendar == b.calendar_url(), "both homes are set up on one calendar")

    # Another program's event in the same calendar, never touched.
    foreign = caldav_calendar(calendar, password).save_event(
        "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//khac//EN\r\nBEGIN:VEVENT\r\nUID:hop-lop@khac\r\n"
        "DTSTAMP:20260101T000000Z\r\nDTSTART;VALUE=DATE:20270105\r\nSUMMARY:Họp lớp\r\n"
        "END:VEVENT\r\nEND:VCALENDAR\r\n")
    foreign_href = urllib.parse.urlsplit(str(foreign.url)).path

    grandfather = a.add("Giỗ ông nội", "--lunar", "10", "3", "--year", "1950", "--kind", "gio", "--remind", "3")
    birthday = a.add("Sinh nhật mẹ", "--solar", "2", "9", "--year", "1960", "--kind", "sinh-nhat",
                     "--note", "Đặt bánh")
    a.add("Ngày cưới", "--solar", "29", "2", "--kind", "khac")
    synced(a, "add")
    synced(b, "add")
    check(len(b.events()) == 3, "add: b lists a's three events")
    same_lists(a, b, "add")

    b.ok("events", "edit", birthday, "--name", "Sinh nhật mẹ Lan", "--remind", "7")
    synced(b, "edit")
    synced(a, "edit")
    same_lists(a, b, "edit")
    check(any(e["name"] == "Sinh nhật mẹ Lan" for e in a.events()), "edit: a takes b's new name")

    removed = a.add("Giỗ bà ngoại", "--lunar", "1", "7", "--year", "1970", "--kind", "gio")
    synced(a, "remove")
    synced(b, "remove")
    a.ok("events", "remove", removed)
    synced(a, "remove")
    synced(b, "remove")
    same_lists(a, b, "remove")
    check(all(e["id"] != removed for e in b.events()), "remove: b no longer lists the event a removed")

    # Both edit one event, b a second later: b's edit is the later one and
    # wins on both, and the sync that finds both says which.
    a.ok("events", "edit", grandfather, "--note", "Sửa ở máy a")
    edited = time.time()
    wait_until(lambda: int(time.time()) > int(edited), 3, "the next second")
    b.ok("events", "edit", grandfather, "--note", "Sửa ở máy b")
    synced(a, "conflict")
    told = synced(b, "conflict")
    check("đã sửa ở cả hai nơi" in told, f"conflict: the sync that meets both edits says so: {told!r}")
    synced(a, "conflict")
    same_lists(a, b, "conflict")
    check(next(e["note"] for e in a.events() if e["id"] == grandfather) == "Sửa ở máy b",
          "conflict: the later edit wins")

    # Removed on a, edited on b: the edit stays on both.
    a.ok("events", "remove", birthday)
    b.ok("events", "edit", birthday, "--note", "Vẫn giữ")
    synced(a, "remove vs edit")
    synced(b, "remove vs edit")
    synced(a, "remove vs edit")
    same_lists(a, b, "remove vs edit")
    check(any(e["id"] == birthday and e["note"] == "Vẫn giữ" for e in a.events()),
          "remove vs edit: the edited event is back on a")

    resources = read_back(calendar, password)
    others = check_calendar("two homes", resources, a)
    check([r["href"] for r in others] == [foreign_href], "the foreign event is still there, alone besides ours")

    # One occurrence changed by another program: restored by the next sync.
    occurrence = next(r for r in resources if r["x"].get("X-LICHLUMO-ID") == grandfather)
    event = caldav_calendar(calendar, password).event_by_url(server.info["url"] + occurrence["href"].lstrip("/"))
    event.load()
    event.icalendar_component["SUMMARY"] = "Đổi ở điện thoại"
    event.save()
    told = synced(b, "foreign edit")
    check("Đã khôi phục «Giỗ ông nội»" in told, f"foreign edit: the sync says it restored it: {told!r}")
    synced(a, "foreign edit")
    same_lists(a, b, "foreign edit")
    after = read_back(calendar, password)
    check(next(r for r in after if r["href"] == occurrence["href"])["summary"] == occurrence["summary"],
          "foreign edit: the occurrence's summary is restored")
    check([r for r in after if r["href"] == foreign_href] == [r for r in resources if r["href"] == foreign_href],
          "the foreign event is unchanged")
    check_calendar("after the foreign edit", after, b)


# (rule, expected status of the sync it cuts): every rule answers in the
# middle of a first sync, at its fifth PUT.
FAULTS = [
    ("401", {"action": "status", "status": 401}, REFUSED),
    ("403", {"action": "status", "status": 403}, REFUSED),
    ("404", {"action": "status", "status": 404}, SERVER_FAULT),
    ("412 once", {"action": "status", "status": 412}, IN_STEP),
    ("412 always", {"action": "status", "status": 412, "count": 0}, NOT_IN_STEP),
    ("500", {"action": "status", "status": 500}, SERVER_FAULT),
    ("507", {"action": "status", "status": 507}, SERVER_FAULT),
    # Closed in the middle of the headers, after the server wrote it.
    ("cut answer", {"action": "cut", "bytes": 40}, UNREACHABLE),
    # Within the client's own time limit (30 s; no option shortens it).
    ("slow answer", {"action": "delay", "seconds": 2}, IN_STEP),
]


def faults(cli, root, server):
    url, password = server.info["url"], server.info["password"]
    proxy = Proxy(url, tempfile.mkdtemp(dir=root))
    try:
        for name, rule, status in FAULTS:
            home = Home(cli, root, "fault-" + name.replace(" ", "-"))
            done = home.setup(proxy.info["url"], password, "--calendar", "Lỗi " + name)
            if not check(done.returncode == 0, f"{name}: setup -> {done.returncode}: {done.stderr}"):
                continue
            home.add("Giỗ cụ", "--lunar", "5", "11", "--year", "1930", "--kind", "gio")
            home.add("Sinh nhật con", "--solar", "20", "6", "--year", "2015", "--kind", "sinh-nhat")
            before = home.events()
            proxy.set_rules([dict(rule, method="PUT", nth=5)])
            done = home.sync()
            check(done.returncode == status, f"{name}: sync -> {done.returncode}, expected {status}: {done.stderr}")
            check(status == IN_STEP or len(done.stderr.strip().splitlines()) == 1,
                  f"{name}: one line on standard error: {done.stderr!r}")
            check(home.events() == before, f"{name}: the list is whole")
            proxy.set_rules([])
            synced(home, name + ", faults off")
            check_calendar(name, read_back(direct(home.calendar_url(), url, proxy.info["url"]), password), home)
    finally:
        proxy.stop()


EVENT_COUNT, ROUNDS = 30, 10


def kill_loop(cli, root, server):
    url, password = server.info["url"], server.info["password"]
    a, b = Home(cli, root, "kill-a"), Home(cli, root, "kill-b")
    check(a.setup(url, password, "--calendar", "Bị ngắt").returncode == 0, "kill loop: setup on a")
    chance = random.Random(20261213)
    ids = [a.add(f"Ngày {i}", *(["--lunar", str(1 + i % 28), str(1 + i % 12)] if i % 2 else
                                ["--solar", str(1 + i % 28), str(1 + (i * 5) % 12)]), "--year", "1990")
           for i in range(EVENT_COUNT)]
    kills = 0
    for round_ in range(ROUNDS):
        # Work for every round after the first: an edit, an add, a removal.
        names = {e["id"]: e["name"] for e in a.events()}
        if round_:
            edited = chance.choice(ids)
            a.ok("events", "edit", edited, "--note", f"vòng {round_}")
            ids.append(a.add(f"Thêm ở vòng {round_}", "--solar", str(1 + round_), "3"))
            removed = ids.pop(chance.randrange(len(ids)))
            a.ok("events", "remove", removed)
            print(f"round {round_}: edited {names.get(edited)}, removed {names.get(removed, 'the one just added')}",
                  flush=True)
        process = subprocess.Popen([cli, "sync"], env=a.env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        # Every fourth sync is let finish, so the later ones are cut while
        # removing and editing settled events too.
        try:
            process.wait(COMMAND_LIMIT if round_ % 4 == 3 else chance.uniform(0.05, 5.0))
        except subprocess.TimeoutExpired:
            process.kill()
            kills += 1
        print(f"round {round_}: sync {'killed' if process.wait() < 0 else 'ended'}", flush=True)
    print(f"kill loop: {kills} of {ROUNDS} syncs killed", flush=True)
    print(synced(a, "after the kills"), flush=True)
    check(b.setup(url, password, "--calendar", "Bị ngắt").returncode == 0, "kill loop: setup on b")
    synced(b, "after the kills")
    same_lists(a, b, "after the kills")
    back = [e["name"] for e in b.events() if e["id"] not in ids]
    check(not back and len(b.events()) == EVENT_COUNT, f"after the kills: removed events came back: {back}")
    check_calendar("after the kills", read_back(a.calendar_url(), password), a)


def tls(cli, root):
    server = Server("radicale_server.py", "--tls")
    try:
        url, password, fingerprint = server.info["url"], server.info["password"], server.info["fingerprint"]
        home = Home(cli, root, "tls")
        done = home.setup(url, password)
        check(done.returncode == UNTRUSTED and fingerprint in done.stderr,
              f"tls: setup refuses the self-signed certificate, giving its fingerprint: {done.returncode} "
              f"{done.stderr}")
        check(not os.path.exists(os.path.join(home.env["XDG_DATA_HOME"], "lichlumo", "sync.txt")),
              "tls: a refused setup keeps no settings")
        done = home.setup(url, password, "--accept-certificate", fingerprint)
        check(done.returncode == 0, f"tls: setup with the fingerprint -> {done.returncode}: {done.stderr}")
        home.add("Giỗ ông ngoại", "--lunar", "12", "8", "--year", "1940", "--kind", "gio")
        synced(home, "tls")
        check_calendar("tls", read_back(home.calendar_url(), password, server.info["certificate"]), home)
    finally:
        server.stop()


def main():
    cli = os.path.abspath(sys.argv[1])
    cases = sys.argv[2:] or ["two-homes", "faults", "kill-loop", "tls"]
    if not shutil.which("radicale"):
        print("skip: radicale is not installed")
        return 77
    try:
        import caldav  # noqa: F401
    except ImportError:
        print("skip: python3-caldav is not installed")
        return 77
    root = tempfile.mkdtemp(prefix="lichlumo-e2e-sync-")
    runs = {"two-homes": two_homes, "faults": faults, "kill-loop": kill_loop}
    try:
        for case in cases:
            started = time.monotonic()
            server = None
            try:
                if case == "tls":
                    tls(cli, root)
                elif case in runs:
                    # A server of its own: a set-up without --calendar takes
                    # the only calendar there is.
                    server = Server("radicale_server.py")
                    runs[case](cli, root, server)
                else:
                    check(False, f"no case {case}")
            except (AssertionError, subprocess.TimeoutExpired) as e:
                check(False, f"{case}: {e}")
            finally:
                if server:
                    server.stop()
            print(f"{case}: {time.monotonic() - started:.1f} s", flush=True)
    finally:
        shutil.rmtree(root, ignore_errors=True)
    print("FAILED" if failures else "passed", flush=True)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
