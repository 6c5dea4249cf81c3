#pragma once

#include "vedadopicture_p.h"

#include <QTextDocument>

/// A rich-text document that does not decode a picture of more than MostDecodedPixels, nor one that does not fit
/// beside the pictures of all the reports (HeldPixels). Qt decodes every picture that an image element names, from a
/// file or from the text itself, at the size that its header claims, when the text is laid out, and keeps it until
/// the document is cleared; such a picture shows as a missing one. Pictures, and the style sheets that a text links or
/// imports from files, are read only from the regular files that were opened, as Qt's reader finds them.
class VedadoTextDocument : public QTextDocument
{
public:
    using QTextDocument::QTextDocument;

    void clear() override;

protected:
    QVariant loadResource(int type, const QUrl &name) override;

private:
    HeldPixels m_heldPixels;
};
