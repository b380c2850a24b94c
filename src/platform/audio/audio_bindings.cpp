/*
 * Registers the audio types with the registry under fixed names and ties the sound file extensions
 * to their loader. Values whose change must reach a running voice are registered through getters
 * and setters, the others as plain members. The names are strings of their own, so renaming a C++
 * member does not change them.
 */
#include "platform/audio/audio_source.h"
#include "platform/audio/cue_sheets.h"
#include "platform/audio/cue_source.h"
#include "platform/audio/voice_pool.h"
#include "platform/bindings.h"
#include "platform/reflect/registry.h"

namespace tactics {

void DescribeAudio(Registry& registry) {
    registry.Enum<SoundStatus>("SoundStatus", {{"Stopped", SoundStatus::Stopped},
                                               {"Preparing", SoundStatus::Preparing},
                                               {"Playing", SoundStatus::Playing},
                                               {"Ended", SoundStatus::Ended},
                                               {"Error", SoundStatus::Error}});
    registry.Component<SoundSetup>("SoundSetup")
        .Field("configurationFile", &SoundSetup::configurationFile);
    // Volume, time stretch and pause go through their setters, which pass a change on to the
    // voices that are sounding. The plain fields are read at the next play or stop. Status and
    // fading have no setter.
    registry.Component<CueSource>("CueSource")
        .Field("loop", &CueSource::loop)
        .Field("fadeInMilliseconds", &CueSource::fadeInMilliseconds)
        .Field("fadeOutMilliseconds", &CueSource::fadeOutMilliseconds)
        .Field("voicePool", &CueSource::voicePool)
        .Field("volume", &CueSource::Volume, &CueSource::SetVolume)
        .Field("timeStretch", &CueSource::TimeStretch, &CueSource::SetTimeStretch)
        .Property("isPaused", &CueSource::IsPaused, &CueSource::SetPaused)
        .Property("status", &CueSource::Status)
        .Property("isFading", &CueSource::IsFading)
        .Method("Play", &CueSource::Play)
        .Method("Stop", &CueSource::Stop);
    registry.Class<VoicePool, Record>("VoicePool")
        .StaticMethod("Create", &VoicePool::Create)
        .Property("identifier", &VoicePool::Identifier)
        .Property("voiceCount", &VoicePool::VoiceCount)
        .Property("stretches", &VoicePool::Stretches)
        .Method("Release", &VoicePool::Release);
    registry.Class<AudioClip, Asset>("AudioClip");
    // Setting the volume here clamps it to the range from 0 to 1, unlike that of a CueSource.
    registry.Component<AudioSource>("AudioSource")
        .Field("clip", &AudioSource::clip)
        .Field("playOnWake", &AudioSource::playOnWake)
        .Field("volume", &AudioSource::Volume, &AudioSource::SetVolume)
        .Field("loop", &AudioSource::Loops, &AudioSource::SetLooping)
        .Property("isPlaying", &AudioSource::IsPlaying)
        .Method("Play", &AudioSource::Play)
        .Method("Stop", &AudioSource::Stop)
        .Method("Pause", &AudioSource::Pause)
        .Method("Resume", &AudioSource::Resume)
        .Method("GetSpectrum", [](AudioSource& self, const List<float>& bins, int channel) {
            // The length of the list chooses the number of bins. The method fills its items, and
            // the same list is then handed back as the result.
            self.GetSpectrum(bins.Items(), channel);
            return bins;
        });

    // One loader serves all four, as it keeps the file's bytes encoded and does not look at the
    // extension.
    for (const char* extension : {".ogg", ".wav", ".mp3", ".flac"}) {
        AddAssetType(extension, ClassOf<AudioClip>(), &AudioClip::Load);
    }
}

}  // namespace tactics
