#pragma once

#include <QPixmap>

/// The most pixels that a raster picture from a definition, a column, a file or a download is decoded to: a
/// photograph of 100 megapixels or a page of A4 scanned at 1200 dpi fits, and takes 1 GiB at 32 bits a pixel. A file
/// of a few hundred bytes can claim far more, and a decoder takes all the memory it claims before it reads a row.
constexpr qint64 MostDecodedPixels = qint64(1) << 28;

/// The pixels of the decoded pictures that one item or document holds. All that the program's reports hold together
/// stay within MostDecodedPixels: a definition of a few hundred kilobytes can hold dozens of pictures that each claim
/// nearly as many. A copy holds nothing.
class HeldPixels
{
public:
    HeldPixels() = default;
    HeldPixels(const HeldPixels &) {}
    HeldPixels &operator=(const HeldPixels &) { return *this; }
    ~HeldPixels() { release(); }

    /// Whether a picture of that many pixels may be decoded in place of those held here, or beside them.
    bool fits(qint64 pixels, bool beside = false) const;
    void replace(qint64 pixels);
    void add(qint64 pixels);
    void release() { replace(0); }

private:
    qint64 m_pixels = 0;
};

/// Why the drawing is not to be drawn, or empty when it may be. Qt reads every picture that a drawing's image elements
/// name, from a file or from the drawing itself, while it loads the drawing: a pipe or a device would be waited for or
/// read without end, and each picture is decoded whole. So a drawing is not drawn when a picture of it names no
/// regular file, when its pictures claim more than MostDecodedPixels together, or when it is compressed, so that its
/// pictures cannot be seen. Names relative to no folder are taken relative to the current one, as Qt takes them.
QString drawingProblem(const QByteArray &svg, const QString &folder = {});

/// The picture that the bytes of an image file hold; null when they hold none, or one of more than MostDecodedPixels,
/// which is then not decoded and `problem`, when given, says why. With a holder, a picture that does not fit in place
/// of what it holds is not decoded either.
QPixmap decodedPicture(const QByteArray &bytes, QString *problem = nullptr, const HeldPixels *holder = nullptr);
/// As decodedPicture(), for the image file of that name.
QPixmap pictureFromFile(const QString &fileName, QString *problem = nullptr, const HeldPixels *holder = nullptr);
