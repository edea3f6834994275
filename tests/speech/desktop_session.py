"""A private desktop for a screen-reader test: an X display, a session bus, the
accessibility bus and a window manager, in a temporary home of its own; optionally
Orca with its speech server. Everything started here is stopped on leaving.

Used as `with DesktopSession(orca=...) as desktop:`; desktop.env is the environment
for the program under test.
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

SKIP = 77  # CTest's skip code, set as SKIP_RETURN_CODE
PR_SET_CHILD_SUBREAPER = 36

# The debug file of Orca is block-buffered and Orca refuses to start while another
# Orca of the same user runs anywhere on the machine (it looks for the process name);
# each test's Orca has a desktop of its own, so the wrapper writes the file line by
# line and leaves other Orcas alone.
ORCA_WRAPPER = r'''
import builtins, sys
debug_file = sys.argv[1]
real_open = builtins.open
def line_buffered_open(file, mode="r", *args, **kwargs):
    if file == debug_file and "w" in mode:
        return real_open(file, mode, 1)
    return real_open(file, mode, *args, **kwargs)
builtins.open = line_buffered_open
sys.argv = ["orca", "--debug-file=" + debug_file] + sys.argv[2:]
launcher = {"__name__": "orca_launcher"}
exec(compile(real_open("/usr/bin/orca").read(), "/usr/bin/orca", "exec"), launcher)
launcher["otherOrcas"] = lambda: []
sys.exit(launcher["main"]())
'''


def missing_tools(orca):
    tools = ["Xvfb", "dbus-daemon", "metacity", "gsettings", "/usr/libexec/at-spi-bus-launcher"]
    if orca:
        tools += ["/usr/bin/orca", "speech-dispatcher", "/usr/lib/speech-dispatcher-modules/sd_espeak-ng"]
    return [t for t in tools if shutil.which(t) is None and not os.access(t, os.X_OK)]


def wait_for(condition, seconds, what):
    deadline = time.monotonic() + seconds
    while not condition():
        if time.monotonic() > deadline:
            raise RuntimeError("gave up waiting for " + what)
        time.sleep(0.1)


class DesktopSession:
    def __init__(self, orca=False):
        self.orca = orca
        self.processes = []
        self.dir = None
        self.env = None
        self.orca_log = None

    def _start(self, args, **kwargs):
        process = subprocess.Popen(args, env=self.env, **kwargs)
        self.processes.append(process)
        return process

    def __enter__(self):
        # Daemons started on the way (the speech server, the accessibility registry)
        # leave their parents; as the subreaper this process gets them back and stops
        # them on leaving, and collects what has ended.
        ctypes.CDLL(None, use_errno=True).prctl(PR_SET_CHILD_SUBREAPER, 1, 0, 0, 0)
        # A test stopped from outside (a time limit) cleans up as well.
        signal.signal(signal.SIGTERM, lambda *_: sys.exit(128 + signal.SIGTERM))
        self.dir = tempfile.mkdtemp(prefix="pelmora-speech-")
        try:
            self._set_up()
        except BaseException:
            self.__exit__(None, None, None)
            raise
        return self

    def _set_up(self):
        home = os.path.join(self.dir, "home")
        runtime = os.path.join(self.dir, "run")
        config = os.path.join(home, ".config")
        os.makedirs(os.path.join(config, "speech-dispatcher"))
        os.makedirs(runtime, mode=0o700)
        env = {k: v for k, v in os.environ.items()
               if not k.startswith(("DBUS_", "AT_SPI", "XDG_", "WAYLAND", "QT_QPA"))}
        env.pop("DISPLAY", None)
        env.update(HOME=home, XDG_RUNTIME_DIR=runtime, XDG_CONFIG_HOME=config,
                   XDG_DATA_HOME=os.path.join(home, ".local/share"),
                   XDG_CACHE_HOME=os.path.join(home, ".cache"),
                   NO_AT_BRIDGE="0",
                   QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb",
                   LANG="C.UTF-8", LANGUAGE="")
        self.env = env
        # Speech goes nowhere: no sound card is needed.
        with open(os.path.join(home, ".asoundrc"), "w") as f:
            f.write("pcm.!default { type null }\n")
        with open(os.path.join(config, "speech-dispatcher", "speechd.conf"), "w") as f:
            f.write('AudioOutputMethod "alsa"\n'
                    'AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"\n'
                    'DefaultModule espeak-ng\n')

        read_fd, write_fd = os.pipe()
        self._start(["Xvfb", "-displayfd", str(write_fd), "-screen", "0", "1024x768x24",
                     "-nolisten", "tcp"], pass_fds=(write_fd,),
                    stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write_fd)
        with os.fdopen(read_fd) as f:
            display = f.readline().strip()
        if not display:
            raise RuntimeError("Xvfb did not start")
        env["DISPLAY"] = ":" + display

        bus = self._start(["dbus-daemon", "--session", "--nofork", "--print-address=1"],
                          stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        env["DBUS_SESSION_BUS_ADDRESS"] = bus.stdout.readline().strip()

        self._start(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"],
                    stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self._start(["metacity", "--sm-disable"], stdout=subprocess.DEVNULL,
                    stderr=subprocess.DEVNULL)
        subprocess.run(["gsettings", "set", "org.gnome.desktop.interface",
                        "toolkit-accessibility", "true"], env=env, check=False)
        wait_for(self._accessibility_bus_up, 20, "the accessibility bus")
        if self.orca:
            self._start_orca()

    def _accessibility_bus_up(self):
        probe = subprocess.run(["dbus-send", "--session", "--print-reply",
                                "--dest=org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus.GetAddress"],
                               env=self.env, capture_output=True)
        return probe.returncode == 0

    def _start_orca(self):
        wrapper = os.path.join(self.dir, "orca_launcher.py")
        with open(wrapper, "w") as f:
            f.write(ORCA_WRAPPER)
        self.orca_log = os.path.join(self.dir, "orca.log")
        self._orca_out = open(os.path.join(self.dir, "orca.out"), "w")
        self._start([sys.executable, wrapper, self.orca_log, "-u",
                     os.path.join(self.dir, "orca-prefs")],
                    stdout=self._orca_out, stderr=subprocess.STDOUT)
        wait_for(lambda: "Screen reader on." in self.orca_text(), 60, "Orca to start")

    def orca_text(self):
        try:
            with open(self.orca_log, errors="replace") as f:
                return f.read()
        except FileNotFoundError:
            return ""

    def speech(self):
        """What Orca said so far, one utterance a line."""
        # A list's new item is written with its voice in brackets: 'Acenaphthene'[{...}].
        return re.findall(r"SPEECH OUTPUT: '(.*)' ?\[?\{", self.orca_text())

    def _stop_speech_server(self):
        pid_file = os.path.join(self.env["XDG_RUNTIME_DIR"], "speech-dispatcher", "pid",
                                "speech-dispatcher.pid")
        try:
            with open(pid_file) as f:
                pid = int(f.read().strip())
            os.kill(pid, signal.SIGTERM)
            wait_for(lambda: not os.path.exists("/proc/%d/cmdline" % pid)
                     or open("/proc/%d/stat" % pid).read().split()[2] == "Z", 10,
                     "the speech server to stop")
        except (FileNotFoundError, ValueError, ProcessLookupError, RuntimeError):
            pass

    def _children(self):
        children = []
        for entry in os.listdir("/proc"):
            if entry.isdigit():
                try:
                    with open("/proc/%s/stat" % entry) as f:
                        fields = f.read().rsplit(")", 1)[1].split()
                except OSError:
                    continue
                if int(fields[1]) == os.getpid():
                    children.append((int(entry), fields[0]))
        return children

    def _stop_adopted(self):
        for pid, state in self._children():
            if state != "Z":
                try:
                    os.kill(pid, signal.SIGTERM)
                except ProcessLookupError:
                    pass
        deadline = time.monotonic() + 10
        while self._children() and time.monotonic() < deadline:
            try:
                os.waitpid(-1, os.WNOHANG)
            except ChildProcessError:
                break
            time.sleep(0.05)

    def __exit__(self, *exc):
        for process in reversed(self.processes):
            if process.poll() is None:
                process.terminate()
                try:
                    process.wait(timeout=15)
                except subprocess.TimeoutExpired:
                    process.kill()
                    process.wait()
        if self.env is not None:
            self._stop_speech_server()
        self._stop_adopted()
        if getattr(self, "_orca_out", None):
            self._orca_out.close()
        if os.environ.get("PELMORA_KEEP_SPEECH_DIR"):
            print("kept", self.dir)
        else:
            shutil.rmtree(self.dir, ignore_errors=True)
        return False


def run_probe(desktop, probe, test, pace_ms, key_pace_ms, heard_file):
    """Runs one test of the probe on the desktop; returns what it announced, in order."""
    env = dict(desktop.env, PELMORA_PACE_MS=str(pace_ms), PELMORA_KEY_PACE_MS=str(key_pace_ms),
               PELMORA_HEARD_FILE=heard_file)
    result = subprocess.run([probe, "--gtest_filter=Probe." + test], env=env,
                            capture_output=True, text=True, timeout=1200)
    if result.returncode != 0:
        sys.stdout.write(result.stdout + result.stderr)
        raise RuntimeError("the probe failed")
    return [line[len("ANNOUNCED: "):] for line in result.stdout.splitlines()
            if line.startswith("ANNOUNCED: ")]
