#pragma once

// How many blocks from this program's operator new are not yet deleted.
// Comparing it before and after a piece of work shows whether the work
// leaked anything it allocated.
long OutstandingAllocations();
