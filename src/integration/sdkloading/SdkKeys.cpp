#include "integration/sdkloading/SdkKeys.h"

#include "platform/sdk/dev/DevSettings.h"

namespace stopgo::integration {

SdkKeys SdkKeys::Read() {
    return platform::DevSettings::Read<SdkKeys>("sdkKeys");
}

} // namespace stopgo::integration
