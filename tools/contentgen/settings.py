"""The game's settings file: checked and shipped as it is authored."""

import json

SOURCE = "settings/settings.json"
SHIPPED = "settings.json"


def read_source(path, problems):
    """The file's bytes, or None when it has a fault. The game checks each
    key's form itself; here only what must never ship: a file the game
    cannot read as a JSON object, and a committed reply key."""
    try:
        data = path.read_bytes()
        settings = json.loads(data.decode("utf-8"))
    except (OSError, UnicodeDecodeError, ValueError) as error:
        problems.add(str(path), f"the settings cannot be read as JSON: {error}")
        return None
    if not isinstance(settings, dict):
        problems.add(str(path), "the settings must be one JSON object of sections")
        return None
    server = settings.get("server")
    if isinstance(server, dict) and server.get("replyKey"):
        # Say nothing of the value: it may be the real key.
        problems.add(str(path), "server.replyKey must stay empty here; the key goes into the data folder's "
                                "settings.json only")
        return None
    return data
