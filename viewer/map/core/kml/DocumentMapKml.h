#pragma once

#include <string>

class COmbrel2Doc;

// The KML of a document's map pane. The electrodes of each selected
// channel's quadrupole are marked with their role letter, each mark in a
// folder of its own ("v" for a V channel, "i" for an I channel): first the
// other selected V channels (M, N, then A, B unless A and B come from the I
// channels) and, when they do, the other selected I channels (A, B), all in
// the disabled styles; then the current V channel and the current I channel
// in the same way, in the full styles. Every other electrode of the project
// has one unnamed neutral mark per location. withInfinite admits electrodes
// at infinity, withZero those whose raw position is all zeros.
//
// An electrode that cannot be read, and a current channel missing from its
// map, is logged and left out; an error over the other selected channels
// leaves to the caller.
std::string documentMapKml(const COmbrel2Doc& document, bool withInfinite, bool withZero);
