#pragma once

#include <string>
#include <vector>

class QFileDialog;
class QWidget;

namespace CommonKit {

// The paths chosen in a file dialog that the user closed with OK, in order.
std::vector<std::string> getSelectedFilesDialog(const QFileDialog& dialog);

// The primary screen's pixels per logical inch divided by 96, at least 1.0
// (1.25 on a 120-dpi screen); computed on the first call (1.0 without a
// screen) and kept.
double getSystemScaleFactor();

// The width in pixels of the widget's text (a label's, a button's or a line
// edit's text, else its window title) in the widget's own font.
long getWidthCWnd(const QWidget& widget);

} // namespace CommonKit
