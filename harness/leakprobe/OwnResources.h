#pragma once

// Counts of this process's own resources, by ways that work under Wine
// (whose GetProcessHandleCount, GetGuiResources and PrivateUsage answer 0).

// Committed private memory, summed over a VirtualQuery walk.
long long CommittedPrivateBytes();

// This process's GDI objects of any type, by GetObjectType over the handle
// range.
long long OwnGdiObjects();

// This process's menus, by IsMenu over the USER handle range.
long long OwnMenus();

// This process's windows: top-level ones, hidden ones too, the message-only
// ones and all their descendants.
long long OwnWindows();

// The calling thread's windows: those it owns at the top level, hidden ones
// too, with all their descendants.
long long ThreadWindows();
