/*
 * Registers the scene switch and both loading screens with the script registry. Scripts reach the
 * shared switch state through Globe's static fields and start a switch through the manager's
 * methods.
 */
#include "frame/bindings.h"
#include "frame/scenes/scene_switch.h"
#include "platform/ui/graphics/image.h"
#include "platform/ui/text/text.h"

namespace tactics {

void DescribeScenes(Registry& registry) {
    // Writing these fields alone starts nothing: Load and LoadABScene overwrite all three and then
    // bring up the loading scene.
    registry.Statics("Globe")
        .StaticField("nextSceneName", &Globe::nextSceneName)
        .StaticField("callback", &Globe::callback)
        .StaticField("isABScene", &Globe::isABScene);
    DescribeManager<CMgrScene>(registry, "CMgrScene")
        .Method("Load", &CMgrScene::Load)
        .Method("LoadABScene", &CMgrScene::LoadABScene)
        .Method("UnLoad", &CMgrScene::UnLoad);
    // No method is listed, as the component starts by itself in OnStart.
    registry.Component<AsyncLoadScene>("AsyncLoadScene")
        .Field("loadingText", &AsyncLoadScene::loadingText)
        .Field("progressBar", &AsyncLoadScene::progressBar)
        .Property("curProgressValue", &AsyncLoadScene::curProgressValue)
        .Property("targetProgressValue", &AsyncLoadScene::targetProgressValue)
        .Property("operation", &AsyncLoadScene::operation);
    // AsyncLoading is listed because nothing in the component starts it: OnStep only counts and
    // lets in whatever operation it finds.
    registry.Component<CKQSceneMgr>("CKQSceneMgr")
        .Field("loadingText", &CKQSceneMgr::loadingText)
        .Field("progressBar", &CKQSceneMgr::progressBar)
        .Field("SceneName", &CKQSceneMgr::SceneName)
        .Property("curProgressValue", &CKQSceneMgr::curProgressValue)
        .Property("operation", &CKQSceneMgr::operation)
        .Method("AsyncLoading", &CKQSceneMgr::AsyncLoading);
}

}  // namespace tactics
