#pragma once

#include <QPixmap>

#include <optional>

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

/// The drawing as Qt's SVG reader is to be given it, or none when it is not to be drawn, and then `problem`, when
/// given, says why. Qt reads every picture that a drawing's image elements name, from a file or from the drawing
/// itself, while it loads the drawing, and decodes each whole; it would read a file by its name again after any check.
/// So each picture that names a file stands in the drawing given back as the bytes read from the file that was
/// checked, found as Qt's reader finds it, and one that names no file is left out, as Qt leaves it out; so does a
/// style sheet that Qt would read from a file, as the drawing's own. A drawing is not drawn when a picture or a style
/// sheet of it names a pipe or a device or a file beyond MostTextFileBytes, when its pictures claim
/// more than MostDecodedPixels together, when it holds drawings nested more than four deep, or when it is compressed,
/// so that its pictures cannot be seen. Names relative to no folder are taken relative to the current one, as Qt
/// takes them. A drawing that names no file is given back as it stands.
std::optional<QByteArray> checkedDrawing(const QByteArray &svg, const QString &folder = {}, QString *problem = nullptr);

/// Why the drawing is not to be drawn (checkedDrawing()), or empty when it may be.
QString drawingProblem(const QByteArray &svg, const QString &folder = {});

/// The picture that the bytes of an image file hold; null when they hold none, or one of more than MostDecodedPixels,
/// which is then not decoded and `problem`, when given, says why. With a holder, a picture that does not fit in place
/// of what it holds, or `beside` them, is not decoded either.
QPixmap decodedPicture(const QByteArray &bytes, QString *problem = nullptr, const HeldPixels *holder = nullptr,
                       bool beside = false);
/// As decodedPicture(), for the image file of that name, found as Qt's image reader finds it: the name itself or the
/// name with the suffix of a format Qt reads; none when that is a pipe or a device. A drawing is drawn as
/// checkedDrawing() gives it.
QPixmap pictureFromFile(const QString &fileName, QString *problem = nullptr, const HeldPixels *holder = nullptr,
                        bool beside = false);
