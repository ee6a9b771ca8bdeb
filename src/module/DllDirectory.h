#pragma once

// Makes the HKLM "SOFTWARE\Kovra\Wireless" value "TalvexBinDir" the
// process's DLL directory; without a usable value the DLL directory becomes
// the empty text.
void SetDllDirectoryFromBinDir();
