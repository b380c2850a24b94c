#pragma once

#include <string>

#include "platform/core/list.h"
#include "platform/scene/scene_object.h"

namespace tactics {

class Image;
class SkeletonAnimation;

/// Where the scripts find the parent of the skeletal animations that forms show.
class UISpineManager : public Component {
public:
    /// The one that started last.
    static inline Handle<UISpineManager> Instance;

    Handle<SceneObject> Parent_Transform;

    void OnStart() override { Instance = this; }

    /// A new skeletal animation of the resource `name` + "_SkeletonData" below
    /// `Parent_Transform`, 100 units down and 50 times as large. A missing resource is an error.
    Handle<SkeletonAnimation> LoadDynamicPlavoArmatureComponent(const std::string& name);
};

/// Names of icons and portraits, filled in on a template for the scripts.
class UIIconData : public Component {
public:
    List<std::string> Icon_NameList;
    List<std::string> Lihui_NameList;
    Handle<Image> Icon;
    int Icon_Id = 0;
};

}  // namespace tactics
