#pragma once

#include <memory>

namespace tactics {

/// What the graphics device has made of a texture, mesh or shader. It ends with its owner.
struct GpuCopy {
    virtual ~GpuCopy() = default;
};

using GpuSlot = std::unique_ptr<GpuCopy>;

/// As a member, counts the living objects of class T.
template <class T>
class Census {
public:
    Census() { ++count_; }
    Census(const Census&) : Census() {}
    Census& operator=(const Census&) = default;
    ~Census() { --count_; }

    static int Count() { return count_; }

private:
    static inline int count_ = 0;
};

}  // namespace tactics
