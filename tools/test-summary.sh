#!/usr/bin/env bash
# Adds up the GoogleTest results of the build trees named on the command line and prints
# "N passed, M failed, K skipped"; exits non-zero when M is not 0. A test executable that
# CTest saw fail without a failure in its report (a crash, a sanitizer report at exit) counts
# as one failure more; a CTest test without a report counts by CTest's result.
set -u
exec python3 - "$@" <<'PY'
import os
import re
import subprocess
import sys
import xml.etree.ElementTree as ET


def ctest_names(tree):
    listing = subprocess.run(["ctest", "-N"], cwd=tree, capture_output=True, text=True).stdout
    return re.findall(r"^ *Test *#[0-9]+: (.*)$", listing, re.MULTILINE)


def ctest_failures(tree):
    path = os.path.join(tree, "Testing", "Temporary", "LastTestsFailed.log")
    if not os.path.isfile(path):
        return set()
    with open(path, encoding="utf-8", errors="replace") as f:
        return {line.rstrip("\n").split(":", 1)[-1] for line in f}


def count(attributes, name):
    try:
        return int(attributes.get(name, 0))
    except ValueError:
        return 0


passed = failed = skipped = 0
for tree in sys.argv[1:]:
    failures = ctest_failures(tree)
    for name in ctest_names(tree):
        ctest_failed = name in failures
        report = os.path.join(tree, "test-results", name + ".xml")
        if not os.path.isfile(report):
            if ctest_failed:
                failed += 1
            else:
                passed += 1
            continue
        try:
            root = ET.parse(report).getroot()
        except ET.ParseError:
            # A report cut short (the program died while writing it) proves nothing passed.
            failed += 1
            continue
        suites = [root] if root.tag == "testsuite" else root.iter("testsuite")
        tests = count(root.attrib, "tests")
        bad = count(root.attrib, "failures") + count(root.attrib, "errors")
        skips = sum(count(suite.attrib, "skipped") for suite in suites)
        passed += tests - bad - skips
        if ctest_failed and bad == 0:
            bad = 1
        failed += bad
        skipped += skips
print(f"{passed} passed, {failed} failed, {skipped} skipped")
sys.exit(1 if failed else 0)
PY
