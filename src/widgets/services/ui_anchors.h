#pragma once

#include <string>

#include "platform/core/list.h"
#include "platform/scene/scene_object.h"

namespace tactics {

class Image;

/// Where the scripts find the parent of the skeletal animations that forms show.
class UISpineManager : public Component {
public:
    /// The one that started last.
    static inline Handle<UISpineManager> Instance;

    Handle<SceneObject> Parent_Transform;

    void OnStart() override { Instance = this; }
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
