"""Effects and animal calls, synthesised: oscillators, noise, envelopes and
simple filters. Every recipe takes the row and a random stream seeded from
the asset name, so two names with one recipe are two takes of it."""
import numpy as np

from audio_io import SPEECH_RATE as SR
import vocal
from vocal import place as _place


def _t(seconds):
    return np.arange(int(seconds * SR)) / SR


def _env(n, attack, decay_rate):
    t = np.arange(n) / SR
    return np.minimum(1, t / max(attack, 1e-4)) * np.exp(-t * decay_rate)


def _fast_lowpass(x, hz):
    """A moving-average low-pass: cheap enough for seconds of noise."""
    width = max(1, int(SR / max(hz, 1) / 2))
    k = np.ones(width) / width
    return np.convolve(np.convolve(x, k, mode='same'), k, mode='same')


def _band(x, lo, hi):
    return _fast_lowpass(x, hi) - _fast_lowpass(x, lo)


def _tone(freq, seconds, shape='sine', phase=0.0):
    """An oscillator following `freq` (a number or an array per sample)."""
    n = int(seconds * SR)
    f = np.full(n, float(freq)) if np.isscalar(freq) else np.asarray(freq)[:n]
    ph = phase + 2 * np.pi * np.cumsum(f) / SR
    if shape == 'sine':
        return np.sin(ph)
    if shape == 'saw':
        return 2 * ((ph / (2 * np.pi)) % 1) - 1
    if shape == 'square':
        return np.sign(np.sin(ph))
    if shape == 'tri':
        return 2 * np.abs(2 * ((ph / (2 * np.pi)) % 1) - 1) - 1
    raise ValueError(shape)


def _glide(f0, f1, seconds, curve=1.0):
    n = int(seconds * SR)
    u = np.linspace(0, 1, n) ** curve
    return f0 * (f1 / f0) ** u


def _fit(x, n):
    """`x` cut or padded with silence to `n` samples."""
    return x[:n] if len(x) >= n else np.concatenate([x, np.zeros(n - len(x))])


def _noise(rng, seconds):
    return rng.standard_normal(int(seconds * SR))


def _bell(freq, seconds, partials=((1, 1), (2.76, 0.5), (5.4, 0.25), (8.9, 0.12)), decay=6.0):
    t = _t(seconds)
    return sum(a * np.sin(2 * np.pi * freq * r * t) * np.exp(-t * decay * (1 + r / 3)) for r, a in partials)


# --- animals ---------------------------------------------------------------

def _one_quack(rng, base, seconds, bend=False, sad=False, tract=1.0):
    """A quack: a buzzy voice through a duck's nasal tract. Its pitch jumps
    up as the bill opens and falls away ("qua-ack"), its formants open and
    close with the bill, and the nose puts its resonance under them and its
    notch between them."""
    if sad:
        f0 = vocal.contour([(0, base * 1.05), (0.2, base * 1.12), (1, base * 0.68)], seconds)
    else:
        f0 = vocal.contour([(0, base * 0.92), (0.18, base * 1.22), (0.6, base * 1.05), (1, base * 0.82)], seconds)
    if bend:
        f0 = f0 * (1 + 0.22 * np.sin(np.linspace(0, 3 * np.pi, len(f0))))
    n = len(f0)
    u = np.linspace(0, 1, n)
    src = vocal.glottal(f0, rng, open_share=0.35, jitter=0.03)
    src = src / max(np.abs(src).max(), 1e-9) + 0.08 * rng.standard_normal(n)
    opening = tract * (0.8 + 0.35 * np.sin(np.pi * np.clip(u / 0.7, 0, 1)))
    y = src
    for f, bw in ((950, 110), (1650, 140), (2600, 200), (3500, 260)):
        y = vocal.resonate(y, f * opening, bw)
    y = y + 0.5 * vocal.resonate(src, 320 * tract, 90)  # the nasal pole
    y = vocal.antiresonate(y, 1250 * tract, 180)
    return vocal.normal(y) * vocal.envelope(n, 0.012, 0.06 if not sad else 0.12)


