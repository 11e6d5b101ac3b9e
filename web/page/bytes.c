// The bytes of a payload that page.py wrote as seven-bit text (tools/sevenbit.py), from the UTF-8
// of that text; bytes.js runs it as WebAssembly, which decodes the first frame's payloads many
// times faster than a script just started can.

typedef unsigned char byte;

// The value that a character from U+0100 stands for besides its own seven bits: NUL, CR or "<".
static unsigned Escaped(unsigned index)
{
    return index == 0 ? 0 : index == 1 ? 13 : 60;
}

// Writes the bytes of the `length` bytes of UTF-8 at `text` to `out`, which has room for two a
// character: how many, or -1 less the place of the first byte that no page.py writes.
__attribute__((export_name("unpack"))) int unpack(const byte *text, int length, byte *out)
{
    unsigned bits = 0, count = 0;
    int written = 0;
    for (int i = 0; i < length; ++i) {
        unsigned first = text[i], second = 128; // 128: none
        if (first >= 0x80) {
            // Two bytes, 110xxxxx 10xxxxxx, of a character from U+0100 to U+03FF.
            if ((first & 0xE0) != 0xC0 || i + 1 == length || (text[i + 1] & 0xC0) != 0x80)
                return -1 - i;
            const unsigned code = (first & 0x1F) << 6 | (text[i + 1] & 0x3F);
            const unsigned tag = code >> 7;
            if (tag >= 2 && tag <= 4) {
                first = Escaped(tag - 2);
                second = code & 127;
            } else if (tag >= 5 && tag <= 7 && (code & 127) == 0 && i + 2 == length) {
                first = Escaped(tag - 5); // the last value, alone
            } else {
                return -1 - i;
            }
            ++i;
        } else if (first == 0 || first == 13 || first == 60) {
            return -1 - i;
        }
        bits = (bits << 7 | first) & 0x7FFF;
        count += 7;
        if (count >= 8)
            out[written++] = (byte)(bits >> (count -= 8));
        if (second < 128) {
            bits = (bits << 7 | second) & 0x7FFF;
            count += 7;
            if (count >= 8)
                out[written++] = (byte)(bits >> (count -= 8));
        }
    }
    return written;
}
