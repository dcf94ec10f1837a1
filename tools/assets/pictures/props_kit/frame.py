"""The frame of a picture that the game holds by its anchor."""

import style

CANVAS = (768, 1024)  # the reference canvas every position is written on


class Frame:
    """A picture of `width` by `height` whose anchor (fractions, y up) is held by the finger or placed."""

    def __init__(self, width, height, anchor_x, anchor_y):
        self.width, self.height = width, height
        self.anchor = (anchor_x * width, (1 - anchor_y) * height)

    def at(self, dx, dy):
        """Picture coordinates of the point at offset (dx, dy) from the anchor, reference units, y up."""
        return (self.anchor[0] + dx, self.anchor[1] - dy)

    def document(self, body):
        return style.svg(self.width, self.height, body)
