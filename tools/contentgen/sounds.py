"""The game's sounds: a plain source of effect and music lines, synthesised
into 16-bit mono PCM WAV files and a manifest the game's clip tables are
filled from.

Everything is computed from the source alone (no noise, no clock), so a
build writes the same bytes every time.
"""

import io
import math
import re
import struct
import wave
from dataclasses import dataclass, field

import source_lines

RATE = 22050
FOLDER = "sounds"
MANIFEST = "sounds/sounds.tsv"
EFFECT_IDS = {"SC_BTN_CLICK": 0, "SC_WORD_INVALID": 1, "SC_WORD_CORRECT": 2, "SC_WORD_ALREADY_FOUND": 3,
              "SC_WORD_EXTRA": 4, "SC_LETTER_SELECTED": 5, "SC_COINS_AWARDED": 6, "SC_HINT_USED": 7,
              "SC_SHUFFLE": 8}
MUSIC_IDS = {"MC_DEFAULT_BGM": 0}
# The names the game's code asks for; buttons name their own.
REQUIRED_EFFECTS = ("letter-selected", "word-correct", "word-extra", "word-invalid", "word-already-found",
                    "hint-used", "coins-awarded")
EFFECT_VOICES = ("pluck", "chime", "pop", "thud")
_NAME_RE = re.compile(r"[a-z0-9]+(-[a-z0-9]+)*")
_NOTE_RE = re.compile(r"([A-G])([#b]?)(-?[0-9])")
_CHORD_RE = re.compile(r"([A-G])([#b]?)(m?)(7?)")
_SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
_PEAK = 0.85  # of full scale, before the clip's own volume is applied by the game


@dataclass
class Sound:
    name: str
    kind: str        # "effect" or "music"
    id_name: str
    id: int
    volume: float
    voice: str
    parameters: dict = field(default_factory=dict)
    line: int = 0

    @property
    def file(self):
        return f"{FOLDER}/{self.name}.wav"

    @property
    def loop(self):
        return self.kind == "music"


def note_frequency(text):
    """'A4' is 440 Hz; sharps and flats by '#' and 'b'. None when malformed."""
    match = _NOTE_RE.fullmatch(text)
    if not match:
        return None
    letter, accidental, octave = match.groups()
    semitone = _SEMITONES[letter] + {"#": 1, "b": -1, "": 0}[accidental] + 12 * (int(octave) + 1)
    return 440.0 * 2.0 ** ((semitone - 69) / 12)


def chord_tones(text, octave):
    """Four frequencies (root, third, fifth, octave or seventh) from a chord
    name such as 'C', 'Am', 'G7'; None when malformed."""
    match = _CHORD_RE.fullmatch(text)
    if not match:
        return None
    letter, accidental, minor, seventh = match.groups()
    root = note_frequency(f"{letter}{accidental}{octave}")
    third = 3 if minor else 4
    top = 10 if seventh else 12
    return [root * 2.0 ** (step / 12) for step in (0, third, 7, top)]


def _number(text, low, high, where, what, problems):
    try:
        value = float(text)
    except ValueError:
        value = math.nan
    if not low <= value <= high:
        problems.add(where, f"{what} must be a number from {low} to {high}, not '{text}'")
        return None
    return value


def _check_parameters(sound, where, problems):
    p = sound.parameters
    if sound.kind == "effect":
        if sound.voice not in EFFECT_VOICES:
            problems.add(where, f"{sound.name}: an effect's voice is one of {', '.join(EFFECT_VOICES)}, "
                                f"not '{sound.voice}'")
            return
        notes = p.get("notes", "").split()
        if not notes or any(note_frequency(n) is None for n in notes):
            problems.add(where, f"{sound.name}: notes must be note names such as 'C5 E5 G#5', not '{p.get('notes', '')}'")
        _number(p.get("length", ""), 0.02, 5, where, f"{sound.name}: length", problems)
        _number(p.get("step", "0"), 0, 1, where, f"{sound.name}: step", problems)
        _number(p.get("decay", "0.2"), 0.01, 5, where, f"{sound.name}: decay", problems)
        return
    if sound.voice != "loop":
        problems.add(where, f"{sound.name}: music's voice is loop, not '{sound.voice}'")
        return
    _number(p.get("tempo", ""), 40, 200, where, f"{sound.name}: tempo", problems)
    chords = p.get("chords", "").split()
    if not chords or any(chord_tones(c, 4) is None for c in chords):
        problems.add(where, f"{sound.name}: chords must be names such as 'C Am F G7', not '{p.get('chords', '')}'")
    arpeggio = p.get("arpeggio", "").split()
    if len(arpeggio) != 8 or any(a not in ("0", "1", "2", "3", "-") for a in arpeggio):
        problems.add(where, f"{sound.name}: the arpeggio is eight steps of 0 to 3 or -, not '{p.get('arpeggio', '')}'")


