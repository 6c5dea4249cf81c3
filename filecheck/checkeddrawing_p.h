#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace FileCheck {

/// Why a drawing is not to be drawn; `name` is the file that the drawing names, where the reason is one.
struct DrawingRefusal
{
    enum Reason { None, NotAFile, TooLargeToRead, NestedTooDeep, InflatesTooLarge, TooManyPixels, Unreadable };
    Reason reason = None;
    QString name;
};

bool isDrawingFormat(const QByteArray &format);

/// The drawing as Qt's SVG reader is to be given it, or none when it is not to be drawn, and then `refusal` says why.
/// Qt reads every picture that a drawing's image elements name, from a file or from the drawing itself, while it
/// loads the drawing, and decodes each whole; it would read a file by its name again after any check. So each picture
/// that names a file stands in the drawing given back as the bytes read from the file that was checked, found as Qt's
/// reader finds it, and one that names no file is left out, as Qt leaves it out; so does a style sheet that Qt would
/// read from a file, as the drawing's own. A drawing is not drawn when a picture or a style sheet of it names a pipe
/// or a device or a file beyond MostFileBytes, when its pictures claim more than MostPixels together, when it holds
/// drawings nested more than four deep, or when it is compressed and inflates to more than MostFileBytes. A compressed
/// drawing is given back inflated, so that Qt inflates nothing. Relative names are taken in `folder`, or in the current
/// folder as Qt takes them. A drawing that names no file is given back as it stands.
std::optional<QByteArray> checkDrawing(const QByteArray &svg, const QString &folder, DrawingRefusal &refusal);

} // namespace FileCheck
