#!/usr/bin/python3
"""The Windows build's main window as a screen reader reads it through oleacc, held against what a
screen reader reads of the Linux build through AT-SPI (tests/e2e/opening_controls.json), control
for control: the name and description always, the role through the table of roles below, the
value where the interface has one (a box, the drop-down box, the meter) and the state where the
table's value is one (a lamp, a button). Then the beat button described at run time, read back.

    check_opening_controls.py PROBE_EXE OPENING_CONTROLS_JSON

Runs the probe (kadenzo-accessibility-probe.exe) under Wine, on the display and Wine prefix it is
given (tools/wine-session on a virtual display), prints both sides control for control and exits
non-zero when any control differs otherwise than listed below."""

import argparse
import json
import subprocess
import sys

# The interface's role names, as the probe writes them, to the names AT-SPI gives the same roles.
ROLES = {
    "editable text": "text",
    "push button": "push button",
    "radio button": "radio button",
    "combo box": "combo box",
    "progress bar": "progress bar",
}

# Rows of the Linux table that are no control on Windows, by the system's nature, by name.
NOT_ON_WINDOWS = {
    "システム メニュー": "the window menu's button is a control of the title bar that the Qt "
    "build draws itself; on Windows the title bar and its window menu are the "
    "system's, a part of the window's frame (OBJID_SYSMENU), not a control of the "
    "dialog's client area",
}

# Where Wine's oleacc reads otherwise than Windows: Wine's answer and why, by the table's role and
# what is compared. Only under Wine; an answer that Wine no longer gives fails, so that the list
# stays true.
WINE_NO_PROXY = (
    "Wine's oleacc has the system's object of its own for an edit only: every other "
    "window reads as a bare client object, with the client role, no value and no "
    "state of its kind, such as checked"
)
WINE_GIVES = {
    ("push button", "role"): ("client", WINE_NO_PROXY),
    ("radio button", "role"): ("client", WINE_NO_PROXY),
    ("combo box", "role"): ("client", WINE_NO_PROXY),
    ("progress bar", "role"): ("client", WINE_NO_PROXY),
    ("combo box", "value"): (None, WINE_NO_PROXY + "; the box's text is its field's value"),
    ("progress bar", "value"): (None, WINE_NO_PROXY),
}

# What Wine cannot show at all, so that a check of it passes there whatever the program does.
WINE_CANNOT_SHOW = {
    ("radio button", "value"): "Wine gives a lamp no checked state, lit or not",
}

# The tempo the probe writes into the tempo box, and the beat button's description then: the
# button is described by the box, in the box's unit.
TEMPO = "120"
TEMPO_DESCRIPTION = "120 BPM"

BS_TYPEMASK = 0x0F
BS_GROUPBOX = 0x07


class Failed(Exception):
    pass


def run_probe(probe):
    run = subprocess.run(
        ["wine", probe, TEMPO], capture_output=True, text=True, encoding="utf-8", timeout=90
    )
    if run.returncode != 0:
        raise Failed(f"the probe ended with status {run.returncode}: {run.stderr.strip()}")
    lines = [json.loads(line) for line in run.stdout.splitlines() if line.startswith("{")]
    system = [line["system"] for line in lines if "system" in line]
    if not system:
        raise Failed(f"the probe read no window: {run.stdout.strip()} {run.stderr.strip()}")
    return (
        system[0],
        [line["control"] for line in lines if "control" in line],
        next((line["described"] for line in lines if "described" in line), None),
    )


def is_control(control):
    """The labels and the frame around the lamps are what a screen reader reads around the
    controls: the Linux table leaves them out by their role, this side by their window's class,
    since under Wine every window but an edit has the same role."""
    if control["class"].lower() == "static":
        return False
    return not (
        control["class"].lower() == "button" and control["style"] & BS_TYPEMASK == BS_GROUPBOX
    )


def percent(value):
    """The meter's value, a percent of its range of 0 to 100, as the table writes its position."""
    return None if value is None else f"{float(value.rstrip('% ')):g}"


def state_word(control, role):
    """The table's value for a lamp or a button, from the object's states."""
    states = control["states"]
    if role == "radio button":
        return "checked" if "checked" in states else "not checked"
    if "invisible" in states:
        return "hidden"
    return "disabled" if "unavailable" in states else "enabled"


def value_of(control, role):
    """The table's value for a row of role, as the interface gives it: the value itself for a
    box, the drop-down box and the meter, the state for a lamp and a button."""
    if role in ("text", "combo box"):
        return control["value"]
    if role == "progress bar":
        return percent(control["value"])
    return state_word(control, role)


