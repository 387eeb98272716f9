"""The level pack: the main levels in one file, which the game opens at
start-up by its index alone and reads a level from when it is played
(src/data/level_pack.h is the reader).

    header  b"DVKLEVEL", version (u32, 1), entry count (u32), index size in bytes (u32)
    index   per entry: offset of its text from the start of the file (u32),
            length of the text (u32), length of the name (u16), the name
            (UTF-8: the level's path as the manifest lists it)
    texts   the texts, back to back in the index's order, from the end of
            the index to the end of the file

Every number is unsigned and little-endian. The reader here makes the game's
checks, so the level check reads the set as the game will.
"""

import struct

PACK = "levels/levels.pack"
MAGIC = b"DVKLEVEL"
VERSION = 1
HEADER = struct.Struct("<8sIII")
ENTRY = struct.Struct("<IIH")
# The game's limits (LevelPack::kMaxIndexBytes, kMaxTextBytes).
MAX_INDEX_BYTES = 4 << 20
MAX_TEXT_BYTES = 1 << 20


class PackError(ValueError):
    pass


def pack_bytes(entries):
    """The pack of `entries`, (name, text bytes) pairs in the order to keep."""
    names = [name.encode("utf-8") for name, _ in entries]
    if len(set(names)) != len(names):
        raise PackError("two levels share a name")
    for name, (_, text) in zip(names, entries):
        if not name or len(name) > 0xFFFF:
            raise PackError(f"the name {name!r} is empty or longer than {0xFFFF} bytes")
        if len(text) > MAX_TEXT_BYTES:
            raise PackError(f"{name.decode()} is {len(text)} bytes long; the game takes {MAX_TEXT_BYTES} at most")
    index_size = sum(ENTRY.size + len(name) for name in names)
    if index_size > MAX_INDEX_BYTES:
        raise PackError(f"the index would take {index_size} bytes; the game takes {MAX_INDEX_BYTES} at most")
    index = bytearray()
    offset = HEADER.size + index_size
    for name, (_, text) in zip(names, entries):
        index += ENTRY.pack(offset, len(text), len(name)) + name
        offset += len(text)
    header = HEADER.pack(MAGIC, VERSION, len(entries), index_size)
    return header + bytes(index) + b"".join(text for _, text in entries)


def read_pack(data):
    """The entries of a pack as a dict of name to text bytes, in the pack's
    order; raises PackError saying what is wrong."""
    if len(data) < HEADER.size:
        raise PackError(f"it is {len(data)} bytes long, shorter than its header of {HEADER.size} bytes")
    magic, version, count, index_size = HEADER.unpack_from(data)
    if magic != MAGIC:
        raise PackError(f"it does not start with {MAGIC.decode()!r} (not a level pack)")
    if version != VERSION:
        raise PackError(f"it is of version {version}; the game reads version {VERSION}")
    end = HEADER.size + index_size
    if index_size > MAX_INDEX_BYTES or end > len(data):
        raise PackError(f"its index of {index_size} bytes does not fit the file of {len(data)} bytes")
    entries = {}
    at = HEADER.size
    expected = end
    for number in range(1, count + 1):
        if end - at < ENTRY.size:
            raise PackError(f"entry {number} runs past the end of the index")
        offset, length, name_size = ENTRY.unpack_from(data, at)
        at += ENTRY.size
        if name_size == 0 or name_size > end - at:
            raise PackError(f"the name of entry {number} is empty or runs past the end of the index")
        name = data[at:at + name_size].decode("utf-8", errors="replace")
        at += name_size
        if offset != expected:
            raise PackError(f"entry {number} ({name}) starts at byte {offset}, not right after the one before it "
                            f"at byte {expected}")
        if length > MAX_TEXT_BYTES or offset + length > len(data):
            raise PackError(f"entry {number} ({name}) of {length} bytes runs past the end of the file")
        if name in entries:
            raise PackError(f"two entries are named {name!r}")
        entries[name] = bytes(data[offset:offset + length])
        expected = offset + length
    if at != end:
        raise PackError(f"its index has {end - at} bytes after its last entry")
    if expected != len(data):
        raise PackError(f"{len(data) - expected} bytes follow the text of its last entry")
    return entries
