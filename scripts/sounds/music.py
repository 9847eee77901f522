"""Music: tunes written as MIDI from a row's few settings and rendered through
fluidsynth with a General MIDI soundfont.

A track is a melody over a chord progression with a bass, an accompaniment
and (for the livelier ones) soft drums. A looping track is rendered three
times over and the middle pass cut out at its exact length, so the reverb
and the notes ringing over the end of one pass are already in the start of
the next: the loop joins without a gap or a click.
"""
import os
import random
import struct
import subprocess
import tempfile

import numpy as np

from audio_io import MUSIC_RATE, read_wav

TPQ = 480  # MIDI ticks per quarter note
SOUNDFONT = '/usr/share/sounds/sf2/FluidR3_GM.sf2'
MAJOR = [0, 2, 4, 5, 7, 9, 11]
DEGREES = {'I': 0, 'ii': 1, 'iii': 2, 'IV': 3, 'V': 4, 'vi': 5}


def _vlq(n):
    out = [n & 0x7F]
    n >>= 7
    while n:
        out.append(0x80 | (n & 0x7F))
        n >>= 7
    return bytes(reversed(out))


def midi_file(tempo, events):
    """A one-track MIDI file; events are (tick, bytes) in any order."""
    events = sorted(events, key=lambda e: (e[0], e[1][0] & 0xF0 != 0x80))
    data = b'\x00\xff\x51\x03' + struct.pack('>I', int(60_000_000 / tempo))[1:]
    last = 0
    for tick, msg in events:
        data += _vlq(tick - last) + msg
        last = tick
    data += b'\x00\xff\x2f\x00'
    return b'MThd' + struct.pack('>IHHH', 6, 0, 1, TPQ) + b'MTrk' + struct.pack('>I', len(data)) + data


class Score:
    def __init__(self):
        self.events = []

    def program(self, channel, program):
        self.events.append((0, bytes([0xC0 | channel, program])))

    def control(self, channel, number, value):
        self.events.append((0, bytes([0xB0 | channel, number, value])))

    def note(self, channel, start, length, pitch, velocity):
        start, length = int(start), max(1, int(length))
        self.events.append((start, bytes([0x90 | channel, pitch, velocity])))
        self.events.append((start + length, bytes([0x80 | channel, pitch, 0])))


def _scale_note(key, degree):
    octave, step = divmod(degree, 7)
    return key + 12 * octave + MAJOR[step]


def _chord(key, roman):
    d = DEGREES[roman]
    return [_scale_note(key, d + i) for i in (0, 2, 4)]


def _melody_bar(rnd, key, roman, last_degree, final):
    """Eight eighth-note slots: chord tones on the strong beats, steps between."""
    root = DEGREES[roman]
    chord_degrees = [root, root + 2, root + 4, root + 7]
    notes = []
    degree = last_degree
    slot = 0
    while slot < 8:
        strong = slot % 4 == 0
        if final and slot >= 4:
            notes.append((slot, 4, 7))  # the phrase comes home to the key note
            break
        if strong:
            degree = min(chord_degrees, key=lambda c: abs(c - degree) + rnd.random())
        else:
            degree = max(3, min(11, degree + rnd.choice([-2, -1, -1, 1, 1, 2])))
        length = rnd.choice([1, 1, 2, 2, 3]) if not strong else rnd.choice([2, 2, 3, 4])
        length = min(length, 8 - slot)
        if rnd.random() < 0.12 and not strong:
            slot += 1  # a breath
            continue
        notes.append((slot, length, degree))
        slot += length
    return notes, degree


