#pragma once

class VedadoSource;

/// Lets a host give reports and designer documents its own kind of VedadoSource.
class VedadoSourceFactory
{
public:
    virtual ~VedadoSourceFactory();

    /// The caller owns the result.
    virtual VedadoSource *createReportSource();
};
