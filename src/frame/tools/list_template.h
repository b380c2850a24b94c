#pragma once

namespace tactics {

/// What a list template component is to the helpers below the widgets: a mark that path
/// lookups stop at. The list template of the widgets implements it.
class ListTemplateMark {
public:
    virtual ~ListTemplateMark() = default;
};

}  // namespace tactics
