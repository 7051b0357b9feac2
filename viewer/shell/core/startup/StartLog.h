#pragma once

// Writes the four lines that open every run's log, each one message:
//   event "Open Ombrel II";
//   info  the system's name, a blank and "64 bits" or "32 bits";
//   info  "Version : " and the program's four version numbers joined by ".";
//   info  "HDF5 library version: " and the version of the HDF5 library the
//         program runs with (major.minor.release).
void logStartLines();
