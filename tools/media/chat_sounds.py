"""The sounds that chats can play: a crystal chime, a night wind and a slow heartbeat (content/media/chat).

Each is also written as MP3 under content/online/files/Sounds, where the server's seed takes the chat sounds from."""
from synth import bell, mix, noise, note, save, tone

chime = mix(*((index * 0.18, bell(note(step), 1.6, 3), 0.8 - index * 0.1)
              for index, step in enumerate((15, 19, 22, 27))))
save("chat/crystal-chime.wav", chime)
save("../online/files/Sounds/crystal-chime.mp3", chime)

wind = mix((0, noise(4, decay=0.2, brightness=0.05, attack=1.2, seed=3), 1),
           (1.5, noise(2.5, decay=0.6, brightness=0.08, attack=0.8, seed=5), 0.6), loop_seconds=4)
save("chat/night-wind.wav", wind, peak=0.4)
save("../online/files/Sounds/night-wind.mp3", wind, peak=0.4)

beat = mix(*((start, tone(note(-33), 0.25, decay=14), gain)
             for offset in (0, 1) for start, gain in ((offset, 1), (offset + 0.28, 0.7))), loop_seconds=2)
save("chat/heartbeat.wav", beat, peak=0.7)
save("../online/files/Sounds/heartbeat.mp3", beat, peak=0.7)
