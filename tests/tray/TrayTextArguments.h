// Every text argument of the sub-plug-in access object but the parents of
// the submenu operations, as a sub-plug-in built apart passes it, and what the
// host then receives for it.
#pragma once
#include <functional>
#include <string>
#include <vector>
#include "RuvoTrayFwkAccess.h"

enum class TextRole {
    Label,      // resolved (string ids too), relabelled while combined, then sent
    Text,       // sent as given while carried out (alone, for the tray owner)
    Refused,    // never read: the operation is refused
};

struct TrayTextArgument {
    const char* name;  // the operation, and which of its texts
    TextRole role;
    size_t size;  // of the host's field: 80 or 256
    std::function<FrameworkResult(CRuvoTrayFwkAccess&, const char*)> call;
    UINT command;  // what the host receives; 0 when refused
    // The host's record of the request, for the text as it arrives.
    std::function<std::string(const std::string&)> fields;
};

const std::vector<TrayTextArgument>& TrayTextArguments();
