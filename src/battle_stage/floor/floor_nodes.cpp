#include "battle_stage/floor/floor.h"
#include "platform/core/log.h"

namespace tactics {
namespace {

constexpr std::string_view kMarker = "[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[";

/// Appends the nodes of one side's text; false, with the error logged, at a node of fewer than
/// three parts. A part that is no number is an error.
bool ReadNodes(const std::string& text, const List<Vector3>& nodes, bool isLeft) {
    int position = 0;
    for (const std::string& piece : Split(text, '#')) {
        ++position;
        const std::vector<std::string> parts = Split(piece, '_');
        if (parts.size() < 3) {
            if (isLeft) {
                LogError("{}左侧地图信息出错!{}", kMarker, piece);
            } else {
                LogError("{}{}右侧地图信息出错!{}", position, kMarker, piece);
            }
            return false;
        }
        nodes.Add({ParseFloat(parts[0]), ParseFloat(parts[1]), ParseFloat(parts[2])});
    }
    return true;
}

bool AppendTriples(const Array<Array<float>>& triples, const List<Vector3>& nodes) {
    for (const Array<float>& triple : triples) {
        if (!triple || triple.Count() < 3) {
            return false;
        }
        nodes.Add({triple.At(0), triple.At(1), triple.At(2)});
    }
    return true;
}

}  // namespace

void CFloor::InitFloorRootNode(const OptionalText& _StrLeft, const OptionalText& _StrRight) {
    _LeftVector3List.Clear();
    _RightVector3List.Clear();
    if (IsNoneOrEmpty(_StrLeft) || IsNoneOrEmpty(_StrRight)) {
        LogError("字符串切割出错!");
        IsMapNodeInfoInit = false;
        return;
    }
    // A part that is no number ends the call with its error here, and the flag keeps what it
    // said before.
    const bool complete = ReadNodes(*_StrLeft, _LeftVector3List, true) &&
                          ReadNodes(*_StrRight, _RightVector3List, false);
    IsMapNodeInfoInit = complete;
}

void CFloor::InitFloorRootNode2(const Array<Array<float>>& _Left,
                                const Array<Array<float>>& _Right) {
    _LeftVector3List.Clear();
    _RightVector3List.Clear();
    IsMapNodeInfoInit = false;
    if (!_Left || !_Right) {
        LogError("字符串切割出错!");
        return;
    }
    IsMapNodeInfoInit =
        AppendTriples(_Left, _LeftVector3List) && AppendTriples(_Right, _RightVector3List);
}

}  // namespace tactics
