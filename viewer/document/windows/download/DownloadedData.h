#pragma once

class SamrelOrvex_File;
struct ApplicationState;

// Turns a device download into the application's downloaded data, which the
// next new document takes: its measures become the downloaded result file
// (replacing the one held), and a full-waveform data set the downloaded
// recording (replacing the one held; a download without one leaves the held
// recording in place, and so does one whose data-set transfer failed). The
// held data are replaced only once the new ones are read. True when there is something to open a document on:
// a full-waveform data set or at least one result record. Without a
// download, throws std::runtime_error "Plenar not downloaded".
bool storeDownloadedData(ApplicationState& app, SamrelOrvex_File* download);
