"""Writes the web edition's one self-contained page: layout title, the translation catalogues,
styles, the font with the glyphs of every text the page holds, the help files as help.mjs rendered
them, the page scripts and the program with its WebAssembly, in one file. What the page needs only
once the program runs is stored compressed (start.js unpacks it): the WebAssembly, the
program's script and the style (styles.js puts it in place), which the first frame waits for, as
raw deflate, which the browser's DecompressionStream inflates as it comes, all else as LZMA
(lzmapack.py, lzma.js), smaller; each written seven bits to a character (sevenbit.py), which
bytes.c, compiled to WebAssembly, decodes; but the messages of a page that cannot run as base64,
which the browser decodes itself. The scripts and the style are minified by esbuild.

page.py OUTPUT --ui TForm1.ui --shell shell.html --style style.css --translations umbrett_en.ts...
        --font Serif.ttf --icon umbrett.svg --help Umbrett.hlp.json Umbrett.en.hlp.json...
        --texts-js texts.js --window-js window.js --help-js help.js
        --measure-js measure.js
        --decoders-js bytes.js lzma.js compile.js styles.js --bytes-wasm bytes.wasm
        --start-js start.js --program umbrett.js --wasm umbrett.wasm
        --esbuild node_modules/.bin/esbuild --notices copyright GPL-2...

Beside OUTPUT it writes OUTPUT.inputs.json, every input by its option, so that a test can tell
which works the page bundles.
"""
import argparse
import base64
import hashlib
import html
import io
import json
import os
import re
import subprocess
import sys
import tempfile
import unicodedata
import xml.etree.ElementTree as ElementTree
import zlib

from fontTools import subset

import lzmapack
import sevenbit
import ui

# Languages read right to left, as texts.js has them.
RIGHT_TO_LEFT_LANGUAGES = ("ar",)
RIGHT_TO_LEFT = ' dir="rtl"'


def read(path, mode="r"):
    with open(path, mode, **({} if "b" in mode else {"encoding": "utf-8"})) as f:
        return f.read()


def script(text, name):
    # The scripts are inlined: none may end its element early.
    if re.search(r"</script", text, re.IGNORECASE):
        sys.exit(f"page.py: {name} contains </script and cannot be inlined")
    # No source map: a browser's tools would look for it beside the page.
    return re.sub(r"^//# sourceMappingURL=.*$", "", text, flags=re.MULTILINE)


def minified(text, loader, esbuild):
    """JavaScript or CSS without its comments and spaces, its local names shortened, by esbuild;
    top-level names stay, since the page's scripts share them. Legal comments are kept."""
    try:
        return subprocess.run([esbuild, "--minify", f"--loader={loader}", "--charset=utf8",
                               "--log-level=warning"],
                              input=text, check=True, capture_output=True, encoding="utf-8").stdout
    except (OSError, subprocess.CalledProcessError) as error:
        sys.exit(f"page.py: esbuild failed ({error}; {getattr(error, 'stderr', '')}): "
                 "./scripts/install-deps installs it")


def deflated(data):
    """Raw deflate (DecompressionStream's "deflate-raw") as seven-bit text, by zopfli: some 6 %
    smaller than zlib's best. For the WebAssembly and the program's script, which the first frame
    waits for and the browser inflates faster than the page could unpack LZMA."""
    with tempfile.NamedTemporaryFile() as source:
        source.write(data)
        source.flush()
        try:
            stream = subprocess.run(["zopfli", "--deflate", "-c", source.name],
                                    check=True, capture_output=True).stdout
        except (OSError, subprocess.CalledProcessError) as error:
            sys.exit(f"page.py: zopfli failed ({error}): ./scripts/install-deps installs it")
    if zlib.decompress(stream, -15) != data:
        sys.exit("page.py: zopfli's output does not give back its input")
    return seven_bit(stream)


