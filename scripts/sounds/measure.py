"""Measures the made sound files.

  measure.py words   every spoken line through an offline recogniser
                     (pocketsphinx, free decoding: no grammar from the line);
                     prints the share of the line's words recovered, per
                     speaker and overall
  measure.py voices  per speaker, the median pitch and its p10-p90 span, each
                     question's rise, and a speaker test: every line given to
                     the speaker whose mean MFCC is nearest (its own line
                     left out of its speaker's mean)
  measure.py files   every file's length, loudness (active RMS) and peak; for
                     each music track its left/right correlation and the
                     energy above 16 kHz at its loop joint over the most
                     anywhere in it; for each effect where its sound starts

Names the recogniser's dictionary lacks (Pomsy, Brisa) cannot be recovered
by any free decoding, so they are left out of the count and counted apart.
The recogniser is trained on adult voices and fails on any high one, so a
line in a changed voice is changed back (its formants by the inverse shift,
its pitch to a grown woman's) before it is recognised: it then judges the
words, not the pitch.
"""
import collections
import json
import os
import re
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor

import numpy as np
from scipy.signal import lfilter

import book as sound_book
import speech
from audio_io import active_rms, db, onset, read_wav

MODEL = '/usr/share/pocketsphinx/model/en-us'


def words_of(text):
    return re.findall(r"[a-z']+", text.lower().replace('okay', 'ok'))


def dictionary():
    with open(os.path.join(MODEL, 'cmudict-en-us.dict'), encoding='utf-8', errors='replace') as f:
        return {line.split(' ', 1)[0] for line in f}


KNOWN = dictionary() if os.path.isdir(MODEL) else set()


def recovered(said, heard):
    """Words of `said` found in `heard` in the same order (longest common
    subsequence), of the words of `said` the recogniser knows."""
    a, b = [w for w in words_of(said) if w in KNOWN], words_of(heard)
    table = [[0] * (len(b) + 1) for _ in range(len(a) + 1)]
    for i in range(len(a)):
        for j in range(len(b)):
            table[i + 1][j + 1] = table[i][j] + 1 if a[i] == b[j] else max(table[i][j + 1], table[i + 1][j])
    return table[len(a)][len(b)], len(a)


BACK = """form back
  sentence in
  sentence out
  real formants
endform
random_initializeWithSeedUnsafelyButPredictably (1)
sound = Read from file: in$
changed = Change gender: 75, 600, formants, 170, 1, 1
Save as WAV file: out$
"""
PITCHES = """form pitches
  sentence in
endform
sound = Read from file: in$
pitch = To Pitch: 0.01, 70, 650
n = Get number of frames
for i to n
  f = Get value in frame: i, "Hertz"
  if f <> undefined
    t = Get time from frame number: i
    appendInfoLine: fixed$(t, 3), " ", fixed$(f, 1)
  endif
endfor
"""


def _praat(script, *args):
    fd, path = tempfile.mkstemp(suffix='.praat')
    with os.fdopen(fd, 'w') as f:
        f.write(script)
    try:
        return subprocess.run(['praat', '--run', path] + list(args), check=True, capture_output=True, text=True).stdout
    finally:
        os.unlink(path)


def recognise(path, voice):
    with tempfile.TemporaryDirectory() as tmp:
        wav, back = os.path.join(tmp, 'line.wav'), os.path.join(tmp, 'back.wav')
        subprocess.run(['sox', '-V1', '-D', path, '-b', '16', wav], check=True)
        if speech.changed_voice(voice):
            _praat(BACK, wav, back, '%.4f' % (1 / voice['formant_shift']))
        else:
            back = wav
        final = os.path.join(tmp, 'final.wav')
        subprocess.run(['sox', '-V1', '-D', back, '-r', '16000', '-c', '1', '-b', '16', final, 'pad', '0.3', '0.3'],
                       check=True)
        out = subprocess.run(['pocketsphinx_continuous', '-infile', final, '-hmm', os.path.join(MODEL, 'en-us'),
                              '-lm', os.path.join(MODEL, 'en-us.lm.bin'), '-dict',
                              os.path.join(MODEL, 'cmudict-en-us.dict'), '-logfn', '/dev/null'],
                             capture_output=True, text=True)
    return ' '.join(out.stdout.split())


