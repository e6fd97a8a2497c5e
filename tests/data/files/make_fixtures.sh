#!/usr/bin/env bash
# Remakes the image-file fixtures with tools that this library did not write: ImageMagick makes
# the files, and ImageMagick (or, for JPEG, libjpeg-turbo's djpeg) decodes each into its
# reference: raw 8-bit red, green, blue, alpha (straight), rows from the top.
set -euo pipefail
cd "$(dirname "$0")"
im=/usr/bin/convert
export SOURCE_DATE_EPOCH=0  # no creation times in the files

# Reference pixels of a JPEG as djpeg decodes it, alpha 255.
djpeg_reference() {
  djpeg -pnm "$1" | python3 -c '
import sys
data = sys.stdin.buffer.read()
fields, pos = [], 0
while len(fields) < 4:
    while data[pos:pos + 1].isspace(): pos += 1
    start = pos
    while not data[pos:pos + 1].isspace(): pos += 1
    fields.append(data[start:pos])
pixels = data[pos + 1:]
channels = 3 if fields[0] == b"P6" else 1
out = bytearray()
for i in range(0, len(pixels), channels):
    px = pixels[i:i + channels]
    out += (px if channels == 3 else px * 3) + b"\xff"
sys.stdout.buffer.write(out)' > "$2"
}

png_plain=(-define png:exclude-chunks=date,time)
scene=(-size 24x16 gradient:'#ff8000-#0040ff' -fill '#20c040' -draw 'rectangle 3,2 10,9' -fill '#f0f0f0' -draw 'circle 18,10 21,12')

"$im" "${scene[@]}" -quality 85 -sampling-factor 2x2 photo.jpg
djpeg_reference photo.jpg photo.jpg.rgba
"$im" "${scene[@]}" -colorspace Gray -interlace JPEG -quality 90 grey_progressive.jpg
djpeg_reference grey_progressive.jpg grey_progressive.jpg.rgba

# Straight alpha running from 0 at the left to 255 at the right.
"$im" "${scene[@]}" -alpha set -channel A -fx 'i/(w-1)' +channel -depth 8 "${png_plain[@]}" alpha.png
"$im" "${scene[@]}" -depth 16 "${png_plain[@]}" deep16.png
"$im" "${scene[@]}" -colorspace Gray -threshold 50% -define png:bit-depth=1 -define png:color-type=0 "${png_plain[@]}" mono1.png
"$im" "${scene[@]}" -alpha set -channel A -fx 'i<6 ? 0 : 1' +channel -colors 16 transparent.gif
"$im" "${scene[@]}" -compress lzw picture.tif
"$im" "${scene[@]}" -colors 16 -type Palette -compress RLE BMP3:palette_rle8.bmp
"$im" "${scene[@]}" -alpha set -channel A -fx 'j/(h-1)' +channel -define bmp:format=bmp4 alpha32.bmp
"$im" "${scene[@]}" -alpha set -channel A -fx 'i/(w-1)' +channel -define webp:lossless=true alpha_lossless.webp
for f in alpha.png deep16.png mono1.png transparent.gif picture.tif palette_rle8.bmp alpha32.bmp alpha_lossless.webp; do
  "$im" "$f" -depth 8 "rgba:$f.rgba"
done
