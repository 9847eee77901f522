"""Spoken lines and voice sounds in a character's voice.

A voice is a text-to-speech voice (festival or flite). A child's is made
into the character by praat's change of gender (pitch-synchronous
overlap-add): its formants moved by `formant_shift` (above 1, a smaller
speaker), its pitch median set to `pitch_median` and its pitch range
stretched by `pitch_range` (livelier). A grown-up's keeps the synthesiser's
own formants, its pitch moved by `pitch_cents` (sox); `pitch_median` and
`tract` (its formants against a grown woman's) then tell the voice sounds where that voice lies. Every
voice's pace is set by `tempo`. A spoken row with a
`slot` is made to end inside it: paced a little quicker where it must be,
never past `MAX_QUICKER`; a line that still does not fit needs fewer words.

Voice sounds that are not words (laughs, sobs, cries, gasps) are made by the
source-filter voice in vocal.py at the character's own pitch and formants;
the others (grrr, mwah, hooray, hmm) are spoken by the voice.
"""
import os
import subprocess
import tempfile

import numpy as np

from audio_io import SPEECH_RATE, fade, read_wav, words_end
import vocal

# The quickest a line is paced to fit its slot, over its voice's own pace:
# a child still follows every word.
MAX_QUICKER = 1.15
# What a line leaves of its slot, so the next line starts after a breath.
SLOT_MARGIN = 0.05
CHANGE_VOICE = """form voice
  sentence in
  sentence out
  real formants
  real median
  real range
  real duration
endform
# Its pitch analysis draws random numbers: seeded, a line comes out the same every time.
random_initializeWithSeedUnsafelyButPredictably (1)
sound = Read from file: in$
changed = Change gender: 75, 600, formants, median, range, duration
Save as WAV file: out$
"""


