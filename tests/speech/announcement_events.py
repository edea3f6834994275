"""What a screen reader receives while a student walks the screens by keys: an AT-SPI
listener on a private desktop records the events, and each announcement the screens
made must have arrived as a notification appearing, with the announcement as its
name, in the order made. Among them: the weighed mass, the level in words while
filling, the start and end of each scan, and three cursor steps with the absorbance.
And a login by keys: what is typed into the reference edit reaches the listener as
text, what is typed into the password edit never does.

usage: announcement_events.py PROBE   (exit 77 where the desktop's tools are missing)
"""

import os
import re
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import desktop_session  # noqa: E402

PACE_MS = 20  # a rest between two actions, for the listener's questions


class Listener:
    """Records the events a screen reader would get: notifications shown and, when
    asked, text inserted into any control (text_inserted_into reads them). Each event
    read asks the program for its source's role and name, as Orca does; a read-out
    changing at each tick would make hundreds of such questions, so text changes are
    recorded only on request."""

    def __init__(self, Atspi, heard_file, text_changes=False):
        self.Atspi = Atspi
        self.heard = open(heard_file, "w", buffering=1)
        self.notifications = []
        self.text_inserted = []  # (control name, role name, inserted text)
        self._listener = Atspi.EventListener.new(self._on_event)
        self._listener.register("object:state-changed:showing")
        if text_changes:
            self._listener.register("object:text-changed:insert")

    def _on_event(self, event):
        try:
            source = event.source
            if event.type.startswith("object:text-changed"):
                self.text_inserted.append((source.get_name(), source.get_role_name(),
                                           str(event.any_data)))
            elif event.detail1 == 1 and source.get_role() == self.Atspi.Role.NOTIFICATION:
                # libatspi keeps a name once read; a notification's is new each time.
                source.clear_cache()
                self.notifications.append(source.get_name())
                # The probe goes on once it finds this, as in Orca's debug file.
                self.heard.write("SPEECH OUTPUT: '%s'\n" % self.notifications[-1])
        except Exception as error:  # a source gone meanwhile: nothing to read
            print("event not read:", error)

    def close(self):
        """Stops listening, so that a listener made after it hears alone."""
        self._listener.deregister("object:state-changed:showing")
        self._listener.deregister("object:text-changed:insert")
        self.heard.close()

    def text_inserted_into(self, control_name):
        """The texts inserted into the control of this accessible name, in order."""
        return [text for name, _, text in self.text_inserted if name == control_name]


def watch(desktop, probe, text_changes=False, test="Probe.TheStudentPathByKeys"):
    os.environ.update(desktop.env)
    import gi
    gi.require_version("Atspi", "2.0")
    from gi.repository import Atspi, GLib
    Atspi.init()
    heard = os.path.join(desktop.dir, "heard.txt")
    listener = Listener(Atspi, heard, text_changes)
    env = dict(desktop.env, PELMORA_PACE_MS=str(PACE_MS), PELMORA_HEARD_FILE=heard)
    output = open(os.path.join(desktop.dir, "probe.out"), "w+")
    process = subprocess.Popen([probe, "--gtest_filter=" + test], env=env, stdout=output, stderr=subprocess.STDOUT)
    loop = GLib.MainLoop()

    def probe_done():
        if process.poll() is None:
            return True
        GLib.timeout_add(1500, loop.quit)  # the last events on their way
        return False

    GLib.timeout_add(200, probe_done)
    loop.run()
    output.seek(0)
    text = output.read()
    output.close()
    if process.returncode != 0:
        print(text)
        raise SystemExit("the probe failed")
    announced = [line[len("ANNOUNCED: "):] for line in text.splitlines()
                 if line.startswith("ANNOUNCED: ")]
    return announced, listener


def check(announced, received):
    failures = []
    kinds = {
        "the weighed mass": r"^Weight = \d+\.\d+$",
        "the level below the neck": r"^liquid below the neck$",
        "the level in the neck": r"^liquid in the neck$",
        "the level at the mark": r"^liquid at or above the mark$",
        "a scan's start": r"^Scan of .+ started, 280 to 330 nm$",
        "a scan's end": r"^Scan of .+ finished, 280 to 330 nm$",
        "a cursor step": r"^Cursor at \d+\.\d nm, Abs = -?\d+\.\d{4}, Tra = \d+\.\d{4}$",
    }
    for kind, pattern in kinds.items():
        if not any(re.match(pattern, text) for text in announced):
            failures.append("nothing announced was %s" % kind)
    steps = [t for t in announced if t.startswith("Cursor at ")]
    if [s.split(",")[0] for s in steps[:3]] != ["Cursor at 280.5 nm", "Cursor at 281.0 nm",
                                                 "Cursor at 281.5 nm"]:
        failures.append("the three cursor steps were announced as %s" % steps[:3])
    if received != announced:
        failures.append("announced:\n  %s\nreceived as notifications:\n  %s"
                        % ("\n  ".join(announced), "\n  ".join(received)))
    return failures


def check_login(listener):
    """The reference typed arrives as inserted text (so the listener does hear typing);
    the password's characters arrive from no control, as no text of a password edit."""
    failures = []
    typed = "".join(listener.text_inserted_into("Session reference:"))
    if "KEYS1" not in typed:  # the validator's capitals come as the edit's whole text
        failures.append("the reference edit's insertions were %r, without 'KEYS1'" % typed)
    from_password = [(name, text) for name, role, text in listener.text_inserted
                     if role == "password text"]
    if from_password:
        failures.append("the password edit sent text: %s" % from_password)
    everything = "".join(text for _, _, text in listener.text_inserted)
    for secret in ("Tulip7", "Tulip", "ulip7"):
        if secret in everything:
            failures.append("the password's characters reached the listener: %r" % everything)
            break
    return failures


def main():
    probe = sys.argv[1]
    missing = desktop_session.missing_tools(orca=False)
    try:
        import gi
        gi.require_version("Atspi", "2.0")
    except (ImportError, ValueError):
        missing.append("gir1.2-atspi-2.0 for /usr/bin/python3")
    if missing:
        print("skipped, missing:", ", ".join(missing))
        return desktop_session.SKIP
    # One desktop for both: the accessibility library joins one bus a process.
    with desktop_session.DesktopSession() as desktop:
        _, login = watch(desktop, probe, text_changes=True, test="Probe.ALoginByKeys")
        login.close()
        announced, listener = watch(desktop, probe)
    failures = check_login(login) + check(announced, listener.notifications)
    for failure in failures:
        print("FAIL:", failure)
    if not failures:
        print("%d announcements, each received once, in order" % len(announced))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
