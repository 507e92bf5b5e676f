#pragma once

#include <ostream>
#include <string>

#include "reader/reader_error.h"

// Both write what they can read of a damaged file, and give the reason why they stopped.
namespace korvo::dump {

// The version, the header variables, the entities, the blocks and the tables.
ReaderError List(const std::string& path, std::ostream& out);

// The version, and how many records of each kind model and paper space hold. No record is kept.
ReaderError Summarize(const std::string& path, std::ostream& out);

}  // namespace korvo::dump
