"""The mini-games' sounds (content/media/games): clicks, picks and drops, line clears that climb, a bomb's tick
and blast, the end, the runner's knocks, the dots' rising notes, and one soft looping tune for the puzzle."""
from synth import bell, mix, noise, note, save, tone

# The block puzzle.
save("games/puzzle-click.wav", tone(note(12), 0.06, decay=60), peak=0.4)
save("games/puzzle-pick.wav", tone(note(7), 0.09, decay=40, glide_to=note(12)), peak=0.4)
save("games/puzzle-place.wav", mix((0, noise(0.12, decay=40, brightness=0.2, seed=2), 1),
                                   (0, tone(note(-5), 0.12, decay=35), 0.6)), peak=0.5)
save("games/puzzle-miss.wav", tone(note(-2), 0.18, decay=18, glide_to=note(-9)), peak=0.35)
for lines in range(1, 5):
    steps = (12, 16, 19, 24)[:lines]
    save(f"games/puzzle-lines-{lines}.wav",
         mix(*((index * 0.07, bell(note(step), 0.7, 6), 0.9 - index * 0.1) for index, step in enumerate(steps))))
save("games/puzzle-bomb.wav", mix((0, tone(note(-12), 0.1, decay=30), 1), (0.15, tone(note(-12), 0.1, decay=30), 1)),
     peak=0.5)
save("games/puzzle-blast.wav", noise(0.9, decay=5, brightness=0.12, seed=9), peak=0.7)
save("games/puzzle-over.wav", mix(*((index * 0.22, bell(note(step), 1.2, 3), 0.8)
                                    for index, step in enumerate((7, 3, 0, -5)))))

# A slow tune of bells over a soft drone, eight seconds that loop.
melody = (0, 3, 7, 10, 12, 10, 7, 3, 0, 5, 8, 12, 15, 12, 8, 5)
tune = mix((0, tone(note(-24), 8, decay=0.05, attack=1.5, partials=((1, 1), (2, 0.3))), 0.25),
           *((index * 0.5, bell(note(step), 1.4, 3.5), 0.35) for index, step in enumerate(melody)),
           loop_seconds=8)
save("games/puzzle-music.mp3", tune, peak=0.35)

# The number bricks.
save("games/bricks-move.wav", tone(note(0), 0.05, decay=70), peak=0.3)
save("games/bricks-land.wav", noise(0.1, decay=45, brightness=0.15, seed=4), peak=0.45)
save("games/bricks-merge.wav", mix((0, bell(note(12), 0.4, 9), 1), (0.05, bell(note(19), 0.4, 9), 0.6)))
save("games/bricks-coin.wav", mix((0, bell(note(24), 0.3, 12), 1), (0.08, bell(note(31), 0.4, 10), 0.8)), peak=0.5)

# The runner.
save("games/runner-hit.wav", mix((0, noise(0.25, decay=18, brightness=0.25, seed=6), 1),
                                 (0, tone(note(-17), 0.25, decay=16), 0.8)), peak=0.6)
save("games/runner-wall.wav", tone(note(-10), 0.08, decay=50), peak=0.35)

# The dots: one note per step of a chain, climbing.
for step in range(12):
    save(f"games/dots-{step}.wav", bell(note(step * 2), 0.35, 10), peak=0.45)
save("games/dots-clear.wav", mix(*((index * 0.05, bell(note(12 + index * 4), 0.5, 8), 0.7) for index in range(3))))
