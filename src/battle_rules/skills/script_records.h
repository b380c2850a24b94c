#pragma once

#include "battle_rules/types.h"
#include "platform/script/lua_value.h"

// Records that only the scripts make and read.

namespace tactics {

/// A skill written as functions.
class CLuaSkill : public Record {
public:
    LuaFunction LuaFun_Add, LuaFun_Del;
    List<LuaFunction> LuaFun_Use;
    List<int> LuaTimeType;
};

/// A bond between units.
class Ffetters : public Record {
public:
    int Id = 0;
    int Eenergy = 0, Eenergy_cout = 0;
    float Eenergy_Overflow = 0.25f;
    int type = 0;
    float Skillvalue = 0;
    Units Ffetters_Role;
};

class FfettersData : public Record {};

class ProduceRoleTool : public Record {};

}  // namespace tactics
