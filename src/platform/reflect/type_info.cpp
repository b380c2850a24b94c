/*
 * Words a type for messages by switching on its kind and, for optionals and collections, recursing
 * into the element and key. A dictionary from strings to lists of floats reads "a dictionary (from
 * a string to a list (each a number))".
 */
#include "platform/reflect/type_info.h"

#include <fmt/core.h>

#include "platform/reflect/class_info.h"

namespace tactics {

std::string TypeInfo::Description() const {
    switch (kind) {
        case TypeKind::Bool:
            return "a boolean";
        case TypeKind::Int32:
        case TypeKind::Integer:
            // A size of 4 gives "an integer of 32 bits". Enumerations land here too, since their
            // kind is that of the underlying integer.
            return fmt::format("an integer of {} bits", size * 8);
        case TypeKind::Float:
        case TypeKind::Double:
            return "a number";
        case TypeKind::Text:
        case TypeKind::TextView:
            return "a string";
        case TypeKind::Value:
        case TypeKind::Handle:
        case TypeKind::Ref:
            // These kinds must have `described` set, which MakeType does for all three.
            return "a " + described->name;
        case TypeKind::Optional:
            return element->Description() + " or nil";
        case TypeKind::List:
            return fmt::format("a list (each {})", element->Description());
        case TypeKind::Queue:
            return fmt::format("a queue (each {})", element->Description());
        case TypeKind::Dictionary:
            return fmt::format("a dictionary (from {} to {})", key->Description(),
                               element->Description());
        case TypeKind::Callback:
        case TypeKind::LuaFunction:
            return "a function";
        case TypeKind::Class:
            return "a class";
        case TypeKind::LuaTable:
            return "a table";
        case TypeKind::LuaValue:
            // Leaves the switch for the general wording below, which also serves a kind outside
            // the enumeration.
            break;
    }
    return "a value";
}

}  // namespace tactics
