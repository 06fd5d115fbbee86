#pragma once

#include <QByteArray>
#include <QString>

// What a picture file's own fields claim, set against the bytes it holds. The decoders allocate, and
// often clear, what a length or size field claims before they find the data missing: a PNG text
// chunk claiming 1.7 GB costs 1.7 GB. A file whose claims cannot be true is refused before any
// decoder sees it. Walking the fields costs no more than reading the bytes once.
namespace platform {

enum class PictureClaim {
    Fits,
    // A length field (a PNG chunk, a JPEG segment, a GIF block or colour table, a BMP header,
    // colour table or pixel offset) reaches past the end of the file.
    BeyondFile,
    // The pixels the picture's size asks for cannot be in the file, even at the format's densest
    // coding: BMP rows, GIF frames and JPEG blocks that are not there.
    PixelsBeyondData,
};

// The claims of a BMP, GIF, PNG or JPEG file, told by its first bytes; any other bytes fit. A
// field that a file is cut before is no claim: the decoder refuses such a file cheaply.
PictureClaim checkPictureClaims(const QByteArray& data);
// The same with every frame of a GIF, for the readers that decode all of them.
PictureClaim checkMovieClaims(const QByteArray& data);
// Whether the claims of a file's bytes, taken as a movie, fit; true when it cannot be opened, for
// its reader to say why.
bool movieFileClaimsFit(const QString& fileName);

// The blocks of a GIF, walked without decoding a pixel.
struct GifOutline {
    // CutShort: a block reaches past the end of the file; NoTrailer: the blocks are whole, but the
    // file ends without the trailer.
    enum class Fault { None, NotGif, CutShort, NoTrailer, UnknownBlock };
    Fault fault = Fault::None;
    int frames = 0; // frames walked to their end
    int width = 0;  // the screen, grown by frames reaching beyond it
    int height = 0;
    bool pixelsBeyondData = false; // a frame has more pixels than its data can give
};
// Walks to the trailer, or, when lastFrame is above 0, to the end of that frame.
GifOutline outlineGif(const QByteArray& data, int lastFrame = 0);

} // namespace platform
