#pragma once

#include <QVariant>

#include <optional>

namespace Korvan {

/// What QVariant::save() writes, in Base64.
QString encodeFilterValue(const QVariant &value);

/// The reverse, for a text from outside. Nothing when it is damaged, nested too deeply, or of a type whose reader
/// cannot be trusted with it: only plain values, and lists and maps of them, are read.
std::optional<QVariant> decodeFilterValue(const QString &text);

} // namespace Korvan