def read_source(path, problems):
    """Returns the sounds in source order; faults go to `problems`."""
    shown = str(path)
    lines = source_lines.read_lines(path, problems, "sound source")
    if lines is None:
        return []
    sounds, names = [], set()
    for number, line in lines:
        where = f"{shown}:{number}"
        cells = line.split("\t")
        if len(cells) != 6:
            problems.add(where, "a sound line is name, kind, id, volume, voice and parameters, split by tabs")
            continue
        name, kind, id_name, volume, voice, parameters = cells
        if not _NAME_RE.fullmatch(name):
            problems.add(where, f"'{name}' is not a sound name (lower case words joined by '-')")
            continue
        if name in names:
            problems.add(where, f"{name} is listed twice; the game would only ever play the first")
        names.add(name)
        ids = {"effect": EFFECT_IDS, "music": MUSIC_IDS}.get(kind)
        if ids is None:
            problems.add(where, f"{name}: the kind is effect or music, not '{kind}'")
            continue
        if id_name not in ids:
            problems.add(where, f"{name}: '{id_name}' is not one of {', '.join(ids)}")
            continue
        volume = _number(volume, 0, 1, where, f"{name}: the volume", problems)
        values = {}
        for item in filter(None, (part.strip() for part in parameters.split(";"))):
            key, equals, value = item.partition("=")
            if not equals:
                problems.add(where, f"{name}: '{item}' is not name=value")
                continue
            values[key.strip()] = value.strip()
        sound = Sound(name, kind, id_name, ids[id_name], volume or 0, voice, values, number)
        _check_parameters(sound, where, problems)
        sounds.append(sound)
    for required in REQUIRED_EFFECTS:
        if not any(s.name == required and s.kind == "effect" for s in sounds):
            problems.add(shown, f"the game plays the effect '{required}', which is missing")
    if not any(s.kind == "music" and s.id_name == "MC_DEFAULT_BGM" for s in sounds):
        problems.add(shown, "the game starts the music MC_DEFAULT_BGM, which is missing")
    return sounds


# --- synthesis -------------------------------------------------------------

def _add_partials(buffer, start, freq, partials, attack, length, wrap=False):
    """Adds decaying sine partials (ratio, amplitude, decay seconds) from
    sample `start`; past the end they wrap around when `wrap` is set (a
    seamless loop) and are cut otherwise."""
    size = len(buffer)
    count = int(length * RATE)
    attack_samples = max(1, int(attack * RATE))
    for ratio, amplitude, decay in partials:
        step = 2 * math.pi * freq * ratio / RATE
        if step >= math.pi:  # above the Nyquist frequency
            continue
        fall = math.exp(-1 / (decay * RATE))
        envelope = amplitude
        sin = math.sin
        for i in range(count):
            index = start + i
            if index >= size:
                if not wrap:
                    break
                index %= size
            rise = i / attack_samples if i < attack_samples else 1.0
            buffer[index] += envelope * rise * sin(step * i)
            envelope *= fall


def _pluck(buffer, start, freq, length, decay):
    partials = [(1, 1.0, decay), (2, 0.45, decay * 0.6), (3, 0.2, decay * 0.4)]
    _add_partials(buffer, start, freq, partials, 0.004, length)


def _chime(buffer, start, freq, length, decay):
    partials = [(1, 1.0, decay), (2.0, 0.4, decay * 0.7), (3.01, 0.22, decay * 0.45), (4.2, 0.1, decay * 0.3)]
    _add_partials(buffer, start, freq, partials, 0.002, length)