def lzma_packed(data, **packing):
    """LZMA, which lzma.js unpacks: a fifth smaller than deflate for texts."""
    try:
        return lzmapack.pack(data, **packing)
    except ValueError as error:
        sys.exit(f"page.py: {error}")


def packed(data, **packing):
    """LZMA as seven-bit text."""
    return seven_bit(lzma_packed(data, **packing))


def seven_bit(data):
    text = sevenbit.encode(data)
    if sevenbit.decode(text) != data:
        sys.exit("page.py: the seven-bit text does not give back its bytes")
    return text


def asked_for(catalogues, wasm, scripts, held):
    """The catalogues less what the page never looks up: a message whose Russian source neither the
    WebAssembly nor a script holds (the desktop's file dialogs and help viewer), and one that the
    page's texts before the program hold already (held: (context, source))."""
    def in_code(source):
        return (source.encode("utf-8") in wasm or source in scripts
                or json.dumps(source, ensure_ascii=False)[1:-1] in scripts)
    return {language: {context: {source: translation for source, translation in messages.items()
                                 if in_code(source) and (context, source) not in held}
                       for context, messages in texts.items()}
            for language, texts in catalogues.items()}


def catalogue_payload(catalogues):
    """The catalogues as the page unpacks them: each context and Russian source once, and each
    language's translations in that order, null where it has none."""
    sources = sorted({(context, source) for texts in catalogues.values()
                      for context, messages in texts.items() for source in messages})
    return {
        "sources": [list(key) for key in sources],
        "translations": {language: [texts.get(context, {}).get(source) for context, source in sources]
                         for language, texts in sorted(catalogues.items())},
    }


def font(path, texts):
    """The font as WOFF2 with the glyphs of these texts, and of printable ASCII, alone."""
    options = subset.Options()
    options.flavor = "woff2"  # needs brotli
    options.hinting = False  # Chromium draws these glyphs to the same pixels without it
    options.drop_tables += ["FFTM"]  # FontForge's time stamps
    loaded = subset.load_font(path, options)
    subsetter = subset.Subsetter(options)
    subsetter.populate(text="".join(sorted(set("".join(texts)) | set(map(chr, range(32, 127))))))
    subsetter.subset(loaded)
    out = io.BytesIO()
    subset.save_font(loaded, out, options)
    return out.getvalue()


def source_hash(text):
    text = text.replace("\r\n", "\n").replace("\r", "\n")  # as the browser's parser reads it
    return "'sha256-" + base64.b64encode(hashlib.sha256(text.encode("utf-8")).digest()).decode() + "'"


def policy(page, inserted, inserted_styles):
    """The page's Content-Security-Policy: nothing but what the finished page holds. Its inline
    scripts and styles by the hashes of their text as written, and the scripts and the style that
    the page inserts once unpacked (inserted) by the hashes of their text, so that a change changes
    the policy with it; the WebAssembly compiled from the program's own bytes; the icon as a
    data: URL, the fonts given from the page's own bytes. No request leaves the page."""
    scripts = re.findall(r"<script>(.*?)</script>", page, re.DOTALL)  # no type: run
    styles = re.findall(r"<style>(.*?)</style>", page, re.DOTALL) + inserted_styles
    if not scripts or not styles:
        sys.exit("page.py: the page has no inline script or style to allow")
    return "; ".join([
        "default-src 'none'",
        "script-src " + " ".join(map(source_hash, scripts + inserted)) + " 'wasm-unsafe-eval'",
        "style-src " + " ".join(map(source_hash, styles)),
        "img-src data:",
        "base-uri 'none'",
        "form-action 'none'",
    ])


