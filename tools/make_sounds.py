#!/usr/bin/env python3
"""Synthesise every sound of Cat Days.

All clips are built from scratch here (tones, envelopes, noise, filters, a
little FM and a small reverb) and written as 16-bit mono WAV at 22050 Hz into
assets/audio/.  With --ogg each WAV is then encoded to Ogg Vorbis with oggenc
(when it is installed) and the WAV is removed, which is what the game ships.

    python3 tools/make_sounds.py                 # WAVs
    python3 tools/make_sounds.py --ogg           # Ogg Vorbis (needs oggenc)
    python3 tools/make_sounds.py --only btnSource effectBomb

Everything is deterministic: each clip seeds its own random generator from its
name, so running the script again gives the same samples.

Only the Python standard library is used, so it runs with a plain python3.
"""

import argparse
import math
import os
import random
import shutil
import struct
import subprocess
import sys
import wave

SR = 22050
TWO_PI = 2.0 * math.pi
PEAK_TARGET = 10 ** (-3.0 / 20.0)      # -3 dBFS
LOUD_TARGET = 10 ** (-12.0 / 20.0)     # cap on the loudest 50 ms (RMS)


# ---------------------------------------------------------------------------
# Basic helpers
# ---------------------------------------------------------------------------

def nsamp(seconds):
    return max(1, int(round(seconds * SR)))


def note(name):
    """'A4' -> 440.0, 'C#5', 'Bb3' ..."""
    steps = {'C': 0, 'D': 2, 'E': 4, 'F': 5, 'G': 7, 'A': 9, 'B': 11}
    semis = steps[name[0]]
    rest = name[1:]
    while rest and rest[0] in '#b':
        semis += 1 if rest[0] == '#' else -1
        rest = rest[1:]
    octave = int(rest)
    midi = 12 * (octave + 1) + semis
    return 440.0 * 2 ** ((midi - 69) / 12.0)


def pw(points, t):
    """Piecewise-linear value of [(t, v), ...] at time t (held past the ends)."""
    if t <= points[0][0]:
        return points[0][1]
    for (t0, v0), (t1, v1) in zip(points, points[1:]):
        if t <= t1:
            if t1 <= t0:
                return v1
            return v0 + (v1 - v0) * (t - t0) / (t1 - t0)
    return points[-1][1]


def curve(points, n, log=False):
    """Per-sample piecewise curve. With log=True it glides in log space
    (musical for frequencies)."""
    if not isinstance(points, (list, tuple)):
        return [float(points)] * n
    if log:
        pts = [(t, math.log(v)) for t, v in points]
        return [math.exp(pw(pts, i / SR)) for i in range(n)]
    out = [0.0] * n
    # walk segments instead of calling pw() per sample
    idx = 0
    for seg in range(len(points) - 1):
        t0, v0 = points[seg]
        t1, v1 = points[seg + 1]
        i1 = min(n, int(t1 * SR))
        span = max(1, int(t1 * SR) - int(t0 * SR))
        base = int(t0 * SR)
        while idx < i1:
            if idx < base:
                out[idx] = v0
            else:
                out[idx] = v0 + (v1 - v0) * (idx - base) / span
            idx += 1
    while idx < n:
        out[idx] = points[-1][1]
        idx += 1
    return out


def norm(x, peak=1.0):
    """Scale a part of a sound to a known peak so parts can be balanced."""
    m = max(abs(v) for v in x) or 1.0
    return [v * peak / m for v in x]


def mul(a, b):
    return [x * y for x, y in zip(a, b)]


def scale(a, g):
    return [x * g for x in a]


def mix_into(buf, sig, start, gain=1.0):
    """Add sig into buf at time start (seconds), growing buf if needed."""
    s = int(round(start * SR))
    end = s + len(sig)
    if end > len(buf):
        buf.extend([0.0] * (end - len(buf)))
    for i, v in enumerate(sig):
        buf[s + i] += v * gain
    return buf


def mix_circular(buf, sig, start_sample, gain=1.0):
    """Add sig into a loop buffer, wrapping its tail to the start."""
    n = len(buf)
    for i, v in enumerate(sig):
        buf[(start_sample + i) % n] += v * gain


def exp_env(n, tau, attack=0.002):
    k = math.exp(-1.0 / (tau * SR))
    out = [0.0] * n
    e = 1.0
    na = max(1, nsamp(attack))
    for i in range(n):
        a = i / na if i < na else 1.0
        out[i] = e * a
        e *= k
    return out


def noise(rng, n):
    u = rng.uniform
    return [u(-1.0, 1.0) for _ in range(n)]


def pink_noise(rng, n):
    # Paul Kellet's economy filter: soft, natural sounding noise
    b0 = b1 = b2 = 0.0
    out = [0.0] * n
    u = rng.uniform
    for i in range(n):
        w = u(-1.0, 1.0)
        b0 = 0.99765 * b0 + w * 0.0990460
        b1 = 0.96300 * b1 + w * 0.2965164
        b2 = 0.57000 * b2 + w * 1.0526913
        out[i] = (b0 + b1 + b2 + w * 0.1848) * 0.2
    return out


# ---------------------------------------------------------------------------
# Oscillators
# ---------------------------------------------------------------------------

def ring(dur, modes, attack=0.001):
    """Sum of exponentially damped sines: [(freq, amp, tau_seconds), ...].
    Good for bells, bars, tines and mechanical modes."""
    n = nsamp(dur)
    out = [0.0] * n
    for f, a, tau in modes:
        if f <= 0 or f >= 0.45 * SR or a == 0:
            continue
        w = TWO_PI * f / SR
        d = math.exp(-1.0 / (tau * SR))
        rot = complex(math.cos(w) * d, math.sin(w) * d)
        z = complex(a, 0.0)
        limit = a * 1e-5
        for i in range(n):
            out[i] += z.imag
            z *= rot
            if abs(z) < limit:
                break
    na = nsamp(attack)
    for i in range(min(na, n)):
        out[i] *= i / na
    return out


def sine_glide(freqs, phase=0.0):
    out = [0.0] * len(freqs)
    ph = phase
    sin = math.sin
    for i, f in enumerate(freqs):
        out[i] = sin(ph)
        ph += TWO_PI * f / SR
        if ph > TWO_PI:
            ph -= TWO_PI
    return out


def saw(freqs):
    """Band-limited (polyBLEP) sawtooth following a frequency track."""
    out = [0.0] * len(freqs)
    ph = 0.0
    for i, f in enumerate(freqs):
        dt = f / SR
        ph += dt
        if ph >= 1.0:
            ph -= 1.0
        v = 2.0 * ph - 1.0
        if ph < dt:
            t = ph / dt
            v -= t + t - t * t - 1.0
        elif ph > 1.0 - dt:
            t = (ph - 1.0) / dt
            v -= t * t + t + t + 1.0
        out[i] = v
    return out


def fm_bell(f, dur, ratio=1.4, index=2.5, tau=0.5, amp=1.0):
    """Two-operator FM bell; the modulation index decays faster than the tone."""
    n = nsamp(dur)
    out = [0.0] * n
    kc = math.exp(-1.0 / (tau * SR))
    km = math.exp(-1.0 / (tau * 0.35 * SR))
    wc = TWO_PI * f / SR
    wm = wc * ratio
    ec = amp
    em = index
    sin = math.sin
    for i in range(n):
        out[i] = ec * sin(wc * i + em * sin(wm * i))
        ec *= kc
        em *= km
    for i in range(min(n, 30)):
        out[i] *= i / 30.0
    return out


# ---------------------------------------------------------------------------
# Filters
# ---------------------------------------------------------------------------

