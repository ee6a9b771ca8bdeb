#pragma once

// Whether this module traces: on unless the environment variable
// DUVAK_TRACE_<module name> holds exactly "0".
class CTraceSwitch {
public:
    CTraceSwitch();
    ~CTraceSwitch() {}

    const char* ModuleName() const { return m_szModuleName; }
    bool IsEnabled() const { return m_bEnabled; }

private:
    char m_szModuleName[16];  // upper case, without the extension
    bool m_bEnabled;
};

extern CTraceSwitch g_traceSwitch;
