"""Binary data as text that an HTML page can hold in a raw-text element, seven bits to a byte of
UTF-8 (base64 gives six): the bits in order, seven to a character. The three values the HTML
parser would not give back as they are written, NUL, CR and "<" (which could end the element or
begin a comment in it), are each written with the next seven bits in one two-byte character;
web/page/bytes.c reads it back (bytes.js runs it).

sevenbit.py IN OUT: writes IN's bytes so encoded to OUT, as UTF-8 (for the tests).
"""
import sys

# The values written with their successor: (index + 2) * 128 + next, or (index + 5) * 128 when
# they are the last; all of them two-byte characters from U+0100 to U+03FF.
ESCAPED = (0, 13, 60)


def values(data):
    """The seven-bit values of data in order, seven bytes (eight values) at a time; the last
    value's bits are filled with zeros."""
    padded = data + bytes(-len(data) % 7)
    out = []
    for start in range(0, len(padded), 7):
        group = int.from_bytes(padded[start:start + 7], "big")
        out += [(group >> shift) & 127 for shift in range(49, -1, -7)]
    return out[:(len(data) * 8 + 6) // 7]


def encode(data):
    seven = values(data)
    out = []
    i = 0
    while i < len(seven):
        value = seven[i]
        if value in ESCAPED:
            index = ESCAPED.index(value)
            if i + 1 < len(seven):
                out.append(chr((index + 2) * 128 + seven[i + 1]))
                i += 2
                continue
            out.append(chr((index + 5) * 128))
        else:
            out.append(chr(value))
        i += 1
    return "".join(out)


def decode(text):
    """As bytes.c reads it: for page.py's check of what it writes."""
    seven = []
    for i, c in enumerate(text):
        code = ord(c)
        if code < 128 and code not in ESCAPED:
            seven.append(code)
        elif 2 * 128 <= code < 5 * 128:
            seven += [ESCAPED[(code >> 7) - 2], code & 127]
        elif code >> 7 in (5, 6, 7) and code & 127 == 0 and i == len(text) - 1:
            seven.append(ESCAPED[(code >> 7) - 5])
        else:
            raise ValueError(f"U+{code:04X} at {i} is not seven-bit text")
    padded = seven + [0] * (-len(seven) % 8)
    out = bytearray()
    for start in range(0, len(padded), 8):
        group = 0
        for value in padded[start:start + 8]:
            group = group << 7 | value
        out += group.to_bytes(7, "big")
    return bytes(out[:len(seven) * 7 // 8])


if __name__ == "__main__":
    with open(sys.argv[1], "rb") as source:
        data = source.read()
    with open(sys.argv[2], "w", encoding="utf-8", newline="") as out:
        out.write(encode(data))
