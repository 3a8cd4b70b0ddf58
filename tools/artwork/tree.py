#!/usr/bin/env python3
"""Draws the tree control's bitmaps and cursors into resources/tree."""

import math

from raster import BLACK, RESOURCES, WHITE, Image, gradient, mix, save_bmp, save_cur, strip

FOLDER = RESOURCES / "tree"
CELL = 16
CURSOR = 32

# With black and white, the colours that loading replaces by system colours. A mapped strip uses no others for its
# frames and marks, and so no antialiasing.
FACE = (192, 192, 192)
SHADOW = (128, 128, 128)

STATES = ("normal", "hot", "pressed", "disabled")

CHECK = ("......#", ".....##", "#...###", "##.###.", "#####..", ".###...", "..#....")
CROSS = ("##...##", "###.###", ".#####.", "..###..", ".#####.", "###.###", "##...##")
DOT = (".###.", "#####", "#####", "#####", ".###.")
DOWN = ("#######", ".#####.", "..###..", "...#...")


def check_strip(look):
    """A blank, then four states each of: radio button off and on, check box off, on and mixed, and push button."""
    cells = [Image(CELL, CELL)]
    cells += [look.radio(state, checked) for checked in (False, True) for state in STATES]
    cells += [look.box(state, value) for value in ("off", "on", "mixed") for state in STATES]
    cells += [look.button(state) for state in STATES]
    return strip(cells)


class PlainLook:
    """Line art in system colours. `rings` are the colours of the frame, from the outside."""

    def __init__(self, rings, hot_rings, mark, ink=BLACK):
        self.rings, self.hot_rings, self.mark, self.ink = rings, hot_rings, mark, ink

    def _frame(self, shape, state, inside=WHITE):
        image = Image(CELL, CELL, antialias=False)
        rings = {"hot": self.hot_rings, "disabled": [SHADOW]}.get(state, self.rings)
        for inset, color in enumerate([*rings, FACE if state in ("pressed", "disabled") else inside]):
            shape(image, 1 + inset, 2 + inset, 14 - inset, 15 - inset, color)
        return image

    def _ink(self, state):
        return {"#": SHADOW if state == "disabled" else self.ink}

    def radio(self, state, checked):
        image = self._frame(Image.ellipse, state)
        if checked:
            image.stamp(5, 6, DOT, self._ink(state))
        return image

    def box(self, state, value):
        image = self._frame(Image.rectangle, state)
        if value == "on":
            image.stamp(4, 5, self.mark, self._ink(state))
        elif value == "mixed":
            image.rectangle(4, 5, 11, 12, SHADOW)
        return image

    def button(self, state):
        image = self._frame(Image.rectangle, state, FACE)
        image.stamp(4, 8 if state == "pressed" else 7, DOWN, self._ink(state))
        return image


class ShadedLook:
    """Soft shading in fixed colours."""

    BORDER = (44, 86, 140)
    GLOW = (250, 190, 80)
    GREEN = (40, 158, 56)
    MUTED = (196, 194, 184)

    def _frame(self, shape, state):
        image = Image(CELL, CELL)
        shape(image, 1, 2, 14, 15, self.MUTED if state == "disabled" else self.BORDER)
        dark, light = {"pressed": ((176, 176, 168), (232, 230, 220)), "disabled": (WHITE, WHITE)}.get(
            state, ((218, 218, 212), WHITE)
        )
        inset = 1
        if state == "hot":
            shape(image, 2, 3, 13, 14, self.GLOW)
            inset = 2.5
        shape(image, 1 + inset, 2 + inset, 14 - inset, 15 - inset, gradient((2, 3), (12, 13), dark, light))
        return image

    def _ink(self, state, color):
        return self.MUTED if state == "disabled" else color

    def radio(self, state, checked):
        image = self._frame(Image.ellipse, state)
        if checked:
            image.ellipse(4.8, 5.8, 10.2, 11.2, self._ink(state, self.GREEN))
        return image

    def box(self, state, value):
        image = self._frame(Image.rectangle, state)
        if value == "on":
            image.line([(4.6, 8.6), (6.6, 10.8), (10.5, 6)], self._ink(state, self.GREEN), 2)
        elif value == "mixed":
            image.rectangle(4, 5, 11, 12, self._ink(state, mix(self.GREEN, WHITE, 0.25)))
        return image

    def button(self, state):
        image = self._frame(lambda target, *bounds: target.rounded_rectangle(*bounds[:4], 2, bounds[4]), state)
        image.line([(5, 7.4), (7.5, 10), (10, 7.4)], self._ink(state, self.BORDER), 1.7)
        return image


def stamped(left, top, pattern, legend):
    image = Image(CELL, CELL)
    image.stamp(left, top, pattern, legend)
    return image


