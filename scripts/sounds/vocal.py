"""A small source-filter voice for the sounds that are not words: a glottal
pulse train (its pitch a contour, with breath mixed in) through the
resonances of a vocal tract (a vowel's formants, scaled to the size of the
one who makes it). Laughs, sobs, cries and gasps are made with it in a
character's own pitch and formants, and the ducks' quacks with a duck's
nasal tract."""
import numpy as np
from scipy.signal import lfilter

from audio_io import SPEECH_RATE as SR

# A grown woman's formants (Hz) and bandwidths, vowel by vowel; a child's
# and a man's are these scaled by their formant ratio.
VOWELS = {
    'a': ((850, 90), (1300, 100), (2850, 160), (3800, 220)),
    'e': ((580, 70), (2050, 110), (2900, 160), (3800, 220)),
    'i': ((330, 60), (2600, 120), (3200, 170), (4000, 220)),
    'o': ((560, 80), (950, 90), (2750, 160), (3700, 220)),
    'u': ((420, 70), (1000, 90), (2600, 160), (3600, 220)),
    'uh': ((640, 80), (1250, 100), (2700, 160), (3700, 220)),
}


def contour(points, seconds):
    """A curve through (share of the length, value) points, one value a sample."""
    n = int(seconds * SR)
    u = np.linspace(0, 1, n)
    at, value = zip(*points)
    return np.interp(u, at, value)


def glottal(f0, rng, open_share=0.6, jitter=0.01):
    """Glottal flow derivative pulses following `f0` (Hz per sample), with a
    little jitter so the voice is not a machine's."""
    wobble = 1 + jitter * np.convolve(rng.standard_normal(len(f0)), np.ones(200) / 14, mode='same')
    phase = np.cumsum(f0 * wobble) / SR % 1.0
    rise = open_share * 0.7
    flow = np.where(phase < rise, 0.5 * (1 - np.cos(np.pi * phase / rise)),
                    np.where(phase < open_share, np.cos(0.5 * np.pi * (phase - rise) / (open_share - rise)), 0))
    return np.diff(flow, prepend=0) * SR / np.maximum(f0, 1) / 8


def resonate(x, freqs, bands, block=0.005):
    """`x` through one resonance whose frequency and bandwidth may move
    (arrays a sample, or numbers), worked in short blocks."""
    n = len(x)
    freqs = np.broadcast_to(np.asarray(freqs, dtype=float), (n,))
    bands = np.broadcast_to(np.asarray(bands, dtype=float), (n,))
    out = np.empty(n)
    state = np.zeros(2)
    step = max(1, int(block * SR))
    for i in range(0, n, step):
        f, b = freqs[i], bands[i]
        r = np.exp(-np.pi * b / SR)
        c = 2 * r * np.cos(2 * np.pi * min(f, SR * 0.45) / SR)
        a = [1, -c, r * r]
        gain = 1 - c + r * r  # unity at 0 Hz, so a cascade keeps its level
        out[i:i + step], state = lfilter([gain], a, x[i:i + step], zi=state)
    return out


def antiresonate(x, freq, band):
    """A notch: the zero a side cavity (the nose) puts in the spectrum."""
    r = np.exp(-np.pi * band / SR)
    c = 2 * r * np.cos(2 * np.pi * freq / SR)
    return lfilter([1, -c, r * r], [1 - c + r * r], x)


def tract(source, vowel, scale, motion=None):
    """The source through the vowel's formants scaled by `scale` (a number or
    an array a sample); `motion` moves them further, an array of factors."""
    y = source
    factor = np.asarray(scale, dtype=float) * (1 if motion is None else motion)
    for f, b in VOWELS[vowel]:
        y = resonate(y, f * factor, b * np.sqrt(np.maximum(factor, 0.1)))
    return y


def breath_noise(rng, n, lo=400, hi=2500):
    """Breath: noise held to the band a mouth shapes it to."""
    x = rng.standard_normal(n)
    centre, width = np.sqrt(lo * hi), hi - lo
    return resonate(x, centre, width) - 0.3 * resonate(x, centre * 2.2, width)


def envelope(n, attack, release):
    e = np.ones(n)
    a, r = min(n, max(1, int(attack * SR))), min(n, max(1, int(release * SR)))
    e[:a] *= np.linspace(0, 1, a) ** 1.5
    e[n - r:] *= np.linspace(1, 0, r) ** 1.5
    return e


def voiced(rng, f0, vowel, scale, breathiness=0.15, motion=None, open_share=0.6):
    """A vowel on the pitch contour `f0`, breath mixed under it."""
    n = len(f0)
    src = glottal(f0, rng, open_share)
    src = src / max(np.abs(src).max(), 1e-9)
    phase = np.cumsum(f0) / SR % 1.0
    # Breath comes through while the folds are open: it rides the pulses.
    aspiration = rng.standard_normal(n) * (0.4 + 0.6 * (phase < open_share)) * breathiness
    return tract(src + aspiration, vowel, scale, motion)


def place(total, parts):
    """Mixes (start seconds, samples) parts into one buffer `total` long."""
    out = np.zeros(int(total * SR))
    for start, p in parts:
        i = int(start * SR)
        j = min(len(out), i + len(p))
        if j > i:
            out[i:j] += p[:j - i]
    return out


def normal(x):
    return x / max(np.abs(x).max(), 1e-9)
