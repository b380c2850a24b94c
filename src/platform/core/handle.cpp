/*
 * Creates the anchor that all handles to an entity share; its own handle is the first counted,
 * hence handles = 1.
 */
#include "platform/core/handle.h"

namespace tactics {
namespace {

int lastInstanceId = 0;
int liveCount = 0;

}  // namespace

Entity::Entity() {
    self_.anchor_ = new AnyHandle::Anchor{.entity = this, .id = ++lastInstanceId, .handles = 1};
    ++liveCount;
}

Entity::~Entity() {
    Expire();
    --liveCount;
}

int Entity::LiveCount() {
    return liveCount;
}

}  // namespace tactics
