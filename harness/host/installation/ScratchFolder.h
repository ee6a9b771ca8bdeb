#pragma once
#include <string>
#include "ScratchClaim.h"

// A new folder under the temporary folder named by a claim of prefix, claimed
// for as long as the object lives and removed with all it holds when it goes
// (a file still loaded as a library stays, and so its folders: the next
// scratch folder of the same prefix sweeps them once no process claims them).
// Throws std::runtime_error when the folder cannot be made.
class CScratchFolder {
public:
    explicit CScratchFolder(const char* prefix);
    ~CScratchFolder();
    CScratchFolder(const CScratchFolder&) = delete;
    CScratchFolder& operator=(const CScratchFolder&) = delete;

    // The folder, ending in '\'.
    const std::string& Path() const { return m_path; }

private:
    CScratchClaim m_claim;  // first in, last out: keeps the folder from being swept as stale
    std::string m_path;
};
