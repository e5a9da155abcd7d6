/*
 * Builds a whole WAV file in memory and then writes it below the persistent data folder. Encode
 * nests the chunks, with the format and the samples inside the RIFF body, and StreamAudio supplies
 * the sample bytes. Save checks the name before it touches the disk.
 */
#include "training/media/WavConverter.h"

#include "base/files/Files.h"
#include "base/files/Path.h"
#include "base/text/Text.h"
#include "state/logging/DebugManager.h"
#include "training/media/StreamAudio.h"

namespace Zelvo::Utils {

namespace {

std::string LittleEndian(std::uint64_t value, int size) {
    std::string bytes;
    // The lowest byte goes first: 0x1234 with size 2 gives 34 12.
    for (int i = 0; i < size; ++i) bytes += static_cast<char>(value >> 8 * i);
    return bytes;
}

// The size counts the body alone, without the 8 bytes of id and size.
std::string Chunk(const std::string& id, const std::string& body) { return id + LittleEndian(body.size(), 4) + body; }

std::string Encode(const AudioClip& clip) {
    constexpr std::uint64_t Pcm = 1, BytesPerSample = 2;
    const auto channels = static_cast<std::uint64_t>(clip.Channels()), rate = static_cast<std::uint64_t>(clip.Rate());
    // The field order and widths are fixed by the WAV format and add up to 16 bytes. Stereo at
    // 44100 gives 176400 bytes a second, 4 bytes a frame and 16 bits a sample.
    const std::string format = LittleEndian(Pcm, 2) + LittleEndian(channels, 2) + LittleEndian(rate, 4) +
                               LittleEndian(rate * channels * BytesPerSample, 4) +
                               LittleEndian(channels * BytesPerSample, 2) + LittleEndian(8 * BytesPerSample, 2);
    return Chunk("RIFF",
                 "WAVE" + Chunk("fmt ", format) + Chunk("data", StreamAudio::ConvertFloatsToPCM(clip.Samples())));
}

} // namespace

bool WavConverter::Save(std::string filename, Ref<AudioClip> clip) {
    // Added before the check, so that the name being checked is the one that is written. "A.WAV"
    // stays as it is.
    if (!EndsWithIgnoreCase(filename, ".wav")) filename += ".wav";
    // Each part between slashes is checked by itself, which leaves subfolders possible: "a/b" ends
    // up as b.wav in the folder a.
    if (!std::ranges::all_of(Split(filename, "/"), &Path::IsSafeName)) {
        throw std::invalid_argument(fmt::format("'{}' is not a path within the data folder.", filename));
    }
    const std::string path = Path::Join(App().PersistentDataPath(), filename);
    DebugManager::Log(path);
    Files::CreateFolder(Path::Parent(path));
    Files::Replace(path, Encode(*clip));
    return true;
}

} // namespace Zelvo::Utils
