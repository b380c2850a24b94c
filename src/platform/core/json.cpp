/*
 * Turns JSON text into a tree of values and back, and gives checked access to what the tree holds.
 * For parsing, RapidJSON sends events to a builder, which puts each value straight into the
 * innermost open container and stamps it with the line reached so far. Writing walks the finished
 * tree by recursion. The typed getters share one kind check, whose error names the value's line.
 */
#include "platform/core/json.h"

#include <rapidjson/error/en.h>
#include <rapidjson/memorystream.h>
#include <rapidjson/reader.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/core/file.h"
#include "platform/core/text.h"

namespace tactics {
namespace {

using Writer = rapidjson::Writer<rapidjson::StringBuffer>;

void Write(Writer& writer, const Json& json) {
    if (json.IsNull()) {
        writer.Null();
    } else if (json.IsBool()) {
        writer.Bool(json.Bool());
    } else if (json.IsInteger()) {
        // Has to be tested before IsNumber, which is true of integers too: as a double,
        // 9007199254740993 would be rounded to 9007199254740992.
        writer.Int64(json.Int64());
    } else if (json.IsNumber()) {
        if (!writer.Double(json.Double())) {
            throw Error("JSON cannot hold the number {}", json.Double());
        }
    } else if (json.IsText()) {
        writer.String(json.Text().data(), json.Text().size());
    } else if (json.IsArray()) {
        writer.StartArray();
        for (const Json& item : json.Items()) {
            Write(writer, item);
        }
        writer.EndArray();
    } else {
        writer.StartObject();
        for (const auto& [key, value] : json.Members()) {
            writer.Key(key.data(), key.size());
            Write(writer, value);
        }
        writer.EndObject();
    }
}

}  // namespace

/// Receives the parser's events.
class Json::Builder : public rapidjson::BaseReaderHandler<rapidjson::UTF8<>, Builder> {
public:
    explicit Builder(std::string_view text) : text_(text), stream_(text.data(), text.size()) {}

    Json Build() {
        // Iterative parsing keeps nesting off the call stack, and numbers arrive as text so that
        // RawNumber can choose between integer and double.
        constexpr unsigned kFlags =
            rapidjson::kParseIterativeFlag | rapidjson::kParseNumbersAsStringsFlag;
        const rapidjson::ParseResult result = rapidjson::Reader().Parse<kFlags>(stream_, *this);
        if (result.IsError()) {
            throw Error("line {}: {}", LineAt(result.Offset()), GetParseError_En(result.Code()));
        }
        // The reader takes a zero byte for the end of the text, so without this check anything
        // after one would be dropped silently.
        if (stream_.Tell() != text_.size()) {
            throw Error("line {}: a zero byte follows the value", LineAt(stream_.Tell()));
        }
        return std::move(root_);
    }

    bool Null() { return Place({}); }
    bool Bool(bool value) { return Place(value); }
    bool RawNumber(const char* digits, size_t length, bool /*copy*/) {
        if (const auto whole = TryParseInt64({digits, length})) {
            return Place(*whole);
        }
        if (const auto real = TryParseDouble({digits, length})) {
            return Place(*real);
        }
        throw Error("line {}: the number is out of range", LineAt(stream_.Tell()));
    }
    bool String(const char* text, size_t length, bool /*copy*/) {
        return Place(std::string(text, length));
    }
    // One pending key is enough: Place moves it into its member before a nested object can bring
    // the next.
    bool Key(const char* text, size_t length, bool /*copy*/) {
        key_.assign(text, length);
        return true;
    }
    bool StartObject() { return Open(Json(MemberList())); }
    bool StartArray() { return Open(Json(ItemList())); }
    bool EndObject(size_t /*count*/) { return Close(); }
    bool EndArray(size_t /*count*/) { return Close(); }

private:
    int LineAt(size_t offset) {
        for (; counted_ < std::min(offset, text_.size()); ++counted_) {
            line_ += text_[counted_] == '\n' ? 1 : 0;
        }
        return line_;
    }