def words(bk):
    lines = [r for r in bk['sounds'] if r['kind'] == 'speech']

    def one(row):
        heard = recognise(sound_book.sound_path(row['name']), bk['voices'][row['speaker']])
        return row, heard, recovered(row['words'], heard)

    with ThreadPoolExecutor(max_workers=os.cpu_count()) as pool:
        results = list(pool.map(one, lines))
    unknown = sorted({w for row in lines for w in words_of(row['words']) if w not in KNOWN})
    per = collections.defaultdict(lambda: [0, 0])
    for row, heard, (got, total) in results:
        per[row['speaker']][0] += got
        per[row['speaker']][1] += total
        print('%-36s %-8s %d/%d  said: %s | heard: %s' % (row['name'], row['speaker'], got, total, row['words'], heard))
    print()
    for who, (got, total) in sorted(per.items()):
        print('%-8s %3d of %3d words  %5.1f%%' % (who, got, total, 100.0 * got / total))
    got = sum(v[0] for v in per.values())
    total = sum(v[1] for v in per.values())
    print('overall  %3d of %3d words  %5.1f%%' % (got, total, 100.0 * got / total))
    scored = [(g / t, row['name']) for row, _, (g, t) in results if t]
    print('lowest line: %s %.0f%%' % (min(scored)[1], 100 * min(scored)[0]))
    print('left out, not in the recogniser\'s dictionary: %s' % ', '.join(unknown))


def decoded(name):
    with tempfile.TemporaryDirectory() as tmp:
        wav = os.path.join(tmp, 'f.wav')
        subprocess.run(['sox', '-V1', '-D', sound_book.sound_path(name), '-b', '16', wav], check=True)
        return read_wav(wav)


def high_pass(x, rate):
    """A fourth-order Butterworth high-pass at 16 kHz, two cookbook biquads
    (the suite's seam test filters the same way)."""
    w = 2 * np.pi * 16000 / rate
    for q in (0.54119610, 1.30656296):
        alpha, c = np.sin(w) / (2 * q), np.cos(w)
        b = np.array([(1 + c) / 2, -(1 + c), (1 + c) / 2]) / (1 + alpha)
        a = np.array([1, -2 * c / (1 + alpha), (1 - alpha) / (1 + alpha)])
        x = lfilter(b, a, x)
    return x


