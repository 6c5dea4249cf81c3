"""Writes what scripts can reach of the classes in the given headers, as an API list for QsciAPIs.

The meta-objects are read from moc's description of them, because the list goes into the library that holds them.
A member stands once, under the class that declares it, so the Qt classes that ours derive from are listed too.
"""

import argparse
import json
import re
import subprocess
import tempfile
from pathlib import Path

# QScintilla's JavaScript lexer splits the entries of a list here, although scripts write a full stop.
SEPARATOR = "::"

HIDDEN_FROM_SCRIPTS = {"deleteLater", "destroyed"}

QT_MACROS = "#include <QtWidgets/qtwidgetsglobal.h>\n#include <QtCharts/qchartglobal.h>\n"


def read_classes(moc, headers, qt_folders):
    """The classes with a meta-object, by name. One run of moc reads all the headers, and none that they include."""
    text = "\n".join(header.read_text(encoding="utf-8") for header in headers)
    text = re.sub(r"^\s*(#\s*include|Q_INTERFACES)\b.*", "", text, flags=re.MULTILINE)
    with tempfile.TemporaryDirectory() as folder:
        source, output = Path(folder, "classes.h"), Path(folder, "moc")
        source.write_text(QT_MACROS + text, encoding="utf-8")
        includes = [f"-I{path}" for path in qt_folders]
        subprocess.run([moc, "--output-json", "--no-notes", *includes, "-o", output, source], check=True)
        description = json.loads(output.with_suffix(".json").read_text(encoding="utf-8") or "{}")
    return {c["className"]: c for c in description.get("classes", [])}


def qt_header(name, qt_folders):
    """Each class of Qt has a header of its own name, which includes the one that declares it."""
    for folder in qt_folders:
        if Path(folder, name).is_file():
            return Path(folder, Path(folder, name).read_text().split('"')[1])
    raise SystemExit(f"apigen: the base class {name} has no meta-object here and is not Qt's.")


def base_names(classes):
    return {c["superClasses"][0]["name"].split("::")[-1] for c in classes.values() if c.get("superClasses")}


def add_base_classes(classes, moc, qt_folders):
    while missing := sorted(base_names(classes) - classes.keys()):
        found = read_classes(moc, [qt_header(name, qt_folders) for name in missing], qt_folders)
        classes.update({name: found[name] for name in missing})


def signature(method):
    arguments = [f"{a['type']} {a.get('name', '')}".strip() for a in method.get("arguments", [])]
    result = method.get("returnType") or "void"
    return f"{method['name']}({', '.join(arguments)})" + ("" if result == "void" else f" -> {result}")


def entries(description):
    name = description["className"]
    members = [p["name"] for p in description.get("properties", []) if p["scriptable"]]
    for kind in ("signals", "slots", "methods"):
        methods = [m for m in description.get(kind, []) if m["access"] == "public"]
        members += [signature(m) for m in methods if m["name"] not in HIDDEN_FROM_SCRIPTS]
    for enumeration in description.get("enums", []):
        members += enumeration["values"]
    constructors = [signature(c) for c in description.get("constructors", [])]
    return (constructors or [name]) + [name + SEPARATOR + member for member in members]


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--moc", required=True)
    parser.add_argument("--qt", nargs="+", required=True, help="Qt's include folders")
    parser.add_argument("--output", type=Path, required=True)
    parser.add_argument("headers", type=Path, nargs="*")
    options = parser.parse_args()

    classes = read_classes(options.moc, options.headers, options.qt)
    add_base_classes(classes, options.moc, options.qt)
    lines = {line for description in classes.values() for line in entries(description)}
    text = "".join(line + "\n" for line in sorted(lines))
    # An unchanged list keeps its time, which spares the build the bundle.
    if not options.output.exists() or options.output.read_text(encoding="utf-8") != text:
        options.output.write_text(text, encoding="utf-8")


if __name__ == "__main__":
    main()
