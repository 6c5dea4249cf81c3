#pragma once

#include <QChar>

#include <string_view>

namespace ZCBarCodeAlphabet {

/// The position of a character in an alphabet, or -1.
inline int indexIn(std::string_view alphabet, QChar c)
{
    const size_t index = alphabet.find(c.toLatin1());
    return index == std::string_view::npos ? -1 : int(index);
}

} // namespace ZCBarCodeAlphabet
