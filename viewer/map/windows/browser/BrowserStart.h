#pragma once

// What the embedded browser needs of the process; called before the
// QApplication is made. The browser's helper processes share the window's
// graphics context, and they run without their sandbox only when the program
// runs as the superuser, where the sandbox refuses to start at all.
void prepareEmbeddedBrowser();
