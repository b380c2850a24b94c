#pragma once

#include <functional>

#include "platform/render/texture.h"

namespace tactics {

/// Work that a camera does on its finished picture: blits, usually through temporary textures.
class CommandBuffer : public SharedRecord {
public:
    using Commands = std::function<void(const Ref<RenderTexture>& picture)>;

    CommandBuffer(std::string name, Commands commands)
        : name(std::move(name)), commands_(std::move(commands)) {}

    void Run(const Ref<RenderTexture>& picture) const { commands_(picture); }

    std::string name;

private:
    Commands commands_;
};

}  // namespace tactics
