"""Data packed as LZMA for web/page/lzma.js: the properties byte, the length in 4 bytes
(little-endian) and the raw LZMA stream of Python's lzma, at its strongest.

lzmapack.py IN OUT [LC LP PB]: packs IN's bytes into OUT (for the tests).
"""
import lzma
import sys

# Literals by the three high bits of the byte before them, and no position states: the best for
# UTF-8 text.
LC, LP, PB = 3, 0, 0


def pack(data, lc=LC, lp=LP, pb=PB):
    if len(data) >= 2 ** 32:
        raise ValueError("more than 4 GiB to pack")
    filters = [{"id": lzma.FILTER_LZMA1, "preset": 9 | lzma.PRESET_EXTREME, "lc": lc, "lp": lp,
                "pb": pb, "dict_size": max(4096, 1 << max(len(data) - 1, 1).bit_length())}]
    stream = lzma.compress(data, format=lzma.FORMAT_RAW, filters=filters)
    if lzma.decompress(stream, format=lzma.FORMAT_RAW, filters=filters) != data:
        raise ValueError("lzma does not give back what it packed")
    return bytes([(pb * 5 + lp) * 9 + lc]) + len(data).to_bytes(4, "little") + stream


def unpack(packed):
    """What pack packed, by Python's lzma: for the tests that read the page."""
    properties, size = packed[0], int.from_bytes(packed[1:5], "little")
    lc, rest = properties % 9, properties // 9
    filters = [{"id": lzma.FILTER_LZMA1, "lc": lc, "lp": rest % 5, "pb": rest // 5}]
    return lzma.LZMADecompressor(lzma.FORMAT_RAW, filters=filters).decompress(packed[5:], size)


if __name__ == "__main__":
    with open(sys.argv[1], "rb") as source:
        data = source.read()
    with open(sys.argv[2], "wb") as out:
        out.write(pack(data, *map(int, sys.argv[3:6])))
