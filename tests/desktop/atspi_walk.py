"""Walks the running program's accessibility tree over AT-SPI, as a screen reader sees it.

With "menus": checks that every control showing on the main menu, and then on the Settings
screen (opened by pressing its button through AT-SPI), has a name, and that the expected
controls are there with their captions and roles. With "screens": every other
carer screen the same way, opened and closed by its buttons, each gone once closed; with
"picker" (the picker showing), the picker. With "press ROLE NAME": presses that showing control, as a screen reader's user may. With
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


# Every other screen, each opened by pressing a button of the screen before it, named by the
# panel (or window) it shows, and closed by a button of its own: (panel, open by, close by). Each screen in
# front is checked alone: what other screens it covers is another matter.
SCREENS = [
    ("Settings", "Settings", None),
    ("Display and Sound Settings", "Display and Sound Settings...", "Cancel"),
    ("Switch Settings", "Switch Settings...", "Cancel"),
    ("Speech", "Install Synthesized Speech", "Close"),
    ("Settings", None, "Exit Without Saving"),
    ("Language Customization", "Language Customization", "Exit without Saving"),
    ("Modify an Existing Playlist", "Modify an Existing Playlist", "Main Menu"),
    ("Copy a Playlist", "Copy a Playlist", "Main Menu"),
    ("Delete a Playlist", "Delete a Playlist", "Main Menu"),
    ("Session Report", "Session Report", "Back"),
    ("Create A New Playlist", "Create A New Playlist", None),
    ("Playlist Editor", "Continue", "Cancel"),
]


def panel(app, name):
    """The showing panel, or window, of that name, if any."""
    def find(node):
        for i in range(node.childCount):
            child = node.getChildAtIndex(i)
            if child is None or not child.getState().contains(pyatspi.STATE_SHOWING):
                continue
            if child.getRoleName() in ("panel", "frame") and child.name == name:
                return child
            found = find(child)
            if found:
                return found
        return None
    return find(app)


def walk_screens(app):
    problems = []
    wait_for("the main menu", showing(app, "push button", "Settings"))
    for name, opener, closer in SCREENS:
        if opener:
            if name == "Playlist Editor":
                box = wait_for("the name box", showing(app, "text", 'Enter a name for your '
                                                       'Playlist and then click "Continue"'))
                box[0][2].queryEditableText().setTextContents("Walk")
            press(wait_for(opener, showing(app, "push button", opener))[0][2])
        screen = wait_for(name, lambda: panel(app, name))
        if opener:
            problems += check_screen(name, showing_controls(screen), [])
        if closer:
            press(wait_for(closer, lambda: [c for c in showing_controls(screen)
                                            if c[:2] == ("push button", closer)])[0][2])
            end = time.monotonic() + 10
            while panel(app, name) and time.monotonic() < end:
                time.sleep(0.1)
            if panel(app, name):
                problems.append(f"{name}: still showing once closed")
    return problems


def walk_picker(app):
    screen = wait_for("the picker", lambda: panel(app, "Choose a Playlist"))
    return check_screen("picker", showing_controls(screen), [("list", "Playlists")])


def main():
    app = wait_for("the program", lambda: find_app("vellaro"))
    if sys.argv[1] == "press":
        press(wait_for(sys.argv[3], showing(app, sys.argv[2], sys.argv[3]))[0][2])
        return 0
    walks = {"player": walk_player, "menus": walk_menus, "screens": walk_screens,
             "picker": walk_picker}
    problems = walks[sys.argv[1]](app)
    for p in problems:
        print("FAIL:", p, file=sys.stderr)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
