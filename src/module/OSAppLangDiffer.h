#pragma once

// Stores differ as HKLM "SOFTWARE\Kovra\Wireless" "OSAppLangDiffer" unless
// the same number is stored there already. Only an existing key is written;
// failures are not reported.
void RecordOSAppLangDiffer(long differ);
