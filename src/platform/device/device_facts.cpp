#include "platform/device/device_facts.h"

#include <sys/sysinfo.h>
#include <sys/utsname.h>

#include "platform/core/digest.h"
#include "platform/core/file.h"
#include "platform/core/text.h"

namespace tactics {
namespace {

/// The first line of a small system file; empty when it cannot be read.
std::string FirstLine(const std::string& path) {
    const std::optional<Bytes> bytes = TryReadFile(path);
    if (!bytes) {
        return "";
    }
    std::string text(*bytes);
    text = text.substr(0, text.find('\n'));
    return text;
}

}  // namespace

DeviceFacts DeviceFacts::Read() {
    DeviceFacts facts;
    facts.model = FirstLine("/sys/class/dmi/id/product_name");
    if (facts.model.empty()) {
        facts.model = "Unknown";
    }
    struct sysinfo memory {};
    if (sysinfo(&memory) == 0) {
        facts.memoryMegabytes = static_cast<int>(static_cast<uint64_t>(memory.totalram) *
                                                 memory.mem_unit / (1024 * 1024));
    }
    struct utsname system {};
    if (uname(&system) == 0) {
        facts.name = system.nodename;
        facts.system = std::string(system.sysname) + " " + system.release;
    }
#ifdef __ANDROID__
    facts.platform = "Android";
#else
    facts.platform = "Linux";
#endif
    std::string machine = FirstLine("/etc/machine-id");
    if (machine.empty()) {
        machine = facts.name + facts.model;
    }
    // Hashed, so that the identifier does not give the machine's own id away.
    facts.uniqueId = ToHex(Sha1("tactics device " + machine));
    return facts;
}

}  // namespace tactics
