#include "platform/ProcessState.h"

namespace plat {

void ResetPlatformState()
{
}

}  // namespace plat
