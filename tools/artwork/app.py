#!/usr/bin/env python3
"""Draws the viewer's icon, its two tray images and the background of its list."""

from raster import FUCHSIA, RESOURCES, WHITE, Image, gradient, save_bmp, save_ico, strip

FOLDER = RESOURCES / "app"
ORANGE = (255, 160, 40)
GREEN = (110, 255, 140)
PULSE = [(0.12, 0.55), (0.32, 0.55), (0.42, 0.22), (0.58, 0.80), (0.68, 0.55), (0.88, 0.55)]


def badge(size, color):
    """A pulse on a dark screen."""
    image = Image(size, size)
    image.rounded_rectangle(0, 0, size, size, size / 6, gradient((0, 0), (size, size), (70, 50, 150), (33, 1, 37)))
    image.line([(x * size, y * size) for x, y in PULSE], color, size / 10)
    return image


def background():
    """A tile of faint graph paper, one row high."""
    image = Image(24, 24, WHITE, antialias=False)
    image.rectangle(23, 0, 24, 24, (248, 248, 253))
    return image


save_ico(FOLDER / "trace.ico", [badge(size, ORANGE) for size in (16, 32, 48)])
save_bmp(FOLDER / "tray.bmp", strip([badge(16, color).flattened((33, 1, 37), FUCHSIA) for color in (ORANGE, GREEN)]))
save_bmp(FOLDER / "background.bmp", background())
