/*
 * Matches names against one fixed keyword per kind. Classifying a name runs the single-kind test
 * over the kinds in a set order, so both answers agree.
 */
#include "PluginKeywords.h"

namespace {
const PluginType kKeywordOrder[] = {PLUGIN_TYPE_WIFI, PLUGIN_TYPE_WIMAX, PLUGIN_TYPE_PAN};

const char* PluginKeyword(PluginType type) {
    switch (type) {
    case PLUGIN_TYPE_WIFI:
        return "Talvex";
    case PLUGIN_TYPE_WIMAX:
        return "WiMAX";
    case PLUGIN_TYPE_PAN:
        return "PAN";
    default:
        return nullptr;
    }
}
}  // namespace

bool NameHasKeyword(const CString& name, PluginType type) {
    const char* keyword = PluginKeyword(type);
    return keyword != nullptr && name.Find(keyword) >= 0;
}

PluginType PluginTypeFromName(const CString& name) {
    for (PluginType type : kKeywordOrder) {
        // A name with both "WiMAX" and "PAN" gives PLUGIN_TYPE_WIMAX, tried earlier.
        if (NameHasKeyword(name, type)) return type;
    }
    return PLUGIN_TYPE_NONE;
}
