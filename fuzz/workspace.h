#pragma once

#include "tests/support/temp_folder.h"

namespace korvo::fuzz {

// The one folder that the engine can open files in while it is fuzzed: whatever folder a path
// names, the file is taken from here. A fuzzed drawing therefore reaches nothing but what is put
// beside it, and an input behaves alike on every machine.
//
// It starts with the shape library.
const test::TempFolder& Workspace();

}  // namespace korvo::fuzz