    bool Place(Json value) {
        value.line_ = LineAt(stream_.Tell());
        if (open_.empty()) {
            last_ = &(root_ = std::move(value));
        } else if (auto* items = std::get_if<ItemList>(&open_.back()->value_)) {
            last_ = &items->emplace_back(std::move(value));
        } else {
            auto& members = std::get<MemberList>(open_.back()->value_);
            // Repeated keys are all kept, in order; Find returns the first.
            members.push_back({std::move(key_), std::move(value)});
            last_ = &members.back().value;
        }
        return true;
    }

    bool Open(Json container) {
        Place(std::move(container));
        // The container is placed before this check so that the error can name its line. With 200
        // already open, the next one throws.
        if (open_.size() == kMaxDepth) {
            last_->Fail("nested more than {} deep", kMaxDepth);
        }
        // The pointer stays good while it is on the stack: only the innermost container grows, and
        // none of its own items are open then.
        open_.push_back(last_);
        return true;
    }

    bool Close() {
        open_.pop_back();
        return true;
    }

    std::string_view text_;
    rapidjson::MemoryStream stream_;
    Json root_;
    Json* last_ = nullptr;
    std::vector<Json*> open_;  // outermost first
    std::string key_;
    size_t counted_ = 0;
    int line_ = 1;
};

Json::Json(ItemList items) : value_(std::move(items)) {}

Json::Json(MemberList members) : value_(std::move(members)) {}

Json Json::Parse(std::string_view text) {
    return Builder(WithoutByteOrderMark(text)).Build();
}

std::string Json::ToText() const {
    rapidjson::StringBuffer buffer;
    Writer writer(buffer);
    Write(writer, *this);
    return {buffer.GetString(), buffer.GetSize()};
}

template <class T>
const T& Json::Expect(std::string_view expected) const {
    if (!Is<T>()) {
        Fail("expected {}", expected);
    }
    return std::get<T>(value_);
}

bool Json::Bool() const {
    return Expect<bool>("true or false");
}

int Json::Int() const {
    // Going through Int64 lets 3.0 pass as 3, while 2147483648 is refused.
    if (!std::in_range<int>(Int64())) {
        Fail("{} does not fit a 32-bit integer", Int64());
    }
    return static_cast<int>(Int64());
}

int64_t Json::Int64() const {
    const double* real = std::get_if<double>(&value_);
    // Below 2^53 a double holds every whole number exactly. So 3.0 gives 3, but 3.5 falls through
    // to Expect, which fails because the value holds a double.
    if (real && std::abs(*real) < 0x1p53 && *real == std::floor(*real)) {
        return static_cast<int64_t>(*real);
    }
    return Expect<int64_t>("a whole number");
}

float Json::Float() const {
    // Catches numbers such as 1e39, which fit a double but not a float.
    if (std::abs(Double()) > std::numeric_limits<float>::max()) {
        Fail("the number is out of range");
    }
    return static_cast<float>(Double());
}

double Json::Double() const {
    return IsInteger() ? static_cast<double>(std::get<int64_t>(value_))
                       : Expect<double>("a number");
}

const std::string& Json::Text() const {
    return Expect<std::string>("a text");
}

const Json::ItemList& Json::Items() const {
    return Expect<ItemList>("an array");
}

const Json::MemberList& Json::Members() const {
    return Expect<MemberList>("an object");
}

const Json* Json::Find(std::string_view key) const {
    const auto found = std::find_if(Members().begin(), Members().end(),
                                    [key](const Member& member) { return member.key == key; });
    return found == Members().end() ? nullptr : &found->value;
}

const Json& Json::operator[](std::string_view key) const {
    if (const Json* value = Find(key)) {
        return *value;
    }
    Fail("\"{}\" is missing", key);
}

const Json::ItemList& Json::ItemsOf(std::string_view key) const {
    // Static because a reference to it is returned. Only a missing key yields it; a key whose
    // value is null still fails in Items.
    static const ItemList kNoItems;
    const Json* value = Find(key);
    return value ? value->Items() : kNoItems;
}

}  // namespace tactics
