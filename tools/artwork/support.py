#!/usr/bin/env python3
"""Draws the buttons' built-in glyphs into resources/support."""

from raster import BLACK, RESOURCES, WHITE, Image, save_bmp, strip

WIDTH, HEIGHT = 13, 14

# The outlines are black because a disabled button embosses just those pixels. The corners on the left stay clear,
# since they give the transparent colour.
LEGEND = {
    "#": BLACK,
    "w": WHITE,
    "s": (196, 200, 208),
    "d": (112, 118, 130),
    "y": (250, 208, 90),
    "l": (255, 232, 160),
    "r": (214, 56, 48),
    "g": (64, 168, 80),
    "b": (48, 104, 208),
    "c": (190, 226, 250),
}

ELLIPSIS = ("##..##..##", "##..##..##")
FILE = (
    "#######...",
    "#wwwww##..",
    "#wwwww#s#.",
    "#wdddw####",
    "#wwwwwwww#",
    "#wddddddw#",
    "#wwwwwwww#",
    "#wddddddw#",
    "#wwwwwwww#",
    "#wddddwww#",
    "#wwwwwwww#",
    "##########",
)
FOLDER = (
    ".####.......",
    "#yyyy######.",
    "#yyyyyyyyyy#",
    "############",
    "#llllllllll#",
    "#llllllllll#",
    "#llllllllly#",
    "#llllllyyyy#",
    "#yyyyyyyyyy#",
    ".##########.",
)
CALCULATOR = (
    ".#########.",
    "#sssssssss#",
    "#s#######s#",
    "#s#ccccc#s#",
    "#s#######s#",
    "#sssssssss#",
    "#s#s#s#srs#",
    "#sssssssss#",
    "#s#s#s#sbs#",
    "#sssssssbs#",
    "#s###s#sbs#",
    "#sssssssss#",
    ".#########.",
)
CALENDAR = (
    "..#.....#..",
    "###########",
    "#r#rrrrr#r#",
    "#rrrrrrrrr#",
    "###########",
    "#wwwwwwwww#",
    "#www#w#w#w#",
    "#wwwwwwwww#",
    "#w#w#wrw#w#",
    "#wwwwwwwww#",
    "#w#w#wwwww#",
    "###########",
)
SEARCH = (
    "..####......",
    ".#cccc#.....",
    "#cwwccc#....",
    "#cwcccc#....",
    "#cccccc#....",
    "#cccccc#....",
    ".#cccc##....",
    "..#######...",
    ".......###..",
    "........###.",
    ".........###",
    "..........##",
)
COLOR = (
    "###########",
    "#rrrr#yyyy#",
    "#rrrr#yyyy#",
    "#rrrr#yyyy#",
    "#rrrr#yyyy#",
    "###########",
    "#bbbb#gggg#",
    "#bbbb#gggg#",
    "#bbbb#gggg#",
    "#bbbb#gggg#",
    "###########",
)
FONT = (
    ".....#.....",
    "....###....",
    "....###....",
    "...#..##...",
    "...#..##...",
    "..#....##..",
    "..#######..",
    ".#......##.",
    ".#......##.",
    "###....####",
    "...........",
    "bbbbbbbbbbb",
)


def centred(pattern):
    cell = Image(WIDTH, HEIGHT, antialias=False)
    cell.stamp((WIDTH - len(pattern[0]) + 1) // 2, (HEIGHT - len(pattern)) // 2, pattern, LEGEND)
    return cell


def main():
    patterns = (ELLIPSIS, FILE, FOLDER, CALCULATOR, CALENDAR, SEARCH, COLOR, FONT)
    save_bmp(RESOURCES / "support" / "glyphs.bmp", strip([centred(pattern) for pattern in patterns]))


if __name__ == "__main__":
    main()
