#pragma once

class COmbrel2Doc;

// Runs the document's repack worker in its progress window.
void repackInWindow(COmbrel2Doc& document);
