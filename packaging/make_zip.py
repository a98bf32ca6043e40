#!/usr/bin/python3
"""Writes a zip archive whose bytes depend only on what goes in: the entries
in the order given, every one stamped with the same time (SOURCE_DATE_EPOCH,
in UTC), no owners, modes or extra fields, best compression.

    make_zip.py OUTPUT EPOCH [--crlf] NAME=PATH...

--crlf before an entry turns its line ends into CR LF (for text read on
Windows); it applies to the entries after it.
"""
import os
import sys
import time
import zipfile


def main():
    output, epoch, *entries = sys.argv[1:]
    stamp = time.gmtime(max(int(epoch), 315532800))[:6]  # zip's times start in 1980
    crlf = False
    temporary = output + ".part"
    with zipfile.ZipFile(temporary, "w") as archive:
        for entry in entries:
            if entry == "--crlf":
                crlf = True
                continue
            name, _, path = entry.partition("=")
            with open(path, "rb") as file:
                data = file.read()
            if crlf:
                data = data.replace(b"\r\n", b"\n").replace(b"\n", b"\r\n")
            info = zipfile.ZipInfo(name, date_time=stamp)
            info.create_system = 0  # MS-DOS: no Unix owner or mode
            info.external_attr = 0x20  # an ordinary file (MS-DOS "archive")
            info.compress_type = zipfile.ZIP_DEFLATED
            archive.writestr(info, data, compresslevel=9)
    os.replace(temporary, output)


if __name__ == "__main__":
    main()