def joint_excess(x, rate):
    """dB of energy above 16 kHz in the 6 ms across the loop's joint (its end
    running into its start) over the most in any 6 ms of the track."""
    w = int(0.006 * rate)
    h = w // 2
    worst = -99.0
    for c in range(x.shape[1]):
        y = high_pass(np.concatenate([x[:, c], x[:, c]]), rate)[len(x):]
        halves = (y[:len(y) // h * h] ** 2).reshape(-1, h).sum(axis=1)
        most = max((halves[1:] + halves[:-1]).max(), 1e-18)
        tail = high_pass(np.concatenate([x[-2048:, c], x[:h, c]]), rate)
        joint = (tail[-w:] ** 2).sum()
        worst = max(worst, 10 * np.log10(max(joint, 1e-18) / most))
    return worst


def correlation(x):
    left, right = x[:, 0], x[:, 1]
    return float((left * right).mean() / np.sqrt((left * left).mean() * (right * right).mean()))


def files(bk):
    print('%-36s %-7s %8s %8s %8s %s' % ('name', 'kind', 'seconds', 'rms dB', 'peak dB', 'music: L/R correlation, '
                                                                                        'joint dB; effect: onset ms'))
    worst_onset, worst_corr, worst_joint = (0, ''), (1, ''), (-99, '')
    for row in bk['sounds']:
        x, rate = decoded(row['name'])
        more = ''
        if row['kind'] == 'music':
            c = correlation(x)
            j = joint_excess(x, rate)
            more = 'corr %+.2f joint %+.1f dB' % (c, j)
            worst_corr, worst_joint = min(worst_corr, (c, row['name'])), max(worst_joint, (j, row['name']))
        elif row['kind'] in ('effect', 'animal', 'voice'):
            ms = 1000 * onset(x) / rate
            more = 'onset %.1f ms' % ms
            worst_onset = max(worst_onset, (ms, row['name']))
        print('%-36s %-7s %8.2f %8.1f %8.1f %s' % (row['name'], row['kind'], len(x) / rate, db(active_rms(x, rate)),
                                                   db(np.abs(x).max()), more))
    print('\nlowest L/R correlation: %.2f (%s); largest joint excess: %+.1f dB (%s); latest onset: %.1f ms (%s)'
          % (worst_corr + worst_joint + worst_onset))
    total = sum(os.path.getsize(os.path.join(sound_book.SOUNDS, f)) for f in os.listdir(sound_book.SOUNDS))
    print('the folder: %.2f MB' % (total / 1e6))


def mfcc_mean(x, rate, count=13):
    """The mean MFCC of a line's voiced, heard frames."""
    win, hop = int(0.025 * rate), int(0.010 * rate)
    frames = np.lib.stride_tricks.sliding_window_view(x, win)[::hop] * np.hamming(win)
    power = np.abs(np.fft.rfft(frames, 512)) ** 2
    mel = lambda f: 2595 * np.log10(1 + f / 700)
    edges = 700 * (10 ** (np.linspace(mel(80), mel(min(8000, rate / 2)), 28) / 2595) - 1)
    bins = np.fft.rfftfreq(512, 1 / rate)
    bank = np.array([np.clip(np.minimum((bins - a) / (b - a), (c - bins) / (c - b)), 0, None)
                     for a, b, c in zip(edges, edges[1:], edges[2:])])
    energy = np.log(power @ bank.T + 1e-10)
    heard = power.sum(axis=1) > power.sum(axis=1).max() * 1e-3
    n = energy.shape[1]
    dct = np.cos(np.pi / n * (np.arange(n) + 0.5)[None, :] * np.arange(1, count + 1)[:, None])
    return (energy[heard] @ dct.T).mean(axis=0)


def pitch_track(path):
    with tempfile.TemporaryDirectory() as tmp:
        wav = os.path.join(tmp, 'p.wav')
        subprocess.run(['sox', '-V1', '-D', path, '-b', '16', wav], check=True)
        out = _praat(PITCHES, wav)
    return np.array([[float(v) for v in line.split()] for line in out.split('\n') if line.strip()]).reshape(-1, 2)


def voices(bk):
    lines = [r for r in bk['sounds'] if r['kind'] == 'speech']
    with ThreadPoolExecutor(max_workers=os.cpu_count()) as pool:
        tracks = list(pool.map(lambda r: pitch_track(sound_book.sound_path(r['name'])), lines))
    print('%-8s %7s %7s %7s %9s' % ('speaker', 'median', 'p10', 'p90', 'p10-p90'))
    for who in sorted({r['speaker'] for r in lines}):
        f = np.concatenate([t[:, 1] for r, t in zip(lines, tracks) if r['speaker'] == who])
        p10, p50, p90 = np.percentile(f, [10, 50, 90])
        print('%-8s %5.0f Hz %5.0f Hz %5.0f Hz %6.1f st' % (who, p50, p10, p90, 12 * np.log2(p90 / p10)))
    for r, t in zip(lines, tracks):
        if r['words'].rstrip().endswith('?') and len(t) > 4:
            tail = t[t[:, 0] >= t[-1, 0] - 0.35, 1]
            print('question %s: the last 0.35 s from %.0f to %.0f Hz (%+.1f st)' %
                  (r['name'], np.median(tail[:3]), np.median(tail[-3:]), 12 * np.log2(np.median(tail[-3:]) / np.median(tail[:3]))))
    means = []
    for r in lines:
        x, rate = decoded(r['name'])
        means.append(mfcc_mean(x[:, 0], rate))
    means = np.array(means)
    means = (means - means.mean(axis=0)) / (means.std(axis=0) + 1e-9)
    right, wrong = 0, []
    speakers = [r['speaker'] for r in lines]
    for i, r in enumerate(lines):
        best = None
        for who in set(speakers):
            others = [j for j, s in enumerate(speakers) if s == who and j != i]
            if not others:
                continue
            d = np.linalg.norm(means[i] - means[others].mean(axis=0))
            best = min(best or (d, who), (d, who))
        if best[1] == r['speaker']:
            right += 1
        else:
            wrong.append('%s (%s, taken for %s)' % (r['name'], r['speaker'], best[1]))
    print('speaker test, nearest mean MFCC: %d of %d lines told right%s' %
          (right, len(lines), ('; wrong: ' + ', '.join(wrong)) if wrong else ''))


if __name__ == '__main__':
    what = sys.argv[1] if len(sys.argv) > 1 else ''
    if what not in ('words', 'voices', 'files'):
        print(__doc__)
        sys.exit(2)
    {'words': words, 'voices': voices, 'files': files}[what](sound_book.load_book())
