#!/usr/bin/env python3
"""Checks a release folder: every shipped binary imports only what its oldest Windows has.

Usage: import-check.py RELEASE_DIR --machine i386|x86-64 [--same-names-as OTHER_RELEASE_DIR] [--list]

Each deliverable's imports (read with objdump -p) are held against the lists next to this
script, as deliverables.txt assigns them: the Windows functions of its oldest system and
the outside libraries it may import. Each deliverable's export table must hold exactly the
names exports.txt gives it (none when it is not listed). The folder must hold no simulated library or program
and no binary other than the deliverables, every binary must be of the given machine, and
with --same-names-as both folders must hold the same file names. --list also prints every
import found.

Prints one line per failure and a summary line. Exit status: 0 when all is well, 1 on a
failure, 2 when the check could not run (wrong arguments, unreadable lists, no objdump).
"""

import argparse
import fnmatch
import functools
import os
import re
import shutil
import subprocess
import sys

LIST_DIR = os.path.dirname(os.path.abspath(__file__))

# The lists making up each oldest system: a later system adds to the earlier ones.
SYSTEMS = {
    "windows-2000": ("Windows 2000", ["windows-2000"]),
    "windows-xp": ("Windows XP", ["windows-2000", "windows-xp"]),
}

# What every x86-64 Windows has and only the x86-64 runtime imports.
MACHINE_LISTS = {"i386": [], "x86-64": ["x86-64"]}

# objdump's name of each machine's PE format.
PE_FORMATS = {"i386": "pei-i386", "x86-64": "pei-x86-64"}
OBJDUMP_PREFIXES = {"i386": "i686-w64-mingw32", "x86-64": "x86_64-w64-mingw32"}

# Simulated libraries and programs, and test programs: never shipped (matched without case).
SIMULATED_FILES = [
    "svllib.dll",
    "netaddrlib.dll",
    "devscanlib.dll",
    "svlics.dll",
    "simworld.dll",
    "wlanapi.dll",
    "iphlpapi.dll",
    "x64drv.exe",
    "svsimctl.exe",
    "*_tests.exe",
]
SIMULATED_FOLDERS = ["scenarios"]
SIMULATOR_LIBRARY = "simworld.dll"
SIMULATOR_PREFIX = "SvSim_"

BINARY_EXTENSIONS = (".exe", ".dll", ".sys", ".drv", ".ocx", ".cpl", ".scr", ".com", ".efi")


class CheckError(Exception):
    """The check could not run: the caller exits with status 2."""


@functools.lru_cache(maxsize=None)
def read_list(name):
    """The (dll lower-cased, function) pairs of one list; '#N' names an ordinal."""
    path = os.path.join(LIST_DIR, name + ".txt")
    entries = set()
    try:
        with open(path, encoding="utf-8") as f:
            for number, line in enumerate(f, 1):
                text = line.strip()
                if not text or text.startswith("#"):
                    continue
                # "#N" right after the "!" is an ordinal, not a comment.
                m = re.match(r"^([^\s!#]+)!(#\d+|[^\s#]+)\s*(#.*)?$", text)
                if not m:
                    raise CheckError(f"{path}:{number}: not a dll!function line: {text}")
                entries.add((m.group(1).lower(), m.group(2)))
    except OSError as e:
        raise CheckError(f"cannot read {path}: {e.strerror}")
    return entries


# The adapter maker's libraries: their export lists, as the programs link them.
DEF_DIR = os.path.join(LIST_DIR, "..", "..", "svllib")


def read_def(path):
    """The (dll lower-cased, export) pairs of a module-definition file; an export with NONAME
    is imported by ordinal only ('#N')."""
    entries = set()
    library = None
    try:
        with open(path, encoding="utf-8") as f:
            for line in f:
                words = line.split(";", 1)[0].split()
                if not words or words[0] == "EXPORTS":
                    continue
                if words[0] == "LIBRARY":
                    library = words[1].lower()
                elif library is None:
                    raise CheckError(f"{path}: an export before LIBRARY")
                elif "NONAME" in words:
                    ordinal = next((w[1:] for w in words if w.startswith("@")), None)
                    if ordinal is None or not ordinal.isdigit():
                        raise CheckError(f"{path}: NONAME without an ordinal: {line.strip()}")
                    entries.add((library, "#" + ordinal))
                else:
                    entries.add((library, words[0]))
    except OSError as e:
        raise CheckError(f"cannot read {path}: {e.strerror}")
    return entries


def read_outside_libraries():
    """What the outside libraries export: the maker's from their .def files, the rest listed."""
    entries = set(read_list("outside-libraries"))
    for name in sorted(os.listdir(DEF_DIR)):
        if name.endswith(".def"):
            entries |= read_def(os.path.join(DEF_DIR, name))
    return entries