def quack(row, rng):
    """Separate quacks, a gap between each; big ducks lower and larger."""
    size = row.get('size', 'mid')
    base, tract = {'big': (210, 0.85), 'mid': (290, 1.0), 'small': (420, 1.2)}[size]
    count = row.get('count', 2)
    length = 0.14 if row.get('fast') else (0.3 if row.get('sad') else 0.2)
    gap = 0.06 if row.get('fast') else (0.16 if row.get('sad') else 0.1)
    parts, at = [], 0.0
    for _ in range(count):
        pitch = base * (1 + 0.05 * rng.standard_normal())
        parts.append((at, _one_quack(rng, pitch, length * (1 + 0.1 * rng.random()), row.get('bend'),
                                     row.get('sad'), tract)))
        at += length * 1.1 + gap * (1 + 0.3 * rng.random())
    return _place(at, parts)


def _one_peep(rng, seconds, bend=False, sad=False):
    base = 2400 + 400 * rng.random()
    if sad:
        f = _glide(base * 1.1, base * 0.7, seconds)
    else:
        f = _glide(base * 0.8, base * 1.2, seconds * 0.5)
        f = np.concatenate([f, _glide(base * 1.2, base * 0.9, seconds * 0.5)])
    if bend:
        f = f * (1 + 0.1 * np.sin(np.linspace(0, 6 * np.pi, len(f))))
    x = _tone(f, len(f) / SR) + 0.2 * _tone(2 * f, len(f) / SR)
    return x * np.sin(np.linspace(0, np.pi, len(x))) ** 0.6


def peep(row, rng):
    count = row.get('count', 3)
    length = 0.22 if row.get('sad') else 0.1
    gap = 0.28 if row.get('sad') else 0.16
    parts = [(i * gap + 0.03 * rng.random(), _one_peep(rng, length, row.get('bend'), row.get('sad')))
             for i in range(count)]
    return _place(parts[-1][0] + length + 0.05, parts)


def ducks(row, rng):
    """A family together: the big ducks' quacks and the ducklings' peeps."""
    count = row.get('count', 3)
    fast = row.get('fast')
    parts = []
    for i in range(count):
        big = i % 2 == 0
        parts.append((i * (0.17 if fast else 0.26), 0.9 * _one_quack(rng, 210 if big else 290, 0.15 if fast else 0.18,
                                                                   tract=0.85 if big else 1.0)))
        parts.append((0.1 + i * 0.21, 0.5 * _one_peep(rng, 0.09)))
    return _place(count * 0.26 + 0.25, parts)


def toy_squeak(row, rng):
    parts = []
    for i in range(row.get('count', 2)):
        f = _glide(900, 1500, 0.18) * (1 + 0.04 * np.sin(2 * np.pi * 18 * _t(0.18)))
        x = _tone(f, 0.18, 'tri') * np.sin(np.linspace(0, np.pi, len(f)))
        parts.append((i * 0.26, x))
    return _place(parts[-1][0] + 0.25, parts)


def meow(row, rng):
    """'mee-ow': a voice rising then falling while its vowel opens from
    'ee' through 'ah' to 'ow'."""
    s = 0.75
    u = np.linspace(0, 1, int(s * SR))
    f = 430 + 430 * np.sin(np.pi * u ** 0.7)
    x = sum((1 / k) * _tone(f * k, s) for k in range(1, 12))
    ee = _band(x, 2200, 3400) + 0.4 * _band(x, 250, 450)
    ah = _band(x, 700, 1400)
    ow = _band(x, 300, 900)
    w_ee = np.clip(1 - u / 0.35, 0, 1)
    w_ow = np.clip((u - 0.55) / 0.45, 0, 1)
    w_ah = 1 - w_ee - w_ow
    env = np.minimum(1, u / 0.08) * np.minimum(1, (1 - u) / 0.3)
    return (w_ee * ee + w_ah * ah + w_ow * ow + 0.1 * x) * env


def purr(row, rng):
    """A cat's purr and a low grumble: noise pulsing about 25 times a second."""
    s = 1.4
    t = _t(s)
    x = _fast_lowpass(_noise(rng, s), 350) * 4
    x += 0.5 * _tone(90 + 10 * np.sin(2 * np.pi * 0.7 * t), s, 'saw')
    pulse = (0.5 + 0.5 * np.sin(2 * np.pi * 24 * t)) ** 2
    return x * pulse * np.sin(np.linspace(0, np.pi, len(t))) ** 0.5


