"""Spoken lines and voice sounds in a character's voice.

A voice is a text-to-speech voice (festival or flite) shaped with sox: its
pitch moved by `pitch_cents` (which also moves the formants, so a raised
voice sounds like a smaller speaker, a child) and its pace set by `tempo`.
Voice sounds (laughs, sobs, gasps ...) are made from the same voice: their
syllables are spoken one by one and shaped into the sound.
"""
import os
import subprocess
import tempfile

import numpy as np

from audio_io import SPEECH_RATE, fade, read_wav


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


def speak(voice, text, pitch_extra=0, tempo_extra=1.0):
    """The text in the voice, mono float samples at SPEECH_RATE."""
    with tempfile.TemporaryDirectory() as tmp:
        raw, shaped = os.path.join(tmp, 'raw.wav'), os.path.join(tmp, 'shaped.wav')
        _raw_tts(voice, text, raw)
        effects = ['gain', '-4', 'highpass', '70']
        cents = voice.get('pitch_cents', 0) + pitch_extra
        if cents:
            effects += ['pitch', str(cents)]
        tempo = voice.get('tempo', 1.0) * tempo_extra
        if abs(tempo - 1) > 1e-6:
            effects += ['tempo', '-s', '%.3f' % tempo]
        if voice.get('formant') == 'bright':
            effects += ['treble', '4', '3000']
        effects += ['rate', '-v', str(SPEECH_RATE)]
        subprocess.run(['sox', '-V1', '-R', raw, '-b', '16', '-c', '1', shaped] + effects, check=True)
        x, _ = read_wav(shaped)
    return trim(x[:, 0])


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


def _breath(seconds, rng, level=0.05):
    n = int(seconds * SPEECH_RATE)
    noise = rng.standard_normal(n)
    # A soft breath: noise smoothed to its low hiss, swelling and fading.
    noise = np.convolve(noise, np.ones(6) / 6, mode='same')
    env = np.sin(np.linspace(0, np.pi, n)) ** 2
    return noise * env * level


def voice_sound(voice, say, shape, rng):
    """A sound that is not words, from the voice: `say` names its syllables."""
    syllables = [s for s in say.replace(',', ' ').replace('!', ' ').replace('?', ' ').split() if s]
    if shape == 'laugh':
        # Each "ha" a little lower and quicker than the one before, as a laugh runs down.
        parts = [speak(voice, syllables[i % len(syllables)] + '!', pitch_extra=120 - 90 * i, tempo_extra=1.25)
                 for i in range(max(3, len(syllables)))]
        return _join(parts, 0.04)
    if shape == 'sob':
        parts = []
        for i, s in enumerate(syllables):
            p = speak(voice, s, pitch_extra=-60 * (i % 3), tempo_extra=0.8)
            parts.append(_tremolo(p, 7, 0.5))
            parts.append(_breath(0.25, rng))
        return _join(parts, 0.08)
    if shape == 'gasp':
        inhale = _breath(0.22, rng, 0.12)
        return np.concatenate([inhale, speak(voice, say, pitch_extra=250, tempo_extra=1.2)])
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
