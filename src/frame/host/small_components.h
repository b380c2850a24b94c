#pragma once

#include "frame/manager.h"
#include "platform/core/list.h"
#include "platform/core/text.h"
#include "platform/script/lua_value.h"

namespace tactics {

// Managers with no state: scripts hang their own objects below them.

class CMgrBattle : public MgrBase<CMgrBattle> {
public:
    std::string GetName() const override { return "CMgrBattle"; }
};

class CMgrStory : public MgrBase<CMgrStory> {
public:
    std::string GetName() const override { return "Mgr_Story"; }
};

class CMgrYim : public MgrBase<CMgrYim> {
public:
    void OnDisable() override { Dispose(); }
    std::string GetName() const override { return "Mgr_Yim"; }
};

/// Lets scripts call a method of a component when they have only the names of both.
class UIComponentRegister : public Component {
public:
    /// The one that started last.
    static inline Handle<UIComponentRegister> Instance;

    void OnStart() override { Instance = this; }

    /// Calls the method `other` of the component of class `obj` on `p`. An unknown class or a
    /// missing component is ignored; an unknown method is an error.
    void RegistComponentEvent(Handle<SceneObject> p, const OptionalText& obj,
                              const OptionalText& other, Array<LuaValue> array);
};

/// Despite its name it shows nothing: it sets the log filter for the kind of build.
class GUIFps : public Component {
public:
    void OnStart() override;
};

/// Goes from the first scene to "main".
class StartScene : public Component {
public:
    void OnStart() override;
};

}  // namespace tactics
