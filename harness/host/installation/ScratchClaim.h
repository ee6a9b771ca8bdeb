#pragma once
#include <windows.h>
#include <string>

// The name of a test's scratch folder or registry key, claimed for as long
// as the object lives by a named mutex. A process that crashed leaves its
// scratch behind and Wine hands its id to a later process, so a name is
// never made of the process id alone; and a scratch whose name no live
// process claims any more is stale, free to be removed.
class CScratchClaim {
public:
    // Claims "<prefix>-<process id>-<start tick>-<count>".
    explicit CScratchClaim(const char* prefix);
    ~CScratchClaim();
    CScratchClaim(const CScratchClaim&) = delete;
    CScratchClaim& operator=(const CScratchClaim&) = delete;

    const std::string& Name() const { return m_name; }

    // True when no live process claims that name.
    static bool IsStale(const std::string& name);

    // Remove what crashed processes left behind: the folders in parent whose
    // names begin with prefix and a dash, and the subkeys of the key root
    // of hive, that no live process claims.
    static void RemoveStaleFolders(const std::string& parent, const char* prefix);
    static void RemoveStaleKeys(HKEY hive, const std::string& root);

private:
    std::string m_name;
    HANDLE m_mutex = nullptr;  // owned: closed by the destructor, which ends the claim
};
