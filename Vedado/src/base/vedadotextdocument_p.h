#pragma once

#include <QTextDocument>

/// A rich-text document that does not decode a picture of more than MostDecodedPixels. Qt decodes every picture that
/// an image element names, from a file or from the text itself, at the size that its header claims, when the text is
/// laid out; such a picture shows as a missing one.
class VedadoTextDocument : public QTextDocument
{
public:
    using QTextDocument::QTextDocument;

protected:
    QVariant loadResource(int type, const QUrl &name) override;
};
