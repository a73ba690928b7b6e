#pragma once

// Implemented by views whose text depends on the settings (units, language); the main window
// calls them after the settings dialog reports a change. Never deleted through this interface,
// so the destructor stays protected and non-virtual.
class IOnConfigChanged
{
public:
    virtual void onConfigChanged() = 0;

protected:
    ~IOnConfigChanged() = default;
};