def _raw_tts(voice, text, wav):
    if voice['engine'] == 'festival':
        fd, txt = tempfile.mkstemp(suffix='.txt')
        with os.fdopen(fd, 'w') as f:
            f.write(text + '\n')
        try:
            subprocess.run(['text2wave', '-eval', '(voice_%s)' % voice['voice'], '-o', wav, txt],
                           check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        finally:
            os.unlink(txt)
    elif voice['engine'] == 'flite':
        subprocess.run(['flite', '-voice', voice['voice'], '-t', text, '-o', wav], check=True)
    else:
        raise ValueError('unknown speech engine %r' % voice['engine'])


def changed_voice(voice):
    """Whether the voice is changed by praat (a child's); a grown-up's is
    the synthesiser's own, its pitch only moved by `pitch_cents`."""
    return voice.get('formant_shift', 1.0) != 1.0 or voice.get('pitch_range', 1.0) != 1.0


def _change_voice(voice, raw, out, tmp, pitch_extra, tempo):
    script = os.path.join(tmp, 'voice.praat')
    with open(script, 'w') as f:
        f.write(CHANGE_VOICE)
    median = voice['pitch_median'] * 2 ** (pitch_extra / 1200)
    # A line whose lowest notes lie far under its median cannot take the
    # whole stretch (its pitch would fall under zero): it takes less.
    stretch = voice.get('pitch_range', 1.0)
    while True:
        done = subprocess.run(['praat', '--run', script, raw, out, '%.4f' % voice['formant_shift'], '%.2f' % median,
                               '%.3f' % stretch, '%.4f' % (1 / tempo)],
                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        if done.returncode == 0:
            return
        if stretch <= 1.0:
            raise RuntimeError('praat could not change the voice of %s' % raw)
        stretch = max(1.0, round(stretch - 0.1, 3))


def speak(voice, text, pitch_extra=0, tempo_extra=1.0):
    """The text in the voice, mono float samples at SPEECH_RATE."""
    with tempfile.TemporaryDirectory() as tmp:
        raw, changed, shaped = (os.path.join(tmp, n) for n in ('raw.wav', 'changed.wav', 'shaped.wav'))
        _raw_tts(voice, text, raw)
        tempo = voice.get('tempo', 1.0) * tempo_extra
        effects = ['gain', '-4', 'highpass', '70']
        if changed_voice(voice):
            _change_voice(voice, raw, changed, tmp, pitch_extra, tempo)
            source = changed
        else:
            source = raw
            cents = voice.get('pitch_cents', 0) + pitch_extra
            if cents:
                effects += ['pitch', str(cents)]
            if abs(tempo - 1) > 1e-6:
                effects += ['tempo', '-s', '%.3f' % tempo]
        if voice.get('formant') == 'bright':
            effects += ['treble', '4', '3000']
        effects += ['rate', '-v', str(SPEECH_RATE)]
        subprocess.run(['sox', '-V1', '-R', source, '-b', '16', '-c', '1', shaped] + effects, check=True)
        x, _ = read_wav(shaped)
    return trim(x[:, 0])


def spoken_line(voice, row):
    """A spoken row's line, paced to end inside its slot."""
    x = speak(voice, row['words'])
    slot = row.get('slot')
    if not slot:
        return x
    room = slot - SLOT_MARGIN
    length = words_end(x, SPEECH_RATE)
    if length <= room:
        return x
    quicker = length / room * 1.02
    if quicker > MAX_QUICKER:
        raise ValueError('"%s" takes %.2f s, its slot %.2f s: it needs fewer words' % (row['words'], length, slot))
    return speak(voice, row['words'], tempo_extra=quicker)


def trim(x, threshold=0.01):
    """Cuts the silence the synthesiser leaves around the words, keeping a breath."""
    loud = np.nonzero(np.abs(x) > threshold * max(np.abs(x).max(), 1e-9))[0]
    if len(loud) == 0:
        return x
    pad = int(0.03 * SPEECH_RATE)
    return x[max(0, loud[0] - pad): loud[-1] + pad]


def silence(seconds):
    return np.zeros(int(seconds * SPEECH_RATE))


def _join(parts, gap):
    out = []
    for i, p in enumerate(parts):
        if i:
            out.append(silence(gap))
        out.append(fade(p, SPEECH_RATE, 0.005, 0.02))
    return np.concatenate(out)


def _tremolo(x, hz, depth):
    t = np.arange(len(x)) / SPEECH_RATE
    return x * (1 - depth + depth * 0.5 * (1 + np.sin(2 * np.pi * hz * t)))


VOWEL_OF = {'ha': 'a', 'hee': 'i', 'hi': 'i', 'ho': 'o', 'he': 'e', 'hu': 'u', 'uh': 'uh', 'huh': 'uh',
            'waah': 'a', 'waa': 'a', 'oh': 'o', 'ah': 'a'}


def _tract(voice):
    """The size of the voice's formants against a grown woman's."""
    return voice.get('tract', voice.get('formant_shift', 1.0))


def _vowel(syllable):
    return VOWEL_OF.get(syllable.lower().strip("!?.,"), 'a')


def laugh(voice, syllables, rng):
    """Voiced, breathy bursts at a laugh's pace (about five a second), each
    opening on its breath and falling in pitch, the laugh running down."""
    median, scale = voice['pitch_median'], _tract(voice)
    count = len(syllables) + 1
    parts, at = [], 0.0
    for i in range(count):
        u = i / max(1, count - 1)
        burst = 0.11 + 0.03 * u + 0.01 * rng.random()
        top = median * (1.45 - 0.45 * u) * (1 + 0.04 * rng.standard_normal())
        f0 = vocal.contour([(0, top), (1, top * 0.86)], burst)
        n = len(f0)
        voice_part = vocal.voiced(rng, f0, _vowel(syllables[i % len(syllables)]), scale, breathiness=0.45)
        # The "h": breath through the open mouth before the folds meet.
        h = int(0.025 * vocal.SR)
        voice_part[:h] *= np.linspace(0.15, 1, h)
        voice_part = vocal.normal(voice_part) * vocal.envelope(n, 0.012, 0.05) * (1 - 0.35 * u)
        parts.append((at, voice_part))
        at += burst + 0.07 + 0.02 * u
    return vocal.place(at + 0.1, parts)


def sob(voice, syllables, rng):
    """Shaken voiced "uh"s falling in pitch, each caught on a short gasping
    breath that is held to the mouth's band and well under the voice."""
    median, scale = voice['pitch_median'], _tract(voice)
    parts, at = [], 0.0
    for i, s in enumerate(syllables):
        length = 0.22 + 0.06 * (i % 2) + 0.03 * rng.random()
        f0 = vocal.contour([(0, median * 1.2), (0.3, median * 1.28), (1, median * 0.95)], length)
        t = np.arange(len(f0)) / vocal.SR
        f0 = f0 * (1 + 0.05 * np.sin(2 * np.pi * 9 * t))  # the shake of a sob
        v = vocal.voiced(rng, f0, _vowel(s), scale, breathiness=0.3)
        v = vocal.normal(v) * vocal.envelope(len(v), 0.02, 0.08) * (0.75 + 0.25 * np.sin(2 * np.pi * 9 * t) ** 2)
        parts.append((at, v))
        at += length + 0.05
        if s.endswith(',') or i == len(syllables) - 1 or i % 2 == 1:
            n = int(0.2 * vocal.SR)
            b = vocal.normal(vocal.breath_noise(rng, n, 500, 2200)) * vocal.envelope(n, 0.06, 0.1) * 0.1
            parts.append((at, b))
            at += 0.24
    return vocal.place(at + 0.05, parts)


def cry(voice, syllables, rng):
    """Wails: "waah", the mouth opening from "w" to "ah", the pitch rising
    then falling with a shake, a sobbing breath between them."""
    median, scale = voice['pitch_median'], _tract(voice)
    parts, at = [], 0.0
    for i, s in enumerate(syllables):
        length = 0.55 + 0.05 * rng.random()
        f0 = vocal.contour([(0, median * 1.1), (0.25, median * 1.5), (1, median * 0.95)], length)
        t = np.arange(len(f0)) / vocal.SR
        f0 = f0 * (1 + 0.03 * np.sin(2 * np.pi * 6 * t))
        opening = np.clip(t / 0.12, 0, 1)
        w = vocal.voiced(rng, f0, 'u', scale, breathiness=0.25)
        a = vocal.voiced(rng, f0, _vowel(s), scale, breathiness=0.25)
        v = vocal.normal(w * (1 - opening) + a * opening) * vocal.envelope(len(f0), 0.03, 0.15)
        parts.append((at, v))
        at += length + 0.04
        n = int(0.22 * vocal.SR)
        b = vocal.normal(vocal.breath_noise(rng, n, 500, 2200)) * vocal.envelope(n, 0.05, 0.1) * 0.1
        parts.append((at, b))
        at += 0.26
    return vocal.place(at, parts)


def gasp(voice, syllables, rng):
    """A sharp breath in through a voice: breathy, rising, over in a
    moment; it begins at once, with no hiss before it."""
    median, scale = voice['pitch_median'], _tract(voice)
    parts, at = [], 0.0
    for i, s in enumerate(syllables):
        length = 0.24
        f0 = vocal.contour([(0, median * 1.15), (0.6, median * 1.55), (1, median * 1.4)], length)
        v = vocal.voiced(rng, f0, _vowel(s), scale, breathiness=0.7)
        v = vocal.normal(v) * vocal.envelope(len(f0), 0.008, 0.1)
        parts.append((at, v * (1 - 0.2 * i)))
        at += length + 0.08
    return vocal.place(at, parts)


def voice_sound(voice, say, shape, rng):
    """A sound that is not words, from the voice: `say` names its syllables."""
    syllables = [s for s in say.replace(',', ', ').replace('!', ' ').replace('?', ' ').split() if s.strip(',')]
    if shape == 'laugh':
        return laugh(voice, syllables, rng)
    if shape == 'sob':
        return sob(voice, syllables, rng)
    if shape == 'cry':
        return cry(voice, syllables, rng)
    if shape == 'gasp':
        return gasp(voice, syllables, rng)
    if shape == 'growl':
        p = speak(voice, say, pitch_extra=-300, tempo_extra=0.7)
        return _tremolo(p, 28, 0.7)
    if shape == 'kiss':
        t = np.arange(int(0.03 * SPEECH_RATE)) / SPEECH_RATE
        smack = rng.standard_normal(len(t)) * np.exp(-t * 220) * 0.6
        return np.concatenate([speak(voice, say, pitch_extra=100, tempo_extra=1.3), smack])
    if shape == 'cheer':
        return speak(voice, say, pitch_extra=200, tempo_extra=0.9)
    if shape == 'babble':
        parts = [speak(voice, s, pitch_extra=[0, 150, -80, 220, 60][i % 5], tempo_extra=1.1)
                 for i, s in enumerate(syllables)]
        return _join(parts, 0.06)
    return speak(voice, say)
