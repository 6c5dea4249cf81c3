#include "vedadonulloutput.h"

VedadoNullOutput::VedadoNullOutput(VedadoOutput *output, QObject *parent) : VedadoOutput(parent), m_output(output)
{
    VedadoOutput::setOutput(Null);
    setPageFromTo(0, 0);
    if (output)
        scale()->setDpi(output->scale()->dpi());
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
