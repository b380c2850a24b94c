/*
 * Describes the core types to the registry: vectors, quaternions, colours, rectangles, rays,
 * curves, gradients, file streams, SHA-1 and logging. The two templates build on each other:
 * DescribeArithmetic registers the operators, and DescribeVector adds what needs a length or x and
 * y. Both return the class builder, so DescribeCore can chain on whatever is particular to one
 * type.
 */
#include "platform/bindings.h"
#include "platform/core/curve.h"
#include "platform/core/digest.h"
#include "platform/core/file.h"
#include "platform/core/json.h"
#include "platform/core/log.h"
#include "platform/core/math.h"
#include "platform/reflect/registry.h"

namespace tactics {
namespace {

// False means only that the value is not text. Text that Color::FromHex rejects is not answered
// with false: its error message goes to json.Fail.
bool ReadHexColor(const Json& json, Color& color) {
    if (!json.IsText()) {
        return false;
    }
    try {
        color = Color::FromHex(json.Text());
    } catch (const Error& error) {
        json.Fail("{}", error.what());
    }
    return true;
}

template <class T>
ClassBuilder<T> DescribeArithmetic(Registry& registry, std::string_view name) {
    // The names with two underscores are Lua's metamethods. Multiplication is registered in both
    // orders, so that a script may write the number on either side.
    return registry.Value<T>(name)
        .StaticMethod("__add", [](T a, T b) { return a + b; })
        .StaticMethod("__sub", [](T a, T b) { return a - b; })
        .StaticMethod("__mul", [](T a, float k) { return a * k; })
        .StaticMethod("__mul", [](float k, T a) { return a * k; })
        .StaticMethod("Lerp", &Lerp<T>);
}

template <class T>
ClassBuilder<T> DescribeVector(Registry& registry, std::string_view name) {
    // Lua passes the operand of a unary minus twice, hence the second, unused parameter of __unm.
    return DescribeArithmetic<T>(registry, name)
        .StaticMethod("__div", [](T a, float k) { return a / k; })
        .StaticMethod("__unm", [](T a, T /*again*/) { return -a; })
        .StaticMethod("Distance", [](T a, T b) { return glm::distance(a, b); })
        .Property("magnitude", [](const T& self) { return glm::length(self); })
        .Property("normalized", &Normalized<T>)
        .Field("x", &T::x)
        .Field("y", &T::y);
}

}  // namespace

void DescribeCore(Registry& registry) {
    DescribeVector<Vector2>(registry, "Vector2").Constructor<float, float>();
    DescribeVector<Vector3>(registry, "Vector3")
        .Field("z", &Vector3::z)
        .Constructor<float, float, float>(0.0f);
    DescribeVector<Vector4>(registry, "Vector4")
        .Field("z", &Vector4::z)
        .Field("w", &Vector4::w)
        .Constructor<float, float, float, float>();
    // A product of two quaternions applies the right one first, then the left. A quaternion times
    // a vector rotates the vector, and there is no overload for the reverse order.
    registry.Value<Quaternion>("Quaternion")
        .Field("x", &Quaternion::x)
        .Field("y", &Quaternion::y)
        .Field("z", &Quaternion::z)
        .Field("w", &Quaternion::w)
        .Property("eulerAngles", &ToEuler)
        .StaticMethod("Euler",
                      [](float x, float y, float z) {
                          return FromEuler({x, y, z});
                      })
        .StaticMethod("__mul", [](Quaternion a, Quaternion b) { return a * b; })
        .StaticMethod("__mul", [](Quaternion a, Vector3 b) { return a * b; });
    // Colours take the arithmetic but not DescribeVector, which needs x and y fields. They can
    // therefore be added, scaled and blended, but have no magnitude or division. ReadHexColor lets
    // JSON give a colour as hexadecimal text.
    DescribeArithmetic<Color>(registry, "Color")
        .Field("r", &Color::r)
        .Field("g", &Color::g)
        .Field("b", &Color::b)
        .Field("a", &Color::a)
        .Constructor<float, float, float, float>(1.0f)
        .JsonForm<&ReadHexColor>();
    registry.Value<Rect>("Rect")
        .Field("x", &Rect::x)
        .Field("y", &Rect::y)
        .Field("width", &Rect::width)
        .Field("height", &Rect::height)
        .Constructor<float, float, float, float>()
        .Method("Contains", &Rect::Contains);
    registry.Value<Ray>("Ray").Field("origin", &Ray::origin).Field("direction", &Ray::direction);

    registry.Value<CurveKey>("CurveKey")
        .Field("time", &CurveKey::time)
        .Field("value", &CurveKey::value)
        .Field("inSlope", &CurveKey::inSlope)
        .Field("outSlope", &CurveKey::outSlope)
        .Constructor<float, float, float, float>(0.0f, 0.0f);
    registry.Enum<CurveWrap>("CurveWrap", {{"Clamp", CurveWrap::Clamp},
                                           {"Loop", CurveWrap::Loop},
                                           {"PingPong", CurveWrap::PingPong}});
    // Evaluate expects the keys by rising time, and nothing here sorts them, so a script that
    // fills the list must keep that order.
    registry.Record<Curve>("Curve")
        .Field("keys", &Curve::keys)
        .Field("wrap", &Curve::wrap)
        .Method("Evaluate", &Curve::Evaluate)
        .StaticMethod("Linear", &Curve::Linear);
    registry.Value<GradientKey>("GradientKey")
        .Field("time", &GradientKey::time)
        .Field("color", &GradientKey::color)
        .Constructor<float, Color>();
    registry.Record<Gradient>("Gradient")
        .Field("keys", &Gradient::keys)
        .Method("Evaluate", &Gradient::Evaluate);

    // Assigning Position seeks in the file. After Close, reading, seeking and asking for the
    // position all raise an error.
    registry.Record<FileStream>("FileStream")
        .Constructor<std::string>()
        .Property("Position", &FileStream::Position, &FileStream::SetPosition)
        .Method("Read", &FileStream::Read)
        .Method("Close", &FileStream::Close);
    // ComputeHash has two C++ overloads, so its bare name does not say which member is meant.
    // Overload picks one by parameter type, and both are registered under a single script name.
    registry.Record<Sha1Hasher>("SHA1")
        .Constructor<>()
        .Method("ComputeHash", Overload<std::string_view>(&Sha1Hasher::ComputeHash))
        .Method("ComputeHash", Overload<FileStream&>(&Sha1Hasher::ComputeHash));
    // Each function fixes its own log level, so scripts pass only the text.
    registry.Statics("")
        .StaticMethod("Log", [](std::string_view text) { Log(LogLevel::Information, text); })
        .StaticMethod("LogWarning", [](std::string_view text) { Log(LogLevel::Warning, text); })
        .StaticMethod("LogError", [](std::string_view text) { Log(LogLevel::Error, text); });
}

}  // namespace tactics
