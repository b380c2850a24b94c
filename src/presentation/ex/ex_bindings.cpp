/*
 * Registers the EX attack components by name, so that code which works through the registry can
 * reach their fields and methods. DescribeExAttack only describes the types; it creates no
 * component and calls none of the methods it lists.
 */
#include "presentation/bindings.h"
#include "presentation/ex/effect_video.h"
#include "presentation/ex/mirror_flip_camera.h"

namespace tactics {

void DescribeExAttack(Registry& registry) {
    registry.Component<MirrorFlipCamera>("MirrorFlipCamera")
        .Field("camera", &MirrorFlipCamera::camera)
        .Field("flipHorizontal", &MirrorFlipCamera::flipHorizontal);
    using Video = CEffectVideo;
    // ExMoviePlayer is passed as the base type. The methods the stage asks for, EndMirrorFlip,
    // CurrentEffectName and NeedFlip, are not registered here. The names are plain strings, so
    // renaming a member in C++ does not change the name it is registered under.
    registry.Component<Video, ExMoviePlayer>("CEffectVideo")
        .StaticField("Instance", &Video::Instance)
        .Field("EXUSM", &Video::EXUSM)
        .Field("EXUSMPlayer", &Video::EXUSMPlayer)
        .Field("EXUSMRend", &Video::EXUSMRend)
        .Field("On1920", &Video::On1920)
        .Field("Scal", &Video::Scal)
        .Field("Mirror", &Video::Mirror)
        .Field("_LuaEffect", &Video::_LuaEffect)
        .Field("_NeedFlip", &Video::_NeedFlip)
        .Field("_AtkAni", &Video::_AtkAni)
        .Field("SetPlay", &Video::SetPlay)
        .Method("PlayVideo", &Video::PlayVideo)
        .Method("New_LoadUsm", &Video::New_LoadUsm)
        .Method("New_RealPlayVideo", &Video::New_RealPlayVideo)
        .Method("RealPlayVideo", &Video::RealPlayVideo)
        .Method("PlayUsm", &Video::PlayUsm)
        .Method("SetShowSprite", &Video::SetShowSprite);
    registry.Component<EXHead>("EXHead")
        .StaticField("Instance", &EXHead::Instance)
        .Field("SpriteMask", &EXHead::SpriteMask)
        .Field("BlackBG", &EXHead::BlackBG)
        .Field("LineUp", &EXHead::LineUp)
        .Field("White", &EXHead::White)
        .Field("HeadRoot", &EXHead::HeadRoot)
        .Method("ShowExHead", &EXHead::ShowExHead);
}

}  // namespace tactics