def _biquad_coefs(kind, f, q):
    f = min(max(f, 10.0), 0.45 * SR)
    w0 = TWO_PI * f / SR
    c = math.cos(w0)
    alpha = math.sin(w0) / (2.0 * q)
    a0 = 1.0 + alpha
    if kind == 'bp':
        b0, b1, b2 = alpha, 0.0, -alpha
    elif kind == 'lp':
        b0 = b2 = (1.0 - c) / 2.0
        b1 = 1.0 - c
    elif kind == 'hp':
        b0 = b2 = (1.0 + c) / 2.0
        b1 = -(1.0 + c)
    else:
        raise ValueError(kind)
    return b0 / a0, b1 / a0, b2 / a0, (-2.0 * c) / a0, (1.0 - alpha) / a0


def biquad(x, kind, freq, q=0.707, step=32):
    """RBJ biquad. freq is a number or [(t, Hz), ...] (glided in log space)."""
    n = len(x)
    out = [0.0] * n
    z1 = z2 = 0.0
    static = not isinstance(freq, (list, tuple))
    if static:
        b0, b1, b2, a1, a2 = _biquad_coefs(kind, freq, q)
    lpts = None if static else [(t, math.log(v)) for t, v in freq]
    for start in range(0, n, step):
        if not static:
            f = math.exp(pw(lpts, start / SR))
            b0, b1, b2, a1, a2 = _biquad_coefs(kind, f, q)
        for i in range(start, min(n, start + step)):
            xi = x[i]
            y = b0 * xi + z1
            z1 = b1 * xi - a1 * y + z2
            z2 = b2 * xi - a2 * y
            out[i] = y
    return out


def lowpass1(x, freq):
    """One-pole lowpass; freq number or [(t, Hz), ...]."""
    n = len(x)
    fc = curve(freq, n, log=True) if isinstance(freq, (list, tuple)) else None
    out = [0.0] * n
    y = 0.0
    if fc is None:
        a = 1.0 - math.exp(-TWO_PI * freq / SR)
        for i in range(n):
            y += a * (x[i] - y)
            out[i] = y
    else:
        for i in range(n):
            a = 1.0 - math.exp(-TWO_PI * fc[i] / SR)
            y += a * (x[i] - y)
            out[i] = y
    return out


def formants(src, bank, step=32):
    """Parallel band-pass bank: [(freq or track, bandwidth Hz, gain), ...].
    Turns a buzzy source into a vowel-like sound."""
    out = [0.0] * len(src)
    for freq, bw, gain in bank:
        if isinstance(freq, (list, tuple)):
            fmid = math.exp(sum(math.log(v) for _, v in freq) / len(freq))
        else:
            fmid = freq
        q = max(0.5, fmid / bw)
        y = biquad(src, 'bp', freq, q, step)
        for i, v in enumerate(y):
            out[i] += gain * v
    return out


def dc_block(x, r=0.995):
    out = [0.0] * len(x)
    px = py = 0.0
    for i, v in enumerate(x):
        py = v - px + r * py
        px = v
        out[i] = py
    return out


def soft_clip(x, drive=1.0):
    t = math.tanh
    g = 1.0 / t(drive)
    return [t(v * drive) * g for v in x]


def reverb(x, wet=0.2, room=0.78, damp=0.35, circular=False):
    """Small mono Schroeder/Freeverb-style room. With circular=True the input
    is treated as a loop so the tail of the end rings into the start."""
    combs = [557, 593, 641, 677, 709, 757]
    allps = [278, 220, 170, 112]
    n = len(x)
    src = x + x if circular else x + [0.0] * nsamp(1.2)
    total = len(src)
    acc = [0.0] * total
    g_in = 0.12
    for d in combs:
        buf = [0.0] * d
        idx = 0
        store = 0.0
        d1 = damp
        d2 = 1.0 - damp
        for i in range(total):
            o = buf[idx]
            store = o * d2 + store * d1
            buf[idx] = src[i] * g_in + store * room
            acc[i] += o
            idx += 1
            if idx == d:
                idx = 0
    for d in allps:
        buf = [0.0] * d
        idx = 0
        for i in range(total):
            b = buf[idx]
            inp = acc[i]
            acc[i] = b - inp
            buf[idx] = inp + b * 0.5
            idx += 1
            if idx == d:
                idx = 0
    if circular:
        return [x[i] + wet * acc[n + i] for i in range(n)]
    out = [src[i] + wet * acc[i] for i in range(total)]
    # drop the silent part of the tail
    while len(out) > n and abs(out[-1]) < 1e-5:
        out.pop()
    return out


# ---------------------------------------------------------------------------
# Finishing: DC, fades, loudness
# ---------------------------------------------------------------------------

