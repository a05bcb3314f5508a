"""The keys of an Onboard panel that TPBDesigner exported, for the typing test.

    onboard_keys.py size PANEL.svg
        the panel's width and height in whole pixels
    onboard_keys.py centres PANEL.svg X Y WIDTH HEIGHT FRAME
        the screen point at the centre of every key, in reading order (top
        to bottom, then left to right), for Onboard's window at X, Y of
        WIDTH x HEIGHT pixels whose keys fill it inside a frame of FRAME
        pixels
"""
import sys
import xml.etree.ElementTree as ET

SVG = "{http://www.w3.org/2000/svg}"


def panel(path):
    root = ET.parse(path).getroot()
    return root, float(root.get("width")), float(root.get("height"))


def main(argv):
    root, width, height = panel(argv[2])
    if argv[1] == "size":
        print(round(width), round(height))
        return 0
    x, y, w, h, frame = (float(v) for v in argv[3:8])
    scale_x = (w - 2 * frame) / width
    scale_y = (h - 2 * frame) / height
    keys = []
    for rect in root.iter(SVG + "rect"):
        if rect.get("id") == "client-area":
            continue
        left, top = float(rect.get("x")), float(rect.get("y"))
        keys.append((top, left, left + float(rect.get("width")) / 2, top + float(rect.get("height")) / 2))
    for _, _, cx, cy in sorted(keys):
        print(round(x + frame + cx * scale_x), round(y + frame + cy * scale_y))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
