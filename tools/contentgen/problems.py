"""Collects content faults so that one run reports all of them at once."""


class ContentError(Exception):
    """Raised when the content has faults; the message lists every one."""


class Problems:
    def __init__(self):
        self.items = []

    def add(self, where, reason):
        # `where` is "file" or "file:row"; the reason is a plain sentence.
        self.items.append(f"{where}: {reason}")

    def __bool__(self):
        return bool(self.items)

    def __len__(self):
        return len(self.items)

    def raise_if_any(self, what):
        if self.items:
            lines = "\n".join("  " + item for item in self.items)
            raise ContentError(f"{what}: {len(self.items)} problem(s)\n{lines}")
