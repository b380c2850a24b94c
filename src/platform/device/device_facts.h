#pragma once

#include <string>

namespace tactics {

/// What the machine says of itself, read when asked.
struct DeviceFacts {
    std::string model;  // the product, not the processor
    int memoryMegabytes = 0;
    std::string name;      // the machine's own name
    std::string platform;  // "Linux" or "Android"
    std::string system;    // the operating system's name and version
    /// The same on every run on this machine, and shows nothing that it is made from.
    std::string uniqueId;

    static DeviceFacts Read();
};

}  // namespace tactics
