#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/graphics/Texture.h"

namespace Utils {

using namespace Zelvo;

/// Where the application's own files are: beside it, or on the server of a web player.
struct DataFolder {
    /// The platform number of a build that runs in a browser.
    static constexpr auto WebPlayer = static_cast<Platform>(17);

    /// `filePath` begins with its own separator.
    static std::string GetPath(const std::string& filePath);
};

/// Loads a file of the application's data folder, in a routine on its owner that starts at once and may outlive it.
/// A failure is logged, and leaves the data empty.
template <class T>
class FileRequest : public DataFolder {
public:
    const T& Data() const { return *_data; }
    RoutineHandle DownloadRoutine() const { return _routine; }

    const std::string filePath;

protected:
    using Loader = Routine (*)(std::string path, std::shared_ptr<T> data);

    FileRequest(Component& owner, std::string path, Loader load)
        : filePath(std::move(path)), _routine(owner.StartRoutine(load(GetPath(filePath), _data))) {}

private:
    std::shared_ptr<T> _data = std::make_shared<T>();
    RoutineHandle _routine;
};

/// For the bytes as they are.
class Request : public FileRequest<std::optional<std::string>> {
public:
    Request(Component& owner, std::string path);
};

/// For a sound, which lasts until it is destroyed.
class AudioRequest : public FileRequest<Ref<AudioClip>> {
public:
    AudioRequest(Component& owner, std::string path);
};

/// For a picture, which lasts until it is destroyed.
class ImageRequest : public FileRequest<Ref<Texture>> {
public:
    ImageRequest(Component& owner, std::string path);
};

} // namespace Utils
