#include "screens/grownup_settings.h"

namespace kitchen {

GrownupSettings& grownupSettings() {
    static GrownupSettings chosen;
    return chosen;
}

}  // namespace kitchen
