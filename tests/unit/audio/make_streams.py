#!/usr/bin/env python3
"""Makes the short MPEG audio test streams of the audio unit tests in the given folder
(make_streams.py FOLDER), or the speed benchmark's streams (--bench FOLDER).

Layer II and III streams come from twolame and lame over tones, sweeps and noise made here;
Layer I streams (no encoder for them is packaged) are written directly by write_layer1
with synthetic subband samples, which is enough to compare two decoders on them. The
*_intensity streams turn on intensity stereo in lame's joint-stereo frames: the side information
stays valid and channel 1's scale factors become intensity positions.
"""
import math
import os
import random
import struct
import subprocess
import sys
import wave


def write_wav(path, rate, channels, seconds):
    rnd = random.Random(rate * 10 + channels)
    n = int(rate * seconds)
    top = rate / 2.2
    out = bytearray()
    for i in range(n):
        t = i / rate
        sweep = math.sin(2 * math.pi * (100 * t + 0.5 * (top - 100) / seconds * t * t))
        left = 0.4 * sweep + 0.25 * math.sin(2 * math.pi * 440 * t) + 0.1 * rnd.uniform(-1, 1)
        right = 0.3 * math.sin(2 * math.pi * 660 * t) + 0.3 * sweep + 0.15 * rnd.uniform(-1, 1)
        # A burst of clicks half-way makes the encoders switch to short blocks.
        if abs(t - seconds / 2) < 0.01 and i % 40 == 0:
            left = right = 0.9
        for s in ((left, right) if channels == 2 else ((left + right) / 2,)):
            out += struct.pack('<h', max(-32768, min(32767, int(s * 32767))))
    w = wave.open(path, 'wb')
    w.setnchannels(channels)
    w.setsampwidth(2)
    w.setframerate(rate)
    w.writeframes(bytes(out))
    w.close()


