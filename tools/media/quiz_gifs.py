"""The scratch quizzes' animated pictures (content/online/files/Gifs): gold line art on the night sky, drawn as
SVG frames here and turned into small looping GIFs by ffmpeg (librsvg and palettegen). The server hands them
out under /media/<id>/giphy.gif."""
import math
import subprocess
import tempfile
from pathlib import Path

OUT = Path(__file__).resolve().parents[2] / "content" / "online" / "files" / "Gifs"
WIDTH, HEIGHT = 360, 240
GOLD, NIGHT, RAISED, TEXT = "#E8C170", "#0E0A1F", "#2A2052", "#F4EFFF"
STARS = [(34, 40, 1.6, 0.0), (318, 30, 1.4, 1.3), (300, 200, 1.8, 2.1), (52, 196, 1.3, 3.4), (180, 24, 1.2, 4.2),
         (96, 120, 1.1, 5.0), (270, 112, 1.2, 0.7), (140, 214, 1.4, 2.8)]


def sky(t):
    """The card's ground and its twinkling stars at t (0 to 1 over the loop)."""
    parts = [f'<defs><radialGradient id="g" cx=".5" cy=".45" r=".7"><stop offset="0" stop-color="{RAISED}"/>'
             f'<stop offset="1" stop-color="{NIGHT}"/></radialGradient></defs>',
             f'<rect width="{WIDTH}" height="{HEIGHT}" fill="url(#g)"/>']
    for x, y, r, phase in STARS:
        alpha = 0.35 + 0.6 * (0.5 + 0.5 * math.sin(2 * math.pi * t * 2 + phase))
        parts.append(f'<circle cx="{x}" cy="{y}" r="{r}" fill="{TEXT}" fill-opacity="{alpha:.2f}"/>')
    return parts


def sparkle(x, y, size, alpha):
    s = size
    return (f'<path d="M{x} {y - s}L{x + s * 0.3} {y - s * 0.3}L{x + s} {y}L{x + s * 0.3} {y + s * 0.3}L{x} {y + s}'
            f'L{x - s * 0.3} {y + s * 0.3}L{x - s} {y}L{x - s * 0.3} {y - s * 0.3}Z" fill="{GOLD}" '
            f'fill-opacity="{alpha:.2f}"/>')


def moon_phases(t):
    """The moon waxing from a thin crescent to full and waning again, a halo breathing around it."""
    cx, cy, r = WIDTH / 2, HEIGHT / 2, 62
    parts = sky(t)
    halo = 0.10 + 0.08 * math.sin(2 * math.pi * t)
    parts.append(f'<circle cx="{cx}" cy="{cy}" r="{r + 22}" fill="{GOLD}" fill-opacity="{halo:.2f}"/>')
    parts.append(f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="{NIGHT}" stroke="{GOLD}" stroke-opacity=".35" '
                 f'stroke-width="2"/>')
    # The lit part: a half disc joined to an ellipse whose width runs from -r to r and back.
    phase = math.cos(2 * math.pi * t)
    bulge = r * phase
    sweep = 1 if bulge < 0 else 0
    parts.append(f'<path d="M{cx} {cy - r}A{r} {r} 0 0 1 {cx} {cy + r}A{abs(bulge):.2f} {r} 0 0 {sweep} {cx} '
                 f'{cy - r}Z" fill="{GOLD}"/>')
    parts.append(sparkle(cx + r + 34, cy - r + 6, 9, 0.5 + 0.5 * math.sin(2 * math.pi * t * 3)))
    return parts


def comet(t):
    """A comet crossing the card from left to right with a fading tail, its head pulsing."""
    parts = sky(t)
    x = -60 + (WIDTH + 120) * t
    y = 168 - 100 * t
    angle = math.atan2(-100, WIDTH + 120)
    dx, dy = math.cos(angle), math.sin(angle)
    for step in range(14):
        back = step * 9
        alpha = 0.75 * (1 - step / 14)
        radius = 7 * (1 - step / 16)
        parts.append(f'<circle cx="{x - dx * back:.1f}" cy="{y - dy * back:.1f}" r="{radius:.2f}" fill="{GOLD}" '
                     f'fill-opacity="{alpha:.2f}"/>')
    glow = 14 + 3 * math.sin(2 * math.pi * t * 4)
    parts.append(f'<circle cx="{x:.1f}" cy="{y:.1f}" r="{glow:.1f}" fill="{GOLD}" fill-opacity=".25"/>')
    parts.append(f'<circle cx="{x:.1f}" cy="{y:.1f}" r="8" fill="{TEXT}" stroke="{GOLD}" stroke-width="3"/>')
    return parts


def make(name, draw, frames, fps):
    with tempfile.TemporaryDirectory() as folder:
        for index in range(frames):
            body = "".join(draw(index / frames))
            svg = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{WIDTH}" height="{HEIGHT}" '
                   f'viewBox="0 0 {WIDTH} {HEIGHT}">{body}</svg>')
            Path(folder, f"{index:03d}.svg").write_text(svg)
        OUT.mkdir(parents=True, exist_ok=True)
        subprocess.run(["ffmpeg", "-v", "error", "-y", "-framerate", str(fps), "-i", f"{folder}/%03d.svg",
                        "-filter_complex", "[0:v]split[a][b];[a]palettegen=max_colors=64[p];[b][p]paletteuse",
                        "-loop", "0", str(OUT / f"{name}.gif")], check=True)


make("ay-evreleri", moon_phases, 36, 12)
make("kuyruklu-yildiz", comet, 30, 15)