def hiss(row, rng):
    s = 0.9
    x = _band(_noise(rng, s), 2500, 9000)
    growl = _tone(160, s, 'saw') * (0.5 + 0.5 * np.sin(2 * np.pi * 22 * _t(s)))
    return (x + 0.25 * growl) * _env(len(x), 0.05, 2.5)


def _squeak(rng, seconds, f0, f1):
    """A small animal's squeak: a thin high voice sliding between two pitches."""
    f = _glide(f0, f1, seconds) * (1 + 0.02 * rng.standard_normal())
    x = _tone(f, seconds) + 0.35 * _tone(2 * f, seconds) + 0.1 * _tone(3 * f, seconds)
    return x * np.sin(np.linspace(0, np.pi, len(x))) ** 0.8


def _sniff(rng, seconds=0.05):
    """A quick sniff: a short breath drawn in through a small nose."""
    n = int(seconds * SR)
    x = vocal.breath_noise(rng, n, 2500, 6500)
    return vocal.normal(x) * vocal.envelope(n, 0.01, 0.03)


def bunny(row, rng):
    """A rabbit: sniffs and squeaks. Laughing, quick bright squeaks; sobbing,
    falling squeaks between sniffles; watching, a sniff-sniff and a
    questioning squeak; shocked, one loud squeak up."""
    count = row.get('count', 2)
    parts, at = [], 0.0
    if row.get('loud'):
        return _place(0.35, [(0, 1.4 * _squeak(rng, 0.22, 1500, 2900))])
    for i in range(count):
        if row.get('fast'):
            parts.append((at, _squeak(rng, 0.07, 2600, 2100 + 300 * rng.random())))
            at += 0.1 + 0.02 * rng.random()
        elif row.get('sad'):
            parts.append((at, 0.5 * _sniff(rng)))
            parts.append((at + 0.08, 0.5 * _sniff(rng)))
            parts.append((at + 0.2, _squeak(rng, 0.22, 2100, 1300)))
            at += 0.55 + 0.05 * rng.random()
        else:
            parts.append((at, 0.6 * _sniff(rng)))
            parts.append((at + 0.09, 0.6 * _sniff(rng)))
            parts.append((at + 0.22, _squeak(rng, 0.1, 1700, 2500)))
            at += 0.45
    return _place(at + 0.1, parts)


def eagle(row, rng):
    """A bird of prey's cry: a high harsh note falling away, twice."""
    parts = []
    for i in range(2):
        s = 0.6
        f = _glide(2600, 1500, s, 1.5) * (1 + 0.03 * np.sin(2 * np.pi * 30 * _t(s)))
        x = sum((0.7 ** k) * _tone(f * k, s) for k in range(1, 5)) + 0.2 * _band(_noise(rng, s), 2000, 6000)
        parts.append((i * 0.7, x * _env(len(x), 0.03, 3)))
    return _place(1.5, parts)


def chirp(row, rng):
    parts = []
    for i in range(row.get('count', 4)):
        s = 0.07
        f = _glide(3500 + 800 * rng.random(), 5200, s)
        parts.append((i * 0.11 + 0.02 * rng.random(), _tone(f, s) * np.sin(np.linspace(0, np.pi, int(s * SR)))))
    return _place(parts[-1][0] + 0.15, parts)


# --- effects ---------------------------------------------------------------

def click(row, rng):
    s = 0.05
    x = _tone(_glide(2200, 1200, s), s) * _env(int(s * SR), 0.0005, 120)
    return x + 0.3 * _band(_noise(rng, s), 2000, 8000) * _env(int(s * SR), 0.0002, 300)


def tick(row, rng):
    return 0.6 * _fit(click(row, rng), int(0.03 * SR))


def switch(row, rng):
    return _place(0.12, [(0, click(row, rng)), (0.05, 0.7 * click(row, rng))])


def select(row, rng):
    """A bright two-note 'ding' for a chosen button."""
    return _place(0.45, [(0, 0.6 * _bell(880, 0.3)), (0.08, 0.6 * _bell(1320, 0.35))])


def drop(row, rng):
    s = 0.25
    f = _glide(900, 220, s, 0.6)
    return _tone(f, s) * _env(int(s * SR), 0.002, 14)


def place(row, rng):
    s = 0.15
    thump = _tone(_glide(180, 90, s), s) * _env(int(s * SR), 0.001, 30)
    return thump + 0.3 * _band(_noise(rng, s), 300, 3000) * _env(int(s * SR), 0.001, 60)


