"""What Orca itself says while a student walks the screens by keys: Orca runs on a
private desktop with its speech server, the probe walks the student's path, and
Orca's debug file ("SPEECH OUTPUT:" lines) must hold, in order, the weighed mass, the
levels of the filling flask, each scan's start and end, and three cursor steps each
with its absorbance, exactly as the screens announced them; the material chosen in the
list; and none of the password's characters typed at the login.

usage: PELMORA_ORCA_TEST=1 orca_speaks.py PROBE
Orca works through every event of the screens before the next key (a few minutes on a
busy machine), so the test runs only when asked; it exits 77 (skipped) otherwise, and
where Orca or the desktop's tools are missing.
"""

import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import desktop_session  # noqa: E402

# Rests between two actions of the hands and between two keys, for Orca to follow the
# focus; the probe waits for each announcement to be spoken before it goes on.
PACE_MS = 600  # Orca has caught up once its debug file stays still this long
KEY_PACE_MS = 400


def spoken(text):
    """An announcement as Orca writes it in its debug file: a full stop is added at the
    end of an utterance that has none."""
    return text if text.endswith(".") else text + "."


def in_order(wanted, said):
    """The wanted utterances that Orca did not say in this order."""
    missing, at = [], 0
    for text in wanted:
        try:
            at = said.index(spoken(text), at) + 1
        except ValueError:
            missing.append(text)
    return missing


def main():
    probe = sys.argv[1]
    if os.environ.get("PELMORA_ORCA_TEST") != "1":
        print("skipped: set PELMORA_ORCA_TEST=1 to run Orca (it takes minutes)")
        return desktop_session.SKIP
    missing = desktop_session.missing_tools(orca=True)
    if missing:
        print("skipped, missing:", ", ".join(missing))
        return desktop_session.SKIP
    with desktop_session.DesktopSession(orca=True) as desktop:
        announced = desktop_session.run_probe(desktop, probe, "AWeighingAFillAScanAndThreeCursorSteps",
                                               PACE_MS, KEY_PACE_MS,
                                               desktop.orca_log)
        said = desktop.speech()
    wanted = [t for t in announced
              if re.match(r"^(Weight = |liquid |Scan of |Cursor at )", t)]
    failures = []
    steps = [t for t in wanted if t.startswith("Cursor at ")][:3]
    if len(steps) != 3 or not all(re.search(r"Abs = \d+\.\d{4}", t) for t in steps):
        failures.append("three cursor steps with the absorbance were not announced: %s" % steps)
    for kind in ("Weight = ", "liquid in the neck", "liquid at or above the mark", "Scan of "):
        if not any(t.startswith(kind) for t in wanted):
            failures.append("nothing announced began %r" % kind)
    # Until Student Login has the focus, none of the password's characters may be said
    # alone (the reference "keys1" shares none of them).
    login = next((i for i, u in enumerate(said) if u.startswith("Student Login")), len(said))
    echoed = [u for u in said[:login]
              if u.rstrip(".").lower().replace("cap ", "") in set("tulip7")]
    if echoed:
        failures.append("Orca said the password's characters: %s" % echoed)
    if not any("Acenaphthene" in u for u in said):
        failures.append("Orca never said the material chosen in the list, Acenaphthene")
    not_said = in_order(wanted, said)
    if not_said:
        failures.append("Orca did not say, in order:\n  %s\nOrca said:\n  %s"
                        % ("\n  ".join(not_said), "\n  ".join(said)))
    for failure in failures:
        print("FAIL:", failure)
    if not failures:
        print("Orca said all %d announcements in order" % len(wanted))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
