#!/usr/bin/env python3
"""Writes the picture fixtures of the imaging tests into fixtures/.

Source pictures are generated here; ImageMagick (`convert`) writes every format it can
write, and the formats it cannot write (Paint Shop Pro, RLA, Dr. Halo CUT with palette,
Autodesk CEL, the EPS preview) are written by the small writers below. Run it again only
when a fixture must change; the outputs are committed."""
import os
import struct
import subprocess
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "fixtures")
W, H = 37, 23  # odd width: every row format needs padding


def palette48():
    cols = []
    for i in range(48):
        cols.append(((i * 53) % 256, (i * 97 + 40) % 256, (255 - i * 5) % 256))
    cols[0] = (0, 0, 0)
    cols[1] = (255, 255, 255)
    return cols


def index_at(x, y, n):
    return ((x // 3) + (y // 2) * 5 + (x * y) % 7) % n


def source(n_colours):
    pal = palette48()[:n_colours] if n_colours > 2 else [(0, 0, 0), (255, 255, 255)]
    idx = [[index_at(x, y, len(pal)) for x in range(W)] for y in range(H)]
    return pal, idx


def write_ppm(path, pixels):
    with open(path, "wb") as f:
        f.write(b"P6\n%d %d\n255\n" % (len(pixels[0]), len(pixels)))
        for row in pixels:
            for r, g, b in row:
                f.write(bytes((r, g, b)))


def rgb_rows(pal, idx):
    return [[pal[i] for i in row] for row in idx]


def run(*args):
    subprocess.run(["convert", *args], check=True, cwd=OUT)


def packbits_rows_rla(values):
    """RLA run-length: n >= 0 repeats the next byte n + 1 times, n < 0 copies -n bytes."""
    out = bytearray()
    i = 0
    while i < len(values):
        j = i
        while j + 1 < len(values) and values[j + 1] == values[i] and j - i < 127:
            j += 1
        if j > i:
            out += bytes((j - i, values[i]))
            i = j + 1
        else:
            k = i
            while k < len(values) and k - i < 128 and (k + 1 >= len(values) or values[k + 1] != values[k]):
                k += 1
            k = max(k, i + 1)
            out += bytes(((256 - (k - i)) & 0xFF,)) + bytes(values[i:k])
            i = k
    return bytes(out)


def write_rla(path, pixels):
    h, w = len(pixels), len(pixels[0])
    head = bytearray(740)
    struct.pack_into(">4h", head, 0, 0, w - 1, 0, h - 1)
    struct.pack_into(">4h", head, 8, 0, w - 1, 0, h - 1)
    struct.pack_into(">6h", head, 16, 1, 0, 3, 0, 0, -2)
    struct.pack_into(">h", head, 658, 8)
    lines = []
    for y in range(h - 1, -1, -1):  # bottom row first
        line = bytearray()
        for c in range(3):
            enc = packbits_rows_rla([p[c] for p in pixels[y]])
            line += struct.pack(">H", len(enc)) + enc
        lines.append(bytes(line))
    offset = 740 + 4 * h
    table = bytearray()
    for line in lines:
        table += struct.pack(">I", offset)
        offset += len(line)
    with open(path, "wb") as f:
        f.write(head + table + b"".join(lines))


def halo_rle(values):
    out = bytearray()
    i = 0
    while i < len(values):
        j = i
        while j + 1 < len(values) and values[j + 1] == values[i] and j - i < 126:
            j += 1
        if j > i:
            out += bytes((0x80 | (j - i + 1), values[i]))
            i = j + 1
        else:
            k = i + 1
            while k < len(values) and k - i < 127 and values[k] != values[k - 1]:
                k += 1
            out += bytes((k - i,)) + bytes(values[i:k])
            i = k
    return bytes(out) + b"\x00"


def write_cut(path, pal_path, pal, idx):
    h, w = len(idx), len(idx[0])
    body = bytearray(struct.pack("<3H", w, h, 0))
    for row in idx:
        enc = halo_rle(row)
        body += struct.pack("<H", len(enc)) + enc
    with open(path, "wb") as f:
        f.write(body)
    head = bytearray(b"AH") + struct.pack("<HHBBHH4H", 0xE3, 0, 0x0A, 0, 0, 0, len(pal) - 1, 255, 255, 255)
    head += b"Dr. Halo".ljust(20, b"\0")
    data = bytearray(head)
    for r, g, b in pal:
        if len(data) % 512 > 512 - 6:
            data += b"\0" * (512 - len(data) % 512)
        data += struct.pack("<3H", r, g, b)
    struct.pack_into("<H", data, 4, len(data))
    with open(pal_path, "wb") as f:
        f.write(data)


def write_cel(path, ref_path, pal, idx):
    h, w = len(idx), len(idx[0])
    levels = [(r >> 2, g >> 2, b >> 2) for r, g, b in pal] + [(0, 0, 0)] * (256 - len(pal))
    head = struct.pack("<HHHHHBBI16x", 0x9119, w, h, 0, 0, 8, 0, w * h)
    with open(path, "wb") as f:
        f.write(head + bytes(c for e in levels for c in e) + bytes(i for row in idx for i in row))
    scale = lambda v: (v * 255 + 31) // 63
    write_ppm(ref_path, [[tuple(scale(c) for c in levels[i]) for i in row] for row in idx])


def psp_rle(values):
    out = bytearray()
    i = 0
    while i < len(values):
        j = i
        while j + 1 < len(values) and values[j + 1] == values[i] and j - i < 126:
            j += 1
        if j > i:
            out += bytes((128 + j - i + 1, values[i]))
            i = j + 1
        else:
            k = i + 1
            while k < len(values) and k - i < 128 and values[k] != values[k - 1]:
                k += 1
            out += bytes((k - i,)) + bytes(values[i:k])
            i = k
    return bytes(out)


def psp_block(block_id, initial, rest=b""):
    return b"~BK\0" + struct.pack("<HII", block_id, len(initial), len(initial) + len(rest)) + initial + rest


def write_psp(path, pixels, compression):
    """File format 3: attributes block, then a layer bank with one 24-bit layer."""
    h, w = len(pixels), len(pixels[0])
    attrs = struct.pack("<iidBHHHIBIiH", w, h, 72.0, 1, compression, 24, 1, 1 << 24, 0, w * h * 3, 0, 1)
    channels = b""
    for c in range(3):
        plane = bytes(p[c] for row in pixels for p in row)
        if compression == 0:
            stride = (w + 3) & ~3
            packed = b"".join(plane[y * w:(y + 1) * w].ljust(stride, b"\0") for y in range(h))
        elif compression == 1:
            packed = psp_rle(plane)
        else:
            packed = zlib.compress(plane)
        info = struct.pack("<IIHH", len(packed), len(plane), 0, c + 1)
        channels += psp_block(5, info, packed)
    rect = struct.pack("<4i", 0, 0, w, h)
    layer_info = b"Background".ljust(256, b"\0") + bytes((0,)) + rect + rect + bytes((255, 0, 1, 0, 0))
    layer_info += rect + rect + bytes((0, 0)) + b"\0" * 43 + struct.pack("<HH", 1, 3)
    layer = psp_block(4, layer_info, channels)
    bank = psp_block(3, b"", layer)
    with open(path, "wb") as f:
        f.write(b"Paint Shop Pro Image File\n\x1a\0\0\0\0\0" + struct.pack("<HH", 3, 0))
        f.write(psp_block(0, attrs) + bank)


def write_bmp16(path, ref_path, pixels, masks):
    """16-bit BMP: BI_RGB 5-5-5 when masks is None, else BI_BITFIELDS with the masks."""
    h, w = len(pixels), len(pixels[0])
    stride = (w * 2 + 3) & ~3
    bits = (5, 5, 5) if masks is None else (5, 6, 5)
    shifts = (10, 5, 0) if masks is None else (11, 5, 0)
    extra = b"" if masks is None else struct.pack("<3I", *masks)
    rows, ref = [], []
    for y in range(h - 1, -1, -1):
        row = bytearray()
        for p in pixels[y]:
            v = 0
            for c in range(3):
                v |= (p[c] >> (8 - bits[c])) << shifts[c]
            row += struct.pack("<H", v)
        rows.append(bytes(row.ljust(stride, b"\0")))
    for y in range(h):
        ref.append([tuple(((p[c] >> (8 - bits[c])) * 255 + ((1 << bits[c]) - 1) // 2) // ((1 << bits[c]) - 1)
                          for c in range(3)) for p in pixels[y]])
    offset = 14 + 40 + len(extra)
    info = struct.pack("<IiiHHIIiiII", 40, w, h, 1, 16, 0 if masks is None else 3, stride * h, 2835, 2835, 0, 0)
    with open(path, "wb") as f:
        f.write(b"BM" + struct.pack("<IHHI", offset + stride * h, 0, 0, offset) + info + extra + b"".join(rows))
    write_ppm(ref_path, ref)


def tga_rle(pixels_bytes, size):
    """Targa packets over a flat list of pixels (each `size` bytes)."""
    px = [pixels_bytes[i:i + size] for i in range(0, len(pixels_bytes), size)]
    out = bytearray()
    i = 0
    while i < len(px):
        j = i
        while j + 1 < len(px) and px[j + 1] == px[i] and j - i < 127:
            j += 1
        if j > i:
            out += bytes((0x80 | (j - i),)) + px[i]
            i = j + 1
        else:
            k = i + 1
            while k < len(px) and k - i < 128 and px[k] != px[k - 1]:
                k += 1
            out += bytes((k - i - 1,)) + b"".join(px[i:k])
            i = k
    return bytes(out)


def write_tga(path, pixels, kind, rle=False, top_down=False, pal=None, idx=None):
    """kind: 'rgb24', 'rgb32', 'mapped', 'grey'. Rows bottom-up unless top_down."""
    h, w = len(pixels), len(pixels[0])
    order = range(h) if top_down else range(h - 1, -1, -1)
    data = bytearray()
    for y in order:
        for x in range(w):
            r, g, b = pixels[y][x]
            if kind == "rgb24":
                data += bytes((b, g, r))
            elif kind == "rgb32":
                data += bytes((b, g, r, 0x80))
            elif kind == "mapped":
                data += bytes((idx[y][x] + 2,))  # map starts at index 2
            else:
                data += bytes((g,))
    size = {"rgb24": 3, "rgb32": 4, "mapped": 1, "grey": 1}[kind]
    image_type = {"rgb24": 2, "rgb32": 2, "mapped": 1, "grey": 3}[kind] | (8 if rle else 0)
    cmap = b""
    if kind == "mapped":
        cmap = b"".join(bytes((b, g, r)) for r, g, b in pal)
    descriptor = (0x20 if top_down else 0) | (8 if kind == "rgb32" else 0)
    head = struct.pack("<BBBHHBHHHHBB", 5, 1 if cmap else 0, image_type, 2 if cmap else 0,
                       len(pal) if cmap else 0, 24 if cmap else 0, 0, 0, w, h, size * 8, descriptor)
    with open(path, "wb") as f:
        f.write(head + b"fixt\0" + cmap + (tga_rle(bytes(data), size) if rle else bytes(data)))


def write_pcd(path, rgb_path):
    """Photo CD image pack holding only the Base picture, PhotoYCC as Kodak defines it."""
    raw = open(rgb_path, "rb").read()
    parts = raw.split(maxsplit=4)
    w, h, px = int(parts[1]), int(parts[2]), parts[4]
    assert (w, h) == (768, 512)
    def rgb(x, y):
        o = (y * w + x) * 3
        return px[o], px[o + 1], px[o + 2]
    clamp = lambda v: max(0, min(255, int(round(v))))
    out = bytearray(0x30000)
    out[0x800:0x807] = b"PCD_IPI"
    for pair in range(h // 2):
        lum = [bytearray(w), bytearray(w)]
        c1, c2 = bytearray(w // 2), bytearray(w // 2)
        for half in range(2):
            for x in range(w):
                r, g, b = rgb(x, pair * 2 + half)
                lum[half][x] = clamp((0.299 * r + 0.587 * g + 0.114 * b) / 1.3584)
        for cx in range(w // 2):
            sb = sr = 0.0
            for dy in range(2):
                for dx in range(2):
                    r, g, b = rgb(cx * 2 + dx, pair * 2 + dy)
                    y = 0.299 * r + 0.587 * g + 0.114 * b
                    sb += b - y
                    sr += r - y
            c1[cx] = clamp(sb / 4 / 2.2179 + 156)
            c2[cx] = clamp(sr / 4 / 1.8215 + 137)
        out += lum[0] + lum[1] + c1 + c2
    with open(path, "wb") as f:
        f.write(out)


def write_eps(path, tiff_path):
    ps = b"%!PS-Adobe-3.0 EPSF-3.0\n%%BoundingBox: 0 0 37 23\nshowpage\n"
    tiff = open(tiff_path, "rb").read()
    head = struct.pack("<4s6IH", b"\xC5\xD0\xD3\xC6", 30, len(ps), 0, 0, 30 + len(ps), len(tiff), 0xFFFF)
    with open(path, "wb") as f:
        f.write(head + ps + tiff)


def main():
    os.makedirs(OUT, exist_ok=True)
    pal, idx = source(48)
    pal16, idx16 = source(16)
    pal2, idx2 = source(2)
    rgb = rgb_rows(pal, idx)
    write_ppm(os.path.join(OUT, "source.ppm"), rgb)
    write_ppm(os.path.join(OUT, "source16.ppm"), rgb_rows(pal16, idx16))
    write_ppm(os.path.join(OUT, "source2.ppm"), rgb_rows(pal2, idx2))
    grey = [[(g, g, g) for g in (p[1] for p in row)] for row in rgb]
    write_ppm(os.path.join(OUT, "grey.ppm"), grey)

    # Formats ImageMagick writes.
    run("source.ppm", "-type", "TrueColor", "BMP3:bmp24.bmp")
    run("source.ppm", "-type", "Palette", "BMP3:bmp8.bmp")
    run("source.ppm", "-type", "Palette", "-compress", "RLE", "BMP3:bmp8rle.bmp")
    run("source16.ppm", "-type", "Palette", "BMP3:bmp4.bmp")
    run("source2.ppm", "-type", "Bilevel", "BMP3:bmp1.bmp")
    run("source.ppm", "-type", "TrueColor", "BMP2:bmp_os2.bmp")
    run("source.ppm", "-alpha", "set", "-channel", "A", "-evaluate", "set", "50%", "+channel", "BMP:bmp32.bmp")
    run("source.ppm", "gif8.gif")
    run("source.ppm", "-interlace", "GIF", "gif_interlaced.gif")
    run("source.ppm", "-type", "TrueColor", "PNG24:png24.png")
    run("source.ppm", "PNG8:png8.png")
    run("source.ppm", "-alpha", "set", "-channel", "A", "-evaluate", "set", "30%", "+channel", "PNG32:png_alpha.png")
    run("grey.ppm", "-colorspace", "Gray", "-depth", "16", "PNG:png_grey16.png")
    run("source.ppm", "-type", "TrueColor", "-compress", "None", "tiff_rgb.tif")
    run("source.ppm", "-type", "TrueColor", "-compress", "LZW", "tiff_lzw.tif")
    run("source.ppm", "-type", "TrueColor", "-depth", "16", "-compress", "Zip", "tiff_rgb16.tif")
    run("source.ppm", "-type", "Palette", "tiff_palette.tif")
    run("source.ppm", "-type", "TrueColor", "-define", "tiff:tile-geometry=16x16", "tiff_tiled.tif")
    run("source.ppm", "-type", "TrueColor", "-compress", "None", "-define", "tiff:rows-per-strip=4", "eps_preview.tif")
    run("source.ppm", "-quality", "95", "jpeg_colour.jpg")
    run("grey.ppm", "-colorspace", "Gray", "-quality", "95", "jpeg_grey.jpg")
    run("source.ppm", "-compress", "RLE", "psd_rgb.psd")
    run("source.ppm", "-compress", "None", "psd_raw.psd")
    run("source.ppm", "-type", "Palette", "psd_indexed.psd")
    run("source.ppm", "ppm_binary.ppm")
    run("source.ppm", "-compress", "None", "ppm_text.ppm")
    run("source.ppm", "-depth", "16", "ppm_16bit.ppm")
    run("grey.ppm", "pgm_binary.pgm")
    run("source2.ppm", "pbm_binary.pbm")
    run("source2.ppm", "-compress", "None", "pbm_text.pbm")
    run("source.ppm", "-type", "TrueColor", "pcx_rgb.pcx")
    run("source.ppm", "-type", "Palette", "pcx_palette.pcx")
    run("source2.ppm", "-type", "Bilevel", "pcx_mono.pcx")
    run("source.ppm", "-type", "TrueColor", "dcx_page.dcx")
    run("source.ppm", "-compress", "RLE", "sgi_rle.sgi")
    run("source.ppm", "-compress", "None", "sgi_plain.sgi")
    run("-size", "512x768", "gradient:navy-orange", "-rotate", "90", "-depth", "8", "photo.ppm")

    # Formats written here.
    write_rla(os.path.join(OUT, "rla.rla"), rgb)
    write_cut(os.path.join(OUT, "halo.cut"), os.path.join(OUT, "halo.pal"), pal, idx)
    write_cut(os.path.join(OUT, "halo_nopal.cut"), os.path.join(OUT, "unused.pal"), pal, idx)
    os.remove(os.path.join(OUT, "unused.pal"))
    write_ppm(os.path.join(OUT, "halo_nopal_ref.ppm"), [[(i, i, i) for i in row] for row in idx])
    write_cel(os.path.join(OUT, "autodesk.cel"), os.path.join(OUT, "autodesk_ref.ppm"), pal, idx)
    write_psp(os.path.join(OUT, "psp_rle.psp"), rgb, 1)
    write_psp(os.path.join(OUT, "psp_lz77.psp"), rgb, 2)
    write_psp(os.path.join(OUT, "psp_raw.psp"), rgb, 0)
    write_eps(os.path.join(OUT, "preview.eps"), os.path.join(OUT, "eps_preview.tif"))
    write_bmp16(os.path.join(OUT, "bmp16_555.bmp"), os.path.join(OUT, "bmp16_555_ref.ppm"), rgb, None)
    write_bmp16(os.path.join(OUT, "bmp16_565.bmp"), os.path.join(OUT, "bmp16_565_ref.ppm"), rgb,
                (0xF800, 0x07E0, 0x001F))
    write_tga(os.path.join(OUT, "tga_plain.tga"), rgb, "rgb24")
    write_tga(os.path.join(OUT, "tga_rle.tga"), rgb, "rgb24", rle=True)
    write_tga(os.path.join(OUT, "tga_top_down32.tga"), rgb, "rgb32", top_down=True)
    write_tga(os.path.join(OUT, "tga_mapped_rle.tga"), rgb, "mapped", rle=True, pal=pal, idx=idx)
    write_tga(os.path.join(OUT, "tga_grey.tga"), grey, "grey")
    write_pcd(os.path.join(OUT, "photo.pcd"), os.path.join(OUT, "photo.ppm"))
    subprocess.run(["convert", "photo.ppm", "photo.png"], check=True, cwd=OUT)
    os.remove(os.path.join(OUT, "photo.ppm"))
    os.remove(os.path.join(OUT, "eps_preview.tif"))


if __name__ == "__main__":
    main()