def catalogue(path):
    """A Qt Linguist file as {context: {Russian source: translation}}, finished translations only,
    and its catalogue's name as the file umbrett_NAME.ts gives it ("en", "pt_BR")."""
    root = ElementTree.parse(path).getroot()
    found = re.fullmatch(r"umbrett_([a-z]{2,3}(?:_[A-Z]{2})?)\.ts", os.path.basename(path))
    if not found or not root.get("language"):
        sys.exit(f"page.py: {path} names no language")
    language = found.group(1)
    texts = {}
    for context in root.findall("context"):
        name = context.findtext("name")
        for message in context.findall("message"):
            translation = message.find("translation")
            if translation is None or translation.get("type") or not translation.text:
                continue  # unfinished or left over: the page shows the Russian text, as lrelease
            texts.setdefault(name, {})[message.findtext("source")] = translation.text
    return language, texts


# The OpenType language systems of the catalogues, which the browser shapes their texts by.
LANGUAGE_SYSTEMS = {"ru": "RUS", "en": "ENG", "uk": "UKR", "es": "ESP", "de": "DEU", "fr": "FRA",
                    "pl": "PLK", "pt_BR": "PTG", "tr": "TRK", "kk": "KAZ", "be": "BEL",
                    "zh_CN": "ZHS", "ar": "ARA"}
# Features of vertical text only: the page writes every language in lines across.
VERTICAL_FEATURES = {"valt", "vert", "vhal", "vjmo", "vkna", "vkrn", "vpal", "vrt2"}


def keep_language_systems(face, languages):
    """Drops the language systems of the face's layout tables that none of these languages
    selects, with the glyphs that only they reach: Noto CJK's Japanese, Korean and traditional
    forms of the Chinese letters would more than double the Chinese face."""
    unknown = sorted(set(languages) - set(LANGUAGE_SYSTEMS))
    if unknown:
        sys.exit(f"page.py: LANGUAGE_SYSTEMS has no OpenType language system of {unknown}")
    tags = {LANGUAGE_SYSTEMS[language].ljust(4) for language in languages}
    for table in ("GSUB", "GPOS"):
        if table not in face:
            continue
        for record in face[table].table.ScriptList.ScriptRecord:
            kept = [system for system in record.Script.LangSysRecord if system.LangSysTag in tags]
            record.Script.LangSysRecord = kept
            record.Script.LangSysCount = len(kept)


def unicode_range(code_points):
    """Sorted code points as a unicode-range, each run of them as one: U+4E00-4E0A,U+4E2D."""
    runs = []
    for c in code_points:
        if runs and runs[-1][1] == c - 1:
            runs[-1][1] = c
        else:
            runs.append([c, c])
    return ",".join(f"U+{a:X}" + (f"-{b:X}" if b > a else "") for a, b in runs)


def script_faces(serif, fonts, catalogues):
    """The faces of "Umbrett Serif" for the letters of the catalogues that the serif face lacks,
    as (WOFF2, unicode-range, the languages whose texts need it): each font (PATH or PATH#INDEX in a collection) cut down with fontTools to the letters it
    is the first to have, as WOFF2, with its unicode-range, so that the browser takes each letter
    from the face that has it."""
    from fontTools import subset
    from fontTools.ttLib import TTFont

    letters = set()
    for texts in catalogues.values():
        for context in texts.values():
            for translation in context.values():
                letters.update(ord(c) for c in translation)
    left = letters - set(TTFont(serif).getBestCmap())
    faces = []
    for font in fonts:
        path, _, index = font.partition("#")
        face = TTFont(path, fontNumber=int(index or 0))
        mine = sorted(c for c in left if c in face.getBestCmap() and not chr(c).isspace())
        left -= set(mine)
        if not mine:
            continue
        keep_language_systems(face, catalogues)
        options = subset.Options()
        options.flavor = "woff2"
        # Arabic's joining forms and ligatures among them.
        options.layout_features = [f for f in options.layout_features if f not in VERTICAL_FEATURES]
        options.hinting = False
        options.drop_tables += ["vhea", "vmtx", "VORG"]  # the metrics of vertical lines
        # Smaller in WOFF2's compression, drawn the same: the outlines written out whole.
        options.desubroutinize = True
        cutter = subset.Subsetter(options)
        cutter.populate(unicodes=mine)
        cutter.subset(face)
        out = io.BytesIO()
        face.flavor = "woff2"
        face.save(out)
        held = set(mine)
        users = sorted(language for language, texts in catalogues.items()
                       if any(ord(c) in held for context in texts.values()
                              for translation in context.values() for c in translation))
        faces.append((out.getvalue(), unicode_range(mine), users))
    # A letter of the texts that no face holds would show as a box: the build says so instead.
    missing = sorted(c for c in left if not chr(c).isspace() and unicodedata.category(chr(c)) != "Cf")
    if missing:
        sys.exit("page.py: no face holds " + " ".join(f"U+{c:04X} {chr(c)}" for c in missing))
    return faces


