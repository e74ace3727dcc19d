#!/usr/bin/env python3
"""Writes the end-to-end music piece: 1.5 s of two gliding tones, 44.1 kHz stereo, encoded
with lame at 128 kbit/s. Usage: make_music.py OUT.mp3"""
import math
import os
import struct
import subprocess
import sys
import tempfile
import wave


def main():
    out = sys.argv[1]
    rate, seconds = 44100, 1.5
    frames = []
    for i in range(int(rate * seconds)):
        t = i / rate
        left = 0.4 * math.sin(2 * math.pi * (330 + 200 * t) * t)
        right = 0.3 * math.sin(2 * math.pi * (550 - 150 * t) * t) + 0.1 * math.sin(2 * math.pi * 3000 * t)
        frames.append(struct.pack('<hh', int(left * 32767), int(right * 32767)))
    with tempfile.TemporaryDirectory() as folder:
        wav = os.path.join(folder, 'music.wav')
        with wave.open(wav, 'wb') as w:
            w.setnchannels(2)
            w.setsampwidth(2)
            w.setframerate(rate)
            w.writeframes(b''.join(frames))
        subprocess.run(['lame', '--quiet', '-b', '128', '-m', 'j', wav, out], check=True)


if __name__ == '__main__':
    main()
