"""The activity panels' short sounds (content/media/panels): cups on a table, a die on wood, the wheel's flap,
cards sliding and blocks landing."""
from synth import bell, mix, noise, note, save, tone

# Cups: a soft knock as they touch the table, a brush of porcelain on cloth, the lift, and the verdicts.
save("panels/cup-down.wav", mix(*((index * 0.03, noise(0.12, decay=40, brightness=0.25, seed=index + 1), 1)
                                  for index in range(3))), peak=0.5)
save("panels/cup-slide.wav", noise(0.22, decay=12, brightness=0.12, attack=0.04, seed=7), peak=0.3)
save("panels/cup-lift.wav", tone(note(-5), 0.25, decay=10, glide_to=note(2), partials=((1, 1), (2, 0.2))),
     peak=0.3)
save("panels/cup-right.wav", mix(*((index * 0.11, bell(note(step), 0.9, 5), 1 - index * 0.15)
                                   for index, step in enumerate((7, 11, 14, 19)))), peak=0.5)
save("panels/cup-wrong.wav", mix((0, tone(note(-2), 0.5, decay=5, partials=((1, 1), (2, 0.3))), 1),
                                 (0.16, tone(note(-7), 0.7, decay=4, partials=((1, 1), (2, 0.3))), 0.9)), peak=0.4)

# The die: a knock on wood for each bounce, and the rattle of the throw.
save("panels/dice-hit.wav", mix((0, noise(0.09, decay=55, brightness=0.5, seed=11), 1),
                                (0, tone(note(-17), 0.08, decay=50), 0.5)), peak=0.6)
save("panels/dice-throw.wav", mix(*((index * 0.045, noise(0.05, decay=70, brightness=0.6, seed=20 + index),
                                     1 - index * 0.08) for index in range(8))), peak=0.4)

# The wheel: the flap's click against a pin, the win and the loss.
save("panels/wheel-tick.wav", mix((0, noise(0.03, decay=150, brightness=0.8, seed=31), 1),
                                  (0, tone(note(26), 0.03, decay=120), 0.4)), peak=0.5)
save("panels/wheel-win.wav", mix(*((index * 0.09, bell(note(step), 1.2, 4), 1 - index * 0.1)
                                   for index, step in enumerate((12, 16, 19, 24, 28)))), peak=0.5)
save("panels/wheel-lose.wav", mix((0, bell(note(3), 0.8, 5), 1), (0.18, bell(note(-2), 1.0, 4), 0.8)), peak=0.4)
save("panels/picker-tick.wav", tone(note(19), 0.05, decay=80, partials=((1, 1), (3, 0.2))), peak=0.3)

# Cards: a paper slide.
save("panels/card-swipe.wav", noise(0.25, decay=10, brightness=0.35, attack=0.03, seed=41), peak=0.35)

# Stacking: a block set down, a perfect fit, a piece falling away, the finish.
save("panels/stack-place.wav", mix((0, noise(0.1, decay=45, brightness=0.3, seed=51), 1),
                                   (0, tone(note(-12), 0.12, decay=35), 0.6)), peak=0.5)
save("panels/stack-perfect.wav", mix((0, bell(note(17), 0.6, 6), 1), (0.07, bell(note(24), 0.6, 6), 0.7)),
     peak=0.45)
save("panels/stack-fall.wav", tone(note(0), 0.45, decay=5, glide_to=note(-19), partials=((1, 1), (2, 0.25))),
     peak=0.3)
save("panels/stack-win.wav", mix(*((index * 0.1, bell(note(step), 1.1, 4), 1) for index, step in
                                   enumerate((10, 14, 17, 22)))), peak=0.5)
save("panels/stack-lose.wav", mix((0, tone(note(-10), 0.6, decay=4, partials=((1, 1), (2, 0.4))), 1),
                                  (0.2, tone(note(-15), 0.8, decay=3, partials=((1, 1), (2, 0.4))), 0.8)), peak=0.4)
