"""A desktop of our own for accessibility checks: an X server, a D-Bus session
bus and the accessibility bus with its registry, all started here and all
stopped again, with no process and no file left behind.

    with AccessibleDesktop() as desktop:
        game = desktop.start([program])
        ...

Inside the block os.environ points at the new display and session bus, so
pyatspi must be imported only there.
"""

import ctypes
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time

BUS_LAUNCHER = "/usr/libexec/at-spi-bus-launcher"
PR_SET_CHILD_SUBREAPER = 36
PR_SET_PDEATHSIG = 1
_libc = ctypes.CDLL(None, use_errno=True)


def wait_until(condition, timeout, what, step=0.02):
    """Polls `condition` until it gives something true; fails after `timeout` s."""
    deadline = time.monotonic() + timeout
    while True:
        value = condition()
        if value:
            return value
        if time.monotonic() > deadline:
            raise TimeoutError(f"gave up after {timeout} s waiting for {what}")
        time.sleep(step)


class Failures:
    """The checks of one run that failed, each printed as it fails; the run goes on."""

    def __init__(self):
        self.messages = []

    def check(self, condition, message):
        if not condition:
            self.messages.append(message)
            print("FAIL:", message, flush=True)
        return condition


def accessible_chromium(profile):
    """Chromium, driven by its driver, with its accessibility forced on: on the desktop's bus
    once ACCESSIBILITY_ENABLED=1 is in the environment."""
    from selenium import webdriver
    from selenium.webdriver.chrome.service import Service

    options = webdriver.ChromeOptions()
    options.binary_location = shutil.which("chromium") or "/usr/bin/chromium"
    for argument in [f"--user-data-dir={profile}", "--force-renderer-accessibility",
                     "--window-size=1100,900", "--disable-gpu", "--no-first-run",
                     "--disable-extensions"]:
        options.add_argument(argument)
    if os.geteuid() == 0:
        options.add_argument("--no-sandbox")  # chromium's sandbox refuses to run as root
    service = Service(shutil.which("chromedriver") or "/usr/bin/chromedriver")
    return webdriver.Chrome(service=service, options=options)


def _read_line(fd, timeout, what):
    """One line from a pipe the child writes once it is ready."""
    deadline = time.monotonic() + timeout
    data = b""
    while not data.endswith(b"\n"):
        if time.monotonic() > deadline:
            raise TimeoutError(f"gave up waiting for {what}")
        chunk = os.read(fd, 256)
        if not chunk:
            raise RuntimeError(f"{what}: the program ended before it was ready")
        data += chunk
    return data.decode().strip()


def _session_bus_config(directory):
    path = os.path.join(directory, "session.conf")
    with open(path, "w") as f:
        f.write(f"""<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:dir={directory}</listen>
  <auth>EXTERNAL</auth>
  <standard_session_servicedirs/>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
""")
    return path


