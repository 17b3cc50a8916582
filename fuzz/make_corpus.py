#!/usr/bin/env python3
"""Writes the kept seed corpus of the two fuzz targets (run once; the files are kept)."""
import pathlib
import struct
import sys

here = pathlib.Path(__file__).resolve().parent

texts = [
    "", " ", "\t\n ", "7", "-7", "+7", " 7", "0", "-0", "00012", ".5", "-.5", "0.5", "5.",
    ".", "-", "+", "+-1", "1..2", "1.2.3", "1 2 3", " - 4 . 5 ", "1e", "1e+", "1E-", "1e5",
    "1E+16", "-2.5E-20", "2.5e-20x", "1e308", "1.7976931348623157e308", "1.79769313486232E+308",
    "1e309", "-1e400", "1e-300", "1e-310", "4.9e-324", "2e-324", "1e-400",
    "123456789012345678901234567890", "0.000000000000000000000000001", "999999999999999.5",
    "999999999999999", "0.0001", "0.00009999999999999995", "12abc", "abc", "inf", "nan",
    "-Infinity", "0x1p3", "1,5", "\r1", "1\r2", "--5", "1e1e1", "3.14159265358979323846",
    "1\x002",
]

doubles = [
    0.0, -0.0, 1.0, -1.0, 0.5, 1 / 3, -2 / 3, 7.0, 0.1, 1e15, 1e15 - 1, 999999999999999.5,
    99999999999999.95, 1e-4, 1e-5, 0.00009999999999999995, 1e16, 123456789012345.6,
    sys.float_info.max, -sys.float_info.max, 1.7976931348623151e308, 1.797693134862315e308,
    sys.float_info.min, 5e-324, 2.2250738585072009e-308, 1e-310, 1e100, -2.5e-20,
    float("inf"), float("nan"), 2.0 ** 53, 2.0 ** 53 + 2, 0.30000000000000004, 9.5e-5,
]


def write(folder, name, data):
    path = here / "corpus" / folder
    path.mkdir(parents=True, exist_ok=True)
    (path / name).write_bytes(data)


for n, text in enumerate(texts):
    write("fuzz_text_to_number", f"seed{n:02d}", text.encode("latin-1"))
for n, value in enumerate(doubles):
    write("fuzz_number_to_text", f"seed{n:02d}", struct.pack("<d", value))