def table_rows(file_name):
    """The (path, line number, words) of each line of a table next to this script; '#' starts
    a comment."""
    path = os.path.join(LIST_DIR, file_name)
    try:
        with open(path, encoding="utf-8") as f:
            lines = f.readlines()
    except OSError as e:
        raise CheckError(f"cannot read {path}: {e.strerror}")
    for number, line in enumerate(lines, 1):
        words = line.split("#", 1)[0].split()
        if words:
            yield path, number, words


def read_deliverables():
    """deliverables.txt: name -> (system, extra lists, outside libraries lower-cased)."""
    table = {}
    for path, number, words in table_rows("deliverables.txt"):
        if len(words) < 2 or words[1] not in SYSTEMS:
            raise CheckError(f"{path}:{number}: expected a name and an oldest system")
        extras = [w for w in words[2:] if not w.lower().endswith(".dll")]
        libraries = {w.lower() for w in words[2:] if w.lower().endswith(".dll")}
        table[words[0]] = (words[1], extras, libraries)
    return table


def read_exports():
    """exports.txt: deliverable -> the set of names it exports."""
    table = {}
    for path, number, words in table_rows("exports.txt"):
        if len(words) != 2:
            raise CheckError(f"{path}:{number}: expected a deliverable and an export name")
        table.setdefault(words[0], set()).add(words[1])
    return table


def find_objdump(machine):
    """An objdump that reads both PE kinds, so that a binary of the wrong machine shows as such."""
    candidates = ["objdump", "x86_64-w64-mingw32-objdump", OBJDUMP_PREFIXES[machine] + "-objdump"]
    found = [c for c in candidates if shutil.which(c)]
    for tool in found:
        help_text = subprocess.run([tool, "--help"], capture_output=True, text=True).stdout
        if all(fmt in help_text for fmt in PE_FORMATS.values()):
            return tool
    if found:
        return found[-1]
    raise CheckError("no objdump found (tried " + ", ".join(candidates) + ")")


class Binary:
    def __init__(self):
        self.format = None
        self.imports = []  # (dll as written, function or "#ordinal")
        self.exports = []  # names of the export table
        self.delay_imports = False


def parse_objdump(text):
    binary = Binary()
    dll = None
    in_exports = False
    for line in text.splitlines():
        if line.startswith("[Ordinal/Name Pointer] Table"):
            in_exports = True
            continue
        if in_exports:
            m = re.match(r"^\t\[\s*\d+\] (\S+)$", line)
            if m:
                binary.exports.append(m.group(1))
                continue
            in_exports = False
        m = re.match(r"^\S.*:\s+file format (\S+)$", line)
        if m and binary.format is None:
            binary.format = m.group(1)
            continue
        m = re.match(r"^Entry d ([0-9a-fA-F]+) ([0-9a-fA-F]+) Delay Import Directory", line)
        if m:
            binary.delay_imports = int(m.group(1), 16) != 0 or int(m.group(2), 16) != 0
            continue
        m = re.match(r"^\tDLL Name: (.*)$", line)
        if m:
            dll = m.group(1).strip()
            continue
        if not line.strip():
            dll = None
            continue
        if dll is None:
            continue
        # "\t<thunk>\t <hint or ordinal>  <name or <none>>"
        m = re.match(r"^\t([0-9a-fA-F]+)\t\s*[0-9a-fA-F]+\s+(\S+)", line)
        if not m:
            continue
        if m.group(2) == "<none>":
            # Imported by ordinal: the ordinal is the low word of the thunk.
            binary.imports.append((dll, "#%d" % (int(m.group(1), 16) & 0xFFFF)))
        else:
            binary.imports.append((dll, m.group(2)))
    return binary


def read_binary(objdump, path):
    result = subprocess.run([objdump, "-p", path], capture_output=True, text=True)
    if result.returncode != 0:
        return None
    return parse_objdump(result.stdout)


def relative_files(folder):
    names = set()
    for root, dirs, files in os.walk(folder):
        dirs.sort()
        for name in files:
            names.add(os.path.relpath(os.path.join(root, name), folder).replace(os.sep, "/"))
    return names


def is_simulated(name):
    return any(fnmatch.fnmatch(name.lower(), pattern) for pattern in SIMULATED_FILES)


def looks_binary(path):
    if path.lower().endswith(BINARY_EXTENSIONS):
        return True
    try:
        with open(path, "rb") as f:
            return f.read(2) == b"MZ"
    except OSError:
        return False