class AccessibleDesktop:
    def __init__(self, screen="1280x1024x24"):
        self.screen = screen
        self.processes = []  # in the order started; stopped in reverse
        self._saved_env = None

    def __enter__(self):
        # Daemons that the buses start on demand, once orphaned, become our
        # children, so that we can reap them and see that none is left.
        _libc.prctl(PR_SET_CHILD_SUBREAPER, 1, 0, 0, 0)
        # Stopped from outside, still stop everything and remove the files.
        signal.signal(signal.SIGTERM, lambda *_: sys.exit(128 + signal.SIGTERM))
        self._tmp = tempfile.TemporaryDirectory(prefix="brindlecove-a11y-")
        self._saved_env = dict(os.environ)
        try:
            self._start_all()
        except BaseException:
            self.__exit__(None, None, None)
            raise
        return self

    def _start_all(self):
        directory = self._tmp.name
        os.environ["XDG_RUNTIME_DIR"] = directory
        os.environ["HOME"] = directory  # settings written by anyone land here
        os.environ["XDG_CONFIG_HOME"] = os.path.join(directory, "config")
        os.environ["XDG_CACHE_HOME"] = os.path.join(directory, "cache")
        os.environ["XDG_DATA_HOME"] = os.path.join(directory, "data")
        os.environ["XDG_STATE_HOME"] = os.path.join(directory, "state")  # the game kept in play
        for name in ("AT_SPI_BUS_ADDRESS", "QT_LINUX_ACCESSIBILITY_ALWAYS_ON",
                     "QT_ACCESSIBILITY", "QT_QPA_PLATFORM", "WAYLAND_DISPLAY"):
            os.environ.pop(name, None)

        read_end, write_end = os.pipe()
        self._spawn(["Xvfb", "-displayfd", str(write_end), "-screen", "0", self.screen,
                     "-nolisten", "tcp", "-auth", "/dev/null"], pass_fds=(write_end,),
                    stdout=subprocess.DEVNULL)
        os.close(write_end)
        os.environ["DISPLAY"] = ":" + _read_line(read_end, 20, "the X server")
        os.close(read_end)

        read_end, write_end = os.pipe()
        self._spawn(["dbus-daemon", "--nofork", "--config-file",
                     _session_bus_config(directory), f"--print-address={write_end}"],
                    pass_fds=(write_end,))
        os.close(write_end)
        os.environ["DBUS_SESSION_BUS_ADDRESS"] = _read_line(read_end, 20, "the session bus")
        os.close(read_end)

        self._spawn([BUS_LAUNCHER, "--launch-immediately"])
        self.accessibility_bus = wait_until(self._accessibility_bus_address, 20,
                                            "the accessibility bus")

    def _accessibility_bus_address(self):
        found = subprocess.run(
            ["dbus-send", "--session", "--print-reply=literal", "--dest=org.a11y.Bus",
             "/org/a11y/bus", "org.a11y.Bus.GetAddress"],
            capture_output=True, text=True)
        return found.stdout.strip() if found.returncode == 0 else ""

    def registered_events(self):
        """The event types that listeners have registered, as the registry tells any
        program that asks, spelt as a listener names them ("object:text-changed";
        the registry says "Object:TextChanged:"); None while no registry answers."""
        found = subprocess.run(
            ["dbus-send", f"--bus={self.accessibility_bus}", "--print-reply",
             "--dest=org.a11y.atspi.Registry", "/org/a11y/atspi/registry",
             "org.a11y.atspi.Registry.GetRegisteredEvents"],
            capture_output=True, text=True)
        if found.returncode != 0:
            return None  # no registry answered
        # Each listener is a pair of strings: its bus name (":1.0"), then the event.
        events = re.findall(r'string "([^":][^"]*)"', found.stdout)
        return {re.sub(r"(?<=[a-z])([A-Z])", r"-\1", event).lower().rstrip(":")
                for event in events}

    def _spawn(self, argv, **kwargs):
        kwargs.setdefault("stderr", subprocess.DEVNULL)
        # Killed from outside (a test's timeout), we take our children with us.
        process = subprocess.Popen(argv, start_new_session=True, preexec_fn=_die_with_parent,
                                   **kwargs)
        self.processes.append(process)
        return process

    def start(self, argv, env=None, **kwargs):
        """Starts a program on this desktop; it is stopped with the desktop."""
        environment = dict(os.environ)
        environment.update(env or {})
        return self._spawn(argv, env=environment, **kwargs)

    def stop(self, process, timeout=10):
        if process.poll() is None:
            process.send_signal(signal.SIGTERM)
            try:
                process.wait(timeout)
            except subprocess.TimeoutExpired:
                process.kill()
                process.wait()

    def __exit__(self, *exc):
        for process in reversed(self.processes):
            self.stop(process)
        self._reap_orphans()
        os.environ.clear()
        os.environ.update(self._saved_env)
        self._tmp.cleanup()
        return False

    def _reap_orphans(self):
        """Ends whatever the buses started on demand (the registry, say)."""
        deadline = time.monotonic() + 10
        while True:
            children = _children_of(os.getpid())
            for pid in children:
                try:
                    os.kill(pid, signal.SIGTERM if time.monotonic() < deadline else signal.SIGKILL)
                except ProcessLookupError:
                    pass
            try:
                while os.waitpid(-1, os.WNOHANG)[0] > 0:
                    pass
            except ChildProcessError:
                pass
            if not _children_of(os.getpid()):
                return
            time.sleep(0.05)


def _die_with_parent():
    _libc.prctl(PR_SET_PDEATHSIG, signal.SIGTERM, 0, 0, 0)


def _children_of(pid):
    """The live child processes of `pid`, from /proc."""
    children = []
    for entry in os.listdir("/proc"):
        if not entry.isdigit():
            continue
        try:
            with open(f"/proc/{entry}/stat") as f:
                fields = f.read().rsplit(")", 1)[1].split()
        except OSError:
            continue
        if int(fields[1]) == pid and fields[0] != "Z":
            children.append(int(entry))
    return children
