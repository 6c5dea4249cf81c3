#pragma once

/// A place for a host's demonstration data; it holds none.
class DIZDemoData
{
public:
    DIZDemoData() = default;
};
