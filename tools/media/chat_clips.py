"""The chat's short video loops: a drifting night nebula in the app's colours (content/media/chat).

VP9 in WebM, small and silent; needs ffmpeg with libvpx.
"""
import subprocess
from pathlib import Path

MEDIA = Path(__file__).resolve().parents[2] / "content" / "media"


def nebula(name, seconds, colours, speed, seed):
    source = (f"gradients=s=360x640:r=24:d={seconds}:speed={speed}:seed={seed}:nb_colors={len(colours)}:"
              + ":".join(f"c{index}={colour}" for index, colour in enumerate(colours)))
    subprocess.run(["ffmpeg", "-v", "error", "-y", "-f", "lavfi", "-i", source, "-vf", "noise=alls=6:allf=t,format=yuv420p",
                    "-c:v", "libvpx-vp9", "-b:v", "0", "-crf", "42", "-row-mt", "1", "-an",
                    str(MEDIA / "chat" / f"{name}.webm")], check=True)


nebula("chat-nebula", 4, ["0x0E0A1F", "0x3B2A78", "0x1F5C63", "0xE8C170"], 0.03, 7)
nebula("cup-steam", 3, ["0x1B1438", "0x2A2052", "0xD3A24C"], 0.05, 3)
