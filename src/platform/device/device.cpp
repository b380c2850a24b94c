/*
 * Reads two optional configuration entries, with "1.0.0" and false standing in for absent ones,
 * and records the exit status once.
 */
#include "platform/device/device.h"

namespace tactics {

std::string Device::Version() const {
    const Json* version = configuration.Find("version");
    return version ? version->Text() : "1.0.0";
}

bool Device::IsDebugBuild() const {
    const Json* debug = configuration.Find("debug");
    return debug && debug->Bool();
}

void Device::Quit(int status) {
    exitStatus = exitStatus.value_or(status);
}

}  // namespace tactics
