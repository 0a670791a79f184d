#!/usr/bin/env python3
"""Compares two folders of window-test screenshots pixel by pixel.

Lists every PNG whose pixels differ, with the share of pixels changed, and every
PNG found in only one of the folders. Exits 1 when anything differs, 0 when the
folders hold the same pictures, 2 when the comparison itself failed.

Pixels are counted by ImageMagick's `compare -metric AE` (scripts/deps.sh
installs it): Python's standard library cannot decode PNG, and counting exactly
equal pixels, with no fuzz, is what proves a restructuring changed nothing.
"""

import argparse
import subprocess
import sys
from pathlib import Path


def pngs(folder: Path) -> set[str]:
    return {p.relative_to(folder).as_posix() for p in folder.rglob("*.png") if p.is_file()}


def size(path: Path) -> tuple[int, int]:
    out = subprocess.run(["identify", "-format", "%w %h", f"{path}[0]"],
                         capture_output=True, text=True, check=True).stdout.split()
    return int(out[0]), int(out[1])


def changed_share(a: Path, b: Path) -> float:
    """The share of pixels that differ, from 0 to 1; 1 when the sizes differ."""
    size_a, size_b = size(a), size(b)
    if size_a != size_b:
        return 1.0
    # compare prints the count on stderr; exit status 0 = same, 1 = differs.
    run = subprocess.run(["compare", "-metric", "AE", str(a), str(b), "null:"],
                         capture_output=True, text=True)
    if run.returncode not in (0, 1):
        raise RuntimeError(f"compare failed on {a} and {b}: {run.stderr.strip()}")
    changed = float(run.stderr.split()[0])
    return changed / (size_a[0] * size_a[1])


def main() -> int:
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("before", type=Path)
    parser.add_argument("after", type=Path)
    args = parser.parse_args()
    for folder in (args.before, args.after):
        if not folder.is_dir():
            print(f"not a folder: {folder}", file=sys.stderr)
            return 2

    before, after = pngs(args.before), pngs(args.after)
    differs = False
    try:
        for name in sorted(before & after):
            share = changed_share(args.before / name, args.after / name)
            if share > 0:
                differs = True
                note = " (sizes differ)" if share == 1.0 and size(args.before / name) != size(args.after / name) else ""
                print(f"differs  {name}  {share * 100:.4f}% of pixels{note}")
    except (RuntimeError, subprocess.CalledProcessError, ValueError, IndexError) as e:
        print(f"error: {e}", file=sys.stderr)
        return 2
    for name in sorted(before - after):
        differs = True
        print(f"only in {args.before}  {name}")
    for name in sorted(after - before):
        differs = True
        print(f"only in {args.after}  {name}")
    if not differs:
        print(f"{len(before)} screenshots, all identical")
    return 1 if differs else 0


if __name__ == "__main__":
    sys.exit(main())