def frame_length(header):
    version = (header[1] >> 3) & 1
    layer = 4 - ((header[1] >> 1) & 3)
    index = header[2] >> 4
    rate = [[22050, 24000, 16000], [44100, 48000, 32000]][version][(header[2] >> 2) & 3]
    padding = (header[2] >> 1) & 1
    if version:
        kbps = [[0, 32, 64, 96, 128, 160, 192, 224, 256, 288, 320, 352, 384, 416, 448],
                [0, 32, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 384],
                [0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320]][layer - 1][index]
    else:
        kbps = [[0, 32, 48, 56, 64, 80, 96, 112, 128, 144, 160, 176, 192, 224, 256],
                [0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160]][0 if layer == 1 else 1][index]
    if layer == 1:
        return (12 * kbps * 1000 // rate + padding) * 4
    n = 144 * kbps * 1000 // rate
    return (n // 2 if layer == 3 and version == 0 else n) + padding


def turn_on_intensity(src, dst):
    data = bytearray(open(src, 'rb').read())
    i = 0
    while i + 4 <= len(data):
        if data[i] == 0xFF and (data[i + 1] & 0xE0) == 0xE0 and (data[i + 2] >> 4) not in (0, 15):
            if (data[i + 3] >> 6) == 1:
                data[i + 3] |= 0x10
            i += frame_length(data[i:i + 4])
        else:
            i += 1
    open(dst, 'wb').write(data)


class BitWriter:
    def __init__(self):
        self.bits = []

    def put(self, value, n):
        for k in range(n - 1, -1, -1):
            self.bits.append((value >> k) & 1)

    def tobytes(self, length):
        bits = self.bits + [0] * (length * 8 - len(self.bits))
        return bytes(int(''.join(map(str, bits[i:i + 8])), 2) for i in range(0, length * 8, 8))


def crc16(bits):
    reg = 0xFFFF
    for b in bits:
        top = (reg >> 15) & 1
        reg = (reg << 1) & 0xFFFF
        if top != b:
            reg ^= 0x8005
    return reg


def write_layer1(path, version, rate_index, bitrate_index, mode, frames, protect, seed):
    """Layer I frames with random allocations, scale factors and sinusoidal samples."""
    rnd = random.Random(seed)
    out = bytearray()
    channels = 1 if mode == 3 else 2
    for f in range(frames):
        mode_ext = rnd.randrange(4) if mode == 1 else 0
        header = [0xFF, 0xF0 | (version << 3) | (3 << 1) | (0 if protect else 1),
                  (bitrate_index << 4) | (rate_index << 2), (mode << 6) | (mode_ext << 4)]
        length = frame_length(header)
        bound = 4 * mode_ext + 4 if mode == 1 else 32
        budget = length * 8 - 32 - (16 if protect else 0)
        coded = [[c for c in range(channels)] if sb < bound else [0] for sb in range(32)]
        budget -= 4 * sum(len(c) for c in coded)
        alloc = [[0, 0] for _ in range(32)]
        for sb in range(32):
            for c in coded[sb]:
                nb = rnd.randrange(2, 16)
                cost = 12 * nb + 6 * (channels if sb >= bound else 1)
                if sb < 24 and rnd.random() < 0.85 and cost <= budget:
                    alloc[sb][c] = nb - 1
                    budget -= cost
            if sb >= bound:
                alloc[sb][1] = alloc[sb][0]
        body = BitWriter()
        for sb in range(32):
            for c in coded[sb]:
                body.put(alloc[sb][c], 4)
        scale_channels = lambda sb: range(channels)
        for sb in range(32):
            for c in scale_channels(sb):
                if alloc[sb][c]:
                    body.put(rnd.randrange(9, 45), 6)
        for s in range(12):
            for sb in range(32):
                for c in coded[sb]:
                    a = alloc[sb][c]
                    if a:
                        nb = a + 1
                        v = 0.9 * math.sin(0.37 * (sb + 1) * (f * 12 + s) + c)
                        code = int((v + 1) / 2 * ((1 << nb) - 2) + 0.5)
                        body.put(code, nb)
        head = bytes(header)
        if protect:
            bits = []
            for byte in head[2:]:
                bits += [(byte >> k) & 1 for k in range(7, -1, -1)]
            alloc_bits = body.bits[:4 * sum(len(c) for c in coded)]
            check = crc16(bits + alloc_bits)
            out += head + struct.pack('>H', check) + body.tobytes(length - 6)
        else:
            out += head + body.tobytes(length - 4)
    open(path, 'wb').write(out)


# The speed benchmark's inputs: light work (tones and a sweep at 128 kbit/s) and heavy work
# (pink noise at 192 and 320 kbit/s, where most lines carry values).
BENCH_STREAMS = ('tone30_128.mp3', 'noise60_192.mp3', 'noise60_320.mp3')


def make_bench_streams(folder):
    os.makedirs(folder, exist_ok=True)
    tone, noise192, noise320 = (os.path.join(folder, name) for name in BENCH_STREAMS)
    quiet = dict(check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    if not os.path.exists(tone):
        wav = tone + '.wav'
        write_wav(wav, 44100, 2, 30.0)
        subprocess.run(['lame', '--quiet', '-b', '128', wav, tone], **quiet)
        os.remove(wav)
    if not (os.path.exists(noise192) and os.path.exists(noise320)):
        wav = os.path.join(folder, 'noise60.wav')
        # -R: the same noise on every run.
        subprocess.run(['sox', '-R', '-n', '-r', '44100', '-c', '2', '-b', '16', wav,
                        'synth', '60', 'pinknoise', 'vol', '0.5'], **quiet)
        for path, kbps in ((noise192, '192'), (noise320, '320')):
            subprocess.run(['lame', '--quiet', '-b', kbps, wav, path], **quiet)
        os.remove(wav)


def main():
    if len(sys.argv) == 3 and sys.argv[1] == '--bench':
        make_bench_streams(sys.argv[2])
        return
    folder = sys.argv[1]
    os.makedirs(folder, exist_ok=True)
    wavs = {}
    for name, rate, ch in (('s44', 44100, 2), ('m44', 44100, 1), ('s48', 48000, 2), ('s32', 32000, 2),
                           ('s22', 22050, 2), ('m24', 24000, 1), ('s16', 16000, 2)):
        wavs[name] = os.path.join(folder, name + '.wav')
        write_wav(wavs[name], rate, ch, 1.0)

    def run(*args):
        subprocess.run(args, check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

    def out(name):
        return os.path.join(folder, name)

    lame = [
        ('l3_44_joint128.mp3', 's44', ['-b', '128', '-m', 'j']),
        ('l3_44_mono64.mp3', 'm44', ['-b', '64', '-m', 'm']),
        ('l3_44_dual128.mp3', 's44', ['-b', '128', '-m', 'd']),
        ('l3_44_crc_vbr.mp3', 's44', ['-p', '-V', '2']),
        ('l3_48_stereo160.mp3', 's48', ['-b', '160', '-m', 's']),
        ('l3_32_joint96.mp3', 's32', ['-b', '96', '-m', 'j']),
        ('l3_22_joint64.mp3', 's22', ['-b', '64', '-m', 'j']),
        ('l3_24_mono32.mp3', 'm24', ['-b', '32', '-m', 'm']),
        ('l3_16_joint48.mp3', 's16', ['-b', '48', '-m', 'j']),
        ('j96.tmp', 's44', ['-b', '96', '-m', 'j']),
        ('lsfj40.tmp', 's22', ['-b', '40', '-m', 'j']),
    ]
    for name, wav, opts in lame:
        run('lame', '--quiet', '--resample', str(wave.open(wavs[wav]).getframerate() / 1000), *opts, wavs[wav], out(name))
    turn_on_intensity(out('j96.tmp'), out('l3_44_intensity96.mp3'))
    turn_on_intensity(out('lsfj40.tmp'), out('l3lsf_22_intensity40.mp3'))
    twolame = [
        ('l2_44_joint192_crc.mp2', 's44', ['-p', '-b', '192', '-m', 'j']),
        ('l2_44_stereo64.mp2', 's44', ['-b', '64', '-m', 's']),
        ('l2_44_mono80.mp2', 'm44', ['-b', '80', '-m', 'm']),
        ('l2_48_dual256.mp2', 's48', ['-b', '256', '-m', 'd']),
        ('l2_32_stereo96.mp2', 's32', ['-b', '96', '-m', 's']),
        ('l2_22_joint64.mp2', 's22', ['-b', '64', '-m', 'j']),
        ('l2_24_mono32.mp2', 'm24', ['-b', '32', '-m', 'm']),
    ]
    for name, wav, opts in twolame:
        run('twolame', '--quiet', *opts, wavs[wav], out(name))
    write_layer1(out('l1_44_stereo384.mp1'), 1, 0, 12, 0, 60, False, 1)
    write_layer1(out('l1_48_joint256_crc.mp1'), 1, 1, 8, 1, 60, True, 2)
    write_layer1(out('l1_32_mono192.mp1'), 1, 2, 6, 3, 40, False, 3)
    write_layer1(out('l1_22_dual128.mp1'), 0, 0, 8, 2, 40, False, 4)
    write_layer1(out('l1_16_mono64_crc.mp1'), 0, 2, 4, 3, 30, True, 5)
    for name in os.listdir(folder):
        if name.endswith('.tmp') or name.endswith('.wav'):
            os.remove(os.path.join(folder, name))


if __name__ == '__main__':
    main()