def thud(row, rng):
    s = 0.3
    return _tone(_glide(120, 50, s), s) * _env(int(s * SR), 0.002, 14) + \
        0.4 * _fast_lowpass(_noise(rng, s), 600) * _env(int(s * SR), 0.001, 30)


def hop(row, rng):
    s = 0.18
    return _tone(_glide(300, 900, s, 0.8), s, 'tri') * _env(int(s * SR), 0.002, 12)


def glow(row, rng):
    """A shimmer: a soft chord with a slow vibrato and sparkles on top."""
    s = 0.9
    t = _t(s)
    x = sum(_tone(f * (1 + 0.004 * np.sin(2 * np.pi * 6 * t)), s) for f in (784, 988, 1175, 1568))
    return x * _env(len(t), 0.15, 3) + 0.5 * sparkle(row, rng)[: len(t)]


def sparkle(row, rng):
    s = 0.9
    parts = [(rng.random() * 0.7, 0.5 * _bell(2000 + 3000 * rng.random(), 0.2, decay=18)) for _ in range(10)]
    return _place(s, parts)


def coins(row, rng):
    parts = [(i * 0.07 + 0.02 * rng.random(), _bell(2400 + 900 * rng.random(), 0.3,
                                                     ((1, 1), (2.4, 0.6), (4.1, 0.4), (6.3, 0.2)), decay=12))
             for i in range(5)]
    return _place(0.7, parts)


def rumble(row, rng):
    s = 1.0
    t = _t(s)
    f = 70 + 25 * np.sin(2 * np.pi * 2.5 * t)
    x = _tone(f, s, 'saw') * (0.5 + 0.5 * np.sin(2 * np.pi * 5 * t) ** 2)
    return _fast_lowpass(x, 300) * np.sin(np.pi * t / s)


def arcade(row, rng):
    """A little handheld-game tune: square-wave notes in a loop."""
    notes = [72, 76, 79, 84, 79, 76, 74, 77, 81, 86, 81, 77]
    parts = []
    for i, n in enumerate(notes):
        f = 440 * 2 ** ((n - 69) / 12)
        parts.append((i * 0.125, 0.4 * _tone(f, 0.11, 'square') * _env(int(0.11 * SR), 0.002, 8)))
    return _place(len(notes) * 0.125, parts)


def rocker(row, rng):
    return 0.8 * _place(1.0, [(0, _creak(rng, 0.45, 380)), (0.5, _creak(rng, 0.45, 300))])


def _creak(rng, s, base):
    """Stick and slip: wood held by friction gives way in a run of sharp
    slips at uneven moments (their rate swelling and easing with the
    motion, some slips missing, some doubled), each ringing the board's few
    resonances."""
    n = int(s * SR)
    u = np.linspace(0, 1, n)
    rate = base * (0.25 + 0.55 * np.sin(np.pi * u) ** 0.7)
    pulses = np.zeros(n)
    at = 0.0
    while True:
        at += (1 / np.interp(at, u * s, rate)) * np.exp(0.5 * rng.standard_normal())
        i = int(at * SR)
        if i >= n:
            break
        if rng.random() < 0.12:
            continue  # the wood holds a moment longer
        pulses[i] = (0.5 + rng.random()) * (1 if rng.random() > 0.1 else 2.2)
    x = sum(g * vocal.resonate(pulses, f * (1 + 0.03 * rng.standard_normal()), bw)
            for f, bw, g in ((520, 60, 1.0), (1150, 90, 0.8), (2300, 150, 0.5), (3400, 220, 0.25)))
    return x * _swing(n)


def _swing(n):
    u = np.linspace(0, 1, n)
    return np.sin(np.pi * u) ** 0.5


def boing(row, rng):
    """A spring: a low note wobbling fast, the wobble and the note dying away."""
    s = 0.8
    t = _t(s)
    f = 140 + 220 * np.exp(-t * 5) + 60 * np.sin(2 * np.pi * 11 * t) * np.exp(-t * 3)
    return (_tone(f, s) + 0.3 * _tone(2 * f, s)) * _env(len(t), 0.003, 4)


def boing_down(row, rng):
    s = 0.5
    t = _t(s)
    f = _glide(700, 150, s) * (1 + 0.1 * np.sin(2 * np.pi * 14 * t))
    return _tone(f, s, 'tri') * _env(len(t), 0.003, 5)


