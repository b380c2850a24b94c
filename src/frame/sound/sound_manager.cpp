/*
 * Keeps each category's lanes and volume, with the master volume and the speed, in one SoundState
 * service, and passes plays, pauses, stops and level changes on to the lanes. A play looks up its
 * lane by category and id, making it on first use, and hands it a Request. Level changes go the
 * other way round: the value is stored first, and the lanes then read it back in ApplyVolume. Init
 * has to run before anything that walks or looks up lanes.
 */
#include "frame/sound/sound_manager.h"

#include "frame/content/resources.h"
#include "platform/audio/cue_sheets.h"
#include "platform/core/file.h"
#include "platform/core/log.h"
#include "platform/core/random.h"

namespace tactics {
namespace {

using AudioType = AudioInfo::AudioType;
using LaneTable = CMgrAudio::LaneTable;

// In enum order and without None, because CategoryOf takes the enum value less one as the index
// and SoundState sizes its array by this list.
constexpr AudioType kCategories[] = {AudioType::BGM, AudioType::Effect, AudioType::Role,
                                     AudioType::Fight, AudioType::Plot};
// Compared with the count of the whole battle table, so lanes that PlayFight made use up places as
// well.
constexpr int kMostOverlappingLanes = 11;

struct Category {
    // Null means that Init has not run, which is not the same as an empty table.
    LaneTable lanes = nullptr;
    float volume = 1;
};

struct SoundState {
    std::array<Category, std::size(kCategories)> categories;
    float masterVolume = 1;
    float speed = 1;
};

Category& CategoryOf(AudioType type) {
    // BGM, 1, becomes index 0 and Plot, 5, index 4. None, 0, wraps round to the largest size_t, so
    // the one comparison below rejects values off either end.
    const auto index = static_cast<size_t>(type) - 1;
    auto& categories = Service<SoundState>().categories;
    if (index >= categories.size()) {
        throw Error("there is no sound category {}", static_cast<int>(type));
    }
    return categories[index];
}

LaneTable Lanes(AudioType type) {
    const LaneTable& lanes = CategoryOf(type).lanes;
    if (!lanes) {
        throw Error("the sound manager's Init has not run");
    }
    return lanes;
}

/// Visits the lane `aid` if there is one; given no id, every lane.
template <class Visit>
void ForLanes(AudioType type, const OptionalText& aid, Visit visit) {
    for (const auto& [id, lane] : Lanes(type)) {
        // An id that no lane has matches nothing, so pausing or stopping it does nothing and is no
        // error. The visitors passed in here change only the lane, not the table being walked.
        if (IsNoneOrEmpty(aid) || id == aid) {
            visit(*lane);
        }
    }
}

}  // namespace

void CMgrAudio::Init() {
    for (const AudioType type : kCategories) {
        // Only the tables are renewed; volumes and speed set earlier stay.
        CategoryOf(type).lanes = LaneTable();
    }
    // A file of the content cache, which keeps every file under its name in lower case.
    const std::string configuration = CMgrRes::Instance().GetResPath("ABOriginal/tavrel.acf");
    Owner().AddComponent<SoundSetup>(
        [&](SoundSetup& setup) { setup.configurationFile = configuration; });
}

void CMgrAudio::AddCueSheet(const std::string& path) const {
    CueSheets& sheets = Service<CueSheets>();
    if (sheets.Has(path)) {
        return;
    }
    CMgrRes& resources = CMgrRes::Instance();
    const std::string file = resources.GetResPath(path, true);
    // A missing file blocks the sheet only if the cache can say why it has no content; otherwise
    // the path is passed on regardless. A blocked sheet is not registered, so a later call tries
    // again.
    if (!IsFile(file)) {
        if (const std::optional<std::string> why = resources.WhyNoContent()) {
            LogError("the cue sheet {} cannot be used: {}", path, *why);
            return;
        }
    }
    sheets.Add(path, file);
}

// A lane stays in the table after its sound ends, so the next play under that id reuses its
// source. The scene object is made under the manager's own.
Ref<AudioInfo> CMgrAudio::GetOrCreateLane(AudioType category, const std::string& aid) {
    const LaneTable lanes = Lanes(category);
    if (!lanes.ContainsKey(aid)) {
        lanes.Add(aid, New<AudioInfo>(category, aid, Owner()));
    }
    return lanes[aid];
}

void CMgrAudio::PlayBGM(const OptionalText& pName, float volume, float delay, bool isLoop,
                        int fadeInSeconds, int fadeOutSeconds, const std::string& aid) {
    const Ref<AudioInfo> lane = GetOrCreateLane(AudioType::BGM, aid);
    // A skipped request changes nothing, not even volume or looping. A lane that was never played
    // is named "null", and one that is paused, stopped or ended plays the same cue again.
    if (pName != lane->Name() || lane->Status() != SoundStatus::Playing) {
        // No name becomes the empty cue, which the lane refuses: what is sounding goes on.
        lane->Play({pName.value_or(""), volume, delay, isLoop, fadeInSeconds, fadeOutSeconds});
    }
}

void CMgrAudio::PlayEffect(const OptionalText& pName, float volume, float delay, bool isLoop,
                           int fadeInSeconds, int fadeOutSeconds, const std::string& aid) {
    // Effects, like voices, battle and story sounds, have no test for the same cue: each call goes
    // to the lane again.
    GetOrCreateLane(AudioType::Effect, aid)
        ->Play({pName.value_or(""), volume, delay, isLoop, fadeInSeconds, fadeOutSeconds});
}

void CMgrAudio::PlayRole(const OptionalText& pName, float volume, float delay, bool isLoop,
                         int fadeInSeconds, int fadeOutSeconds, const std::string& aid) {
    GetOrCreateLane(AudioType::Role, aid)
        ->Play({pName.value_or(""), volume, delay, isLoop, fadeInSeconds, fadeOutSeconds});
}

void CMgrAudio::PlayFight(const OptionalText& pName, float volume, float delay, bool isLoop,
                          int fadeInSeconds, int fadeOutSeconds, const std::string& aid) {
    GetOrCreateLane(AudioType::Fight, aid)
        ->Play({pName.value_or(""), volume, delay, isLoop, fadeInSeconds, fadeOutSeconds});
}

void CMgrAudio::PlayPlot(const OptionalText& pName, float volume, float delay, bool isLoop,
                         int fadeInSeconds, int fadeOutSeconds, const std::string& aid) {
    GetOrCreateLane(AudioType::Plot, aid)
        ->Play({pName.value_or(""), volume, delay, isLoop, fadeInSeconds, fadeOutSeconds});
}

void CMgrAudio::PlayFightLap(const OptionalText& pName, float volume, float delay, bool isLoop,
                             int fadeInSeconds, int fadeOutSeconds) {
    const AudioInfo::Request request{pName.value_or(""), volume,        delay, isLoop,
                                     fadeInSeconds,      fadeOutSeconds};
    const LaneTable lanes = Lanes(AudioType::Fight);
    for (const auto& [id, lane] : lanes) {
        // Busy is asked of the source, so a lane whose delayed play is still waiting can count as
        // free.
        if (!lane->IsBusy()) {
            lane->Play(request);
            return;
        }
    }
    // With ten lanes, all busy, an eleventh is made; with eleven the request is dropped. The fresh
    // id cannot clash with one a caller chose.
    if (lanes.Count() < kMostOverlappingLanes) {
        const Ref<AudioInfo> lane = GetOrCreateLane(AudioType::Fight, NewGuid());
        // Before the play, or the decoder might get its head start at the wrong speed.
        lane->SetSpeed(Speed());
        lane->Play(request);
    }
}

void CMgrAudio::Pause(AudioType category, const OptionalText& aid) {
    // Each lane flips by itself: with one playing and one paused, a pause of the whole category
    // swaps the two.
    ForLanes(category, aid, [](AudioInfo& lane) { lane.TogglePause(); });
}

void CMgrAudio::PauseAll() {
    for (const AudioType type : kCategories) {
        Pause(type, "");
    }
}

void CMgrAudio::Stop(AudioType category, const OptionalText& aid, bool cFade) {
    ForLanes(category, aid, [cFade](AudioInfo& lane) { lane.Stop(cFade); });
}

void CMgrAudio::StopBGM(const OptionalText& aid, bool cFade) {
    Stop(AudioType::BGM, aid, cFade);
}

void CMgrAudio::StopEffect(const OptionalText& aid, bool cFade) {
    Stop(AudioType::Effect, aid, cFade);
}

void CMgrAudio::StopRole(const OptionalText& aid, bool cFade) {
    Stop(AudioType::Role, aid, cFade);
}

void CMgrAudio::StopFight(const OptionalText& aid, bool cFade) {
    Stop(AudioType::Fight, aid, cFade);
}

void CMgrAudio::StopPlot(const OptionalText& aid, bool cFade) {
    Stop(AudioType::Plot, aid, cFade);
}

void CMgrAudio::StopAll() {
    for (const AudioType type : kCategories) {
        // True, so lanes in the middle of a fade are stopped as well.
        Stop(type, "", true);
    }
}

void CMgrAudio::ClearFightAudio() {
    // Released before the table is replaced, since the table is how the lanes are found.
    // Afterwards the count is 0 and PlayFightLap has its full number of lanes again.
    ForLanes(AudioType::Fight, "", [](AudioInfo& lane) { lane.Release(); });
    CategoryOf(AudioType::Fight).lanes = LaneTable();
}

bool CMgrAudio::CheckRoleStatus(const std::string& aid) const {
    const Ref<AudioInfo> lane = Lanes(AudioType::Role).ValueOr(aid, nullptr);
    // False for an unknown lane and for one whose source is gone, which reports Stopped, not
    // Ended.
    return lane && lane->Status() == SoundStatus::Ended;
}

bool CMgrAudio::CheckPlotStatus(const std::string& aid) const {
    const Ref<AudioInfo> lane = Lanes(AudioType::Plot).ValueOr(aid, nullptr);
    return lane && lane->IsBusy();
}

int CMgrAudio::CheckStatus(int type, const std::string& aid) const {
    // Tested here because CategoryOf would throw: 0 and 6 give -1, while 1 to 5 go on to the
    // lookup.
    if (type < 1 || type > std::ssize(kCategories)) {
        return -1;
    }
    const Ref<AudioInfo> lane = Lanes(static_cast<AudioType>(type)).ValueOr(aid, nullptr);
    return lane ? static_cast<int>(lane->Status()) : -1;
}

LaneTable& CMgrAudio::LaneStore(AudioType category) {
    return CategoryOf(category).lanes;
}

float& CMgrAudio::VolumeStore(AudioType category) {
    // Both branches name a stored field, so the caller gets the field itself. A value written
    // through it reaches a lane only at its next ApplyVolume.
    return category == AudioType::None ? Service<SoundState>().masterVolume
                                       : CategoryOf(category).volume;
}

float& CMgrAudio::SpeedStore() {
    return Service<SoundState>().speed;
}

float CMgrAudio::MasterVolume() {
    return Service<SoundState>().masterVolume;
}

void CMgrAudio::SetMasterVolume(float volume) {
    Service<SoundState>().masterVolume = volume;
    for (const AudioType type : kCategories) {
        // Setting each category to the volume it has already makes its lanes recompute. With the
        // master now 0.5, a category at 0.5 and a lane at 1, the source gets 0.25.
        SetVolume(type, Volume(type));
    }
}

float CMgrAudio::Volume(AudioType category) {
    return CategoryOf(category).volume;
}

void CMgrAudio::SetVolume(AudioType category, float volume) {
    // Stored before the lanes are visited, as ApplyVolume reads it from here.
    CategoryOf(category).volume = volume;
    ForLanes(category, "", [](AudioInfo& lane) { lane.ApplyVolume(); });
}

float CMgrAudio::Speed() {
    return Service<SoundState>().speed;
}

void CMgrAudio::SetSpeed(float speed) {
    // Unlike the volumes, the speed can be set before Init: it is then just stored, and
    // PlayFightLap gives it to the lanes it makes.
    if (CategoryOf(AudioType::Fight).lanes) {
        ForLanes(AudioType::Fight, "", [speed](AudioInfo& lane) { lane.SetSpeed(speed); });
    }
    Service<SoundState>().speed = speed;
}

}  // namespace tactics
