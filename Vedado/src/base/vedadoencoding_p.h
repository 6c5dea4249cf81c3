#pragma once

#include <QString>
#include <QTextCodec>

/// XML or HTML text with a numeric reference in the place of each character that the codec lacks.
inline QString withCharacterReferences(const QString &text, const QTextCodec *codec)
{
    if (!codec || codec->name() == "UTF-8" || codec->canEncode(text))
        return text;

    QString result;
    result.reserve(text.size());
    for (const uint code : text.toUcs4()) {
        const QString character = QString::fromUcs4(&code, 1);
        const bool fits = code < 0x80 || codec->canEncode(character);
        result += fits ? character : QStringLiteral("&#%1;").arg(code);
    }
    return result;
}
