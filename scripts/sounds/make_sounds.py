"""Makes sound files from the sound book (assets/sounds/book.json).

  make_sounds.py names [--stale]   the book's names, or those whose file is missing or stale
  make_sounds.py make NAME...      makes assets/sounds/NAME.ogg for each, stamping what it was made from
  make_sounds.py record            writes assets/sounds/made.json from the stamps and the files
  make_sounds.py orphans           files in assets/sounds that no row names

`scripts/make-sounds` runs these in order, the making in parallel.
"""
import json
import os
import sys

import numpy as np

import book as sound_book
from audio_io import MUSIC_RATE, SPEECH_RATE, db, decode_ogg, encode_ogg, fade, from_onset, level, words_end
import effects
import music
import speech

STAMPS = os.environ.get('FEATHERLY_SOUND_STAMPS', '')


def render(bk, row, rng):
    """(samples, rate, loops) for a row."""
    kind = row['kind']
    if kind == 'speech':
        return speech.spoken_line(bk['voices'][row['speaker']], row), SPEECH_RATE, False
    if kind == 'voice':
        return speech.voice_sound(bk['voices'][row['speaker']], row['say'], row['shape'], rng), SPEECH_RATE, False
    if kind in ('animal', 'effect'):
        return effects.make(row, rng), SPEECH_RATE, False
    if kind == 'jingle':
        return music.jingle(row['tune']), MUSIC_RATE, False
    if kind == 'music':
        return music.loop_track(row['tune']), MUSIC_RATE, True
    raise ValueError('%s: unknown kind %r' % (row['name'], kind))


def make_one(bk, row, makers):
    name = row['name']
    seed = int(sound_book.fnv1a64(name.encode())[:8], 16)
    rng = np.random.default_rng(seed)
    x, rate, loops = render(bk, row, rng)
    loud = bk['loudness']
    target = loud['music_rms_dbfs'] if row['kind'] == 'music' else \
        loud['speech_rms_dbfs'] if row['kind'] in ('speech', 'voice') else loud['effect_rms_dbfs']
    if 'loops_at' in row:
        # A sound a catalogue repeats under the story, at that factor of the
        # effects' volume, stays under the voices.
        target = min(target, loud['speech_rms_dbfs'] + loud['loop_under_speech_db'] - db(row['loops_at']))
    if not loops:
        x = fade(from_onset(x, rate), rate)
    x = level(x, rate, target, loud['peak_dbfs'])
    # Music a little finer than the rest: at the coarsest quality the
    # encoder's error at a file's two ends ticks where a loop joins.
    quality = 2 if row['kind'] == 'music' else 3
    encode_ogg(x, rate, sound_book.sound_path(name), quality, seed & 0x7FFFFFFF, loud['peak_dbfs'])
    if STAMPS:
        with open(os.path.join(STAMPS, name), 'w') as f:
            f.write(sound_book.made_from(bk, row, makers))


def read_record():
    try:
        with open(sound_book.RECORD) as f:
            return json.load(f)
    except FileNotFoundError:
        return {}


def stale_names(bk):
    record, makers = read_record(), sound_book.makers_fingerprint()
    out = []
    for row in bk['sounds']:
        path = sound_book.sound_path(row['name'])
        entry = record.get(row['name'])
        if not os.path.exists(path) or not entry or entry.get('from') != sound_book.made_from(bk, row, makers) \
                or entry.get('file') != sound_book.file_fingerprint(path):
            out.append(row['name'])
    return out


def write_record(bk):
    record = read_record()
    names = {row['name'] for row in bk['sounds']}
    if STAMPS:
        for name in os.listdir(STAMPS):
            with open(os.path.join(STAMPS, name)) as f:
                record[name] = {'from': f.read().strip()}
    kinds = {row['name']: row['kind'] for row in bk['sounds']}
    out = {}
    for name in sorted(names):
        path = sound_book.sound_path(name)
        if name in record and os.path.exists(path):
            out[name] = {'from': record[name]['from'], 'file': sound_book.file_fingerprint(path)}
            entry, fingerprint = record[name], out[name]['file']
            if entry.get('file') != fingerprint or 'seconds' not in entry or \
                    (kinds[name] == 'speech' and 'spoken' not in entry):
                x, rate = decode_ogg(path)
                entry = {'seconds': round(len(x) / rate, 3), 'spoken': round(words_end(x, rate), 3)}
            out[name]['seconds'] = entry['seconds']
            # Where the words end, which the story's replay test holds the line's stop to.
            if kinds[name] == 'speech':
                out[name]['spoken'] = entry['spoken']
    with open(sound_book.RECORD, 'w') as f:
        f.write('{\n' + ',\n'.join('  %s: %s' % (json.dumps(k), json.dumps(v, sort_keys=True))
                                   for k, v in out.items()) + '\n}\n')
    return len(names) - len(out)


def main(argv):
    bk = sound_book.load_book()
    if not argv:
        print(__doc__)
        return 2
    if argv[0] == 'names':
        names = stale_names(bk) if '--stale' in argv else [r['name'] for r in bk['sounds']]
        print('\n'.join(names))
        return 0
    if argv[0] == 'make':
        rows, makers = sound_book.rows_by_name(bk), sound_book.makers_fingerprint()
        failed = 0
        for name in argv[1:]:
            try:
                make_one(bk, rows[name], makers)
            except Exception as e:  # one bad row must not stop the others
                print('make-sounds: %s: %s' % (name, e), file=sys.stderr)
                failed += 1
        return 1 if failed else 0
    if argv[0] == 'record':
        missing = write_record(bk)
        if missing:
            print('make-sounds: %d names have no file made from their row' % missing, file=sys.stderr)
            return 1
        return 0
    if argv[0] == 'orphans':
        names = {r['name'] for r in bk['sounds']}
        for f in sorted(os.listdir(sound_book.SOUNDS)):
            if f.endswith('.ogg') and f[:-4] not in names:
                print(f)
        return 0
    print(__doc__)
    return 2


if __name__ == '__main__':
    sys.exit(main(sys.argv[1:]))
