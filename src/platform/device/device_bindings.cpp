/*
 * Registers the device, the machine's facts and the stored settings under the names that scripts
 * use. The Device and Settings lambdas look their service up on each call, so a script gets the
 * value of that moment. DeviceFacts is a value instead, filled by its Read.
 */
#include "platform/bindings.h"
#include "platform/device/device.h"
#include "platform/device/device_facts.h"
#include "platform/device/settings.h"
#include "platform/reflect/registry.h"
#include "platform/scene/world.h"

namespace tactics {

void DescribeDevice(Registry& registry) {
    using Key = const std::string&;
    registry.Statics("").StaticMethod(
        "Quit", [](int status) { Service<Device>().Quit(status); }, 0);
    // A property with one lambda can be read but not set; targetFrameRate alone passes a second
    // one to write.
    registry.Class<Device>("Device")
        .StaticProperty("packagePath", [] { return Service<Device>().packagePath; })
        .StaticProperty("persistentDataPath", [] { return Service<Device>().persistentDataPath; })
        .StaticProperty("version", [] { return Service<Device>().Version(); })
        .StaticProperty("isHeadless", [] { return Service<Device>().isHeadless; })
        .StaticProperty("isUnattended", [] { return Service<Device>().isUnattended; })
        .StaticProperty("sleepTimeout", [] { return Service<Device>().sleepTimeout; })
        .StaticProperty(
            "targetFrameRate", [] { return Service<Device>().targetFrameRate; },
            [](int rate) { Service<Device>().targetFrameRate = rate; });
    registry.Value<DeviceFacts>("DeviceFacts")
        .Property("model", &DeviceFacts::model)
        .Property("memoryMegabytes", &DeviceFacts::memoryMegabytes)
        .Property("name", &DeviceFacts::name)
        .Property("platform", &DeviceFacts::platform)
        .Property("system", &DeviceFacts::system)
        .Property("uniqueId", &DeviceFacts::uniqueId)
        .StaticMethod("Read", &DeviceFacts::Read);
    // All three setters reach the same Set, and the type of the lambda's parameter picks the kind
    // of Json stored. The kind matters on reading: after SetString with "5", GetInt with a
    // fallback of 3 gives 3, as text is no integer. Trailing arguments such as "" and 0 are
    // defaults for the last parameters.
    registry.Class<Settings>("Settings")
        .StaticMethod("HasKey", [](Key key) { return Service<Settings>().Has(key); })
        .StaticMethod("DeleteKey", [](Key key) { Service<Settings>().Remove(key); })
        .StaticMethod(
            "GetString", [](Key key, Key other) { return Service<Settings>().GetText(key, other); },
            "")
        .StaticMethod(
            "GetInt", [](Key key, int other) { return Service<Settings>().GetInt(key, other); }, 0)
        .StaticMethod(
            "GetFloat",
            [](Key key, float other) { return Service<Settings>().GetFloat(key, other); }, 0.0f)
        .StaticMethod("SetString", [](Key key, Key value) { Service<Settings>().Set(key, value); })
        .StaticMethod("SetInt", [](Key key, int value) { Service<Settings>().Set(key, value); })
        .StaticMethod("SetFloat",
                      [](Key key, float value) { Service<Settings>().Set(key, value); });
}

}  // namespace tactics