def _pop(buffer, start, freq, length, decay):
    # A quick downward glide reads as a soft bubble.
    count = min(int(length * RATE), len(buffer) - start)
    phase = 0.0
    for i in range(count):
        t = i / RATE
        glide = freq * (1 + 0.7 * math.exp(-t / 0.012))
        phase += 2 * math.pi * glide / RATE
        rise = min(1.0, i / (0.002 * RATE))
        buffer[start + i] += rise * math.exp(-t / min(decay, 0.03)) * math.sin(phase)


def _thud(buffer, start, freq, length, decay):
    count = min(int(length * RATE), len(buffer) - start)
    phase = 0.0
    for i in range(count):
        t = i / RATE
        phase += 2 * math.pi * freq * (1 - 0.15 * min(1.0, t / 0.2)) / RATE
        rise = min(1.0, i / (0.006 * RATE))
        buffer[start + i] += rise * math.exp(-t / decay) * (math.sin(phase) + 0.3 * math.sin(2 * phase))


_VOICES = {"pluck": _pluck, "chime": _chime, "pop": _pop, "thud": _thud}


def _effect(sound):
    p = sound.parameters
    length = float(p["length"])
    step = float(p.get("step", "0"))
    decay = float(p.get("decay", "0.2"))
    buffer = [0.0] * int(length * RATE)
    voice = _VOICES[sound.voice]
    for index, note in enumerate(p["notes"].split()):
        start = int(index * step * RATE)
        if start < len(buffer):
            voice(buffer, start, note_frequency(note), length, decay)
    # A short fade keeps the end from clicking.
    fade = min(len(buffer), int(0.01 * RATE))
    for i in range(fade):
        buffer[len(buffer) - 1 - i] *= i / fade
    return buffer


def _music(sound):
    p = sound.parameters
    beat = 60 / float(p["tempo"])
    chords = p["chords"].split()
    arpeggio = p["arpeggio"].split()
    bar = int(4 * beat * RATE)
    buffer = [0.0] * (bar * len(chords))
    eighth = bar // 8
    for number, chord in enumerate(chords):
        start = number * bar
        # A soft pad: the chord's lower three tones, slowly swelling, ringing into the next bar.
        for freq in chord_tones(chord, 4)[:3]:
            _add_partials(buffer, start, freq, [(1, 0.16, 2.2), (1.003, 0.12, 2.2), (2, 0.04, 1.2)],
                          0.35, 4.5 * beat, wrap=True)
        root = chord_tones(chord, 2)[0]
        for beat_index in (0, 2):
            _add_partials(buffer, start + int(beat_index * beat * RATE), root,
                          [(1, 0.5, 0.5), (2, 0.2, 0.3)], 0.01, 1.6 * beat, wrap=True)
        tones = chord_tones(chord, 5)
        for step, tone in enumerate(arpeggio):
            if tone != "-":
                _add_partials(buffer, start + step * eighth, tones[int(tone)],
                              [(1, 0.28, 0.35), (2, 0.1, 0.2), (3, 0.04, 0.12)], 0.004, 1.2, wrap=True)
    return buffer


def wav_bytes(samples, volume=_PEAK):
    """16-bit mono PCM at RATE, scaled so the loudest sample is `volume` of
    full scale."""
    peak = max((abs(s) for s in samples), default=0.0) or 1.0
    scale = 32767 * volume / peak
    frames = struct.pack(f"<{len(samples)}h", *(max(-32768, min(32767, round(s * scale))) for s in samples))
    out = io.BytesIO()
    with wave.open(out, "wb") as writer:
        writer.setnchannels(1)
        writer.setsampwidth(2)
        writer.setframerate(RATE)
        writer.writeframes(frames)
    return out.getvalue()


def synthesise(sound):
    """The WAV file of one checked sound."""
    return wav_bytes(_music(sound) if sound.kind == "music" else _effect(sound))


def manifest_text(sounds):
    """One line per sound: name, file, kind, numeric id, volume, loop (0/1)."""
    lines = ["# name\tfile\tkind\tid\tvolume\tloop"]
    lines += [f"{s.name}\t{s.file}\t{s.kind}\t{s.id}\t{s.volume:g}\t{int(s.loop)}" for s in sounds]
    return ("\n".join(lines) + "\n").encode("utf-8")
