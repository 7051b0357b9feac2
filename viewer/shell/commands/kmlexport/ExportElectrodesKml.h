#pragma once

class COmbrel2Doc;

// Export electrodes (kml): asks where to save, then writes every electrode of
// the document's project, in ascending id, as a visible placemark named by
// its id at its geographic location, and tells the user that the file was
// created or why it was not. Nothing happens without a document or a project
// file, or when the user cancels the dialog.
void exportElectrodesKml(COmbrel2Doc* document);
