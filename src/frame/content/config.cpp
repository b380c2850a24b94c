#include "frame/content/config.h"

#include "platform/assets/package.h"

namespace tactics::Vexo {

Ref<VexoConfig> VexoConfig::Instance() {
    Ref<VexoConfig>& kept = Service<Ref<VexoConfig>>();
    if (!kept) {
        kept = LoadResource<VexoConfig>("VexoConfig");
    }
    return kept;
}

}  // namespace tactics::Vexo
