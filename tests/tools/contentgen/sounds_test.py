import io
import re
import struct
import unittest
import wave

import support
import sounds
from problems import Problems

SOURCE = support.CONTENT / "sounds" / "sounds.tsv"


def read_wav(data):
    with wave.open(io.BytesIO(data), "rb") as reader:
        frames = reader.readframes(reader.getnframes())
        return reader.getnchannels(), reader.getsampwidth(), reader.getframerate(), \
            struct.unpack(f"<{len(frames) // 2}h", frames)


class RealSounds(unittest.TestCase):
    """The authored sounds, synthesised once."""

    @classmethod
    def setUpClass(cls):
        problems = Problems()
        cls.sounds = sounds.read_source(SOURCE, problems)
        assert not problems, problems.items
        cls.files = {s.name: sounds.synthesise(s) for s in cls.sounds}

    def test_every_file_is_16_bit_mono_pcm_with_a_canonical_header(self):
        for name, data in self.files.items():
            with self.subTest(name):
                self.assertEqual(data[:4], b"RIFF")
                self.assertEqual(data[8:16], b"WAVEfmt ")
                self.assertEqual(struct.unpack("<I", data[4:8])[0], len(data) - 8)
                format_tag, channels, rate = struct.unpack("<HHI", data[20:28])
                self.assertEqual((format_tag, channels, rate), (1, 1, sounds.RATE))
                self.assertEqual(data[36:40], b"data")
                self.assertEqual(struct.unpack("<I", data[40:44])[0], len(data) - 44)

    def test_effects_last_their_length_and_the_music_loop_20_to_30_seconds(self):
        for sound in self.sounds:
            with self.subTest(sound.name):
                _, _, rate, samples = read_wav(self.files[sound.name])
                seconds = len(samples) / rate
                if sound.kind == "effect":
                    self.assertAlmostEqual(seconds, float(sound.parameters["length"]), delta=1 / rate)
                else:
                    self.assertTrue(20 <= seconds <= 30, seconds)

    def test_sounds_are_audible_do_not_clip_and_end_quietly(self):
        for name, data in self.files.items():
            with self.subTest(name):
                samples = read_wav(data)[3]
                peak = max(abs(s) for s in samples)
                self.assertTrue(0.5 * 32767 < peak < 32767, peak)
                if name != "bgm":
                    self.assertLess(abs(samples[-1]), 200, "an effect fades out")

    def test_the_music_loops_without_a_jump_at_the_seam(self):
        samples = read_wav(self.files["bgm"])[3]
        seam = abs(samples[0] - samples[-1])
        typical = max(abs(a - b) for a, b in zip(samples[1000:2000], samples[1001:2001]))
        self.assertLessEqual(seam, typical + 64)

    def test_synthesis_is_byte_identical_each_time(self):
        for sound in self.sounds:
            if sound.kind == "effect":
                self.assertEqual(sounds.synthesise(sound), self.files[sound.name], sound.name)

    def test_the_manifest_lists_each_sound_with_its_game_id_and_loop_flag(self):
        lines = sounds.manifest_text(self.sounds).decode("utf-8").splitlines()[1:]
        rows = {line.split("\t")[0]: line.split("\t")[1:] for line in lines}
        self.assertEqual(rows["word-correct"], ["sounds/word-correct.wav", "effect", "2", "0.9", "0"])
        self.assertEqual(rows["bgm"], ["sounds/bgm.wav", "music", "0", "0.6", "1"])

    def test_the_build_names_every_sound_file_it_writes(self):
        cmake = (support.ROOT / "cmake" / "Content.cmake").read_text(encoding="utf-8")
        listed = re.search(r"set\(DOVIK_SOUNDS([^)]*)\)", cmake).group(1).split()
        self.assertEqual(sorted(listed), sorted(s.name for s in self.sounds))


