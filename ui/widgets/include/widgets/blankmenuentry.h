#pragma once

class QAction;
class QMenuBar;

// Adds an entry without a caption to the bar: a blank slot, not a
// separator, so that it takes its place in the bar's layout. It is no stop
// for anyone: it is disabled, which the keyboard passes over when it steps
// through the bar, and screen readers meet it as a separator that is not
// shown, with no name to read and nothing to press.
QAction *addblankentry(QMenuBar *bar);
