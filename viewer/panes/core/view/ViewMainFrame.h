#pragma once

// What a document view asks of the main frame at its initial update.
class ViewMainFrame {
public:
    virtual ~ViewMainFrame() = default;

    // Selects what the command line named in the document.
    virtual void forceCommandLineSelection() = 0;
    // Whether the A and B positions of a result come from the I file.
    virtual void setApplyCaCbFromI(bool fromI) = 0;
};
