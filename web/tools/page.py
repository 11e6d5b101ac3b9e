"""Writes the web edition's one self-contained page: layout title, texts, styles, fonts, the help
file, the Markdown renderer, the page scripts and the program (its WebAssembly inside) in one file.

page.py OUTPUT --ui TForm1.ui --shell shell.html --style style.css --texts texts.json
        --font Serif.ttf --icon umbrett.svg --help Umbrett.hlp --markdown-it markdown-it.js --window-js window.js
        --help-js help.js --start-js start.js --program umbrett.js
"""
import argparse
import base64
import html
import json
import re
import sys

import ui


def read(path, mode="r"):
    with open(path, mode, **({} if "b" in mode else {"encoding": "utf-8"})) as f:
        return f.read()


def script(text, name):
    # The scripts are inlined: none may end its element early.
    if re.search(r"</script", text, re.IGNORECASE):
        sys.exit(f"page.py: {name} contains </script and cannot be inlined")
    # No source map: a browser's tools would look for it beside the page.
    return re.sub(r"^//# sourceMappingURL=.*$", "", text, flags=re.MULTILINE)


def main():
    parser = argparse.ArgumentParser(add_help=False)  # --help names the help file
    parser.add_argument("output")
    options = ("ui", "shell", "style", "texts", "font", "icon", "help", "markdown_it", "window_js",
               "help_js", "start_js", "program")
    for option in options:
        parser.add_argument("--" + option.replace("_", "-"), required=True)
    args = parser.parse_args()

    layout = ui.read(args.ui)
    texts = json.loads(read(args.texts))
    style = read(args.style).replace(
        "@SERIF_FONT@", base64.b64encode(read(args.font, "rb")).decode("ascii")
    )
    pieces = {
        "@TITLE@": html.escape(layout.title),
        # The program's icon, inside as all else: a browser would ask a server for /favicon.ico.
        "@ICON@": base64.b64encode(read(args.icon, "rb")).decode("ascii"),
        "@STYLE@": style,
        "@NO_SCRIPT@": html.escape(texts["noScript"]),
        "@TEXTS@": json.dumps(texts, ensure_ascii=True).replace("<", "\\u003c"),
        "@HELP_NAME@": "Umbrett.hlp",
        "@HELP_FILE@": base64.b64encode(read(args.help, "rb")).decode("ascii"),
        "@MARKDOWN_IT@": script(read(args.markdown_it), args.markdown_it),
        "@WINDOW_JS@": script(read(args.window_js), args.window_js),
        "@HELP_JS@": script(read(args.help_js), args.help_js),
        "@START_JS@": script(read(args.start_js), args.start_js),
        "@PROGRAM_JS@": script(read(args.program), args.program),
    }
    page = read(args.shell)
    # One pass, so that no piece is searched for the place-holders of another.
    page = re.sub("|".join(map(re.escape, pieces)), lambda m: pieces[m.group(0)], page)
    with open(args.output, "w", encoding="utf-8") as out:
        out.write(page)


if __name__ == "__main__":
    main()
