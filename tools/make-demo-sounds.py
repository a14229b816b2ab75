#!/usr/bin/env python3
"""Generates the demo sounds and banks (mono 22050 Hz, 16-bit WAV), and the sounds of the audio tests.

    tools/make-demo-sounds.py            writes content/Resources/Audio/{Demo,Banks}
    tools/make-demo-sounds.py --tests    also writes tests/fixtures/audio-basic/Resources/Audio/Test

Only the standard library; the output is the same on every run (fixed seed, ids derived from paths).
"""

import json
import math
import random
import struct
import sys
import uuid
import wave
from pathlib import Path

RATE = 22050
ROOT = Path(__file__).resolve().parent.parent
ID_NAMESPACE = uuid.UUID("6f1d3c2a-8b4e-4d7a-9c15-3e2f0a7b9d41")


def write_wav(path, samples):
    path.parent.mkdir(parents=True, exist_ok=True)
    frames = b"".join(struct.pack("<h", max(-32767, min(32767, int(s * 32767)))) for s in samples)
    with wave.open(str(path), "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(frames)
    print(f"{path.relative_to(ROOT)}: {len(samples) / RATE:.2f} s")


def tone(freq, seconds, amp, attack=0.005, release=0.02):
    n = int(seconds * RATE)
    out = []
    for i in range(n):
        t = i / RATE
        env = min(1.0, t / attack if attack else 1.0, (seconds - t) / release if release else 1.0)
        out.append(amp * env * math.sin(2 * math.pi * freq * t))
    return out


def music_loop():
    # Two bars of a soft arpeggio over a low drone; ends where it starts so the loop does not click.
    notes = [220.0, 277.18, 329.63, 440.0, 329.63, 277.18, 246.94, 329.63]
    step = 0.25
    total = int(len(notes) * step * RATE)
    out = [0.0] * total
    for k, f in enumerate(notes):
        start = int(k * step * RATE)
        for i, s in enumerate(tone(f, step, 0.28, attack=0.01, release=0.12)):
            out[start + i] += s
    for i in range(total):
        out[i] += 0.12 * math.sin(2 * math.pi * 110.0 * i / RATE)
    return out


def blip():
    n = int(0.12 * RATE)
    out = []
    for i in range(n):
        t = i / RATE
        f = 880.0 if t < 0.05 else 1320.0
        out.append(0.45 * math.exp(-t * 18) * math.sin(2 * math.pi * f * t))
    return out


def chime():
    # Two rising notes: something gained (an item, a toast).
    return tone(988.0, 0.09, 0.35) + tone(1480.0, 0.16, 0.3)


def footstep(brightness, rng):
    # A short noise thump; brightness is how much of the raw noise passes the low-pass.
    n = int(0.09 * RATE)
    out, low = [], 0.0
    for i in range(n):
        t = i / RATE
        low += brightness * (rng.uniform(-1, 1) - low)
        out.append(0.7 * math.exp(-t * 45) * low)
    return out


def splash(rng):
    # A burst of noise whose low-pass closes as it fades: water thrown up, then dripping back.
    n = int(0.35 * RATE)
    out, low = [], 0.0
    for i in range(n):
        t = i / RATE
        low += (0.5 * math.exp(-t * 6) + 0.03) * (rng.uniform(-1, 1) - low)
        out.append(0.8 * math.exp(-t * 9) * low)
    return out


def wind_loop(rng):
    # Soft low-passed noise that swells twice a second; the tail is cross-faded into the head so it loops.
    seconds, fade = 1.0, 0.1
    n, m = int(seconds * RATE), int(fade * RATE)
    raw, low = [], 0.0
    for i in range(n + m):
        low += 0.04 * (rng.uniform(-1, 1) - low)
        raw.append(low)
    out = []
    for i in range(n):
        s = raw[i]
        if i < m:
            w = i / m
            s = w * s + (1 - w) * raw[n + i]
        swell = 0.75 + 0.25 * math.sin(2 * math.pi * 2 * i / RATE)
        out.append(2.2 * swell * s)
    return out


def glide(f0, f1, seconds, amp):
    """A tone sliding from f0 to f1 (an emote's chirp)."""
    n = int(seconds * RATE)
    out, phase = [], 0.0
    for i in range(n):
        t = i / RATE
        f = f0 + (f1 - f0) * t / seconds
        phase += 2 * math.pi * f / RATE
        env = min(1.0, t / 0.005, (seconds - t) / 0.03)
        out.append(amp * env * math.sin(phase))
    return out


# The emote balloon's sounds, by event name: short chirps that say what the emote says.
EMOTE_SOUNDS = {
    "Exclamation": lambda: glide(700.0, 1400.0, 0.12, 0.4),
    "Question": lambda: glide(500.0, 900.0, 0.1, 0.35) + glide(900.0, 1200.0, 0.08, 0.3),
    "Angry": lambda: glide(260.0, 180.0, 0.2, 0.45),
    "Laugh": lambda: tone(880.0, 0.07, 0.35) + tone(1175.0, 0.07, 0.35) + tone(1397.0, 0.1, 0.35),
    "Sweat": lambda: glide(1200.0, 500.0, 0.15, 0.3),
    "Upset": lambda: glide(520.0, 330.0, 0.25, 0.35),
    "Idea": lambda: tone(1047.0, 0.06, 0.35) + tone(1568.0, 0.14, 0.35),
}


def emote_events(audio):
    events = []
    for name, make in EMOTE_SOUNDS.items():
        write_wav(audio / "Demo" / ("Emote" + name + ".wav"), make())
        path = "event:/SFX/Emote/" + name
        events.append({"id": event_id(path), "path": path, "sounds": ["Audio/Demo/Emote" + name],
                       "bus": "bus:/SFX", "volume": 0.7})
    return events


def rain_loop(rng):
    # Bright hiss with a few louder drops; cross-faded like the wind so it loops.
    seconds, fade = 1.0, 0.1
    n, m = int(seconds * RATE), int(fade * RATE)
    raw, low = [], 0.0
    for i in range(n + m):
        low += 0.35 * (rng.uniform(-1, 1) - low)
        drop = rng.uniform(-1, 1) if rng.random() < 0.002 else 0.0
        raw.append(0.5 * low + 0.6 * drop)
    out = []
    for i in range(n):
        s = raw[i]
        if i < m:
            w = i / m
            s = w * s + (1 - w) * raw[n + i]
        out.append(0.8 * s)
    return out


def thunder(rng):
    # A crack, then a long low rumble that rolls twice before it dies away.
    n = int(2.2 * RATE)
    out, low, lower = [], 0.0, 0.0
    for i in range(n):
        t = i / RATE
        noise = rng.uniform(-1, 1)
        low += 0.3 * (noise - low)
        lower += 0.02 * (noise - lower)
        crack = math.exp(-t * 30) * low
        roll = (0.6 + 0.4 * math.sin(2 * math.pi * 1.3 * t)) * math.exp(-t * 1.6) * lower * 6
        out.append(0.9 * (crack + roll))
    return out


def event_id(path):
    return str(uuid.uuid5(ID_NAMESPACE, path))


def write_json(path, data):
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(json.dumps(data, indent=2) + "\n")
    print(f"{path.relative_to(ROOT)}")


def demo():
    audio = ROOT / "content" / "Resources" / "Audio"
    rng = random.Random(7)
    write_wav(audio / "Demo" / "MusicLoop.wav", music_loop())
    write_wav(audio / "Demo" / "MenuBlip.wav", blip())
    write_wav(audio / "Demo" / "StepTile.wav", footstep(0.6, rng))
    write_wav(audio / "Demo" / "StepGrass.wav", footstep(0.15, rng))
    town_rng = random.Random(23)  # its own stream, so the older sounds stay as they were
    write_wav(audio / "Demo" / "Splash.wav", splash(town_rng))
    write_wav(audio / "Demo" / "WindLoop.wav", wind_loop(town_rng))
    write_wav(audio / "Demo" / "Chime.wav", chime())
    weather_rng = random.Random(31)
    write_wav(audio / "Demo" / "RainLoop.wav", rain_loop(weather_rng))
    write_wav(audio / "Demo" / "Thunder.wav", thunder(weather_rng))

    events = [
        {
            "id": event_id("event:/Music/Demo"),
            "path": "event:/Music/Demo",
            "sounds": ["Audio/Demo/MusicLoop"],
            "loop": True,
            "bus": "bus:/MUSIC",
            "volume": 0.6,
            "fadeOut": 1.0,
            "parameters": [{"name": "Volume", "default": 1, "min": 0, "max": 1, "drives": "gain"}],
        },
        {
            "id": event_id("event:/SFX/Generic/SFX_Menu_Select"),
            "path": "event:/SFX/Generic/SFX_Menu_Select",
            "sounds": ["Audio/Demo/MenuBlip"],
            "bus": "bus:/SFX",
        },
        {
            # The dialogue blip the audio manager prepares at start.
            "id": event_id("event:/SFX/Generic/SFX_Dialogue"),
            "path": "event:/SFX/Generic/SFX_Dialogue",
            "sounds": ["Audio/Demo/MenuBlip"],
            "bus": "bus:/SFX",
            "volume": 0.5,
        },
        {
            # The choice box's Left/Right.
            "id": event_id("event:/SFX/Generic/SFX_Interact_Scroll"),
            "path": "event:/SFX/Generic/SFX_Interact_Scroll",
            "sounds": ["Audio/Demo/MenuBlip"],
            "bus": "bus:/SFX",
            "volume": 0.6,
        },
        {
            "id": event_id("event:/SFX/Footstep"),
            "path": "event:/SFX/Footstep",
            "sounds": ["Audio/Demo/StepTile", "Audio/Demo/StepGrass"],
            "bus": "bus:/SFX",
            "spatial": True,
            "minDistance": 0,
            "maxDistance": 4,
            "parameters": [
                {"name": "Surface", "default": 1, "min": 0, "max": 6, "drives": "variant", "variantBase": 1},
                {"name": "OnRun", "default": 0, "min": 0, "max": 1, "drives": "gain",
                 "curve": [[0, 0.8], [1, 1]]},
                {"name": "Volume", "default": 1, "min": 0, "max": 1, "drives": "gain"},
            ],
        },
        {
            # The town's outdoor air; the shed plays it muffled (a lower volume in its room settings).
            "id": event_id("event:/Ambience/Wind"),
            "path": "event:/Ambience/Wind",
            "sounds": ["Audio/Demo/WindLoop"],
            "loop": True,
            "bus": "bus:/AMBN",
            "volume": 0.5,
            "fadeOut": 1.0,
            "parameters": [{"name": "Volume", "default": 1, "min": 0, "max": 1, "drives": "gain"}],
        },
        {
            "id": event_id("event:/SFX/Splash"),
            "path": "event:/SFX/Splash",
            "sounds": ["Audio/Demo/Splash"],
            "bus": "bus:/SFX",
        },
        # The option wheel: opening, choosing and cancelling (turning is the scroll above).
        {
            "id": event_id("event:/SFX/Generic/SFX_Interact_OpenMenu"),
            "path": "event:/SFX/Generic/SFX_Interact_OpenMenu",
            "sounds": ["Audio/Demo/MenuBlip"],
            "bus": "bus:/SFX",
            "volume": 0.7,
        },
        {
            "id": event_id("event:/SFX/Generic/SFX_Interact_Select"),
            "path": "event:/SFX/Generic/SFX_Interact_Select",
            "sounds": ["Audio/Demo/MenuBlip"],
            "bus": "bus:/SFX",
        },
        {
            "id": event_id("event:/SFX/Generic/SFX_Interact_Cancel"),
            "path": "event:/SFX/Generic/SFX_Interact_Cancel",
            "sounds": ["Audio/Demo/MenuBlip"],
            "bus": "bus:/SFX",
            "volume": 0.5,
        },
        # An item given, and the toasts of objectives.
        {
            "id": event_id("event:/SFX/Generic/SFX_Item_Get_Short"),
            "path": "event:/SFX/Generic/SFX_Item_Get_Short",
            "sounds": ["Audio/Demo/Chime"],
            "bus": "bus:/SFX",
        },
        {
            "id": event_id("event:/SFX/Generic/SFX_Menu_OK"),
            "path": "event:/SFX/Generic/SFX_Menu_OK",
            "sounds": ["Audio/Demo/Chime"],
            "bus": "bus:/SFX",
            "volume": 0.6,
        },
        {
            # The weather's rain: it replaces a room's own ambience and music while it rains.
            "id": event_id("event:/Ambience/Rain"),
            "path": "event:/Ambience/Rain",
            "sounds": ["Audio/Demo/RainLoop"],
            "loop": True,
            "bus": "bus:/AMBN",
            "volume": 0.45,
            "fadeOut": 1.0,
            "parameters": [{"name": "Volume", "default": 1, "min": 0, "max": 1, "drives": "gain"}],
        },
        {
            "id": event_id("event:/SFX/SFX_Thunder"),
            "path": "event:/SFX/SFX_Thunder",
            "sounds": ["Audio/Demo/Thunder"],
            "bus": "bus:/SFX",
            "volume": 0.8,
        },
    ]
    events += emote_events(audio)
    banks = audio / "Banks"
    write_json(banks / "Master.json", {"type": "AudioBank", "buses": ["bus:/SFX", "bus:/MUSIC", "bus:/AMBN"]})
    write_json(banks / "Demo.json", {"type": "AudioBank", "events": events})
    write_json(banks / "Master.strings.json",
               {"type": "AudioBank", "strings": {e["path"]: e["id"] for e in events}})


def tests():
    audio = ROOT / "tests" / "fixtures" / "audio-basic" / "Resources" / "Audio" / "Test"
    rng = random.Random(11)
    # A steady tone that loops without a click: a whole number of periods (441 Hz, 0.5 s).
    write_wav(audio / "Tone.wav", [0.5 * math.sin(2 * math.pi * 441.0 * i / RATE) for i in range(RATE // 2)])
    write_wav(audio / "Blip.wav", tone(1000.0, 0.1, 0.6, attack=0.002, release=0.01))
    write_wav(audio / "StepA.wav", footstep(0.6, rng))
    write_wav(audio / "StepB.wav", footstep(0.15, rng))


if __name__ == "__main__":
    demo()
    if "--tests" in sys.argv[1:]:
        tests()
