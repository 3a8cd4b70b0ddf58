"""A small raster library for the artwork scripts: RGBA images, antialiased shapes, and BMP, ICO and CUR files.

Coordinates are continuous: pixel (x, y) covers the square from (x, y) to (x + 1, y + 1). A colour is (r, g, b) or
(r, g, b, a); wherever a shape takes one, it also takes a function (x, y) -> colour, such as `gradient` gives.
"""

import math
import struct
from pathlib import Path

RESOURCES = Path(__file__).resolve().parents[2] / "resources"

BLACK = (0, 0, 0)
WHITE = (255, 255, 255)
FUCHSIA = (255, 0, 255)
TRANSPARENT = (0, 0, 0, 0)

_SAMPLES = 4  # Along each axis of a pixel.


def rgba(color):
    return tuple(color) if len(color) == 4 else (*color, 255)


def mix(first, second, share):
    """The colour that lies `share` (0 to 1) of the way from the first to the second."""
    return tuple(round(a + (b - a) * share) for a, b in zip(rgba(first), rgba(second)))


def gradient(start, end, *colors):
    """A paint that runs evenly through the colours, from the point `start` to the point `end`."""
    dx, dy = end[0] - start[0], end[1] - start[1]

    def paint(x, y):
        share = ((x - start[0]) * dx + (y - start[1]) * dy) / (dx * dx + dy * dy)
        position = min(max(share, 0), 1) * (len(colors) - 1)
        index = min(int(position), len(colors) - 2)
        return mix(colors[index], colors[index + 1], position - index)

    return paint


def _over(source, target):
    alpha = source[3] / 255
    below = target[3] / 255 * (1 - alpha)
    total = alpha + below
    if total == 0:
        return TRANSPARENT
    return (*(round((s * alpha + t * below) / total) for s, t in zip(source[:3], target[:3])), round(total * 255))


def _segment_distance(x, y, start, end):
    dx, dy = end[0] - start[0], end[1] - start[1]
    share = ((x - start[0]) * dx + (y - start[1]) * dy) / (dx * dx + dy * dy or 1)
    share = min(max(share, 0), 1)
    return math.hypot(x - start[0] - share * dx, y - start[1] - share * dy)


def _bounds(points, margin=0):
    xs, ys = zip(*points)
    return min(xs) - margin, min(ys) - margin, max(xs) + margin, max(ys) + margin


class Image:
    """With `antialias` off a shape takes whole pixels, as artwork that is masked by a key colour needs."""

    def __init__(self, width, height, color=TRANSPARENT, antialias=True):
        self.width = width
        self.height = height
        self.antialias = antialias
        self.rows = [[rgba(color)] * width for _ in range(height)]

    def get(self, x, y):
        """Transparent outside the image."""
        return self.rows[y][x] if 0 <= x < self.width and 0 <= y < self.height else TRANSPARENT

    def put(self, x, y, color, coverage=1):
        """Lays the colour over one pixel."""
        if 0 <= x < self.width and 0 <= y < self.height:
            color = rgba(color(x + 0.5, y + 0.5) if callable(color) else color)
            self.rows[y][x] = _over((*color[:3], color[3] * coverage), self.rows[y][x])

    def fill(self, bounds, inside, color):
        """Paints the points within (left, top, right, bottom) for which inside(x, y) holds."""
        count = _SAMPLES if self.antialias else 1
        offsets = [(i + 0.5) / count for i in range(count)]
        for y in range(max(math.floor(bounds[1]), 0), min(math.ceil(bounds[3]), self.height)):
            for x in range(max(math.floor(bounds[0]), 0), min(math.ceil(bounds[2]), self.width)):
                hits = sum(inside(x + dx, y + dy) for dx in offsets for dy in offsets)
                if hits:
                    self.put(x, y, color, hits / count**2)

    def rectangle(self, left, top, right, bottom, color):
        self.rounded_rectangle(left, top, right, bottom, 0, color)

    def rounded_rectangle(self, left, top, right, bottom, radius, color):
        def inside(x, y):
            dx = max(left + radius - x, x - right + radius, 0)
            dy = max(top + radius - y, y - bottom + radius, 0)
            return math.hypot(dx, dy) <= radius

        self.fill((left, top, right, bottom), inside, color)

    def ellipse(self, left, top, right, bottom, color):
        cx, cy, rx, ry = (left + right) / 2, (top + bottom) / 2, (right - left) / 2, (bottom - top) / 2
        self.fill((left, top, right, bottom), lambda x, y: math.hypot((x - cx) / rx, (y - cy) / ry) <= 1, color)

    def polygon(self, points, color):
        edges = list(zip(points, [*points[1:], points[0]]))

        def inside(x, y):
            crossings = (x < x0 + (y - y0) * (x1 - x0) / (y1 - y0) for (x0, y0), (x1, y1) in edges if (y0 > y) != (y1 > y))
            return sum(crossings) % 2 == 1

        self.fill(_bounds(points), inside, color)

    def line(self, points, color, width=1):
        """A line through the points, with round ends and joins."""
        segments = list(zip(points, points[1:]))

        def inside(x, y):
            return any(_segment_distance(x, y, *segment) <= width / 2 for segment in segments)

        self.fill(_bounds(points, width), inside, color)

    def stamp(self, left, top, pattern, legend):
        """Draws rows of characters, one a pixel; those that the legend gives no colour are left out."""
        for y, row in enumerate(pattern):
            for x, character in enumerate(row):
                if character in legend:
                    self.put(left + x, top + y, legend[character])

    def paste(self, image, left, top):
        for y, row in enumerate(image.rows):
            for x, color in enumerate(row):
                self.put(left + x, top + y, color)

    def outlined(self, color):
        """A copy with a border of one pixel around all that is drawn."""
        result = Image(self.width, self.height, antialias=self.antialias)
        for y in range(self.height):
            for x in range(self.width):
                if any(self.get(x + dx, y + dy)[3] for dx in (-1, 0, 1) for dy in (-1, 0, 1)):
                    result.put(x, y, color)
        result.paste(self, 0, 0)
        return result

    def flattened(self, background, key=None):
        """An opaque copy on the background. With a key colour, the mostly transparent pixels become that instead."""
        result = Image(self.width, self.height, antialias=self.antialias)
        result.rows = [
            [rgba(key) if key and color[3] < 128 else _over(color, rgba(background)) for color in row]
            for row in self.rows
        ]
        return result


