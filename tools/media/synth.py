"""A small synthesiser for the scripts beside it, which make the sounds under content/media.

A sound is a list of samples between -1 and 1. WAV needs only Python; MP3 needs ffmpeg.
"""
import math
import random
import struct
import subprocess
import wave
from pathlib import Path

RATE = 22050
MEDIA = Path(__file__).resolve().parents[2] / "content" / "media"


def note(semitones_from_a4):
    return 440 * 2 ** (semitones_from_a4 / 12)


def _envelope(t, seconds, attack, decay):
    return min(1, t / attack) * math.exp(-decay * t) * min(1, (seconds - t) / 0.01)


def tone(frequency, seconds, decay=6, glide_to=None, partials=((1, 1),), attack=0.004):
    """Sine partials, each (multiple of the frequency, strength), that die away and may glide."""
    count, phase, samples = int(seconds * RATE), 0, []
    for index in range(count):
        phase += 2 * math.pi * (frequency + ((glide_to or frequency) - frequency) * index / count) / RATE
        value = sum(strength * math.sin(phase * multiple) for multiple, strength in partials)
        samples.append(value * _envelope(index / RATE, seconds, attack, decay))
    return samples


def bell(frequency, seconds=0.8, decay=5):
    return tone(frequency, seconds, decay, partials=((1, 1), (2, 0.35), (3.01, 0.15), (4.2, 0.06)))


def noise(seconds, decay=20, brightness=0.3, attack=0.002, seed=1):
    """Low-passed noise: a knock when short and dark, a breath when long with a slow attack."""
    source, level, samples = random.Random(seed), 0, []
    for index in range(int(seconds * RATE)):
        level += brightness * (source.uniform(-1, 1) - level)
        samples.append(level * _envelope(index / RATE, seconds, attack, decay))
    return samples


def mix(*voices, loop_seconds=None):
    """Adds voices, each (start in seconds, sound, gain). In a loop, what runs over the end wraps round."""
    end = max(int(start * RATE) + len(sound) for start, sound, _ in voices)
    samples = [0] * (int(loop_seconds * RATE) if loop_seconds else end)
    for start, sound, gain in voices:
        for index, value in enumerate(sound, int(start * RATE)):
            samples[index % len(samples)] += value * gain
    return samples


def save(path, sound, peak=0.6):
    """Writes content/media/<path>, as WAV or MP3 by its ending."""
    target = MEDIA / path
    target.parent.mkdir(parents=True, exist_ok=True)
    scale = 32767 * peak / max(abs(value) for value in sound)
    frames = struct.pack(f"<{len(sound)}h", *(round(value * scale) for value in sound))
    if target.suffix == ".mp3":
        subprocess.run(["ffmpeg", "-y", "-v", "error", "-f", "s16le", "-ar", str(RATE), "-i", "-",
                        "-b:a", "48k", "-fflags", "+bitexact", str(target)], input=frames, check=True)
        return
    with wave.open(str(target), "wb") as file:
        file.setparams((1, 2, RATE, 0, "NONE", ""))
        file.writeframes(frames)
