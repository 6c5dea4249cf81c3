#pragma once

#include "vedadooutput.h"

/// The output of the counting pass of a double-pass run. No page is in its range, so nothing is painted, but text is
/// measured with the resolution and the font sizes and on the device of the output it stands for.
class VedadoNullOutput : public VedadoOutput
{
    Q_OBJECT
public:
    explicit VedadoNullOutput(VedadoOutput *output, QObject *parent = nullptr);

    bool setup() override;
    void cleanup() override;
    void begin() override;
    void end() override;
    void newPage() override;
    QPaintDevice *device() const override;
    using VedadoOutput::adjustFont;
    void adjustFont(QFont &font) const override;

private:
    QPointer<VedadoOutput> m_output;
};
