#pragma once

#include "commonkit/Language.h"
#include "devicelink/TPortVirt.h"

#include <string>

// The texts that a meter download shows the user, in the language.

// Asks the user to connect the meter over the port type.
std::string connectDeviceText(AppLanguage language, TPortVirt::TypePort portType);
std::string portInUseText(AppLanguage language);
std::string selectDownloadText(AppLanguage language);
// A full-waveform data set that the user stopped holds only its beginning.
std::string partialDownloadText(AppLanguage language);
// "Error on data", " : " and the code, then " : " and the text when there is
// one.
std::string dataErrorText(AppLanguage language, int code, const std::string& text);
// A download that failed with an exception.
std::string downloadFailureText(const std::string& message);