class Checker:
    def __init__(self, machine, deliverables, outside, exports):
        self.machine = machine
        self.deliverables = deliverables
        self.exports = exports
        self.outside = outside
        self.outside_dlls = {dll for dll, _ in outside}
        self.failures = []

    def fail(self, text):
        self.failures.append(text)

    def check_folders(self, folder):
        for root, dirs, _ in os.walk(folder):
            for name in dirs:
                if name.lower() in SIMULATED_FOLDERS:
                    rel = os.path.relpath(os.path.join(root, name), folder).replace(os.sep, "/")
                    self.fail(f"{rel}/: the simulator's scenarios are not shipped")

    def allowed(self, name):
        system, extras, _ = self.deliverables[name]
        lists = SYSTEMS[system][1] + extras + MACHINE_LISTS[self.machine]
        allowed = set()
        for list_name in lists:
            allowed |= read_list(list_name)
        return allowed

    def check_imports(self, rel, name, binary):
        system, _, libraries = self.deliverables[name]
        allowed = self.allowed(name)
        for dll, function in binary.imports:
            key = (dll.lower(), function)
            where = f"{rel}: {dll}!{function}"
            if dll.lower() == SIMULATOR_LIBRARY or function.startswith(SIMULATOR_PREFIX):
                self.fail(f"{where} belongs to the simulator")
            elif key[0] in self.outside_dlls:
                if key[0] not in libraries:
                    self.fail(f"{where}: {name} may not import {dll}")
                elif key not in self.outside:
                    self.fail(f"{where} is not an allowed export of {dll}")
            elif key not in allowed:
                self.fail(f"{where} is not on {SYSTEMS[system][0]}")

    def check_binary(self, objdump, rel, path):
        name = os.path.basename(rel)
        binary = read_binary(objdump, path)
        if binary is None or binary.format is None:
            self.fail(f"{rel}: objdump cannot read it as a Windows binary")
            return None
        if binary.format != PE_FORMATS[self.machine]:
            machine = next((m for m, f in PE_FORMATS.items() if f == binary.format), binary.format)
            self.fail(f"{rel}: machine is {machine}, expected {self.machine}")
        if binary.delay_imports:
            self.fail(f"{rel}: has delay imports, which objdump does not list; check them by hand")
        self.check_imports(rel, name, binary)
        self.check_exports(rel, name, binary)
        return binary

    def check_exports(self, rel, name, binary):
        expected = self.exports.get(name, set())
        found = set(binary.exports)
        for export in sorted(expected - found):
            self.fail(f"{rel}: does not export {export}")
        for export in sorted(found - expected):
            self.fail(f"{rel}: exports {export}, which is not in exports.txt")


def main(argv):
    parser = argparse.ArgumentParser(description="Checks the imports of a release folder's binaries.")
    parser.add_argument("release_dir")
    parser.add_argument("--machine", required=True, choices=sorted(PE_FORMATS))
    parser.add_argument("--same-names-as", metavar="OTHER_RELEASE_DIR")
    parser.add_argument("--list", action="store_true", help="also print every import found")
    args = parser.parse_args(argv)
    for folder in [args.release_dir, args.same_names_as]:
        if folder is not None and not os.path.isdir(folder):
            parser.error(f"not a folder: {folder}")

    try:
        deliverables = read_deliverables()
        outside = read_outside_libraries()
        checker = Checker(args.machine, deliverables, outside, read_exports())
        objdump = find_objdump(args.machine)
        files = sorted(relative_files(args.release_dir))
        checked = 0
        for rel in files:
            path = os.path.join(args.release_dir, rel)
            name = os.path.basename(rel)
            if is_simulated(name):
                checker.fail(f"{rel}: a simulated library or program, or a test, is not shipped")
            elif name in deliverables:
                binary = checker.check_binary(objdump, rel, path)
                checked += 1
                if binary is not None and args.list:
                    for dll, function in binary.imports:
                        print(f"{rel}: imports {dll}!{function}")
            elif looks_binary(path):
                checker.fail(f"{rel}: not one of the deliverables")
        checker.check_folders(args.release_dir)
        if checked == 0:
            checker.fail(f"{args.release_dir}: holds none of the deliverables")
        if args.same_names_as is not None:
            others = relative_files(args.same_names_as)
            for rel in sorted(set(files) - others):
                checker.fail(f"{rel}: not in {args.same_names_as}")
            for rel in sorted(others - set(files)):
                checker.fail(f"{rel}: only in {args.same_names_as}")
    except CheckError as e:
        print(f"import-check: {e}", file=sys.stderr)
        return 2

    for failure in checker.failures:
        print(failure)
    print(
        f"import-check: {args.release_dir} ({args.machine}): {checked} binaries checked, "
        f"{len(checker.failures)} failures"
    )
    return 1 if checker.failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
