#pragma once

#include <string>

// The pattern with its first "{}" replaced by `first` and its second by
// `second`. Everything else stays as written: further "{}", lone braces, and
// "{{" and "}}", which never begin a field. Inserted texts are not searched
// for fields again. Any pattern is accepted.
std::string substituteFields(const std::string& pattern, const std::string& first,
                             const std::string& second);
