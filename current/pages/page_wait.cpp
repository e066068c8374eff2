/*
 * Sends each pause through a replaceable function pointer, atomic so that one thread can swap it
 * while another calls PageWait.
 */
#include "current/pages/page_wait.h"

#include "current/engine/runtime/pumping_wait.h"

#include <atomic>

namespace {

void PumpingPageWait(unsigned ms) {
    WaitPumping(ms);
}
std::atomic<PageWaitFunction> s_pageWait{PumpingPageWait};

} // namespace

void PageWait(unsigned ms) {
    s_pageWait.load()(ms);
}

void SetPageWaitFunction(PageWaitFunction wait) {
    s_pageWait = wait ? wait : PumpingPageWait;
}