def seesaw(row, rng):
    return _place(1.2, [(0, _creak(rng, 0.5, 260)), (0.6, _creak(rng, 0.5, 200))])


def mud(row, rng):
    s = 0.45
    x = _fast_lowpass(_noise(rng, s), 500) * 3
    blob = _tone(_glide(200, 80, s), s)
    return (x + 0.6 * blob) * _env(int(s * SR), 0.004, 9)


def air(row, rng):
    s = 0.5
    x = _band(_noise(rng, s), 800, 6000)
    return x * np.minimum(1, _t(s) / 0.02) * np.exp(-_t(s) * 6)


def drink(row, rng):
    """Gulps: low bubbles of water going down, three times."""
    parts = []
    for i in range(3):
        s = 0.16
        parts.append((i * 0.24, _tone(_glide(260, 520, s, 0.5), s) * np.sin(np.linspace(0, np.pi, int(s * SR)))))
    return _place(0.8, parts)


def eat(row, rng):
    """Crunch and munch: bursts of gritty noise in a chewing rhythm."""
    parts = []
    for i in range(4):
        s = 0.1
        grit = _band(_noise(rng, s), 1500, 7000) * (rng.random(int(s * SR)) > 0.6)
        parts.append((i * 0.2 + 0.03 * rng.random(), grit * _env(int(s * SR), 0.003, 25)))
    return _place(0.9, parts)


def lick(row, rng):
    parts = []
    for i in range(2):
        s = 0.18
        x = _band(_noise(rng, s), 1000, 5000) * np.sin(np.linspace(0, np.pi, int(s * SR))) ** 2
        parts.append((i * 0.3, x + 0.2 * _tone(_glide(400, 700, s), s) * np.sin(np.linspace(0, np.pi, int(s * SR)))))
    return _place(0.6, parts)


def whoosh_up(row, rng):
    s = 0.4
    n = int(s * SR)
    x = _noise(rng, s)
    lo = _fast_lowpass(x, 600)
    hi = _fast_lowpass(x, 3000)
    u = np.linspace(0, 1, n)
    return ((1 - u) * lo + u * hi) * np.sin(np.pi * u) + 0.2 * _tone(_glide(400, 1200, s), s) * np.sin(np.pi * u)


def whoosh_down(row, rng):
    return whoosh_up(row, rng)[::-1].copy()


def bike(row, rng):
    """The bike bell, rung twice."""
    b = _bell(2100, 0.6, ((1, 1), (2.1, 0.4), (3.9, 0.3), (5.2, 0.1)), decay=4)
    return _place(1.0, [(0, b), (0.18, b)])


def chime(row, rng):
    return _place(0.8, [(0, 0.5 * _bell(1047, 0.5, decay=5)), (0.1, 0.5 * _bell(1319, 0.5, decay=5)),
                        (0.2, 0.5 * _bell(1568, 0.6, decay=5))])


def pop(row, rng):
    s = 0.08
    return _tone(_glide(500, 1400, s, 0.4), s) * _env(int(s * SR), 0.001, 45)


def pop_down(row, rng):
    s = 0.1
    return _tone(_glide(1200, 400, s), s) * _env(int(s * SR), 0.001, 35)


def bubbles(row, rng):
    parts = [(rng.random() * 0.5, 0.6 * pop(row, rng) * (0.6 + 0.4 * rng.random())) for _ in range(7)]
    return _place(0.65, parts)


def scrub(row, rng):
    """A brush on skin: strokes of hiss back and forth."""
    parts = []
    for i in range(4):
        s = 0.18
        x = _band(_noise(rng, s), 2000, 8000) * np.sin(np.linspace(0, np.pi, int(s * SR)))
        parts.append((i * 0.2, x))
    return _place(0.85, parts)


def bin(row, rng):
    """A pedal bin's lid: a tinny clank."""
    s = 0.5
    return _bell(420, s, ((1, 1), (2.3, 0.7), (3.7, 0.5), (5.9, 0.3)), decay=10) + _fit(thud(row, rng), int(s * SR)) * 0.5


def bin_fall(row, rng):
    return _place(0.9, [(0, 0.5 * boing_down(row, rng)), (0.4, bin(row, rng))])


