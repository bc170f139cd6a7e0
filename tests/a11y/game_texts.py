"""The game's words as the checks need them, read from the game's own sources
so that a reworded text needs no second edit here."""

import re

_TEXT = re.compile(r'inline constexpr std::string_view (\w+)\s*=\s*((?:\s*"(?:[^"\\]|\\.)*")+);')
_PIECE = re.compile(r'"((?:[^"\\]|\\.)*)"')
_BUTTON_ROW = re.compile(r'\{Button::\w+,\s*"(\w+)",\s*text::(\w+)[,}]')


def _unescape(piece):
    return piece.replace(r"\r", "\r").replace(r"\n", "\n").replace(r"\"", '"').replace("\\\\", "\\")


def read_texts(texts_hpp):
    """Every string constant of texts.hpp, adjacent literals joined."""
    with open(texts_hpp, encoding="utf-8") as f:
        source = f.read()
    return {name: "".join(_unescape(p) for p in _PIECE.findall(literals))
            for name, literals in _TEXT.findall(source)}


def read_captions(button_table, texts):
    """Button name ("cmdA7") to its caption ("магнитофон"), from the game's button table."""
    with open(button_table, encoding="utf-8") as f:
        return {name: texts[text] for name, text in _BUTTON_ROW.findall(f.read())}


def read_presses(transcript):
    """The button names of a transcript, comments and blank lines left out."""
    with open(transcript, encoding="utf-8") as f:
        return [line.strip() for line in f if line.strip() and not line.startswith("#")]
