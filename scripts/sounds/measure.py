"""Measures the made sound files.

  measure.py words   every spoken line through an offline recogniser
                     (pocketsphinx, free decoding: no grammar from the line);
                     prints the share of the line's words recovered, per
                     speaker and overall
  measure.py files   every file's length, loudness (active RMS) and peak, and
                     for each music loop the step at its seam

Names the recogniser's dictionary lacks (Pomsy, Brisa) cannot be recovered
by any free decoding, so they are left out of the count and counted apart.
The recogniser is trained on adult voices and fails on any high one, so a
line in a raised voice is lowered again by the same amount before it is
recognised: it then judges the words, not the pitch.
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

import book as sound_book
from audio_io import active_rms, db, read_wav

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


def recognise(path, lower_cents):
    with tempfile.TemporaryDirectory() as tmp:
        wav = os.path.join(tmp, 'line.wav')
        effects = ['pitch', str(-lower_cents)] if lower_cents > 0 else []
        subprocess.run(['sox', '-V1', path, '-r', '16000', '-c', '1', '-b', '16', wav] + effects + ['pad', '0.3', '0.3'],
                       check=True)
        out = subprocess.run(['pocketsphinx_continuous', '-infile', wav, '-hmm', os.path.join(MODEL, 'en-us'),
                              '-lm', os.path.join(MODEL, 'en-us.lm.bin'), '-dict',
                              os.path.join(MODEL, 'cmudict-en-us.dict'), '-logfn', '/dev/null'],
                             capture_output=True, text=True)
    return ' '.join(out.stdout.split())


def words(bk):
    lines = [r for r in bk['sounds'] if r['kind'] == 'speech']

    def one(row):
        voice = bk['voices'][row['speaker']]
        heard = recognise(sound_book.sound_path(row['name']), max(0, voice.get('pitch_cents', 0)))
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
    print('left out, not in the recogniser\'s dictionary: %s' % ', '.join(unknown))


def files(bk):
    print('%-36s %-7s %8s %8s %8s %s' % ('name', 'kind', 'seconds', 'rms dB', 'peak dB', 'loop seam'))
    for row in bk['sounds']:
        with tempfile.TemporaryDirectory() as tmp:
            wav = os.path.join(tmp, 'f.wav')
            subprocess.run(['sox', '-V1', sound_book.sound_path(row['name']), '-b', '16', wav], check=True)
            x, rate = read_wav(wav)
        seam = ''
        if row.get('loop'):
            step = np.abs(x[0] - x[-1]).max()
            largest = np.abs(np.diff(x, axis=0)).max()
            seam = 'step %.4f (largest inside %.4f) %s' % (step, largest, 'meets' if step <= largest else 'STEP')
        print('%-36s %-7s %8.2f %8.1f %8.1f %s' % (row['name'], row['kind'], len(x) / rate, db(active_rms(x, rate)),
                                                   db(np.abs(x).max()), seam))


if __name__ == '__main__':
    what = sys.argv[1] if len(sys.argv) > 1 else ''
    if what not in ('words', 'files'):
        print(__doc__)
        sys.exit(2)
    (words if what == 'words' else files)(sound_book.load_book())
