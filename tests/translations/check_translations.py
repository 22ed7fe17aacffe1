#!/usr/bin/env python3
"""Every translation complete, current and consistent.

For each translations/tallyglass_<language>.ts:
- lupdate over the sources finds no text the file lacks and none it has
  beyond them (the file is current);
- lrelease reports every text finished, none unfinished or ignored;
- each translation keeps its text's placeholders (%1...), line breaks and Alt
  key mark, and the Alt keys of one window or menu differ from each other;
- the medical terms are the standard ones of the language, wherever the
  English names them.

Usage: check_translations.py LUPDATE LRELEASE SOURCE_DIR
"""
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree
from pathlib import Path

# The English words and the term each language must use for them.
TERMS = {
    "de": {"prevalence": "prävalenz", "sensitivity": "sensitivität",
           "specifi": "spezifität", "predictive value": "prädiktive"},
    "fr": {"prevalence": "prévalence", "sensitivity": "sensibilité",
           "specifi": "spécificité", "predictive value": "valeur prédictive positive"},
    "es": {"prevalence": "prevalencia", "sensitivity": "sensibilidad",
           "specifi": "especificidad", "predictive value": "valor predictivo positivo"},
}
# Texts whose Alt keys are pressed in the same place: the calculator window
# (its buttons and the menu bar's titles) and each menu.
SAME_PLACE = [
    {"&Calculate", "C&lear", "&File", "&Edit"},
    {"E&xit"},
    {"&Undo", "Cu&t", "&Copy", "&Paste", "&Delete", "Select &All"},
]

problems = []


def mnemonic(text):
    """The letter after a lone "&", or None."""
    found = re.findall(r"(?<!&)&([^&\s])", text.replace("&&", ""))
    return found[0].lower() if len(found) == 1 else None if not found else "several"


def check_messages(language, path):
    root = ElementTree.parse(path).getroot()
    translations = {}
    for message in root.iter("message"):
        source = message.findtext("source")
        element = message.find("translation")
        text = element.text or ""
        where = f"{language}: {source!r}"
        if element.get("type") or not text.strip():
            problems.append(f"{where} has no finished translation")
            continue
        translations[source] = text
        if sorted(re.findall(r"%\d", source)) != sorted(re.findall(r"%\d", text)):
            problems.append(f"{where}: placeholders differ in {text!r}")
        if source.count("\n") != text.count("\n"):
            problems.append(f"{where}: line breaks differ in {text!r}")
        if (mnemonic(source) is None) != (mnemonic(text) is None) or mnemonic(text) == "several":
            problems.append(f"{where}: the Alt key mark differs in {text!r}")
        for english, term in TERMS[language].items():
            if english in source.lower() and term not in text.lower():
                problems.append(f"{where}: {text!r} does not say {term!r}")
    for group in SAME_PLACE:
        keys = [mnemonic(translations[s]) for s in group if s in translations]
        if len(keys) != len(set(keys)):
            problems.append(f"{language}: the Alt keys of {sorted(group)} clash: "
                            f"{[translations.get(s) for s in sorted(group)]}")


def main():
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    lupdate, lrelease, source_dir = sys.argv[1], sys.argv[2], Path(sys.argv[3])
    files = sorted((source_dir / "translations").glob("tallyglass_*.ts"))
    if not files:
        sys.exit("no translation files")
    sources = [str(p) for folder in ("windows", "support")
               for p in sorted((source_dir / folder).glob("*.[ch]*"))]
    sources.append(str(source_dir / "web" / "PageTexts.h"))
    with tempfile.TemporaryDirectory() as work:
        for path in files:
            language = re.fullmatch(r"tallyglass_([a-z]+)\.ts", path.name).group(1)
            copy = Path(work) / path.name
            shutil.copy(path, copy)
            before = copy.read_text(encoding="utf-8").count("<message")
            updated = subprocess.run(
                [lupdate, "-no-obsolete", "-locations", "none", "-tr-function-alias",
                 "QT_TRANSLATE_NOOP+=TALLYGLASS_PAGE_TEXT", "-I", str(source_dir), *sources,
                 "-ts", str(copy)], capture_output=True, text=True)
            if updated.returncode:
                sys.exit(f"lupdate failed: {updated.stderr}")
            updated = updated.stdout
            new = re.search(r"\((\d+) new", updated)
            after = copy.read_text(encoding="utf-8").count("<message")
            if not new or int(new.group(1)) or after != before:
                problems.append(f"{language}: the file is not current (run the update_translations "
                                f"target): {updated.strip()}; {before} texts before, {after} after")
            released = subprocess.run([lrelease, str(copy), "-qm", str(copy.with_suffix(".qm"))],
                                      capture_output=True, text=True, check=True).stdout
            counts = re.search(r"Generated (\d+) translation\(s\) \((\d+) finished and (\d+) unfinished\)",
                               released)
            if not counts or counts.group(1) != counts.group(2) or counts.group(3) != "0" \
                    or "Ignored" in released or int(counts.group(1)) != before:
                problems.append(f"{language}: lrelease reports {released.strip()!r} for {before} texts")
            check_messages(language, path)
            print(f"{language}: {before} texts, all translated")
    if problems:
        print("\n".join(problems), file=sys.stderr)
        sys.exit(1)


if __name__ == "__main__":
    main()
