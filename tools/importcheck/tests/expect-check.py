#!/usr/bin/env python3
"""Runs the import check and holds its exit status and output against what a test expects.

Usage: expect-check.py --status N [--line-with TEXT]... -- CHECKER_ARGS...

With --line-with, one line of the output must hold every TEXT given. On a mismatch it prints
the expected and actual status and the whole output.
"""

import argparse
import os
import subprocess
import sys

CHECKER = os.path.join(os.path.dirname(os.path.abspath(__file__)), os.pardir, "import-check.py")


def main(argv):
    parser = argparse.ArgumentParser()
    parser.add_argument("--status", type=int, required=True)
    parser.add_argument("--line-with", action="append", default=[])
    parser.add_argument("checker_args", nargs="+")
    args = parser.parse_args(argv)

    result = subprocess.run([sys.executable, CHECKER] + args.checker_args, capture_output=True, text=True)
    output = result.stdout + result.stderr
    problems = []
    if result.returncode != args.status:
        problems.append(f"exit status {result.returncode}, expected {args.status}")
    if args.line_with and not any(all(t in line for t in args.line_with) for line in output.splitlines()):
        problems.append("no line holds all of: " + ", ".join(args.line_with))
    for problem in problems:
        print(f"FAIL: {problem}")
    print("import-check output:\n" + output, end="")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
