/*
 * Sorts the contexts of a plug-in list by m_nType into three pointers passed by reference; they
 * stay borrowed, since the list's contexts are neither copied nor taken over.
 */
#include "ContextsByKind.h"
#include "PluginContext.h"
#include "PluginType.h"

void FileContextsByKind(const CArray<CPluginContext*, CPluginContext*>& plugins, CPluginContext*& wiFi,
                        CPluginContext*& wiMax, CPluginContext*& pan) {
    for (INT_PTR i = 0; i < plugins.GetSize(); ++i) {
        CPluginContext* context = plugins.GetAt(i);
        // ReleasePlugins sets entries to null before it empties the list.
        if (context == nullptr) continue;
        switch (context->m_nType) {
        case PLUGIN_TYPE_WIFI:
            wiFi = context;
            break;
        case PLUGIN_TYPE_WIMAX:
            wiMax = context;
            break;
        case PLUGIN_TYPE_PAN:
            pan = context;
            break;
        default:
            break;
        }
    }
}