def compose(tune, passes):
    """The score of `passes` passes of the tune, and the length of one pass in ticks."""
    rnd = random.Random(tune['seed'])
    key = tune['key']
    chords = tune['chords'].split()
    bars = tune['bars']
    bar = 4 * TPQ
    s = Score()
    s.program(0, tune['lead'])
    s.program(1, tune['pad'])
    s.program(2, tune['bass'])
    for ch, vol in ((0, 96), (1, 70), (2, 88), (9, 64)):
        s.control(ch, 7, vol)
        s.control(ch, 91, 40)  # reverb
    # The melody: four-bar phrases; the first comes back at the end, so a pass
    # ends the way the next begins.
    phrases = {}
    degree = 7
    plan = ['A', 'A2', 'B', 'A'] if bars >= 16 else ['A', 'B']
    per_phrase = bars // len(plan)
    melody = []
    for p_index, name in enumerate(plan):
        if name not in phrases:
            seed_rnd = random.Random(tune['seed'] * 31 + len(phrases))
            bars_notes = []
            for b in range(per_phrase):
                roman = chords[(p_index * per_phrase + b) % len(chords)]
                final = b == per_phrase - 1 and name != 'B'
                notes, degree = _melody_bar(seed_rnd, key, roman, degree, final)
                bars_notes.append(notes)
            phrases[name] = bars_notes
        melody += phrases[name]
    for rep in range(passes):
        base = rep * bars * bar
        for b in range(bars):
            t0 = base + b * bar
            roman = chords[b % len(chords)]
            triad = _chord(key, roman)
            for slot, length, deg in melody[b]:
                s.note(0, t0 + slot * TPQ // 2, length * TPQ // 2 - 20, _scale_note(key, deg), 84 + rnd.randint(-6, 6))
            if tune['pad']:
                for n in triad:
                    s.note(1, t0, bar - 10, n - 12, 46)
            else:
                # A piano accompaniment: the chord broken into eighths.
                pattern = [0, 1, 2, 1, 0, 1, 2, 1]
                for i, k in enumerate(pattern):
                    s.note(1, t0 + i * TPQ // 2, TPQ // 2, triad[k] - 12, 44 if i % 2 else 52)
            root = triad[0] - 24
            s.note(2, t0, TPQ * 2 - 20, root, 80)
            s.note(2, t0 + 2 * TPQ, TPQ * 2 - 20, root + 7 if tune['drums'] < 2 else root, 72)
            if tune['drums'] == 1:
                for beat in range(4):
                    s.note(9, t0 + beat * TPQ, 60, 36 if beat % 2 == 0 else 42, 50 if beat % 2 == 0 else 34)
                    s.note(9, t0 + beat * TPQ + TPQ // 2, 60, 42, 26)
            elif tune['drums'] == 2:
                for beat in range(4):
                    s.note(9, t0 + beat * TPQ, 60, 36, 70)
                    s.note(9, t0 + beat * TPQ + TPQ // 2, 60, 42, 40)
                    if beat % 2:
                        s.note(9, t0 + beat * TPQ, 60, 39, 56)
    return s, bars * bar


def render(score, tempo, seconds_after=2.0):
    """Stereo float samples of the score through fluidsynth."""
    with tempfile.TemporaryDirectory() as tmp:
        mid, wav = os.path.join(tmp, 'tune.mid'), os.path.join(tmp, 'tune.wav')
        with open(mid, 'wb') as f:
            f.write(midi_file(tempo, score.events))
        subprocess.run(['fluidsynth', '-ni', '-q', '-g', '0.5', '-r', str(MUSIC_RATE), '-F', wav,
                        '-O', 's16', '-T', 'wav', SOUNDFONT, mid],
                       check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        x, rate = read_wav(wav)
    if rate != MUSIC_RATE:
        raise RuntimeError('fluidsynth rendered at %d Hz' % rate)
    return x


def _channel_of(event):
    return event[1][0] & 0x0F


def _correlation(x):
    left, right = x[:, 0], x[:, 1]
    power = np.sqrt((left * left).mean() * (right * right).mean())
    return float((left * right).mean() / power) if power > 0 else 1.0


def render_in_phase(score, tempo):
    """The score rendered one instrument at a time: a few of the soundfont's
    stereo patches have their right side out of phase with their left, so a
    mono speaker would cancel them. Such an instrument is kept in its left
    side alone, in the middle; the others keep their width."""
    whole = render(score, tempo)
    if _correlation(whole) >= 0.5:
        return whole
    channels = sorted({_channel_of(e) for e in score.events})
    stems = []
    for ch in channels:
        part = Score()
        part.events = [e for e in score.events if _channel_of(e) == ch]
        y = render(part, tempo)
        if _correlation(y) < 0.5:
            y = np.repeat(y[:, :1], 2, axis=1)
        stems.append(y)
    out = np.zeros((max(len(y) for y in stems), 2))
    for y in stems:
        out[:len(y)] += y
    return out


def loop_track(tune):
    score, pass_ticks = compose(tune, 3)
    x = render_in_phase(score, tune['tempo'])
    samples_per_tick = MUSIC_RATE * 60.0 / tune['tempo'] / TPQ
    n = int(round(pass_ticks * samples_per_tick))
    if len(x) < 3 * n:
        x = np.concatenate([x, np.zeros((3 * n - len(x), x.shape[1]))])
    loop = x[n:2 * n].copy()
    # The synthesiser places notes on its own 64-sample blocks, so the third
    # pass starts a few samples off from the second. The loop's first moments
    # therefore begin as the third pass does (what follows the loop's last
    # sample in the rendering) and fade over into its own.
    k = min(4096, n // 4)
    w = np.linspace(0, 1, k)[:, None]
    loop[:k] = (1 - w) * x[2 * n:2 * n + k] + w * x[n:n + k]
    return loop


def jingle(tune):
    """A short cheerful flourish: a run up the key chord and a held chord."""
    key = tune['key']
    s = Score()
    s.program(0, tune['lead'])
    s.program(1, 0)
    s.control(0, 91, 50)
    step = TPQ // 2
    run = [0, 4, 7, 12] if tune['seed'] % 2 else [0, 2, 4, 7, 12]
    for i, n in enumerate(run):
        s.note(0, i * step, step, key + n, 96)
    end = len(run) * step
    for n in (0, 4, 7, 12):
        s.note(0, end, TPQ * 2, key + n, 90)
        s.note(1, end, TPQ * 2, key + n - 12, 70)
    x = render(s, tune['tempo'])
    mono = x.mean(axis=1)
    loud = np.nonzero(np.abs(mono) > 1e-4)[0]
    return mono[: loud[-1] + 1] if len(loud) else mono
