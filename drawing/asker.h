#pragma once

namespace korvo {

// Who asks for something that may not be done: a user may be told why, a script only answered.
enum class Asker { kUser, kScript };

}  // namespace korvo
