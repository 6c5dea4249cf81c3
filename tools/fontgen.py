"""Makes a TrueType font of SVG drawings.

    fontgen.py TABLE OUTPUT DRAWINGS-FOLDER...

A row of the table holds a glyph's name, its code point in hexadecimal, the name of its drawing (an SVG file of filled
paths, without ".svg", in the first folder that has it) and, optionally, "mirror". The family is named after OUTPUT,
and OUTPUT.d lists the drawings for the build.

Every glyph is one em square that stands on the base line, so at a pixel size of n it fills exactly n x n pixels.
"""

import sys
from pathlib import Path
from xml.etree import ElementTree

from fontTools.fontBuilder import FontBuilder
from fontTools.pens.areaPen import AreaPen
from fontTools.pens.cu2quPen import Cu2QuPen
from fontTools.pens.pointInsidePen import PointInsidePen
from fontTools.pens.recordingPen import RecordingPen, replayRecording
from fontTools.pens.transformPen import TransformPen
from fontTools.pens.ttGlyphPen import TTGlyphPen
from fontTools.svgLib.path import parse_path

EM = 1152  # A multiple of 9 and of 16, the sides of the drawings.
SVG_PATH = "{http://www.w3.org/2000/svg}path"


def read_contours(path_data, transform):
    recording = RecordingPen()
    parse_path(path_data, TransformPen(recording, transform))
    contours = []
    for operator, points in recording.value:
        if operator == "moveTo":
            contours.append([])
        # Filling closes an open contour.
        contours[-1].append(("closePath" if operator == "endPath" else operator, points))
    return contours


def area(contour):
    pen = AreaPen()
    replayRecording(contour, pen)
    return pen.value


def encloses(outer, inner):
    def holds(point):
        pen = PointInsidePen(None, point)
        replayRecording(outer, pen)
        return pen.getResult()

    # A majority decides, since contours may touch.
    corners = [points[-1] for _, points in inner if points]
    return abs(area(outer)) > abs(area(inner)) and 2 * sum(map(holds, corners)) > len(corners)


def needs_reversing(contour, contours, even_odd):
    """TrueType knows only the non-zero rule, and wants filled contours clockwise, which is a negative area."""
    if not even_odd:
        return area(max(contours, key=lambda other: abs(area(other)))) > 0
    is_hole = sum(encloses(other, contour) for other in contours) % 2 == 1
    return (area(contour) > 0) != is_hole


def draw_glyph(drawing, mirror):
    root = ElementTree.parse(drawing).getroot()
    scale = EM / float(root.get("viewBox").split()[2])
    transform = (-scale, 0, 0, -scale, EM, EM) if mirror else (scale, 0, 0, -scale, 0, EM)
    pen = TTGlyphPen(None)
    for element in root:
        if element.tag != SVG_PATH:
            sys.exit(f"{drawing}: only paths can go into a font, not {element.tag}")
        contours = read_contours(element.get("d"), transform)
        for contour in contours:
            reverse = needs_reversing(contour, contours, element.get("fill-rule") == "evenodd")
            replayRecording(contour, Cu2QuPen(pen, max_err=1, reverse_direction=reverse))
    return pen.glyph()


def find_drawing(name, folders):
    for folder in folders:
        drawing = folder / f"{name}.svg"
        if drawing.exists():
            return drawing
    sys.exit(f"there is no drawing named {name}")


def build_font(family, glyphs, code_points):
    builder = FontBuilder(EM, isTTF=True)
    builder.setupGlyphOrder(list(glyphs))
    builder.setupCharacterMap(code_points)
    builder.setupGlyf(glyphs)
    builder.setupHorizontalMetrics({name: (EM, getattr(glyph, "xMin", 0)) for name, glyph in glyphs.items()})
    builder.setupHorizontalHeader(ascent=EM, descent=0)
    builder.setupNameTable({"familyName": family, "styleName": "Regular", "fullName": family, "psName": family})
    builder.setupOS2(sTypoAscender=EM, usWinAscent=EM, fsType=0, fsSelection=0x40)
    builder.setupPost()
    # Without dates the build is reproducible.
    builder.updateHead(created=0, modified=0)
    builder.font.recalcTimestamp = False
    return builder.font


def main(table, output, *folders):
    glyphs = {".notdef": TTGlyphPen(None).glyph()}
    code_points = {}
    drawings = []
    for row in table.read_text().splitlines():
        if not row.strip() or row.startswith("#"):
            continue
        name, code_point, drawing, *options = row.split()
        drawings.append(find_drawing(drawing, folders))
        glyphs[name] = draw_glyph(drawings[-1], "mirror" in options)
        code_points[int(code_point, 16)] = name

    build_font(output.stem, glyphs, code_points).save(output)
    target, *sources = (str(path).replace(" ", "\\ ") for path in [output, *drawings])
    Path(f"{output}.d").write_text(f"{target}: {' '.join(sources)}\n")


if __name__ == "__main__":
    if len(sys.argv) < 4:
        sys.exit(__doc__)
    main(*map(Path, sys.argv[1:]))
