// An archive from the content server, unpacked as the content update does it, into a folder of its
// own. Nothing may appear beside that folder.
#include <filesystem>

#include "client.h"
#include "connectivity/update/archives.h"
#include "platform/scene/world.h"

using namespace tactics;

namespace {

struct Finish : UnzipCallback {
    bool isOver = false;
    void OnFinished(bool /*result*/) override { isOver = true; }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    namespace fs = std::filesystem;
    fuzz::StartClient();
    const std::string jail = fuzz::Scratch() + "/jail";
    const std::string output = jail + "/out";
    fs::create_directories(jail);
    const Ref<Finish> finish = New<Finish>();
    // The bytes themselves: a text without a zero byte would be taken for the archive's path.
    Vexo::ZipWrapper::Instance().StartRoutine(Unpack(
        {"", Bytes(fuzz::AsText(data, size)), output, "", finish, Unpacking::Manner::EntryAFrame}));
    for (int frame = 0; !finish->isOver; ++frame) {
        if (frame == 100'000) {
            std::abort();
        }
        World::Current().RunFrame(1.0 / 30);
    }
    for (const fs::directory_entry& entry : fs::directory_iterator(jail)) {
        if (entry.path() != output) {
            std::abort();
        }
    }
    fs::remove_all(output);
    fuzz::ExpectNothingUncaught();
    return 0;
}