class SourceFaults(support.ScratchContent):
    HEADER = "# comment\n"
    BGM = "bgm\tmusic\tMC_DEFAULT_BGM\t0.6\tloop\ttempo=84; chords=C G; arpeggio=0 1 2 3 2 1 0 -\n"

    def read(self, body):
        path = self.write("sounds/sounds.tsv", self.HEADER + body)
        return sounds.read_source(path, self.problems)

    def effects(self):
        return "".join(f"{name}\teffect\tSC_WORD_CORRECT\t1\tpluck\tnotes=C5; length=0.1\n"
                       for name in sounds.REQUIRED_EFFECTS)

    def test_the_real_source_minimum_reads_clean(self):
        read = self.read(self.effects() + self.BGM)
        self.assertEqual(self.problems.items, [])
        self.assertEqual(len(read), len(sounds.REQUIRED_EFFECTS) + 1)

    def test_each_fault_names_its_line_and_reason(self):
        cases = [
            ("x\teffect\tSC_WORD_CORRECT\t1\tpluck\n", "split by tabs"),
            ("Loud\teffect\tSC_WORD_CORRECT\t1\tpluck\tnotes=C5; length=0.1\n", "is not a sound name"),
            ("x\tnoise\tSC_WORD_CORRECT\t1\tpluck\tnotes=C5; length=0.1\n", "effect or music"),
            ("x\teffect\tSC_LOUD\t1\tpluck\tnotes=C5; length=0.1\n", "'SC_LOUD' is not one of"),
            ("x\teffect\tMC_DEFAULT_BGM\t1\tpluck\tnotes=C5; length=0.1\n", "is not one of"),
            ("x\teffect\tSC_SHUFFLE\t1.5\tpluck\tnotes=C5; length=0.1\n", "the volume must be"),
            ("x\teffect\tSC_SHUFFLE\tnan\tpluck\tnotes=C5; length=0.1\n", "the volume must be"),
            ("x\teffect\tSC_SHUFFLE\t1\tharp\tnotes=C5; length=0.1\n", "voice is one of"),
            ("x\teffect\tSC_SHUFFLE\t1\tpluck\tnotes=H5; length=0.1\n", "notes must be"),
            ("x\teffect\tSC_SHUFFLE\t1\tpluck\tnotes=C5\n", "length must be"),
            ("x\teffect\tSC_SHUFFLE\t1\tpluck\tnotes=C5; length 0.1\n", "is not name=value"),
            ("x\tmusic\tMC_DEFAULT_BGM\t1\tloop\ttempo=84; chords=C Q; arpeggio=0 1 2 3 2 1 0 -\n",
             "chords must be"),
            ("x\tmusic\tMC_DEFAULT_BGM\t1\tloop\ttempo=84; chords=C; arpeggio=0 1 2\n", "eight steps"),
            ("x\tmusic\tMC_DEFAULT_BGM\t1\tloop\ttempo=999; chords=C; arpeggio=0 1 2 3 2 1 0 -\n", "tempo"),
        ]
        for line, fragment in cases:
            with self.subTest(fragment):
                self.problems = Problems()
                self.read(self.effects() + self.BGM + line)
                self.assertProblem(fragment)
                self.assertTrue(any(":" + str(2 + len(sounds.REQUIRED_EFFECTS) + 1) in item
                                    for item in self.problems.items), self.problems.items)

    def test_a_twice_listed_name_is_a_fault(self):
        self.read(self.effects() + self.BGM + self.BGM)
        self.assertProblem("bgm is listed twice")

    def test_the_names_and_music_the_game_asks_for_must_be_there(self):
        self.read("button-click\teffect\tSC_BTN_CLICK\t1\tpop\tnotes=C5; length=0.1\n")
        for name in sounds.REQUIRED_EFFECTS:
            self.assertProblem(f"'{name}', which is missing")
        self.assertProblem("MC_DEFAULT_BGM, which is missing")


class Notes(unittest.TestCase):
    def test_note_and_chord_names(self):
        self.assertAlmostEqual(sounds.note_frequency("A4"), 440.0)
        self.assertAlmostEqual(sounds.note_frequency("A#4"), sounds.note_frequency("Bb4"))
        self.assertAlmostEqual(sounds.note_frequency("C5") / sounds.note_frequency("C4"), 2.0)
        self.assertIsNone(sounds.note_frequency("A"))
        minor = sounds.chord_tones("Am", 4)
        self.assertAlmostEqual(minor[1] / minor[0], 2 ** (3 / 12))
        self.assertAlmostEqual(sounds.chord_tones("G7", 4)[3] / sounds.chord_tones("G7", 4)[0], 2 ** (10 / 12))


if __name__ == "__main__":
    unittest.main()
