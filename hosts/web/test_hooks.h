#pragma once
// The test build's hooks (PK_WEB_TEST_HOOKS): the browser suite steps frames on a held clock, opens
// screens and reads counters. The shipped build has none of them.

namespace web {

// True when the page was opened as index.html?paused: the clock starts held and frames come only
// from pk_test_advance.
bool pageAsksPausedClock();

}  // namespace web
