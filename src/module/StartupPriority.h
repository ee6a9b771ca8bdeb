#pragma once

// Construction order of the module's start-up globals. Both come before every
// global of default priority (the registered window messages among them),
// lower numbers first; the gap lets a test look in between.
#define RUVO_TRACE_SWITCH_INIT_PRIORITY 200
#define RUVO_APP_INIT_PRIORITY 300