def shower(row, rng):
    """Water from a shower head: a steady hiss with drops in it."""
    s = 2.0
    x = _band(_noise(rng, s), 1500, 9000)
    drops = _place(s, [(rng.random() * s, 0.3 * pop(row, rng)) for _ in range(12)])
    return (x + drops) * np.minimum(1, np.minimum(_t(s) / 0.1, (s - _t(s)) / 0.1))


def spit(row, rng):
    s = 0.4
    return _band(_noise(rng, s), 600, 5000) * _env(int(s * SR), 0.005, 9) + 0.4 * _fit(splash(row, rng), int(s * SR))


def squish(row, rng):
    s = 0.3
    f = _glide(300, 120, s)
    x = _tone(f, s, 'saw') * 0.3 + _fast_lowpass(_noise(rng, s), 1200) * 2
    return x * np.sin(np.linspace(0, np.pi, int(s * SR)))


def squish_out(row, rng):
    return squish(row, rng)[::-1].copy()


def door_open(row, rng):
    return _place(1.2, [(0, 0.5 * click(row, rng)), (0.05, _creak(rng, 1.0, 160))])


def door_shut(row, rng):
    return _place(0.5, [(0, thud(row, rng)), (0.02, 0.5 * click(row, rng))])


def flap(row, rng):
    parts = []
    for i in range(4):
        s = 0.12
        parts.append((i * 0.14, _fast_lowpass(_noise(rng, s), 900) * 3 * np.sin(np.linspace(0, np.pi, int(s * SR)))))
    return _place(0.65, parts)


def snap(row, rng):
    s = 0.06
    return _band(_noise(rng, s), 1500, 8000) * _env(int(s * SR), 0.0005, 90) * 1.5


def clap(row, rng):
    """Hands clapping, a steady little round of applause (it loops)."""
    parts = []
    for i in range(4):
        s = 0.08
        x = _band(_noise(rng, s), 700, 5000) * _env(int(s * SR), 0.001, 55)
        parts.append((i * 0.25 + 0.01 * rng.random(), x))
    return _place(1.0, parts)


def fountain(row, rng):
    s = 2.0
    x = _band(_noise(rng, s), 400, 5000) * (0.8 + 0.2 * np.sin(2 * np.pi * 3 * _t(s)))
    drops = _place(s, [(rng.random() * s, 0.4 * drop(row, rng)[:1500]) for _ in range(10)])
    return (x + drops) * np.minimum(1, np.minimum(_t(s) / 0.1, (s - _t(s)) / 0.1))


def splash(row, rng):
    """A splash: a burst of broad noise with a plop under it, then drops."""
    s = 0.7
    burst = _band(_noise(rng, s), 500, 8000) * _env(int(s * SR), 0.003, 6)
    plop = _tone(_glide(350, 120, 0.2), 0.2) * _env(int(0.2 * SR), 0.002, 15)
    drops = [(0.15 + rng.random() * 0.45, 0.3 * pop(row, rng)) for _ in range(5)]
    return _place(s, [(0, burst), (0, plop)] + drops)


def tap_water(row, rng):
    """Water running from a tap: a narrower, bubbly rush."""
    s = 2.0
    x = _band(_noise(rng, s), 600, 4000)
    gurgle = 0.7 + 0.3 * np.sin(2 * np.pi * 9 * _t(s) + 2 * np.sin(2 * np.pi * 1.3 * _t(s)))
    return x * gurgle * np.minimum(1, np.minimum(_t(s) / 0.1, (s - _t(s)) / 0.1))


def water_move(row, rng):
    s = 1.2
    x = _fast_lowpass(_noise(rng, s), 1200) * 2
    return x * (0.5 + 0.5 * np.sin(2 * np.pi * 1.6 * _t(s))) * np.sin(np.pi * _t(s) / s)


def paddle(row, rng):
    parts = []
    for i in range(3):
        s = 0.22
        x = _band(_noise(rng, s), 300, 2500) * np.sin(np.linspace(0, np.pi, int(s * SR))) ** 2
        parts.append((i * 0.3, x + 0.3 * _fit(pop(row, rng), int(s * SR))))
    return _place(1.0, parts)


def peel(row, rng):
    s = 0.5
    x = _band(_noise(rng, s), 1500, 8000) * (rng.random(int(s * SR)) > 0.3)
    return x * np.linspace(0.3, 1, int(s * SR)) * np.minimum(1, (s - _t(s)) / 0.03)


