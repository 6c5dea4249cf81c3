"""Writes a PNG of grey noise, the same on every run.

    noisegen.py WIDTH HEIGHT OUTPUT
"""

import random
import struct
import sys
import zlib

# The texture is only ever laid on faintly. Sixteen greys that repeat along the row look the same and pack small.
BITS_PER_PIXEL = 4
PERIOD_IN_BYTES = 100


def chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))


def main(width, height, output):
    generator = random.Random(1)
    row_size = (width * BITS_PER_PIXEL + 7) // 8
    unfiltered = b"\0"
    rows = b"".join(unfiltered + (generator.randbytes(PERIOD_IN_BYTES) * row_size)[:row_size] for _ in range(height))
    header = struct.pack(">IIBBBBB", width, height, BITS_PER_PIXEL, 0, 0, 0, 0)
    with open(output, "wb") as file:
        file.write(b"\x89PNG\r\n\x1a\n")
        file.write(chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b""))


if __name__ == "__main__":
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    main(int(sys.argv[1]), int(sys.argv[2]), sys.argv[3])
