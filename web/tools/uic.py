"""Writes ui_TForm1.h for the web edition from the window's Qt Designer layout, as uic does for Qt."""
import sys

import ui

KINDS = {"TImage": "TImage", "TButton": "TButton", "QLabel": "TLabel"}


def literal(text):
    escaped = text.replace("\\", "\\\\").replace('"', '\\"').replace("\n", "\\n")
    return f'"{escaped}"'


def shown(text, context):
    # As Qt's uic writes it: the layout's Russian text, translated in the window's context.
    if getattr(text, "translatable", False):
        return f"Translate({literal(context)}, {literal(text)})"
    return literal(text)


def font(owner, value):
    return f"    {owner}->SetFont({literal(value.family)}, {value.points});"


def menu_lines(parent, items, context):
    lines = []
    for item in items:
        lines.append(f'    {item.name} = new TMenuItem({parent}, "{item.name}");')
        lines.append(f"    {item.name}->SetCaption({shown(item.text, context)});")
        if item.shortcut:
            lines.append(f"    {item.name}->SetShortCut({literal(item.shortcut)});")
        lines += menu_lines(item.name, item.items, context)
    return lines


def menu_members(items):
    names = []
    for item in items:
        names.append(item.name)
        names += menu_members(item.items)
    return names


def generate(layout, source):
    form = layout.name
    members = [f"    {KINDS[c.kind]} *{c.name};" for c in layout.components]
    members.append(f"    TMainMenu *{layout.menu_name};")
    members += [f"    TMenuItem *{name};" for name in menu_members(layout.menu)]
    body = [
        f"    {form}->SetBounds({', '.join(map(str, layout.bounds))});",
        f"    {form}->SetCaption({shown(layout.title, form)});",
    ]
    if layout.font:
        body.append(font(form, layout.font))
    for c in layout.components:
        body.append(f'    {c.name} = new {KINDS[c.kind]}({form}, "{c.name}");')
        body.append(f"    {c.name}->SetBounds({', '.join(map(str, c.bounds))});")
        if c.font:
            body.append(font(c.name, c.font))
        if c.text:
            body.append(f"    {c.name}->SetCaption({shown(c.text, form)});")
        if c.hint:
            body.append(f"    {c.name}->SetHint({shown(c.hint, form)});")
        if c.accessible_name:
            body.append(f"    {c.name}->SetAccessibleName({shown(c.accessible_name, form)});")
        if c.help_keeps_clear:
            body.append(f"    {c.name}->SetHelpKeepsClear();")
    body.append(f'    {layout.menu_name} = new TMainMenu({form}, "{layout.menu_name}");')
    body += menu_lines(layout.menu_name, layout.menu, form)
    body += [f"    {name}->SetTabOrder({i});" for i, name in enumerate(layout.tab_order)]
    return "\n".join(
        [
            f"// Generated from {source} by web/tools/uic.py: the window's layout for the web edition.",
            "#pragma once",
            "",
            '#include "toolkit/TButton.h"',
            '#include "toolkit/TForm.h"',
            '#include "toolkit/TImage.h"',
            '#include "toolkit/TLabel.h"',
            '#include "toolkit/TMenu.h"',
            '#include "toolkit/Translate.h"',
            "",
            "namespace Ui {",
            "",
            f"class {form}",
            "{",
            "public:",
            *members,
            "",
            f"    void setupUi(TForm *{form})",
            "    {",
            *["    " + line for line in body],
            "    }",
            "};",
            "",
            "} // namespace Ui",
            "",
        ]
    )


if __name__ == "__main__":
    source, target = sys.argv[1], sys.argv[2]
    text = generate(ui.read(source), "app/TForm1.ui")
    with open(target, "w", encoding="utf-8") as out:
        out.write(text)
