"""Walks the running program's accessibility tree over AT-SPI, as a screen reader sees it.

With "menus": checks that every control showing on the main menu, and then on the Settings
screen (opened by pressing its button through AT-SPI), has a name, and that the expected
controls are there with their captions and roles. With "press ROLE NAME": presses that showing control, as a screen reader's user may. With
"player" (the player showing): the same
for the player's buttons, named by the settings file's words, then Pause pressed through AT-SPI
and the pause banner's picture. Exits non-zero with a list of what is wrong.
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

PLAYER = [("push button", n) for n in (
    "Pause", "Skip", "Replay", "Previous", "Change Playlist", "Change Skin", "Exit")]
PAUSED = [("push button", "Play")]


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


def press(node):
    action = node.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    action.doAction(names.index("press") if "press" in names else
                    names.index("Press") if "Press" in names else 0)


def showing(app, role, name):
    return lambda: [c for c in showing_controls(app) if c[:2] == (role, name)]


def walk_player(app):
    # The twin of the highlighted button carries the same name: any one will do.
    wait_for("the player", showing(app, "push button", "Exit"))
    problems = check_screen("player", showing_controls(app), PLAYER)
    press(wait_for("Pause", showing(app, "push button", "Pause"))[0][2])
    wait_for("the pause banner", showing(app, "push button", "Play"))
    problems += check_screen("paused", showing_controls(app), PAUSED)
    return problems


def walk_menus(app):
    menu = wait_for("the main menu", lambda: [c for c in showing_controls(app)
                                              if c[:2] == ("push button", "Settings")])
    problems = check_screen("main menu", showing_controls(app), MAIN_MENU)

    press(menu[0][2])
    wait_for("the Settings screen", lambda: [c for c in showing_controls(app)
                                             if c[:2] == ("push button", "Exit Without Saving")])
    problems += check_screen("Settings", showing_controls(app), SETTINGS)
    return problems


def main():
    app = wait_for("the program", lambda: find_app("vellaro"))
    if sys.argv[1] == "press":
        press(wait_for(sys.argv[3], showing(app, sys.argv[2], sys.argv[3]))[0][2])
        return 0
    problems = walk_player(app) if sys.argv[1:] == ["player"] else walk_menus(app)
    for p in problems:
        print("FAIL:", p, file=sys.stderr)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
