#pragma once
// The numbers the program and the page share: the reports, the keys, the bits of a key's report,
// the kinds of control, and the modifiers of the keys the dialog takes. The page names them and
// holds none of its own: the program hands every one over at its start.

namespace web_widgets {

void HandNumbersToPage();

}  // namespace web_widgets
