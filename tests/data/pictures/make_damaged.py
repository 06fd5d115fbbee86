#!/usr/bin/env python3
"""Writes the damaged pictures beside this script. Each is a few hundred bytes whose length or size
fields claim far more than the file holds; a reader that trusts them allocates gigabytes or decodes
a quarter of a gigabyte of pixels that are not there. Run it from anywhere: python3 make_damaged.py
"""
import os
import struct
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))


def write(name, data):
    with open(os.path.join(HERE, name), "wb") as f:
        f.write(data)


def png_chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))


# An 8 x 8 PNG whose text chunk, before the pixels, claims 1.7 GB and holds 270 bytes.
png = b"\x89PNG\r\n\x1a\n" + png_chunk(b"IHDR", struct.pack(">IIBBBBB", 8, 8, 8, 2, 0, 0, 0))
png += struct.pack(">I", 0x66666666) + b"tEXt" + b"Comment\0"
png += (b"A damaged picture: this chunk claims far more bytes than the file holds. " * 4)[: 312 - len(png)]
write("text-claim.png", png)

# A GIF whose screen and only frame are 8192 x 4096 (the largest frame a movie may have), with 250
# bytes of pixel data: LZW codes give at most a few thousand pixels each, so the frame needs
# kilobytes at the very least.
gif = b"GIF89a" + struct.pack("<HHBBB", 8192, 4096, 0x80, 0, 0) + b"\x00\x00\x00\xff\xff\xff"
gif += b"\x2c" + struct.pack("<HHHHB", 0, 0, 8192, 4096, 0)
gif += b"\x02" + bytes([250]) + bytes([0x44] * 250) + b"\x00;"
write("size-claim.gif", gif)

# A 24-bit BMP of 16384 x 4096 (192 MB of rows) that holds 240 bytes of them.
rows = bytes(range(240))
bmp_header = struct.pack("<IiiHHIIiiII", 40, 16384, 4096, 1, 24, 0, 0, 2835, 2835, 0, 0)
bmp = b"BM" + struct.pack("<IHHI", 14 + len(bmp_header) + len(rows), 0, 0, 14 + len(bmp_header))
write("size-claim.bmp", bmp + bmp_header + rows)


# A baseline grey JPEG of 16384 x 4096 (a million 8 x 8 blocks) with 200 bytes of scan. Its Huffman
# tables hold one code each, so every block costs two bits: 800 blocks are here.
def segment(marker, data):
    return b"\xff" + bytes([marker]) + struct.pack(">H", len(data) + 2) + data


jpeg = b"\xff\xd8"
jpeg += segment(0xDB, b"\x00" + bytes([1] * 64))  # quantisation table 0, all ones
jpeg += segment(0xC0, b"\x08" + struct.pack(">HH", 4096, 16384) + b"\x01\x01\x11\x00")
jpeg += segment(0xC4, b"\x00" + bytes([1] + [0] * 15) + b"\x00")  # DC: category 0 only
jpeg += segment(0xC4, b"\x10" + bytes([1] + [0] * 15) + b"\x00")  # AC: end of block only
jpeg += segment(0xDA, b"\x01\x01\x00\x00\x3f\x00")
jpeg += bytes(200) + b"\xff\xd9"
write("size-claim.jpg", jpeg)
