#include <fmt/core.h>

#include "frame/bindings.h"
#include "pack/packer.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        fmt::print(stderr, "usage: pack CONTENT_FOLDER SERVER_FOLDER\n");
        return 2;
    }
    try {
        tactics::Registry registry("Game");
        tactics::DescribeContentRecords(registry);
        tactics::PackContent(argv[1], argv[2]);
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "pack: {}\n", error.what());
        return 1;
    }
}
