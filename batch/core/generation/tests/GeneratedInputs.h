#pragma once

#include "testsupport/readerfiles/jnr/TmqEncoder.h"
#include "testsupport/recorderfiles/BinxEncoder.h"
#include "testsupport/recordings/Recordings.h"

#include <cstddef>
#include <string>

namespace generationtests {

// The noiseless survey that the recordings come from: one injection seen by
// a current recorder (one channel) and a voltage recorder (three channels),
// 400 samples of 10 ms from 2023-11-14 22:13:20 UTC.
const recordings::SurveySetup& surveySetup();
constexpr std::size_t s_voltage_channels = 3;

// The survey's recordings written by the Tarkel encoder. Name them
// "in<user>-<serial>@231114_221320.iab" and "vp<user>-<serial>@231114_221320.vmn":
// the reader takes the unit's numbers from the name.
void writeCurrentRecording(const std::string& path);
void writeVoltageRecording(const std::string& path);

// A grid origin in latitude and longitude (coordinate type 4) with the
// orientation as the file records it (the global orientation plus 90).
jnrfiles::JnrGridFields tmqLatLongGrid(double latitude, double longitude, double altitude,
                                       double recordedOrientation);
testsupport::BinxEncodedGrid binxLatLongGrid(double latitude, double longitude, double altitude,
                                             double recordedOrientation);

// Result files of `records` receiver records, each of its own V channel
// (1, 2, ...), every record on the grid given.
std::string tmqFile(const jnrfiles::JnrGridFields& grid, std::size_t records);
std::string binxFile(const testsupport::BinxEncodedGrid& grid, bool onGlobalGrid,
                     std::size_t records);
std::string binFile(std::size_t records);

} // namespace generationtests