def strip(images):
    """The images side by side."""
    result = Image(sum(image.width for image in images), max(image.height for image in images))
    left = 0
    for image in images:
        result.paste(image, left, 0)
        left += image.width
    return result


def _dib_rows(rows):
    return b"".join(row + bytes(-len(row) % 4) for row in reversed(rows))


def _dib_header(width, height, bits):
    return struct.pack("<IiiHHIIiiII", 40, width, height, 1, bits, 0, 0, 0, 0, 0, 0)


def _write(path, data):
    Path(path).parent.mkdir(parents=True, exist_ok=True)
    Path(path).write_bytes(data)


def bmp_bytes(image, key=FUCHSIA):
    """A 24-bit BMP file, with the key colour where the image is mostly transparent."""
    rows = image.flattened(WHITE, key).rows
    pixels = _dib_rows([bytes(channel for r, g, b, _ in row for channel in (b, g, r)) for row in rows])
    header = _dib_header(image.width, image.height, 24)
    offset = 14 + len(header)
    return struct.pack("<2sIII", b"BM", offset + len(pixels), 0, offset) + header + pixels


def save_bmp(path, image, key=FUCHSIA):
    _write(path, bmp_bytes(image, key))


def _icon_dib(image):
    def mask_row(row):
        bits = "".join("1" if color[3] == 0 else "0" for color in row)
        return bytes(int(bits[i : i + 8].ljust(8, "0"), 2) for i in range(0, len(bits), 8))

    colors = [bytes(channel for r, g, b, a in row for channel in (b, g, r, a)) for row in image.rows]
    masks = [mask_row(row) for row in image.rows]
    return _dib_header(image.width, 2 * image.height, 32) + _dib_rows(colors) + _dib_rows(masks)


def _icon_file(kind, images, fields):
    directory = struct.pack("<HHH", 0, kind, len(images))
    offset = len(directory) + 16 * len(images)
    body = b""
    for image in images:
        dib = _icon_dib(image)
        size = (image.width % 256, image.height % 256)
        directory += struct.pack("<BBBBHHII", *size, 0, 0, *fields, len(dib), offset + len(body))
        body += dib
    return directory + body


def ico_bytes(images):
    """An icon file with one 32-bit entry for each image."""
    return _icon_file(1, images, (1, 32))


def save_ico(path, images):
    _write(path, ico_bytes(images))


def save_cur(path, image, hot_spot):
    _write(path, _icon_file(2, [image], hot_spot))
