"""Reads the window's Qt Designer layout (app/TForm1.ui) into plain records for the web edition."""
import xml.etree.ElementTree as ElementTree
from dataclasses import dataclass, field


@dataclass
class Font:
    family: str
    points: int


@dataclass
class Component:
    kind: str  # the layout's class: TImage, TButton, QLabel
    name: str
    bounds: tuple  # left, top, width, height [px]
    text: str = ""
    hint: str = ""
    accessible_name: str = ""
    font: Font = None
    help_keeps_clear: bool = False  # stays in sight when the help opens


@dataclass
class MenuItem:
    name: str
    text: str
    shortcut: str = ""
    items: list = field(default_factory=list)


@dataclass
class Layout:
    name: str
    title: str
    bounds: tuple
    font: Font
    components: list
    menu_name: str
    menu: list
    tab_order: list


class Text(str):
    """A text of the layout: translated where it is shown, unless the layout marks it notr."""

    translatable = False


def _property(element, name):
    return element.find(f"property[@name='{name}']")


def _string(element, name):
    found = _property(element, name)
    string = None if found is None else found.find("string")
    text = Text("" if string is None else (string.text or ""))
    text.translatable = string is not None and string.get("notr") != "true"
    return text


def _bool(element, name):
    found = _property(element, name)
    return found is not None and found.findtext("bool") == "true"


def _font(element):
    found = _property(element, "font")
    if found is None:
        return None
    return Font(found.findtext("font/family"), int(found.findtext("font/pointsize")))


def _bounds(element):
    rect = _property(element, "geometry").find("rect")
    return tuple(int(rect.findtext(key)) for key in ("x", "y", "width", "height"))


def read(path):
    root = ElementTree.parse(path).getroot()
    window = root.find("widget")
    central = window.find("widget[@class='QWidget']")
    components = [
        Component(
            kind=widget.get("class"),
            name=widget.get("name"),
            bounds=_bounds(widget),
            text=_string(widget, "text"),
            hint=_string(widget, "toolTip"),
            accessible_name=_string(widget, "accessibleName"),
            font=_font(widget),
            help_keeps_clear=_bool(widget, "helpKeepsClear"),
        )
        for widget in central.findall("widget")
    ]
    actions = {
        action.get("name"): MenuItem(
            action.get("name"), _string(action, "text"), _string(action, "shortcut")
        )
        for action in window.findall("action")
    }
    bar = window.find("widget[@class='QMenuBar']")
    menus = {
        menu.get("name"): MenuItem(
            menu.get("name"),
            _string(menu, "title"),
            items=[actions[a.get("name")] for a in menu.findall("addaction")],
        )
        for menu in bar.findall("widget[@class='QMenu']")
    }
    return Layout(
        name=window.get("name"),
        title=_string(window, "windowTitle"),
        bounds=_bounds(window),
        font=_font(window),
        components=components,
        menu_name=bar.get("name"),
        menu=[menus.get(a.get("name")) or actions[a.get("name")] for a in bar.findall("addaction")],
        tab_order=[stop.text for stop in root.findall("tabstops/tabstop")],
    )
