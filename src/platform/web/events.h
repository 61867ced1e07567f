#pragma once
// The page's reports of what the user did, queued on the page's side as they happen and handed
// to the sink from inside WaitForEvents, where a handler may run a modal loop of its own.

namespace web_widgets {

// Hands every report queued now to the sink, in order; false when there was none.
bool DeliverQueuedEvents();

}  // namespace web_widgets
