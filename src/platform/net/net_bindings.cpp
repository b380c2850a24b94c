#include "platform/bindings.h"
#include "platform/net/http.h"
#include "platform/reflect/registry.h"

namespace tactics {

void DescribeNet(Registry& registry) {
    registry.Class<HttpTransfer, Record>("WebRequest")
        .Property("isDone", &HttpTransfer::IsDone)
        .Property("progress", &HttpTransfer::Fraction)
        .Property("status", [](HttpTransfer& self) { return self.Response().status; })
        .Property("error", [](HttpTransfer& self) { return self.Response().error; })
        .Property("body", [](HttpTransfer& self) { return self.Response().body; });
}

}  // namespace tactics
