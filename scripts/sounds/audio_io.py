"""Samples in and out: WAV reading and writing, loudness, OGG encoding."""
import os
import subprocess
import tempfile
import wave

import numpy as np

SPEECH_RATE = 22050
MUSIC_RATE = 44100


def read_wav(path):
    """Float samples (frames x channels) and the rate of a 16-bit WAV."""
    with wave.open(path, 'rb') as w:
        rate, channels, width = w.getframerate(), w.getnchannels(), w.getsampwidth()
        data = w.readframes(w.getnframes())
    if width != 2:
        raise ValueError('%s: %d-byte samples' % (path, width))
    x = np.frombuffer(data, dtype='<i2').astype(np.float64) / 32768.0
    return x.reshape(-1, channels), rate


def write_wav(path, x, rate):
    x = np.asarray(x, dtype=np.float64)
    if x.ndim == 1:
        x = x[:, None]
    pcm = np.clip(np.round(x * 32767), -32768, 32767).astype('<i2')
    with wave.open(path, 'wb') as w:
        w.setnchannels(x.shape[1])
        w.setsampwidth(2)
        w.setframerate(rate)
        w.writeframes(pcm.tobytes())


def db(value):
    return 20 * np.log10(max(value, 1e-12))


def active_rms(x, rate):
    """RMS over the 20 ms windows within 20 dB of the loudest one, so a short
    click and a long phrase with pauses are judged by what is heard; of a
    stereo sound, its louder side's."""
    if x.ndim > 1:
        return max(_active_rms(x[:, c], rate) for c in range(x.shape[1]))
    return _active_rms(x, rate)


def _active_rms(mono, rate):
    win = max(1, rate // 50)
    n = max(1, len(mono) // win)
    frames = mono[:n * win].reshape(n, win) if len(mono) >= win else mono[None, :]
    power = (frames ** 2).mean(axis=1)
    loud = power >= power.max() * 0.01
    return float(np.sqrt(power[loud].mean())) if power.max() > 0 else 0.0


def level(x, rate, rms_dbfs, peak_dbfs):
    """Brings the active RMS to the target and holds the peak under its limit."""
    rms = active_rms(x, rate)
    if rms <= 0:
        return x
    y = x * (10 ** (rms_dbfs / 20) / rms)
    peak = np.abs(y).max()
    limit = 10 ** (peak_dbfs / 20)
    if peak > limit:
        y = y * (limit / peak)
    return y


def onset(x, threshold_db=-40):
    """The first sample within `threshold_db` of the peak."""
    mono = np.abs(x if x.ndim == 1 else x.max(axis=1))
    loud = np.nonzero(mono >= mono.max() * 10 ** (threshold_db / 20))[0]
    return int(loud[0]) if len(loud) else 0


def from_onset(x, rate, lead=0.002):
    """`x` from just before its sound starts, so it is heard when it is played."""
    return x[max(0, onset(x) - int(lead * rate)):]


def fade(x, rate, inn=0.004, out=0.02):
    """Short fades so a sound starts and ends on silence (no click)."""
    x = np.array(x, dtype=np.float64)
    a, b = int(inn * rate), int(out * rate)
    if a and len(x) > a:
        x[:a] *= np.linspace(0, 1, a)[:, None] if x.ndim > 1 else np.linspace(0, 1, a)
    if b and len(x) > b:
        x[-b:] *= np.linspace(1, 0, b)[:, None] if x.ndim > 1 else np.linspace(1, 0, b)
    return x


def decode_ogg(path):
    fd, tmp = tempfile.mkstemp(suffix='.wav')
    os.close(fd)
    try:
        subprocess.run(['oggdec', '-Q', '-o', tmp, path], check=True)
        return read_wav(tmp)
    finally:
        os.unlink(tmp)


def words_end(x, rate):
    """Seconds to the end of the last 10 ms that is within 35 dB of the
    loudest: where a line's words are over, its breath and fade aside."""
    mono = x if x.ndim == 1 else x.mean(axis=1)
    win = max(1, rate // 100)
    n = len(mono) // win
    if n == 0:
        return len(mono) / rate
    power = (mono[:n * win].reshape(n, win) ** 2).mean(axis=1)
    heard = np.nonzero(power >= power.max() * 10 ** (-35 / 10))[0]
    return (heard[-1] + 1) * win / rate


def encode_ogg(x, rate, out_path, quality, serial, peak_dbfs):
    """Encodes, then decodes again: Vorbis can overshoot a sharp sound's
    peak, so a file whose decoded peak passes the limit is made again a
    little softer."""
    fd, tmp = tempfile.mkstemp(suffix='.wav')
    os.close(fd)
    limit = 10 ** (peak_dbfs / 20)
    try:
        for _ in range(4):
            write_wav(tmp, x, rate)
            subprocess.run(['oggenc', '-Q', '-q', str(quality), '--serial', str(serial),
                            '-o', out_path, tmp], check=True)
            subprocess.run(['oggdec', '-Q', '-o', tmp, out_path], check=True)
            peak = np.abs(read_wav(tmp)[0]).max()
            if peak <= limit:
                break
            x = x * (limit / peak) * 0.97
    finally:
        os.unlink(tmp)