def scissors(row, rng):
    parts = []
    for i in range(3):
        s = 0.12
        x = _band(_noise(rng, s), 2000, 9000) * np.linspace(0.2, 1, int(s * SR)) * _env(int(s * SR), 0.001, 5)
        parts.append((i * 0.2, x + 0.5 * _fit(click(row, rng), int(s * SR))))
    return _place(0.7, parts)


def grain_pour(row, rng):
    """Dry food poured into a bowl: a stream of tiny random ticks."""
    s = 1.2
    n = int(s * SR)
    ticks = (rng.random(n) > 0.985) * rng.standard_normal(n)
    x = _band(np.convolve(ticks, np.exp(-np.arange(60) / 10), mode='same'), 1500, 8000)
    return x * np.sin(np.pi * _t(s) / s) ** 0.5


def pour(row, rng):
    """Liquid poured: a gurgle whose pitch rises as the vessel fills."""
    s = 1.4
    t = _t(s)
    f = _glide(300, 900, s)
    x = _tone(f * (1 + 0.08 * np.sin(2 * np.pi * 13 * t)), s) * (0.5 + 0.5 * np.sin(2 * np.pi * 11 * t))
    return (0.4 * x + _band(_noise(rng, s), 800, 4000)) * np.sin(np.pi * t / s) ** 0.5


def dryer(row, rng):
    s = 1.6
    t = _t(s)
    x = _fast_lowpass(_noise(rng, s), 2500) * 2 + 0.3 * _tone(220, s, 'saw')
    return x * np.minimum(1, np.minimum(t / 0.15, (s - t) / 0.15))


def knock(row, rng):
    k = _tone(_glide(220, 150, 0.1), 0.1) * _env(int(0.1 * SR), 0.001, 40)
    k += 0.4 * _fast_lowpass(_noise(rng, 0.1), 1500) * _env(int(0.1 * SR), 0.0005, 60)
    return _place(0.7, [(0, k), (0.22, k), (0.44, k)])


def phone(row, rng):
    """A phone ringing: two notes trilled fast, ring and pause."""
    s = 1.0
    t = _t(s)
    f = np.where((t * 20).astype(int) % 2 == 0, 1300, 1650)
    x = 0.5 * _tone(f, s, 'tri') * (t < 0.7) * np.minimum(1, (0.7 - t) / 0.01).clip(0, 1)
    return x


def swipe(row, rng):
    s = 0.3
    n = int(s * SR)
    x = _noise(rng, s)
    u = np.linspace(0, 1, n)
    # The band slides up as the card runs through the reader.
    low, high = _band(x, 300, 1500), _band(x, 1500, 5000)
    return ((1 - u) * low + u * high) * np.sin(np.pi * u) * 1.5


def beep(row, rng):
    """The scanner's beep: one clean high note."""
    s = 0.18
    return 0.5 * _tone(1800, s, 'square') * np.minimum(1, np.minimum(_t(s) / 0.003, (s - _t(s)) / 0.01))


def slide_door(row, rng):
    s = 1.0
    x = _fast_lowpass(_noise(rng, s), 800) * 2 * np.sin(np.pi * _t(s) / s)
    return _place(1.2, [(0, x), (0.95, 0.6 * thud(row, rng))])


def buzz(row, rng):
    """A gentle 'not this one' buzz: two low notes, the second lower."""
    a = 0.4 * _tone(220, 0.18, 'square') * _env(int(0.18 * SR), 0.005, 3)
    b = 0.4 * _tone(180, 0.3, 'square') * _env(int(0.3 * SR), 0.005, 3)
    return _fast_lowpass(_place(0.6, [(0, a), (0.22, b)]), 1500)


def focus(row, rng):
    s = 0.35
    return _tone(_glide(600, 1200, s), s) * np.sin(np.pi * _t(s) / s) * 0.6


def found(row, rng):
    return _place(0.9, [(i * 0.09, 0.5 * _bell(f, 0.4, decay=7)) for i, f in enumerate((784, 988, 1175, 1568))])


def trolley(row, rng):
    s = 1.0
    t = _t(s)
    rattle = _band(_noise(rng, s), 500, 3000) * (0.5 + 0.5 * np.sign(np.sin(2 * np.pi * 12 * t)))
    return (rattle + 0.3 * _tone(80, s, 'saw')) * np.sin(np.pi * t / s) ** 0.5


