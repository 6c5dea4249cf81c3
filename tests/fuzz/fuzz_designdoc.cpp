// A report opened in the designer, drawn, saved as text and opened again.

#include "DesignerWindow.h"
#include "Fuzzing.h"

#include "dizdesignsection.h"
#include "dizdocument.h"

#include <memory>

void Fuzzing::run(const QByteArray &input)
{
    if (mayLoop(input))
        return;
    auto document = std::make_unique<DIZDocument>(designerWindow());
    // A refusal is a fair answer to a broken input, so it is not a finding.
    if (!document->load(writeFile("report.rdx", input)))
        return;
    document->resize(600, 400);
    // Paints the document into a pixmap without showing it, so the drawing code runs on what was
    // loaded.
    document->grab();

    const QString saved = document->saveToString();
    require(!saved.isEmpty(), "a report that opened can be saved");
    // The first document stays alive beside the second, because their section counts are compared
    // below.
    auto again = std::make_unique<DIZDocument>(designerWindow());
    require(again->load(writeFile("again.rdx", saved.toUtf8())), "a report that was saved opens again");
    require(again->designSections().size() == document->designSections().size(),
            "a report that was saved keeps its sections");
}
