#pragma once

#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <variant>

#include "platform/core/text.h"

// Calls into Java, from the main thread. On a desktop the JVM starts on first use, with the class
// path that "javaClassPath" of the application's configuration gives; without one, or when Java
// throws, a call is an Error.
//
// Java answers, from any thread, with tactics.Engine.sendMessage(object, method, text). Early in
// the next frame that calls the described method on the components of the object of that name.

namespace tactics {

/// A boolean, or a String that may be null.
using JavaArgument = std::variant<bool, OptionalText>;
using JavaArguments = std::initializer_list<JavaArgument>;

class JavaObject {
public:
    /// Calls a method that returns nothing.
    void Call(const char* method, JavaArguments arguments = {}) const;

private:
    friend class JavaClass;

    explicit JavaObject(std::shared_ptr<void> reference) : reference_(std::move(reference)) {}

    std::shared_ptr<void> reference_;
};

class JavaClass {
public:
    /// By its full name, with dots.
    explicit JavaClass(std::string_view name);

    /// Calls a static method that returns nothing.
    void Call(const char* method, JavaArguments arguments = {}) const;
    /// Calls a static method that returns an object of this class.
    JavaObject CallForInstance(const char* method, JavaArguments arguments = {}) const;

private:
    std::string internalName_;  // with slashes
    std::shared_ptr<void> reference_;
};

}  // namespace tactics