def windows_reading(control, role):
    """(what, as Windows reads it) of a control, for a row of role."""
    reading = [
        ("name", control["name"] or ""),
        ("description", control["description"] or ""),
        ("role", ROLES.get(control["role"], control["role"])),
        ("value", value_of(control, role)),
    ]
    if role == "combo box":
        field = control.get("field") or {"name": None, "description": None, "value": None}
        reading += [
            ("field name", field["name"] or ""),
            ("field description", field["description"] or ""),
            ("field value", field["value"]),
        ]
    return reading


def linux_reading(row):
    reading = {
        "name": row["name"],
        "description": row["description"],
        "role": row["role"],
        "value": row["value"],
    }
    # The box's text field takes the focus for it and is read for it.
    if row["role"] == "combo box":
        reading.update(
            {
                "field name": row["name"],
                "field description": row["description"],
                "field value": row["value"],
            }
        )
    return reading


def compare(row, control, wine):
    """The differences of one control from its row, and the known ones of Wine's seen."""
    differences, known = [], []
    expected = linux_reading(row)
    for what, actual in windows_reading(control, row["role"]):
        if wine and (row["role"], what) in WINE_CANNOT_SHOW:
            known.append(f"{what} not shown: {WINE_CANNOT_SHOW[(row['role'], what)]}")
        listed = WINE_GIVES.get((row["role"], what)) if wine else None
        if listed and actual == listed[0] and actual != expected[what]:
            known.append(f"{what} {actual!r}: {listed[1]}")
        elif listed:
            differences.append(
                f"{what} {actual!r}, where Wine is listed as giving "
                f"{listed[0]!r} and Linux reads {expected[what]!r}"
            )
        elif actual != expected.get(what):
            differences.append(f"{what} {actual!r}, not {expected.get(what)!r}")
    return differences, known


def shown(control):
    value = control["value"] if control["value"] is not None else "-"
    return (
        f"{control['role']} | {control['name']} | {control['description'] or ''} | {value} "
        f"[{', '.join(control['states'])}]"
    )


def check_controls(table, system, controls):
    wine = system.startswith("Wine")
    rows = [row for row in table if row["name"] not in NOT_ON_WINDOWS]
    for row in table:
        if row["name"] in NOT_ON_WINDOWS:
            print(f"not on Windows: {row['role']} {row['name']!r}: {NOT_ON_WINDOWS[row['name']]}")
    controls = [control for control in controls if is_control(control)]
    failures = 0
    for index in range(max(len(rows), len(controls))):
        row = rows[index] if index < len(rows) else None
        control = controls[index] if index < len(controls) else None
        print(f"{index + 1:2}. linux:   " + (" | ".join(row.values()) if row else "(none)"))
        print("    windows: " + (shown(control) if control else "(none)"))
        if control and "field" in control:
            print("      field: " + shown(control["field"]))
        if not row or not control:
            print("    FAIL: no such control on the other side")
            failures += 1
            continue
        differences, known = compare(row, control, wine)
        for difference in known:
            print(f"    known under Wine: {difference}")
        for difference in differences:
            print(f"    FAIL: {difference}")
        failures += bool(differences)
    return failures


def check_described(described, controls):
    """The beat button described by the tempo box as its text changes: a screen reader holding
    its object, or asking anew, reads the new description, the name stays, and the change is
    announced."""
    if not described:
        print("FAIL: the probe did not describe the beat button")
        return 1
    print("described at run time:", json.dumps(described, ensure_ascii=False))
    name = next((c["name"] for c in controls if c["id"] == described["id"]), None)
    checks = [
        (described["before"] == "0 BPM", "the beat button is described by the opening tempo"),
        (described["held"] == TEMPO_DESCRIPTION, "the object held from before reads the new one"),
        (described["new"] == TEMPO_DESCRIPTION, "an object asked for anew reads it"),
        (described["name"] == name, f"the name stays {name!r}"),
        (described["announced"], "the change is announced (EVENT_OBJECT_DESCRIPTIONCHANGE)"),
    ]
    for passed, what in checks:
        print(("ok: " if passed else "FAIL: ") + what)
    return sum(not passed for passed, _ in checks)


def main():
    options = argparse.ArgumentParser(
        description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter
    )
    options.add_argument("probe")
    options.add_argument("table")
    args = options.parse_args()
    with open(args.table, encoding="utf-8") as table_file:
        table = json.load(table_file)
    try:
        system, controls, described = run_probe(args.probe)
    except (Failed, subprocess.TimeoutExpired) as failure:
        print("FAIL:", failure)
        return 1
    print("system:", system)
    failures = check_controls(table, system, controls)
    failures += check_described(described, controls)
    print(f"{failures} failed" if failures else "every control reads as on Linux")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
