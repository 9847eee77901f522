"""The sound book and the record of what each file was made from.

A file's "from" fingerprint covers its row, its speaker's voice, the loudness
targets and the making scripts, so a changed row, voice or script shows an
old file as stale. The game's tests compute the same fingerprint in C++, so
the canonical text of a row is plain sorted JSON without spaces.
"""
import json
import os

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
SOUNDS = os.path.join(ROOT, 'assets', 'sounds')
BOOK = os.path.join(SOUNDS, 'book.json')
RECORD = os.path.join(SOUNDS, 'made.json')
# The scripts a file depends on; the intelligibility and report tools are not among them.
MAKERS = ['make-sounds', 'sounds/audio_io.py', 'sounds/book.py', 'sounds/effects.py',
          'sounds/make_sounds.py', 'sounds/music.py', 'sounds/speech.py', 'sounds/vocal.py']


def fnv1a64(data: bytes) -> str:
    h = 0xcbf29ce484222325
    for b in data:
        h ^= b
        h = (h * 0x100000001b3) & 0xFFFFFFFFFFFFFFFF
    return '%016x' % h


def canonical(value) -> str:
    return json.dumps(value, sort_keys=True, separators=(',', ':'), ensure_ascii=False)


def load_book():
    with open(BOOK, encoding='utf-8') as f:
        return json.load(f)


def rows_by_name(book):
    return {row['name']: row for row in book['sounds']}


def makers_fingerprint() -> str:
    data = b''
    for rel in MAKERS:
        with open(os.path.join(ROOT, 'scripts', rel), 'rb') as f:
            data += f.read()
    return fnv1a64(data)


def made_from(book, row, makers: str) -> str:
    voice = book['voices'].get(row.get('speaker', ''), None)
    text = '\n'.join([makers, canonical(row), canonical(voice), canonical(book['loudness'])])
    return fnv1a64(text.encode('utf-8'))


def file_fingerprint(path: str) -> str:
    with open(path, 'rb') as f:
        return fnv1a64(f.read())


def sound_path(name: str) -> str:
    return os.path.join(SOUNDS, name + '.ogg')
