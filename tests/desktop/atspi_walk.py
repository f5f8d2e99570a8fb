"""Walks the running program's accessibility tree over AT-SPI, as a screen reader sees it.

Checks that every control showing on the main menu, and then on the Settings screen (opened by
pressing its button through AT-SPI), has a name, and that the expected controls are there with
their captions and roles. Exits non-zero with a list of what is wrong.
"""
import sys
import time

import pyatspi

CONTROL_ROLES = {
    "push button", "radio button", "check box", "text", "list", "slider", "image",
    "toggle button", "combo box", "spin button", "page tab",
}

MAIN_MENU = [("push button", n) for n in (
    "Play", "Settings", "User Guide", "Quit", "Create A New Playlist",
    "Modify an Existing Playlist", "Copy a Playlist", "Delete a Playlist",
    "Language Customization")] + [("image", "Vellaro logo")]

SETTINGS = (
    [("push button", n) for n in (
        "Save & Exit", "Exit Without Saving", "Add a second", "Subtract a second",
        "Install Synthesized Speech",
        "Test to see if your computer has \"Synthesized Speech\" installed on it.")]
    + [("radio button", f"Skin {i}") for i in range(1, 9)]
    + [("image", f"Skin {i} picture") for i in range(1, 9)]
    + [("radio button", n) for n in (
        "Step Scanning - 2 Switches", "Timed Scanning - 1 Switch", "Touch Window / Mouse",
        "Synthesized Speech Off", "Synthesized Speech On", "On", "Off",
        "Play songs in random order", "Play songs in playlist order")]
    + [("check box", n) for n in (
        "Skip", "Replay", "Previous", "Change Playlist", "Pause", "Change Skin")]
    + [("slider", "Seconds between scan steps")]
)


def wait_for(what, probe, seconds=20):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        found = probe()
        if found:
            return found
        time.sleep(0.1)
    sys.exit(f"FAIL: {what} did not appear on the accessibility bus")


def find_app(name):
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is not None and app.name == name:
            return app
    return None


def showing_controls(node):
    """(role, name, node) of every showing control under node, hidden branches left out."""
    found = []
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is None or not child.getState().contains(pyatspi.STATE_SHOWING):
            continue
        role = child.getRoleName()
        if role in CONTROL_ROLES:
            found.append((role, child.name, child))
        found.extend(showing_controls(child))
    return found


def check_screen(title, controls, expected):
    problems = [f"{title}: a {role} without a name" for role, name, _ in controls if not name]
    have = {(role, name) for role, name, _ in controls}
    problems += [f"{title}: no {role} named {name!r}" for role, name in expected
                 if (role, name) not in have]
    print(f"{title}: {len(controls)} named controls showing")
    return problems


def main():
    app = wait_for("the program", lambda: find_app("vellaro"))
    menu = wait_for("the main menu", lambda: [c for c in showing_controls(app)
                                              if c[:2] == ("push button", "Settings")])
    problems = check_screen("main menu", showing_controls(app), MAIN_MENU)

    button = menu[0][2]
    action = button.queryAction()
    press = [i for i in range(action.nActions) if action.getName(i) in ("press", "Press")]
    action.doAction(press[0] if press else 0)
    wait_for("the Settings screen", lambda: [c for c in showing_controls(app)
                                             if c[:2] == ("push button", "Exit Without Saving")])
    problems += check_screen("Settings", showing_controls(app), SETTINGS)

    for p in problems:
        print("FAIL:", p, file=sys.stderr)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
