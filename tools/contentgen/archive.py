"""The image archive res.bin: a zip archive that is the same bytes for the
same pictures, whatever the machine, the clock or the order they were drawn.

Entries are stored in name order with one fixed date and fixed permissions.
PNG and JPEG data are compressed already, so entries are stored as they are:
deflating them would save next to nothing and cost time at every start.
"""

import io
import zipfile

FIXED_DATE = (1980, 1, 1, 0, 0, 0)  # the earliest date a zip entry can hold
UNIX = 3


def build_archive(entries):
    """`entries` maps entry names to bytes; returns the archive's bytes."""
    buffer = io.BytesIO()
    with zipfile.ZipFile(buffer, "w", compression=zipfile.ZIP_STORED, allowZip64=False) as archive:
        for name in sorted(entries):
            info = zipfile.ZipInfo(name, date_time=FIXED_DATE)
            info.compress_type = zipfile.ZIP_STORED
            info.create_system = UNIX
            info.external_attr = (0o100644 & 0xFFFF) << 16
            archive.writestr(info, entries[name])
    return buffer.getvalue()
