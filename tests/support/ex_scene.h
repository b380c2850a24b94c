#pragma once

#include "platform/render/basic_renderers.h"
#include "platform/video/movie_player.h"
#include "presentation/ex/effect_video.h"
#include "presentation/unit_view/unit_view.h"
#include "support/sandbox.h"

namespace tactics {

/// What MakeExScene made.
struct ExScene {
    Handle<CEffectVideo> player;
    Handle<MoviePlayer> movie;          // on the quad EXUSM
    Handle<MeshRenderer> quadRenderer;  // the quad's
    Handle<SceneObject> background;     // the stage's BGRoot
};

/// The battle scene of an EX attack: the stage scene with its grids laid out, the battle state,
/// the effect table and the turn's chains, the movie player with its quad, the sample's head-up
/// display as the stage's template, and a flash "Flash" unless the content has one. The effect
/// table caches the 3D effect "Burst" (CacheExBurst). The content cache holds a movie for unit
/// template 101. Units of the figure "Mech" have the clips "dj", "ex" and "sj".
ExScene MakeExScene(Sandbox& sandbox);

/// Has the effect table cache the 3D effect "Burst", switched off: a timeline of 10 s with the
/// camera "Rig/Cam" and the anchors "AtkPos" and "HitPos".
void CacheExBurst();

/// A unit of the battle, with its data and a view of the figure "Mech" in its cell; also in its
/// team.
Handle<CAnimation> AddExUnit(int gameId, int templateId, bool isLeft, int column, int row);

}  // namespace tactics
