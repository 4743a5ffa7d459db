"""The sounds of the activity panels (content/media/panels): the cleansings' singing bowl, humming chant and
talisman shimmer, the pointer's tap on the board's edge, a page turning and the sweep of a swiped text."""
from synth import bell, mix, noise, note, save, tone

bowl = mix(*((index * 1.6, bell(note(-14 + step), 3.2, 1.2), 0.9 - index * 0.15)
             for index, step in enumerate((0, 7, 12))))
save("panels/healing-bowl.wav", bowl, peak=0.5)

chant = mix(*((start, tone(note(step), 2.4, decay=0.9, attack=0.5, partials=((1, 1), (2, 0.3), (3, 0.12))), 0.5)
              for start, step in ((0, -21), (0.8, -17), (1.6, -14), (2.6, -21), (3.4, -12))))
save("panels/healing-chant.wav", chant, peak=0.45)

shimmer = mix(*((index * 0.22, bell(note(step), 1.4, 3.5), 0.7)
                for index, step in enumerate((19, 23, 26, 31, 26, 23, 19, 31))),
              (0, noise(2.2, decay=1.5, brightness=0.6, attack=0.3, seed=7), 0.15))
save("panels/talisman-shimmer.wav", shimmer, peak=0.45)

save("panels/pointer-tap.wav", mix((0, bell(note(10), 0.25, 18), 1), (0.01, noise(0.05, decay=60, seed=2), 0.3)),
     peak=0.5)
save("panels/page-turn.wav", mix((0, noise(0.45, decay=7, brightness=0.35, attack=0.06, seed=4), 1),
                                 (0.18, noise(0.2, decay=14, brightness=0.6, seed=6), 0.5)), peak=0.45)
save("panels/text-sweep.wav", mix((0, noise(0.5, decay=6, brightness=0.15, attack=0.12, seed=9), 1),
                                  (0.1, bell(note(14), 0.6, 6), 0.25)), peak=0.4)
