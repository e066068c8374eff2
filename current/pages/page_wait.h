// The pauses of the access-point, WDS and mesh tabs (a restart of the adapter, the sharing
// steps): on the window thread they pump messages; tests make them instant and record them.
#pragma once

using PageWaitFunction = void (*)(unsigned ms);

void PageWait(unsigned ms);
// Null restores the pumping wait.
void SetPageWaitFunction(PageWaitFunction wait);
