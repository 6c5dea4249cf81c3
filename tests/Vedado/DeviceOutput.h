#pragma once

#include "vedadooutput.h"

#include <QPainter>

/// A report output onto a given paint device, for painting items without a run. It paints while it lives.
class DeviceOutput : public VedadoOutput
{
public:
    explicit DeviceOutput(QPaintDevice *device, OutputType type = Image) : m_device(device)
    {
        setOutput(type);
        setResolution(device->logicalDpiX());
        setPainter(new QPainter(device));
    }

    bool setup() override { return true; }
    void cleanup() override {}
    void begin() override {}
    void end() override {}
    void newPage() override {}
    QPaintDevice *device() const override { return m_device; }

private:
    QPaintDevice *m_device;
};
