#pragma once

#include <QByteArray>
#include <QXmlStreamReader>

#include <functional>

namespace FileCheck {

/// The most characters that the entities of an outside XML document's type may stand for in it, all references
/// together. Qt's reader bounds what each reference adds, to 4,096 characters, but not all of them: a few kilobytes of
/// references to one entity stand for gigabytes.
constexpr qint64 MostEntityCharacters = qint64(1) << 24;

/// Whether the entities that the document type just read by `xml` declares stand for at most MostEntityCharacters
/// where the document holds as many references as `ampersands` counts, each to the longest entity; it is called only
/// where there are entities. An entity that is read from elsewhere is no matter: Qt's reader reports the reference and
/// reads nothing.
bool entitiesWithinBound(const QXmlStreamReader &xml, const std::function<qint64()> &ampersands);

/// The ampersands of the document, which begin each reference. An ampersand is a byte of its own in the encodings that
/// hold all of ASCII and in UTF-16 and UTF-32; another encoding that the document declares is decoded to count them.
qint64 ampersandsIn(const QByteArray &bytes, const QXmlStreamReader &xml);

/// Whether the entities of the document's type, where it has one, stand for at most MostEntityCharacters; only the
/// document's prolog is read, so this comes before the reader that reads it.
bool entitiesWithinBound(const QByteArray &document);
bool entitiesWithinBound(const QString &document);

} // namespace FileCheck
