#pragma once
#include "CArray.h"

class CPluginContext;

// Files each context of the list under its kind, in list order, so that a
// later context of a kind replaces an earlier one. The field of a kind that
// is not listed keeps its value; contexts of no kind are left out.
void FileContextsByKind(const CArray<CPluginContext*, CPluginContext*>& plugins, CPluginContext*& wiFi,
                        CPluginContext*& wiMax, CPluginContext*& pan);
