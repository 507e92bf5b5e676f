#pragma once

#include <string>
#include <string_view>

#include "platform/byte_cursor.h"
#include "reader/table_records.h"

namespace korvo {

// From hexadecimal digits in either case, up to the first other character.
Handle ParseHandle(std::string_view text);

// From bytes, the most significant first. Of more than eight the last count.
Handle HandleFromBytes(ByteSpan bytes);

// Upper-case hexadecimal without leading zeros.
std::string FormatHandle(Handle handle);

}  // namespace korvo