def script_order(text):
    """Where a text's letters lie in Unicode: the median of its letters beyond ASCII, so that texts
    of one alphabet sort next to each other."""
    letters = sorted(ord(c) for c in text if ord(c) > 127 and c.isalpha())
    return letters[len(letters) // 2] if letters else 0


# The encodings a help file may be stored in, as the browser's TextDecoder names them and as
# Python's codecs do. A letter in one byte instead of UTF-8's two or three compresses some 10 %
# better; gb18030 only for the unified ideographs, where every decoder of it agrees.
HELP_ENCODINGS = (("utf-8", "utf-8", None), ("windows-1250", "cp1250", None),
                  ("windows-1251", "cp1251", None), ("windows-1252", "cp1252", None),
                  ("windows-1254", "cp1254", None), ("windows-1256", "cp1256", None),
                  ("gb18030", "gb18030", (0x4E00, 0x9FA5)))


def json_escape(c):
    """A character as JSON's escape, a pair of surrogates beyond the basic plane."""
    code = ord(c)
    if code <= 0xFFFF:
        return f"\\u{code:04x}"
    code -= 0x10000
    return f"\\u{0xD800 + (code >> 10):04x}\\u{0xDC00 + (code & 0x3FF):04x}"


def encoded_json(text):
    """A JSON text in the encoding of HELP_ENCODINGS that holds it in the fewest bytes, a character
    the encoding lacks written as JSON's escape (every character beyond ASCII stands in a string):
    (the encoding's name for TextDecoder, the bytes)."""
    results = []
    for label, codec, only in HELP_ENCODINGS:
        if codec == "utf-8":
            results.append((label, text.encode("utf-8")))
            continue
        out = []
        for c in text:
            if ord(c) < 128:
                out.append(c)
                continue
            try:
                if only and not only[0] <= ord(c) <= only[1]:
                    raise UnicodeEncodeError(codec, c, 0, 1, "left to an escape")
                out.append(c.encode(codec).decode("latin-1"))
            except UnicodeEncodeError:
                out.append(json_escape(c))
        encoded = "".join(out).encode("latin-1")
        if json.loads(encoded.decode(codec)) != json.loads(text):
            sys.exit(f"page.py: {codec} does not give back a help file")
        results.append((label, encoded))
    return min(results, key=lambda result: len(result[1]))


def own_text(source, name):
    """The context and the Russian source of one of the page's own texts in texts.js."""
    found = re.search(
        name + r":\s*QT_TRANSLATE_NOOP\(\s*'([^'\\]*)'\s*,\s*'((?:[^'\\]|\\.)*)'\s*\)", source)
    if not found:
        sys.exit(f"page.py: texts.js has no text {name}")
    return found.group(1), re.sub(r"\\(.)", r"\1", found.group(2))


def main():
    parser = argparse.ArgumentParser(add_help=False)  # --help names the help file
    parser.add_argument("output")
    options = ("ui", "shell", "style", "font", "icon", "texts_js", "window_js",
               "help_js", "commands_js", "measure_js", "picture_js", "program",
               "esbuild",
               "start_js", "wasm", "bytes_wasm")
    for option in options:
        parser.add_argument("--" + option.replace("_", "-"), required=True)
    parser.add_argument("--translations", nargs="+", required=True)
    # The decoders of the payloads (bytes.js, lzma.js), compile.js, which compiles the WebAssembly,
    # and styles.js, which inflates the style, in the inline script of texts.js, whose messages
    # before the program runs are packed too.
    parser.add_argument("--decoders-js", nargs="+", required=True)
    # The help files rendered, NAME.json for the file NAME.
    parser.add_argument("--help", nargs="+", required=True)
    parser.add_argument("--script-fonts", nargs="*", default=[])
    # The Debian copyright file, then the full texts of the licences it finds in common-licenses.
    parser.add_argument("--notices", nargs="+", required=True)
    args = parser.parse_args()

    layout = ui.read(args.ui)
    catalogues = dict(catalogue(path) for path in args.translations)
    texts_js = read(args.texts_js)
    # Without JavaScript the page cannot choose a language: it says so in every one it has.
    context, no_script = own_text(texts_js, "noScript")
    said = [("ru", no_script)] + [
        (language, texts[context][no_script])
        for language, texts in catalogues.items()
        if no_script in texts.get(context, {})
    ]
    # The help files in one packed stream, a quarter of their size, those of one script side by
    # side: what one file shares with the next (the markup, the names, the words of its alphabet)
    # lies within LZMA's reach.
    help_texts = {os.path.basename(path).removesuffix(".json"): read(path) for path in args.help}
    help_index = []
    help_bytes = b""
    for name in sorted(help_texts, key=lambda name: script_order(help_texts[name])):
        label, encoded = encoded_json(help_texts[name])
        if re.search(r"[\s,]", name):
            sys.exit(f"page.py: the help file's name {name!r} holds a space or a comma")
        help_index.append([name, label, len(encoded)])
        help_bytes += encoded
    # The glyphs of every text of the page: new languages and help files bring theirs.
    texts = [read(path) for path in [args.ui, args.texts_js] + args.translations + args.help]
    style = minified(read(args.style), "css", args.esbuild)
    # The faces as seven-bit text, which start.js gives the browser (FontFace): a seventh smaller
    # than the base64 of a data: URL. The serif face first, for every letter it has; each other
    # face with its unicode-range and the languages whose texts need it, which start.js gives the
    # browser before the first frame only in those languages.
    faces = [(font(args.font, texts), None, [])] + script_faces(args.font, args.script_fonts,
                                                                catalogues)
    fonts_elements = "\n".join(
        '<script class="umbrett-font" type="application/octet-stream"'
        + (f' data-range="{html.escape(ranges)}" data-languages="{html.escape(" ".join(users))}"'
           if ranges else "")
        + f">{seven_bit(data)}</script>"
        for data, ranges, users in faces)
    # The messages before the program runs are in the page's first script, in every language that
    # has a catalogue, so that they can be shown before the rest is unpacked; texts.js names them
    # (packedNames) and unpacks them only when it shows one.
    named = re.search(r"const packedNames = \[([^\]]*)\]", texts_js)
    if not named:
        sys.exit("page.py: texts.js names no packed texts (packedNames)")
    at_once = [own_text(texts_js, name) for name in re.findall(r"'(\w+)'", named.group(1))]
    page_texts = {language: {} for language in catalogues}
    for language, translated in catalogues.items():
        for context, source in at_once:
            if source in translated.get(context, {}):
                page_texts[language].setdefault(context, {})[source] = translated[context][source]
    # The seven-bit text's decoder (bytes.c) before the scripts that use it.
    bytes_wasm = base64.b64encode(read(args.bytes_wasm, "rb")).decode("ascii")
    texts_script = script(minified("\n".join(
        [f"const UmbrettBytesWasm = '{bytes_wasm}';"] + list(map(read, args.decoders_js + [args.texts_js]))),
        "js", args.esbuild), args.texts_js)
    # Run by start.js and help.js once unpacked: inline scripts that the page inserts. The
    # program's is the page's window, help, measurements, commands and picture, then Emscripten's
    # glue.
    program = script(minified("\n".join(
        script(read(path), path)
        for path in (args.window_js, args.help_js, args.measure_js, args.commands_js,
                     args.picture_js, args.program)
    ), "js", args.esbuild), "the program's script")
    if "\r" in program:
        sys.exit("page.py: an inserted script holds a CR, which its hash would not match")
    wasm = read(args.wasm, "rb")
    pieces = {
        "@TITLE@": html.escape(layout.title),
        # The program's icon, inside as all else: a browser would ask a server for /favicon.ico.
        "@ICON@": base64.b64encode(read(args.icon, "rb")).decode("ascii"),
        # Raw deflate, smaller than LZMA for it, which the browser inflates: the page's first
        # script puts it in place as it comes (styles.js).
        "@STYLE@": deflated(style.encode("utf-8")),
        "@NO_SCRIPT@": "".join(
            f'<p class="umbrett-message" lang="{language.replace("_", "-")}"'
            f'{RIGHT_TO_LEFT if language in RIGHT_TO_LEFT_LANGUAGES else ""}>'
            f'{html.escape(text)}</p>'
            for language, text in said
        ),
        # The languages the page has a catalogue for, which it chooses from before it unpacks any.
        "@LANGUAGES@": html.escape(" ".join(sorted(catalogues))),
        # Base64, which the browser decodes itself: the messages of a page that cannot run, which
        # may lack what the seven-bit text's decoder needs (WebAssembly).
        "@PAGE_TEXTS@": base64.b64encode(lzma_packed(json.dumps(
            page_texts, ensure_ascii=False, sort_keys=True, separators=(",", ":")).encode("utf-8")))
        .decode("ascii"),
        "@CATALOGUES@": packed(json.dumps(catalogue_payload(asked_for(
            catalogues, wasm, program + texts_script, set(at_once))),
            ensure_ascii=False, separators=(",", ":")).encode("utf-8")),
        # Literals by two bits of the byte before them: the best for the help's mixed alphabets.
        "@HELP_FILES@": packed(help_bytes, lc=2),
        # "NAME ENCODING LENGTH,...": names of files and encodings hold no space or comma.
        "@HELP_INDEX@": html.escape(",".join(" ".join(map(str, entry)) for entry in help_index)),
        "@FONTS@": fonts_elements,
        "@TEXTS_JS@": texts_script,
        "@START_JS@": script(minified(read(args.start_js), "js", args.esbuild), args.start_js),
        "@PROGRAM_JS@": deflated(program.encode("utf-8")),
        "@WASM@": deflated(wasm),
    }
    # The licences of what the page bundles travel with it, shown from the help's "About" topic.
    notices = "\n\n".join(read(path).rstrip("\n") for path in args.notices) + "\n"
    pieces["@NOTICES@"] = packed(notices.encode("utf-8"))
    page = read(args.shell)
    # One pass, so that no piece is searched for the place-holders of another.
    page = re.sub("|".join(map(re.escape, pieces)), lambda m: pieces[m.group(0)], page)
    # Last, over the page as it is written; the place-holder is in the head, before every piece.
    page = page.replace("@POLICY@", html.escape(policy(page, [program], [style])), 1)
    with open(args.output, "w", encoding="utf-8") as out:
        out.write(page)
    # The minifier makes the page and puts nothing of its own into it: not an input.
    inputs = {name: value for name, value in vars(args).items() if name not in ("output", "esbuild")}
    with open(args.output + ".inputs.json", "w", encoding="utf-8") as out:
        json.dump(inputs, out, indent=1, sort_keys=True)


if __name__ == "__main__":
    main()
