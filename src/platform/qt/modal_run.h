#pragma once
// A modal run of a box over its owner that begins and ends as on the desktop platform: the box
// takes the activation when it shows and hands it back to its owner when it closes, whether or
// not a window manager would.

class QDialog;

int RunModalOverOwner(QDialog& box);