def fade(x, fin=0.003, fout=0.02):
    n = len(x)
    a = min(n // 2, nsamp(fin))
    b = min(n // 2, nsamp(fout))
    for i in range(a):
        x[i] *= math.sin(0.5 * math.pi * i / a) ** 2
    for i in range(b):
        x[n - 1 - i] *= math.sin(0.5 * math.pi * i / b) ** 2
    return x


def limit(x, reduce_db, window=0.01):
    """Gentle look-ahead peak limiter: pulls the highest peaks down by
    reduce_db so a spiky sound can sit as loud as the others."""
    peak = max(abs(v) for v in x) or 1.0
    thr = peak * 10 ** (-reduce_db / 20.0)
    n = len(x)
    target = [min(1.0, thr / abs(v)) if v else 1.0 for v in x]
    L = max(1, nsamp(window))
    # minimum over +-L, then a centred moving average of width L: the gain is
    # already down when a peak arrives and recovers smoothly afterwards
    m = [0.0] * n
    for i in range(n):
        m[i] = min(target[max(0, i - L):i + L + 1])
    h = L // 2
    pre = [0.0]
    for v in m:
        pre.append(pre[-1] + v)
    g = [0.0] * n
    for i in range(n):
        a = max(0, i - h)
        b = min(n, i + h + 1)
        g[i] = (pre[b] - pre[a]) / (b - a)
    return [v * gi for v, gi in zip(x, g)]


def loudest_rms(x, win=0.05):
    w = nsamp(win)
    if len(x) <= w:
        return math.sqrt(sum(v * v for v in x) / max(1, len(x)))
    sq = [v * v for v in x]
    s = sum(sq[:w])
    best = s
    for i in range(w, len(sq)):
        s += sq[i] - sq[i - w]
        if s > best:
            best = s
    return math.sqrt(max(best, 0.0) / w)


def level(x):
    """Peak at -3 dBFS, but never let the loudest 50 ms exceed LOUD_TARGET
    so dense sounds (noise, crowds) don't jump out next to clicks."""
    peak = max(abs(v) for v in x) or 1.0
    g = PEAK_TARGET / peak
    loud = loudest_rms(x) * g
    if loud > LOUD_TARGET:
        g *= LOUD_TARGET / loud
    return [v * g for v in x]


def finish(x, fin=0.003, fout=0.02, length=None, squash_db=0.0):
    if length is not None:
        n = nsamp(length)
        x = (x + [0.0] * n)[:n]
    x = dc_block(x)
    if squash_db:
        x = limit(x, squash_db)
    mean = sum(x) / len(x)
    x = [v - mean for v in x]
    x = fade(x, fin, fout)
    return level(x)


# ---------------------------------------------------------------------------
# Instruments
# ---------------------------------------------------------------------------

def musicbox(f, vel=1.0, dur=1.6):
    return ring(dur, [(f, vel, 0.55), (2 * f, 0.28 * vel, 0.22),
                      (3 * f, 0.08 * vel, 0.10), (5.8 * f, 0.05 * vel, 0.03)],
                attack=0.002)


def marimba(f, vel=1.0, dur=1.1):
    return ring(dur, [(f, vel, 0.38), (3.98 * f, 0.30 * vel, 0.05),
                      (9.1 * f, 0.06 * vel, 0.012)], attack=0.003)


def bell(f, vel=1.0, dur=0.9):
    return ring(dur, [(f, vel, 0.35), (2.0 * f, 0.35 * vel, 0.15),
                      (2.76 * f, 0.25 * vel, 0.08), (5.4 * f, 0.12 * vel, 0.03)],
                attack=0.001)


def soft_bass(f, dur, vel=1.0):
    n = nsamp(dur)
    tone = ring(dur, [(f, 1.0, 0.9), (2 * f, 0.35, 0.4), (3 * f, 0.1, 0.2)],
                attack=0.012)
    rel = min(n, nsamp(0.06))
    for i in range(rel):
        tone[n - 1 - i] *= i / rel
    return scale(tone, vel)


def brass(f, dur, vel=1.0, vib=0.0, scoop=0.97, bright=5.0):
    """Saw through an envelope-following lowpass: a friendly horn."""
    n = nsamp(dur)
    att = nsamp(0.03)
    rel = nsamp(0.06)
    env = []
    for i in range(n):
        if i < att:
            e = i / att
        elif i > n - rel:
            e = (n - i) / rel
        else:
            e = 1.0 - 0.15 * (i - att) / max(1, n - att)
        env.append(e)
    freqs = []
    for i in range(n):
        t = i / SR
        s = scoop + (1.0 - scoop) * min(1.0, t / 0.04)
        v = 1.0 + vib * math.sin(TWO_PI * 5.5 * t) * min(1.0, t / 0.25)
        freqs.append(f * s * v)
    src = saw(freqs)
    # cutoff follows envelope; brighter when louder
    out = [0.0] * n
    y1 = y2 = 0.0
    for i in range(n):
        fc = f * (1.0 + bright * env[i])
        a = 1.0 - math.exp(-TWO_PI * min(fc, 0.45 * SR) / SR)
        y1 += a * (src[i] * env[i] - y1)
        y2 += a * (y1 - y2)
        out[i] = y2 * vel
    return out


def click(rng, dur, modes, noise_len=0.0015, noise_amt=0.6, hp=2000.0):
    """Mechanical click: a short noise transient plus damped body modes."""
    n = nsamp(dur)
    body = ring(dur, modes, attack=0.0003)
    nl = nsamp(noise_len)
    tr = [0.0] * n
    for i in range(min(n, nl)):
        tr[i] = rng.uniform(-1, 1) * (1.0 - i / nl) ** 2
    tr = biquad(tr, 'hp', hp, 0.7)
    return [b + noise_amt * t for b, t in zip(body, tr)]


def voice(f0_track, dur, bank, env_pts, rng, breath=0.05, jitter=0.0,
          vib=(0.0, 0.0), growl=(0.0, 0.0)):
    """Buzzy glottal-like source through a formant bank.

    f0_track/env_pts: [(t, value), ...]; bank: formants() bank;
    vib=(rate Hz, depth fraction); growl=(rate Hz, depth) amplitude roughness.
    """
    n = nsamp(dur)
    f0 = curve(f0_track, n, log=True)
    vr, vd = vib
    wander = 0.0
    for i in range(n):
        t = i / SR
        if jitter:
            wander += (rng.uniform(-1, 1) * jitter - wander) * 0.002
        f0[i] *= 1.0 + vd * math.sin(TWO_PI * vr * t) + wander
    src = saw(f0)
    # soften the source a touch so the top end isn't fizzy
    src = lowpass1(src, 3500.0)
    if breath:
        nz = noise(rng, n)
        src = [s + breath * z for s, z in zip(src, nz)]
    env = curve(env_pts, n)
    gr, gd = growl
    if gd:
        ph = 0.0
        for i in range(n):
            ph += TWO_PI * gr * (1.0 + 0.3 * rng.uniform(-1, 1)) / SR
            env[i] *= 1.0 - gd * (0.5 + 0.5 * math.sin(ph))
    src = mul(src, env)
    return formants(src, bank)


# ---------------------------------------------------------------------------
# The background tune
# ---------------------------------------------------------------------------

BPM = 105                      # 22050 * 60 / 105 = 12600 samples a beat exactly
BEAT = SR * 60 // BPM
EIGHTH = BEAT // 2

# (chord name, bass root, chord tones) per bar
PROGRESSION = [
    ('C', 'C3', 'G2', ['C4', 'E4', 'G4']),
    ('Am', 'A2', 'E3', ['C4', 'E4', 'A4']),
    ('F', 'F2', 'C3', ['C4', 'F4', 'A4']),
    ('G', 'G2', 'D3', ['B3', 'D4', 'G4']),
    ('C', 'C3', 'G2', ['C4', 'E4', 'G4']),
    ('Am', 'A2', 'E3', ['C4', 'E4', 'A4']),
    ('Dm', 'D3', 'A2', ['D4', 'F4', 'A4']),
    ('G7', 'G2', 'D3', ['B3', 'F4', 'G4']),
]

# melody: (note or None for rest, length in eighths); 8 eighths a bar
MELODY = [
    [('E5', 1), ('G5', 1), ('C6', 2), ('B5', 1), ('G5', 1), ('E5', 2)],
    [('A5', 2), ('G5', 1), ('E5', 1), ('C5', 2), ('E5', 2)],
    [('F5', 1), ('A5', 1), ('C6', 2), ('A5', 1), ('F5', 1), ('A5', 2)],
    [('G5', 3), ('F5', 1), ('E5', 2), ('D5', 2)],
    [('E5', 1), ('G5', 1), ('C6', 2), ('D6', 1), ('C6', 1), ('G5', 2)],
    [('A5', 1), ('C6', 1), ('E6', 2), ('D6', 1), ('C6', 1), ('A5', 2)],
    [('F5', 1), ('A5', 1), ('D6', 2), ('C6', 1), ('A5', 1), ('F5', 2)],
    [('G5', 2), ('F5', 1), ('E5', 1), ('D5', 1), ('B4', 1), ('D5', 2)],
]


def make_bgm(rng):
    bars = len(PROGRESSION)
    total = bars * 8 * EIGHTH
    buf = [0.0] * total
    bar_len = 8 * EIGHTH

    def vel(v):
        return v * (1.0 + rng.uniform(-0.06, 0.06))

    for b in range(bars):
        bar0 = b * bar_len
        _, root, fifth, tones = PROGRESSION[b]
        # bass: root on 1, fifth on 3
        mix_circular(buf, soft_bass(note(root), 1.9 * BEAT / SR, vel(0.55)), bar0)
        mix_circular(buf, soft_bass(note(fifth), 0.95 * BEAT / SR, vel(0.45)),
                     bar0 + 2 * BEAT)
        # marimba chords on 2 and 4, a lighter one on the and of 4
        for pos, v in ((1 * BEAT, 0.30), (3 * BEAT, 0.30), (3 * BEAT + EIGHTH, 0.16)):
            for k, t in enumerate(tones):
                mix_circular(buf, marimba(note(t), vel(v), 0.9),
                             bar0 + pos + k * 60)
        # shaker on the off-beats, very light
        for e in range(8):
            amt = 0.05 if e % 2 else 0.025
            nz = noise(rng, nsamp(0.035))
            env = exp_env(len(nz), 0.008, attack=0.003)
            sh = biquad(mul(nz, env), 'hp', 6000.0, 0.7)
            mix_circular(buf, sh, bar0 + e * EIGHTH, vel(amt))
        # melody on the music box; second half gets a warm marimba double
        pos = bar0
        for name, length in MELODY[b]:
            if name:
                mix_circular(buf, musicbox(note(name), vel(0.62)), pos)
                if b >= 4:
                    mix_circular(buf, marimba(note(name) / 2, vel(0.22), 0.7), pos)
            pos += length * EIGHTH
        # a little tinkle at the end of bars 4 and 8
        if b in (3, 7):
            for k, t in enumerate(('G6', 'B6', 'D7')):
                mix_circular(buf, bell(note(t), vel(0.10), 0.6),
                             bar0 + 7 * EIGHTH + k * (EIGHTH // 3))

    buf = reverb(buf, wet=0.22, circular=True)
    # DC: subtract the mean only (keeps the loop seamless; no fades here)
    mean = sum(buf) / len(buf)
    buf = [v - mean for v in buf]
    peak = max(abs(v) for v in buf)
    return [v * PEAK_TARGET / peak for v in buf]


# ---------------------------------------------------------------------------
# Clips
# ---------------------------------------------------------------------------

def make_btn(rng):
    n = nsamp(0.1)
    f = curve([(0.0, 1150.0), (0.03, 620.0), (0.1, 560.0)], n, log=True)
    body = mul(sine_glide(f), exp_env(n, 0.018, attack=0.0015))
    tick = click(rng, 0.1, [(2600.0, 0.15, 0.004)], noise_amt=0.25)
    out = [b + t for b, t in zip(body, tick)]
    return finish(out, 0.001, 0.015, 0.1)


def make_locked(rng):
    # a soft wooden "bonk-bonk", falling: the door does not open yet
    out = [0.0] * nsamp(0.26)
    for t, f0 in ((0.0, 330.0), (0.11, 262.0)):
        n = nsamp(0.14)
        f = curve([(0.0, f0 * 1.25), (0.02, f0), (0.14, f0 * 0.92)], n, log=True)
        body = mul(sine_glide(f), exp_env(n, 0.035, attack=0.002))
        knock = click(rng, 0.14, [(f0 * 2.7, 0.25, 0.01), (f0 * 4.1, 0.1, 0.005)], noise_amt=0.2, hp=900.0)
        mix_into(out, [b + k for b, k in zip(body, knock)], t, 0.9 if t == 0.0 else 0.75)
    return finish(lowpass1(out, 2600.0), 0.001, 0.03, 0.26)


def make_man_laugh(rng):
    out = []
    vowel = [(470.0, 90.0, 1.0), (820.0, 110.0, 0.55), (2500.0, 200.0, 0.08),
             (3300.0, 250.0, 0.04)]
    sylls = [(0.00, 0.24, 150.0, 0.90), (0.29, 0.24, 140.0, 1.00),
             (0.58, 0.24, 131.0, 0.92), (0.87, 0.33, 118.0, 0.85)]
    for start, dur, f0, amp in sylls:
        f0_track = [(0.0, f0 * 1.04), (dur * 0.3, f0), (dur, f0 * 0.86)]
        env = [(0.0, 0.0), (0.045, 0.15), (0.075, 1.0), (dur * 0.55, 0.75),
               (dur, 0.0)]
        v = voice(f0_track, dur, vowel, env, rng, breath=0.04,
                  vib=(6.0, 0.012), jitter=0.01)
        # the "h": breath through the same mouth shape, ahead of the voice
        n = nsamp(dur)
        hn = noise(rng, n)
        henv = curve([(0.0, 0.0), (0.015, 0.5), (0.06, 0.25), (0.09, 0.0)], n)
        h = formants(mul(hn, henv), [(500.0, 200.0, 1.0), (1100.0, 300.0, 0.6),
                                     (2500.0, 400.0, 0.3)])
        syl = [a + 0.6 * b for a, b in zip(v, h)]
        mix_into(out, syl, start, amp)
    out = reverb(out, wet=0.10)
    return finish(out, 0.003, 0.05, 1.25)


def make_smoke(rng):
    dur = 0.8
    n = nsamp(dur)
    nz = pink_noise(rng, n)
    whoosh = biquad(nz, 'lp', [(0.0, 500.0), (0.07, 3200.0), (0.25, 1400.0),
                               (0.8, 350.0)], 0.9)
    env = curve([(0.0, 0.0), (0.035, 1.0), (0.15, 0.7), (0.45, 0.28), (0.8, 0.0)], n)
    whoosh = mul(whoosh, env)
    # a soft "pff" body underneath
    body = lowpass1(mul(noise(rng, n), exp_env(n, 0.06, attack=0.01)), 260.0)
    out = [w + 1.6 * b for w, b in zip(whoosh, body)]
    # sparkle: little high pings, pentatonic so they sound sweet
    sparkle = ['C7', 'D7', 'E7', 'G7', 'A7', 'C8']
    t = 0.16
    k = 0
    while t < 0.62:
        f = note(sparkle[(k * 2 + rng.randrange(2)) % len(sparkle)])
        ping = ring(0.25, [(f, 1.0, 0.06), (2.0 * f, 0.2, 0.02)], attack=0.001)
        mix_into(out, ping, t, 0.09 * (1.0 - 0.5 * (t - 0.16) / 0.5))
        t += rng.uniform(0.05, 0.09)
        k += 1
    out = reverb(out, wet=0.15)
    return finish(out, 0.004, 0.06, dur)


def make_dial_tick(rng):
    out = click(rng, 0.08, [(2350.0, 0.55, 0.009), (4150.0, 0.35, 0.004),
                            (880.0, 0.35, 0.012)], noise_amt=0.5)
    return finish(out, 0.0005, 0.01, 0.08)


def make_lever(rng):
    out = [0.0] * nsamp(0.5)
    # friction of the lever sliding
    n = nsamp(0.32)
    rub = biquad(noise(rng, n), 'bp', [(0.0, 900.0), (0.32, 1400.0)], 1.2)
    rub = mul(rub, curve([(0.0, 0.0), (0.03, 0.06), (0.28, 0.05), (0.32, 0.0)], n))
    mix_into(out, rub, 0.0)
    for t, f in ((0.0, 1.0), (0.10, 1.06)):
        c = click(rng, 0.09, [(1750.0 * f, 0.6, 0.012), (3100.0 * f, 0.35, 0.006),
                              (640.0 * f, 0.4, 0.02)], noise_amt=0.6, hp=1500.0)
        mix_into(out, c, t, 0.8)
    # the final clunk: heavier, lower
    clunk = click(rng, 0.2, [(165.0, 0.9, 0.06), (390.0, 0.6, 0.04),
                             (920.0, 0.35, 0.02), (2100.0, 0.2, 0.008)],
                  noise_len=0.004, noise_amt=0.5, hp=600.0)
    thud = lowpass1(mul(noise(rng, nsamp(0.2)), exp_env(nsamp(0.2), 0.03)), 300.0)
    clunk = [a + 1.5 * b for a, b in zip(clunk, thud)]
    mix_into(out, clunk, 0.24, 1.0)
    return finish(out, 0.0005, 0.04, 0.5)


def make_machine_btn(rng):
    out = [0.0] * nsamp(0.2)
    press = click(rng, 0.05, [(2900.0, 0.3, 0.004), (1500.0, 0.3, 0.006)],
                  noise_amt=0.4)
    mix_into(out, press, 0.0, 0.6)
    body = click(rng, 0.17, [(210.0, 0.9, 0.05), (505.0, 0.55, 0.03),
                             (1180.0, 0.3, 0.012)], noise_len=0.003,
                 noise_amt=0.4, hp=500.0)
    thud = lowpass1(mul(noise(rng, nsamp(0.17)), exp_env(nsamp(0.17), 0.025)), 350.0)
    body = [a + 1.3 * b for a, b in zip(body, thud)]
    mix_into(out, body, 0.025, 1.0)
    return finish(out, 0.0005, 0.03, 0.2)


def make_small_jingle(rng):
    out = []
    for k, name in enumerate(('C6', 'E6', 'G6')):
        f = note(name)
        tone = [a + 0.5 * b for a, b in zip(bell(f, 1.0, 0.5),
                                            musicbox(f, 0.8, 0.5))]
        mix_into(out, tone, k * 0.11, 0.8 + 0.1 * k)
    # tiny sparkle on top of the last note
    mix_into(out, bell(note('G7'), 0.15, 0.3), 0.24)
    out = reverb(out, wet=0.18)
    return finish(out, 0.001, 0.08, 0.7)


def make_jackpot(rng):
    out = []
    arp = ['C6', 'E6', 'G6', 'C7']
    for k, name in enumerate(arp):
        mix_into(out, bell(note(name), 0.9, 0.5), k * 0.06)
    # coins: quick two-note "bling"s, bright FM bells
    coins = [(0.28, 'B6', 'E7'), (0.46, 'C7', 'G7'), (0.62, 'B6', 'E7'),
             (0.78, 'D7', 'A7'), (0.92, 'C7', 'G7')]
    for t, a, b in coins:
        mix_into(out, fm_bell(note(a), 0.25, 3.5, 1.2, 0.08), t, 0.35)
        mix_into(out, fm_bell(note(b), 0.5, 3.5, 1.2, 0.18), t + 0.055, 0.35)
    # glitter
    for _ in range(14):
        t = rng.uniform(0.3, 1.15)
        f = note(rng.choice(['E7', 'G7', 'A7', 'C8', 'D8']))
        mix_into(out, ring(0.15, [(f, 1.0, 0.04)]), t, 0.06)
    # final chord, softly shimmering
    n = nsamp(0.6)
    trem = [1.0 - 0.25 * (0.5 + 0.5 * math.sin(TWO_PI * 9.0 * i / SR)) for i in range(n)]
    for name in ('C6', 'E6', 'G6', 'C7'):
        mix_into(out, mul(bell(note(name), 0.45, 0.6), trem), 0.9)
    mix_into(out, marimba(note('C4'), 0.7, 0.6), 0.9)
    out = reverb(out, wet=0.2)
    return finish(out, 0.001, 0.12, 1.5)


def make_bomb(rng):
    dur = 1.2
    n = nsamp(dur)
    # thump: a falling sine
    f = curve([(0.0, 150.0), (0.06, 80.0), (0.5, 45.0)], n, log=True)
    thump = mul(sine_glide(f), exp_env(n, 0.18, attack=0.002))
    thump = norm(soft_clip(thump, 2.0), 0.55)
    # blast: noise with a closing filter
    blast = biquad(noise(rng, n), 'lp', [(0.0, 4200.0), (0.12, 1500.0),
                                         (0.5, 450.0), (1.2, 160.0)], 0.8)
    blast = mul(blast, curve([(0.0, 0.0), (0.006, 1.0), (0.1, 0.6), (0.4, 0.25),
                              (0.9, 0.06), (1.2, 0.0)], n))
    # rumble
    rumble = lowpass1(lowpass1(noise(rng, n), 180.0), 180.0)
    rumble = mul(rumble, exp_env(n, 0.35, attack=0.02))
    # crunch: the mid-range body that small speakers can actually play
    crunch = biquad(noise(rng, n), 'bp', [(0.0, 1200.0), (0.3, 500.0)], 1.2)
    crunch = mul(crunch, exp_env(n, 0.12, attack=0.003))
    blast = norm(blast, 1.0)
    rumble = norm(rumble, 0.5)
    crunch = norm(crunch, 0.6)
    out = [a + b + c + d for a, b, c, d in zip(thump, blast, rumble, crunch)]
    # debris crackles in the first half
    for _ in range(22):
        t = rng.uniform(0.03, 0.55)
        c = click(rng, 0.02, [(rng.uniform(1200, 3000), 0.2, 0.003)],
                  noise_amt=0.5, noise_len=0.001)
        mix_into(out, c, t, 0.25 * (1.0 - t))
    out = soft_clip(out, 1.4)
    return finish(out, 0.001, 0.15, dur)


def make_cat_happy(rng):
    out = []
    # "mrrp": a rolled little trill, rising
    d1 = 0.22
    mrrp = voice([(0.0, 360.0), (d1, 500.0)], d1,
                 [(520.0, 160.0, 1.0), (1350.0, 250.0, 0.4), (2900.0, 400.0, 0.1)],
                 [(0.0, 0.0), (0.03, 0.8), (d1 - 0.05, 0.7), (d1, 0.0)], rng,
                 breath=0.08, growl=(30.0, 0.75))
    mix_into(out, mrrp, 0.0, 0.8)
    # "meow": rising, opening vowel, a little droop at the very end
    d2 = 0.52
    meow = voice([(0.0, 520.0), (0.32, 790.0), (0.44, 820.0), (d2, 740.0)], d2,
                 [([(0.0, 450.0), (0.2, 950.0), (0.52, 750.0)], 180.0, 1.0),
                  ([(0.0, 2000.0), (0.2, 1650.0), (0.52, 1200.0)], 260.0, 0.45),
                  (3200.0, 400.0, 0.12)],
                 [(0.0, 0.0), (0.05, 1.0), (0.38, 0.85), (d2, 0.0)], rng,
                 breath=0.05, vib=(7.0, 0.015))
    mix_into(out, meow, 0.26, 1.0)
    out = reverb(out, wet=0.08)
    return finish(out, 0.003, 0.05, 0.8)


def make_crack(rng):
    dur = 0.8
    out = [0.0] * nsamp(dur)
    # creak: stick-slip pulses exciting a few wood resonances
    cd = 0.55
    n = nsamp(cd)
    rate = curve([(0.0, 22.0), (0.25, 45.0), (0.55, 70.0)], n, log=True)
    pulses = [0.0] * n
    ph = 0.0
    for i in range(n):
        ph += rate[i] * (1.0 + 0.25 * rng.uniform(-1, 1)) / SR
        if ph >= 1.0:
            ph -= 1.0
            pulses[i] = rng.uniform(0.6, 1.0)
    creak = formants(pulses, [(620.0, 40.0, 1.0), (1250.0, 60.0, 0.7),
                              (2300.0, 90.0, 0.35)])
    creak = mul(creak, curve([(0.0, 0.0), (0.08, 0.6), (0.45, 1.0), (0.55, 0.0)], n))
    mix_into(out, norm(creak, 0.45), 0.0)
    # crackles getting denser
    t = 0.06
    while t < 0.52:
        c = click(rng, 0.03, [(rng.uniform(1800, 4200), 0.35, 0.004),
                              (rng.uniform(600, 1200), 0.2, 0.006)],
                  noise_len=0.0015, noise_amt=0.7, hp=1500.0)
        mix_into(out, norm(c, 0.25 + 0.7 * t), t)
        t += rng.uniform(0.02, 0.09) * (1.0 - t)
    # the crack itself
    snap = click(rng, 0.25, [(420.0, 0.6, 0.03), (1150.0, 0.5, 0.02),
                             (2600.0, 0.4, 0.01), (190.0, 0.6, 0.05)],
                 noise_len=0.012, noise_amt=1.0, hp=700.0)
    mix_into(out, norm(snap, 1.0), 0.55)
    # a few bits falling after
    for _ in range(5):
        tt = rng.uniform(0.62, 0.74)
        c = click(rng, 0.03, [(rng.uniform(2000, 4000), 0.3, 0.003)],
                  noise_amt=0.4)
        mix_into(out, norm(c, 0.2), tt)
    out = reverb(out, wet=0.1)
    return finish(out, 0.002, 0.05, dur, squash_db=4.0)


def make_game_clear(rng):
    out = []
    # "ta-ta-ta-taaa"
    lead = [('C5', 0.00, 0.11), ('E5', 0.12, 0.11), ('G5', 0.24, 0.11),
            ('C6', 0.37, 0.95)]
    for name, t, d in lead:
        long_note = d > 0.5
        mix_into(out, brass(note(name), d, 0.8 if long_note else 1.0,
                            vib=0.01 if long_note else 0.0,
                            bright=5.0 if long_note else 7.0), t)
    # harmony under the long note
    for name in ('E5', 'G5'):
        mix_into(out, brass(note(name), 0.9, 0.32, vib=0.008, bright=3.0), 0.40)
    mix_into(out, soft_bass(note('C3'), 1.0, 0.8), 0.37)
    # sparkles running up
    for k, name in enumerate(('C6', 'E6', 'G6', 'C7', 'E7')):
        mix_into(out, bell(note(name), 0.32, 0.6), 0.40 + k * 0.06)
    out = reverb(out, wet=0.22)
    return finish(out, 0.002, 0.15, 1.5)


def make_game_lose(rng):
    out = []
    notes = [(note('Bb3'), 0.00, 0.38), (note('A3'), 0.42, 0.38),
             (note('Ab3'), 0.84, 0.38), (note('G3'), 1.26, 0.58)]
    for k, (f, t, d) in enumerate(notes):
        last = k == len(notes) - 1
        n = nsamp(d)
        fr = curve([(0.0, f * 0.97), (0.05, f), (d - 0.08, f),
                    (d, f * (0.93 if last else 0.99))], n, log=True)
        if last:
            for i in range(n):
                tt = i / SR
                fr[i] *= 1.0 + 0.035 * math.sin(TWO_PI * 6.0 * tt) * min(1.0, tt / 0.15)
        src = saw(fr)
        env = curve([(0.0, 0.0), (0.04, 1.0), (d - 0.1, 0.85), (d, 0.0)], n)
        # plunger "wah": the filter opens after the start and closes at the end
        if last:
            wah = [(0.0, 260.0), (0.12, 1300.0), (0.35, 900.0), (d, 250.0)]
        else:
            wah = [(0.0, 260.0), (0.12, 1300.0), (d, 300.0)]
        tone = biquad(mul(src, env), 'lp', wah, 2.2)
        tone = biquad(tone, 'lp', 2500.0, 0.7)
        mix_into(out, tone, t)
    out = reverb(out, wet=0.12)
    return finish(out, 0.003, 0.12, 1.85)


def make_end(rng):
    out = []
    mel = [('E5', 0.00), ('G5', 0.50), ('A5', 1.00), ('G5', 1.50),
           ('F5', 2.00), ('E5', 2.25), ('D5', 2.55), ('C5', 3.10)]
    for name, t in mel:
        mix_into(out, musicbox(note(name), 0.7, 1.8), t)
        mix_into(out, marimba(note(name) / 2, 0.18, 1.0), t)
    chords = [(0.0, 'C3', ['C4', 'E4', 'G4']), (1.0, 'F2', ['C4', 'F4', 'A4']),
              (2.0, 'G2', ['B3', 'D4', 'G4']), (3.1, 'C3', ['C4', 'E4', 'G4', 'C5'])]
    for t, root, tones in chords:
        last = t > 3.0
        mix_into(out, soft_bass(note(root), 1.4 if last else 0.95, 0.5), t)
        for k, name in enumerate(tones):
            mix_into(out, marimba(note(name), 0.22, 1.4 if last else 0.9),
                     t + (0.04 if last else 0.01) * k)
    out = reverb(out, wet=0.3, room=0.82)
    return finish(out, 0.003, 0.4, 4.3)


def make_cheer(rng):
    dur = 1.5
    n = nsamp(dur)
    out = [0.0] * n
    # crowd bed: noise bands with their own slow swells
    for fc in (450.0, 800.0, 1300.0, 2100.0, 3200.0):
        band = biquad(pink_noise(rng, n), 'bp', fc, 2.5)
        rate = rng.uniform(3.0, 7.0)
        ph = rng.uniform(0, TWO_PI)
        for i in range(n):
            band[i] *= 0.7 + 0.3 * math.sin(ph + TWO_PI * rate * i / SR)
        for i, v in enumerate(band):
            out[i] += v * 0.7
    # "yay"s: rising glides through an ae -> ee mouth
    for _ in range(12):
        d = rng.uniform(0.35, 0.7)
        t = rng.uniform(0.0, 0.75)
        f0 = rng.uniform(240.0, 420.0)
        y = voice([(0.0, f0), (d * 0.6, f0 * 1.45), (d, f0 * 1.3)], d,
                  [([(0.0, 800.0), (d, 420.0)], 150.0, 1.0),
                   ([(0.0, 1700.0), (d, 2300.0)], 220.0, 0.5),
                   (3000.0, 350.0, 0.15)],
                  [(0.0, 0.0), (0.05, 1.0), (d * 0.7, 0.7), (d, 0.0)], rng,
                  breath=0.1, vib=(rng.uniform(5, 7), 0.02))
        mix_into(out, y, t, rng.uniform(0.7, 1.1))
    # scattered claps
    for _ in range(26):
        t = rng.uniform(0.05, 1.25)
        m = nsamp(0.03)
        c = biquad(mul(noise(rng, m), exp_env(m, 0.006, 0.001)), 'bp',
                   rng.uniform(1000, 2200), 1.5)
        mix_into(out, c, t, 0.5)
    out = out[:n]
    env = curve([(0.0, 0.0), (0.1, 1.0), (0.95, 0.9), (1.5, 0.0)], n)
    out = reverb(mul(out, env), wet=0.15)
    return finish(out, 0.005, 0.1, dur)


def make_dog_bark(rng):
    out = []
    d = 0.2
    woof = voice([(0.0, 330.0), (0.03, 290.0), (0.12, 210.0), (d, 170.0)], d,
                 [([(0.0, 650.0), (d, 420.0)], 150.0, 1.0),
                  ([(0.0, 1250.0), (d, 850.0)], 200.0, 0.55),
                  (2600.0, 350.0, 0.12)],
                 [(0.0, 0.0), (0.012, 1.0), (0.08, 0.7), (d, 0.0)], rng,
                 breath=0.25, jitter=0.03)
    mix_into(out, woof, 0.0)
    # the soft "f" at the end
    m = nsamp(0.14)
    ff = biquad(mul(noise(rng, m), curve([(0.0, 0.0), (0.02, 0.12), (0.14, 0.0)], m)),
                'bp', 1800.0, 0.8)
    mix_into(out, ff, 0.16)
    out = reverb(out, wet=0.08)
    return finish(out, 0.001, 0.04, 0.4)


def make_dog_yip(rng):
    # the dog's other bark: two quick, higher "arf"s
    out = []
    for k, (t, f0) in enumerate([(0.0, 460.0), (0.17, 430.0)]):
        d = 0.12
        arf = voice([(0.0, f0), (0.02, f0 * 0.92), (d, f0 * 0.62)], d,
                    [([(0.0, 820.0), (d, 560.0)], 170.0, 1.0),
                     ([(0.0, 1500.0), (d, 1050.0)], 220.0, 0.5),
                     (2900.0, 380.0, 0.1)],
                    [(0.0, 0.0), (0.008, 1.0), (0.05, 0.65), (d, 0.0)], rng,
                    breath=0.2, jitter=0.03)
        mix_into(out, arf, t, 1.0 if k == 0 else 0.85)
    out = reverb(out, wet=0.08)
    return finish(out, 0.001, 0.04, 0.45)


def make_lion_roar(rng):
    d = 1.2
    roar = voice([(0.0, 120.0), (0.25, 165.0), (0.6, 140.0), (d, 95.0)], d,
                 [([(0.0, 550.0), (0.3, 820.0), (1.2, 620.0)], 130.0, 1.0),
                  ([(0.0, 1000.0), (0.3, 1300.0), (1.2, 900.0)], 180.0, 0.5),
                  (2500.0, 300.0, 0.12)],
                 [(0.0, 0.0), (0.18, 1.0), (0.7, 0.8), (d, 0.0)], rng,
                 breath=0.35, jitter=0.02, growl=(34.0, 0.45))
    roar = biquad(roar, 'lp', 2800.0, 0.7)
    roar = reverb(roar, wet=0.12)
    return finish(roar, 0.005, 0.1, d, squash_db=3.5)


def make_cat_meow(rng):
    d = 0.6
    meow = voice([(0.0, 600.0), (0.15, 720.0), (0.35, 650.0), (d, 480.0)], d,
                 [([(0.0, 420.0), (0.18, 980.0), (0.6, 620.0)], 180.0, 1.0),
                  ([(0.0, 2200.0), (0.18, 1600.0), (0.6, 1000.0)], 260.0, 0.45),
                  (3200.0, 400.0, 0.1)],
                 [(0.0, 0.0), (0.05, 1.0), (0.4, 0.8), (d, 0.0)], rng,
                 breath=0.05, vib=(6.0, 0.012))
    meow = reverb(meow, wet=0.08)
    return finish(meow, 0.003, 0.05, d)


def make_door_creak(rng):
    d = 0.6
    n = nsamp(d)
    rate = curve([(0.0, 18.0), (0.15, 55.0), (0.35, 95.0), (0.6, 60.0)], n, log=True)
    pulses = [0.0] * n
    ph = 0.0
    for i in range(n):
        ph += rate[i] * (1.0 + 0.15 * rng.uniform(-1, 1)) / SR
        if ph >= 1.0:
            ph -= 1.0
            pulses[i] = rng.uniform(0.7, 1.0)
    creak = formants(pulses, [(680.0, 35.0, 1.0), (1420.0, 50.0, 0.6),
                              (2250.0, 80.0, 0.3), (280.0, 40.0, 0.5)])
    creak = mul(creak, curve([(0.0, 0.0), (0.05, 0.7), (0.4, 1.0), (0.6, 0.0)], n))
    creak = reverb(creak, wet=0.12)
    return finish(creak, 0.003, 0.05, d, squash_db=5.0)


def make_switch(rng):
    out = [0.0] * nsamp(0.1)
    a = click(rng, 0.05, [(3300.0, 0.5, 0.006), (5200.0, 0.3, 0.003),
                          (1450.0, 0.35, 0.01)], noise_amt=0.6)
    b = click(rng, 0.06, [(3700.0, 0.5, 0.005), (5600.0, 0.3, 0.003),
                          (1600.0, 0.3, 0.009)], noise_amt=0.5)
    mix_into(out, a, 0.0, 0.55)
    mix_into(out, b, 0.032, 1.0)
    return finish(out, 0.0005, 0.015, 0.1)


def make_splash(rng):
    d = 0.7
    n = nsamp(d)
    out = [0.0] * n
    # the plop
    m = nsamp(0.12)
    f = curve([(0.0, 180.0), (0.12, 520.0)], m, log=True)
    plop = mul(sine_glide(f), exp_env(m, 0.04, attack=0.002))
    mix_into(out, plop, 0.0, 0.8)
    # the spray
    spray = biquad(noise(rng, n), 'bp', [(0.0, 2500.0), (0.2, 4000.0), (0.7, 3000.0)], 0.9)
    spray = mul(spray, curve([(0.0, 0.0), (0.012, 1.0), (0.1, 0.5), (0.35, 0.15),
                              (0.7, 0.0)], n))
    body = biquad(noise(rng, n), 'lp', 900.0, 0.7)
    body = mul(body, exp_env(n, 0.07, attack=0.006))
    for i in range(n):
        out[i] += 0.8 * spray[i] + 0.8 * body[i]
    # droplets: tiny rising bubbles
    for _ in range(16):
        t = rng.uniform(0.06, 0.55)
        bd = rng.uniform(0.015, 0.04)
        m = nsamp(bd)
        f0 = rng.uniform(800.0, 2400.0)
        f = curve([(0.0, f0), (bd, f0 * 1.8)], m, log=True)
        bub = mul(sine_glide(f), exp_env(m, bd * 0.4, attack=0.001))
        mix_into(out, bub, t, 0.35 * (1.0 - t))
    out = reverb(out[:n], wet=0.12)
    return finish(out, 0.001, 0.06, d)


def make_zap(rng):
    """A cartoon electric shock: a buzzing hum that flutters, shot through with crackles."""
    d = 1.0
    n = nsamp(d)
    out = [0.0] * n
    hum_f = curve([(0.0, 95.0), (0.08, 120.0), (0.9, 112.0), (1.0, 90.0)], n, log=True)
    hum = saw(hum_f)
    hum = biquad(hum, 'lp', 2400.0, 0.8)
    flutter = [0.55 + 0.45 * math.sin(2 * math.pi * 17.0 * i / SR) ** 2 for i in range(n)]
    env = curve([(0.0, 0.0), (0.02, 1.0), (0.75, 0.8), (1.0, 0.0)], n)
    for i in range(n):
        out[i] += 0.55 * hum[i] * flutter[i] * env[i]
    # crackles: short bright noise bursts
    for _ in range(38):
        t = rng.uniform(0.0, 0.92)
        m = nsamp(rng.uniform(0.004, 0.018))
        burst = biquad(noise(rng, m), 'hp', 3000.0, 0.7)
        burst = mul(burst, exp_env(m, 0.004, attack=0.0005))
        mix_into(out, burst, t, rng.uniform(0.35, 0.8))
    return finish(soft_clip(out[:n], 1.4), 0.002, 0.08, d)


def make_goose_honk(rng):
    """Two nasal 'honk's: a buzzy voice with a high, narrow formant."""
    out = []
    for start, f0 in ((0.0, 440.0), (0.26, 400.0)):
        d = 0.2
        honk = voice([(0.0, f0 * 0.9), (0.04, f0 * 1.08), (0.14, f0), (d, f0 * 0.8)], d,
                     [([(0.0, 900.0), (d, 760.0)], 120.0, 1.0),
                      ([(0.0, 1600.0), (d, 1350.0)], 150.0, 0.8),
                      (2900.0, 260.0, 0.3)],
                     [(0.0, 0.0), (0.015, 1.0), (0.12, 0.8), (d, 0.0)], rng,
                     breath=0.12, jitter=0.05, growl=(48.0, 0.3))
        mix_into(out, honk, start)
    out = reverb(out, wet=0.1)
    return finish(out, 0.002, 0.05, 0.6)


def make_shower(rng):
    """Water running from a shower head onto the floor, a steady hiss with drips."""
    d = 3.2
    n = nsamp(d)
    hiss = biquad(pink_noise(rng, n), 'bp', 2600.0, 0.5)
    rumble = biquad(noise(rng, n), 'lp', 500.0, 0.7)
    env = curve([(0.0, 0.0), (0.15, 1.0), (d - 0.4, 0.9), (d, 0.0)], n)
    out = [(0.9 * h + 0.35 * r) * e for h, r, e in zip(hiss, rumble, env)]
    t = 0.1
    while t < d - 0.4:
        bd = rng.uniform(0.01, 0.03)
        m = nsamp(bd)
        f0 = rng.uniform(900.0, 2200.0)
        f = curve([(0.0, f0), (bd, f0 * 1.6)], m, log=True)
        drop = mul(sine_glide(f), exp_env(m, bd * 0.4, attack=0.001))
        mix_into(out, drop, t, 0.25)
        t += rng.uniform(0.03, 0.09)
    out = reverb(out[:n], wet=0.15)
    return finish(out, 0.01, 0.2, d)


def make_spray(rng):
    """A spray can: the rattle of its ball, then a long 'pssshh'."""
    d = 1.1
    n = nsamp(d)
    out = [0.0] * n
    for k in range(3):
        rattle = click(rng, 0.04, [(2400.0, 1.0, 0.008), (3900.0, 0.5, 0.004)])
        mix_into(out, rattle, 0.02 + 0.07 * k, 0.5)
    m = nsamp(d - 0.22)
    pss = biquad(noise(rng, m), 'hp', 3000.0, 0.7)
    pss = biquad(pss, 'lp', [(0.0, 9000.0), (d - 0.22, 6000.0)], 0.7)
    pss = mul(pss, curve([(0.0, 0.0), (0.03, 1.0), (0.6, 0.8), (d - 0.22, 0.0)], m))
    mix_into(out, pss, 0.22, 0.9)
    return finish(out[:n], 0.002, 0.08, d)


def make_bubbles(rng):
    """A test tube bubbling over: rising blips that get quicker, and a little fizz."""
    d = 1.6
    n = nsamp(d)
    out = [0.0] * n
    fizz = mul(biquad(noise(rng, n), 'bp', 4200.0, 0.8),
               curve([(0.0, 0.0), (0.3, 0.15), (1.2, 0.3), (d, 0.0)], n))
    mix_into(out, fizz, 0.0)
    t = 0.02
    while t < d - 0.1:
        bd = rng.uniform(0.03, 0.06)
        m = nsamp(bd)
        f0 = rng.uniform(300.0, 700.0) * (1.0 + t)
        f = curve([(0.0, f0), (bd, f0 * 2.2)], m, log=True)
        blip = mul(sine_glide(f), exp_env(m, bd * 0.5, attack=0.002))
        mix_into(out, blip, t, 0.6)
        t += max(0.03, rng.uniform(0.08, 0.16) * (1.0 - 0.5 * t / d))
    out = reverb(out[:n], wet=0.12)
    return finish(out, 0.002, 0.1, d)


def make_snip(rng):
    """Two quick snips of a pair of scissors: blades sliding, then the metal click as they meet."""
    d = 0.42
    out = [0.0] * nsamp(d)
    for start, gain in ((0.0, 0.8), (0.2, 1.0)):
        n = nsamp(0.09)
        slide = biquad(noise(rng, n), 'bp', [(0.0, 5200.0), (0.09, 7800.0)], 2.5)
        slide = mul(slide, curve([(0.0, 0.0), (0.015, 0.35), (0.07, 0.6), (0.09, 0.0)], n))
        mix_into(out, slide, start, 0.5 * gain)
        meet = click(rng, 0.07, [(4300.0, 0.5, 0.008), (6900.0, 0.35, 0.004),
                                 (2150.0, 0.3, 0.012)], noise_amt=0.4)
        mix_into(out, meet, start + 0.085, gain)
    out = reverb(out, wet=0.08)
    return finish(out, 0.0005, 0.03, d)


def make_pop(rng):
    """A balloon bursting: a sharp crack of bright noise over a quick low thump, and a rubbery flap after it."""
    d = 0.45
    n = nsamp(d)
    out = [0.0] * n
    m = nsamp(0.05)
    crack = biquad(noise(rng, m), 'hp', 1800.0, 0.7)
    crack = mul(crack, exp_env(m, 0.008, attack=0.0003))
    mix_into(out, crack, 0.0, 1.0)
    m = nsamp(0.12)
    f = curve([(0.0, 160.0), (0.12, 60.0)], m, log=True)
    thump = mul(sine_glide(f), exp_env(m, 0.03, attack=0.001))
    mix_into(out, thump, 0.0, 0.7)
    m = nsamp(0.18)
    flap = biquad(noise(rng, m), 'bp', [(0.0, 900.0), (0.18, 500.0)], 1.5)
    flap = mul(flap, curve([(0.0, 0.0), (0.02, 0.5), (0.18, 0.0)], m))
    mix_into(out, flap, 0.03, 0.5)
    out = reverb(out[:n], wet=0.15)
    return finish(out, 0.0003, 0.05, d)


def make_hair_dryer(rng):
    """A hair dryer blowing for three seconds: a fan whine over rushing air, spinning up and down."""
    d = 3.2
    n = nsamp(d)
    air = biquad(noise(rng, n), 'lp', 2600.0, 0.7)
    air = biquad(air, 'hp', 300.0, 0.7)
    whine = sine_glide(curve([(0.0, 320.0), (0.35, 620.0), (2.9, 640.0), (3.2, 400.0)], n, log=True))
    hum = sine_glide(curve([(0.0, 160.0), (0.35, 310.0), (2.9, 320.0), (3.2, 200.0)], n, log=True))
    env = curve([(0.0, 0.0), (0.3, 1.0), (2.9, 1.0), (3.2, 0.0)], n)
    wobble = [1.0 + 0.08 * math.sin(TWO_PI * 7.0 * i / SR) for i in range(n)]
    out = [(0.7 * air[i] + 0.12 * whine[i] + 0.1 * hum[i]) * env[i] * wobble[i] for i in range(n)]
    return finish(out, 0.01, 0.2, d)


# name -> (maker, what it is)
CLIPS = [
    ('bmgSource', make_bgm, 'looping background tune'),
    ('btnSource', make_btn, 'UI click'),
    ('effectLocked', make_locked, 'locked: two soft falling knocks'),
    ('effctmanlaugh', make_man_laugh, 'man laughing "ho-ho-ho"'),
    ('effctSmokeCat', make_smoke, 'puff of smoke with sparkle'),
    ('effectYouxijiClicked', make_dial_tick, 'dial tick'),
    ('effectYouxijiYaoGan', make_lever, 'arcade lever ratchet'),
    ('effectYouxijiBtn', make_machine_btn, 'machine button clunk'),
    ('effectYouxijiMeiZhongJiang', make_small_jingle, 'short three-note jingle'),
    ('effectYouxijiZhongJiang', make_jackpot, 'jackpot jingle with coins'),
    ('effectBomb', make_bomb, 'cartoon explosion'),
    ('effectCatHappy', make_cat_happy, 'happy cat "mrrp-meow"'),
    ('effectLieFeng', make_crack, 'something cracking open'),
    ('effectGameClear', make_game_clear, 'level-cleared fanfare'),
    ('effectGameLose', make_game_lose, 'comic failure trombone'),
    ('effectEnd', make_end, 'closing melody'),
    ('effectcheer', make_cheer, 'cheering crowd'),
    ('dogBark', make_dog_bark, 'friendly woof'),
    ('dogBark2', make_dog_yip, 'two quick yips'),
    ('lionRoar', make_lion_roar, 'cartoon roar'),
    ('catMeow', make_cat_meow, 'cat meow'),
    ('doorCreak', make_door_creak, 'door creak'),
    ('switchClick', make_switch, 'switch click'),
    ('splash', make_splash, 'water splash'),
    ('zap', make_zap, 'electric shock buzz'),
    ('gooseHonk', make_goose_honk, 'goose honking twice'),
    ('showerWater', make_shower, 'shower running'),
    ('sprayHiss', make_spray, 'spray can'),
    ('rackBubbles', make_bubbles, 'test tube bubbling'),
    ('scissorsSnip', make_snip, 'scissors snipping twice'),
    ('balloonPop', make_pop, 'a balloon bursting'),
    ('hairDryer', make_hair_dryer, 'a hair dryer blowing'),
]


# ---------------------------------------------------------------------------
# Output
# ---------------------------------------------------------------------------

def write_wav(path, samples):
    frames = bytearray()
    pack = struct.pack
    for v in samples:
        s = int(round(v * 32767.0))
        if s > 32767:
            s = 32767
        elif s < -32768:
            s = -32768
        frames += pack('<h', s)
    with wave.open(path, 'wb') as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(SR)
        w.writeframes(bytes(frames))


def to_ogg(wav_path, quality):
    ogg_path = os.path.splitext(wav_path)[0] + '.ogg'
    # fixed stream serial so re-encoding gives identical files
    subprocess.run(['oggenc', '-Q', '-q', str(quality), '-s', '20240601',
                    '-o', ogg_path, wav_path], check=True)
    os.remove(wav_path)
    return ogg_path


def main(argv=None):
    here = os.path.dirname(os.path.abspath(__file__))
    default_out = os.path.join(os.path.dirname(here), 'assets', 'audio')
    ap = argparse.ArgumentParser(description='Synthesise the game sounds.')
    ap.add_argument('--out', default=default_out, help='output folder')
    ap.add_argument('--ogg', action='store_true',
                    help='encode to Ogg Vorbis with oggenc and remove the WAVs')
    ap.add_argument('--quality', type=float, default=3.0, help='oggenc quality')
    ap.add_argument('--only', nargs='+', metavar='NAME', help='only these clips')
    args = ap.parse_args(argv)

    names = [c[0] for c in CLIPS]
    if args.only:
        unknown = [n for n in args.only if n not in names]
        if unknown:
            ap.error('unknown clip(s): ' + ', '.join(unknown))
    encode = args.ogg
    if encode and shutil.which('oggenc') is None:
        print('oggenc not found (install vorbis-tools); keeping WAV files',
              file=sys.stderr)
        encode = False

    os.makedirs(args.out, exist_ok=True)
    for name, maker, _ in CLIPS:
        if args.only and name not in args.only:
            continue
        rng = random.Random(name)
        samples = maker(rng)
        path = os.path.join(args.out, name + '.wav')
        write_wav(path, samples)
        if encode:
            path = to_ogg(path, args.quality)
        print('%-28s %6.2f s  %s' % (name, len(samples) / SR, os.path.basename(path)))
    return 0


if __name__ == '__main__':
    sys.exit(main())
