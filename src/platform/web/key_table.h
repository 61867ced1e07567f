#pragma once
// The keys the page takes from the browser for the dialog manager. A key handler in the page
// must decide at once whether the browser's default action runs, before the program has seen
// the key, so the page holds the table and the program fills it at its start.

namespace web_widgets {

void TakeDialogKeys();

}  // namespace web_widgets
