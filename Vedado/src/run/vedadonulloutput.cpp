/*
 * Passes questions about fonts and the device on to the output it wraps, copies that output's
 * resolution and generating mode once on construction, and leaves the steps of a pass empty.
 */
#include "vedadonulloutput.h"

VedadoNullOutput::VedadoNullOutput(VedadoOutput *output, QObject *parent) : VedadoOutput(parent), m_output(output)
{
    VedadoOutput::setOutput(Null);
    // isPageInRange() reads page 0 as page 1, so a range from 0 to 0 holds no page at all.
    setPageFromTo(0, 0);
    if (!output)
        return;
    scale()->setDpi(output->scale()->dpi());
    // HTML and text have no end of the page, so there is none to count.
    setGeneratingMode(output->isDocumentTemplateBased() ? ItemsOnly : output->generatingMode());
}

bool VedadoNullOutput::setup()
{
    return true;
}

void VedadoNullOutput::cleanup() {}

void VedadoNullOutput::begin() {}

void VedadoNullOutput::end() {}

void VedadoNullOutput::newPage() {}

QPaintDevice *VedadoNullOutput::device() const
{
    return m_output ? m_output->device() : nullptr;
}

void VedadoNullOutput::adjustFont(QFont &font) const
{
    if (m_output)
        m_output->adjustFont(font);
}