def utilities():
    """The drop marks, the classic and the themed sort arrows, and the three pieces of the header's hover line."""
    mark = ("#....", "##...", "###..", "####.", "#####", "####.", "###..", "##...", "#....")
    mark_ink = {"#": (32, 80, 200)}
    hollow = ("sssssssss", ".swwwwws.", "..swwws..", "...sws...", "....s....")
    relief = {"s": SHADOW, "w": WHITE}
    solid = ("#########", ".#######.", "..#####..", "...###...", "....#....")
    amber = {"a": (232, 150, 40), "b": (250, 184, 56), "c": (252, 206, 110)}
    left_end = ("." + "a" * 15, ".." + "b" * 14, "..." + "c" * 13)
    return strip(
        [
            stamped(1, 3, mark, mark_ink),
            stamped(10, 3, [row[::-1] for row in mark], mark_ink),
            stamped(4, 6, hollow, relief),
            stamped(4, 6, hollow[::-1], relief),
            stamped(4, 6, solid, {"#": SHADOW}),
            stamped(4, 6, solid[::-1], {"#": SHADOW}),
            stamped(0, 0, left_end, amber),
            stamped(0, 0, [color * CELL for color in "abc"], amber),
            stamped(0, 0, [row[::-1] for row in left_end], amber),
        ]
    )


def expand_button(plus):
    image = Image(9, 9)
    image.rectangle(0, 0, 9, 9, (124, 148, 180))
    image.rectangle(1, 1, 8, 8, gradient((2, 2), (8, 8), WHITE, (200, 196, 184)))
    image.rectangle(2, 4, 7, 5, BLACK)
    if plus:
        image.rectangle(4, 2, 5, 7, BLACK)
    for x in (0, 8):
        for y in (0, 8):
            image.rows[y][x] = (0, 0, 0, 0)
    return image


DIRECTIONS = {"e": 0, "se": 45, "s": 90, "sw": 135, "w": 180, "nw": 225, "n": 270, "ne": 315}
AXES = {"all": ("n", "e", "s", "w"), "ew": ("e", "w"), "ns": ("n", "s")}
CENTER = 15.5
HOT_SPOT = (15, 15)


def arrows(directions):
    """A dot with an arrowhead in each of the directions."""
    image = Image(CURSOR, CURSOR, antialias=False)
    image.stamp(13, 13, DOT, {"#": BLACK})
    for direction in directions:
        angle = math.radians(DIRECTIONS[direction])
        cos, sin = math.cos(angle), math.sin(angle)
        head = ((11.6, 0), (6.6, 5), (6.6, -5))
        image.polygon([(CENTER + x * cos - y * sin, CENTER + x * sin + y * cos) for x, y in head], BLACK)
    return image


def panning_origin(directions):
    image = Image(CURSOR, CURSOR, antialias=False)
    image.ellipse(1, 1, 30, 30, SHADOW)
    image.ellipse(2, 2, 29, 29, WHITE)
    image.paste(arrows(directions), 0, 0)
    return image


def header_split():
    half = ("...#....", "..##....", ".###....", "########", ".###....", "..##....", "...#....")
    image = Image(CURSOR, CURSOR)
    image.stamp(6, 12, half, {"#": BLACK})
    image.stamp(17, 12, [row[::-1] for row in half], {"#": BLACK})
    image.rectangle(14, 7, 15, 24, BLACK)
    image.rectangle(16, 7, 17, 24, BLACK)
    return image.outlined(WHITE)


def main():
    light = dict(rings=[SHADOW], hot_rings=[BLACK])
    dark = dict(rings=[BLACK], hot_rings=[BLACK, SHADOW])
    looks = {
        "check-light": PlainLook(**light, mark=CROSS),
        "check-dark": PlainLook(**dark, mark=CROSS),
        "tick-light": PlainLook(**light, mark=CHECK),
        "tick-dark": PlainLook(**dark, mark=CHECK),
        "flat": PlainLook(rings=[SHADOW, SHADOW], hot_rings=[BLACK, BLACK], mark=CHECK),
        "xp": ShadedLook(),
    }
    for name, look in looks.items():
        save_bmp(FOLDER / f"{name}.bmp", check_strip(look))
    save_bmp(FOLDER / "utilities.bmp", utilities())
    save_bmp(FOLDER / "button-minus.bmp", expand_button(plus=False))
    save_bmp(FOLDER / "button-plus.bmp", expand_button(plus=True))

    save_cur(FOLDER / "header-split.cur", header_split(), HOT_SPOT)
    for name, directions in AXES.items():
        save_bmp(FOLDER / f"move-{name}.bmp", panning_origin(directions))
        save_cur(FOLDER / f"move-{name}.cur", arrows(directions).outlined(WHITE), HOT_SPOT)
    for direction in DIRECTIONS:
        save_cur(FOLDER / f"move-{direction}.cur", arrows([direction]).outlined(WHITE), HOT_SPOT)


if __name__ == "__main__":
    main()