def arrow(row, rng):
    s = 0.5
    return 0.5 * _tone(_glide(700, 1050, s * 0.5), s * 0.5) * np.sin(np.pi * _t(s * 0.5) / (s * 0.5))


def drawer(row, rng):
    return _place(0.7, [(0, 0.6 * _fit(trolley(row, rng), int(0.5 * SR))), (0.5, 0.5 * _fit(thud(row, rng), int(0.2 * SR)))])


def chain(row, rng):
    parts = [(i * 0.07, 0.4 * _bell(1800 + 600 * rng.random(), 0.15, decay=25)) for i in range(8)]
    return _place(0.75, parts)


def shake(row, rng):
    parts = []
    for i in range(6):
        s = 0.07
        parts.append((i * 0.09, _band(_noise(rng, s), 2500, 9000) * np.sin(np.linspace(0, np.pi, int(s * SR)))))
    return _place(0.6, parts)


def swirl(row, rng):
    s = 0.8
    t = _t(s)
    f = 600 + 400 * np.sin(2 * np.pi * 3 * t)
    return 0.5 * _tone(f, s) * np.sin(np.pi * t / s) + 0.3 * _fit(whoosh_up(row, rng), int(s * SR))


def dig(row, rng):
    parts = []
    for i in range(2):
        s = 0.3
        x = _fast_lowpass(_noise(rng, s), 1500) * 2 * _env(int(s * SR), 0.01, 8)
        parts.append((i * 0.4, x))
    return _place(0.8, parts)


def doorbell(row, rng):
    """Ding-dong."""
    return _place(1.4, [(0, 0.6 * _bell(659, 0.7, decay=2.5)), (0.45, 0.6 * _bell(523, 0.9, decay=2.5))])


def drill(row, rng):
    s = 1.2
    t = _t(s)
    f = 180 + 40 * np.minimum(1, t / 0.2)
    x = _tone(f, s, 'saw') * (0.6 + 0.4 * np.sin(2 * np.pi * 35 * t)) + 0.3 * _band(_noise(rng, s), 1500, 6000)
    return x * np.minimum(1, np.minimum(t / 0.05, (s - t) / 0.1))


def ratchet(row, rng):
    parts = [(i * 0.08, 0.8 * click(row, rng)) for i in range(6)]
    return _place(0.6, parts)


def hammer(row, rng):
    s = 0.4
    hit = _bell(900, s, ((1, 1), (2.6, 0.5), (4.3, 0.3)), decay=14) * 0.6 + _fit(thud(row, rng), int(s * SR))
    return _place(1.0, [(0, hit), (0.45, hit)])


def swish(row, rng):
    s = 0.25
    u = np.linspace(0, 1, int(s * SR))
    return _band(_noise(rng, s), 800, 5000) * np.sin(np.pi * u) ** 2


def blink(row, rng):
    s = 0.12
    return 0.5 * _tone(_glide(1500, 2500, s), s) * np.sin(np.pi * _t(s) / s)


def gate(row, rng):
    return _place(1.0, [(0, 0.5 * click(row, rng)), (0.05, 0.8 * _creak(rng, 0.8, 220))])


def paper(row, rng):
    s = 1.0
    x = _band(_noise(rng, s), 1500, 8000) * (0.4 + 0.6 * (rng.random(int(s * SR)) > 0.8))
    return _fast_lowpass(x, 6000) * np.sin(np.pi * _t(s) / s) ** 0.5


def sewing(row, rng):
    """A sewing machine: a quick steady stitch-stitch-stitch."""
    s = 1.2
    parts = [(i * 0.06, 0.6 * _fit(click(row, rng), int(0.03 * SR))) for i in range(20)]
    hum = 0.15 * _tone(120, s, 'saw') * np.sin(np.pi * _t(s) / s)
    return _place(s, parts + [(0, hum)])


RECIPES = {name: fn for name, fn in globals().items() if callable(fn) and not name.startswith('_')}
RECIPES.pop('np', None)
ANIMALS = {'quack', 'peep', 'ducks', 'toy_squeak', 'meow', 'purr', 'hiss', 'bunny', 'eagle', 'chirp'}


def make(row, rng):
    recipe = row['make']
    if recipe not in RECIPES:
        raise ValueError('%s: no recipe %r' % (row['name'], recipe))
    return RECIPES[recipe](row, rng)
