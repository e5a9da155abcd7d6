/*
 * Checks saving sound as WAV, streaming it as PCM chunks and loading files through requests. The
 * fixture restarts the application with a data folder inside the test's own folder and loads one
 * object, Host, on which the routines and requests run. A request starts by being constructed, so
 * the tests wait for its routine or poll Data before they look at the result.
 */
#include "support/Sounds.h"
#include "training/TrainingTest.h"
#include "training/media/Request.h"
#include "training/media/StreamAudio.h"
#include "training/media/WavConverter.h"

namespace Zelvo::Testing {
namespace {

using Zelvo::Utils::StreamAudio;
using Zelvo::Utils::WavConverter;
using namespace std::string_literals;

class MediaTest : public TrainingTest {
protected:
    MediaTest() { Restart(Platform::Android); }

    void Restart(Platform platform) {
        app.Restart([&](Settings& settings) {
            settings.dataFolder = app.Folder() / "content";
            settings.platform = platform;
        });
        app.Load("- name: Host");
    }
};

TEST_F(MediaTest, AWavFileHasItsHeaderAndClampedTruncatedSamples) {
    const auto clip = CreateAsset<AudioClip>("", std::vector{1.0f, -1.0f, 0.5f, 7.0f}, 2, 44100);
    EXPECT_TRUE(WavConverter::Save("Answers/first.WAV", clip));
    // The data is 8 bytes, the RIFF size is 36 + 8 = 44, and 44100 * 4 gives the byte rate. 0.5 *
    // 32767 = 16383.5 is cut to 0x3fff, and 7.0 is clamped to 0x7fff like 1.0. The s suffix keeps
    // the text whole past its zero bytes.
    EXPECT_EQ(Files::ReadBytes(App().PersistentDataPath() + "/Answers/first.WAV"),
              "RIFF\x2c\0\0\0WAVEfmt \x10\0\0\0\1\0\2\0\x44\xac\0\0\x10\xb1\2\0\4\0\x10\0"
              "data\x08\0\0\0\xff\x7f\x01\x80\xff\x3f\xff\x7f"s);

    for (const char* name : {"../escape", "/tmp/escape", "..\\escape"}) {
        EXPECT_THROW(WavConverter::Save(name, clip), std::invalid_argument) << name;
    }
}

TEST_F(MediaTest, StreamingGivesChunksThenOneOutcome) {
    const auto clip = CreateAsset<AudioClip>("", std::vector<float>(10), 2, 8000);
    // bufferSize counts samples, not frames or bytes: ten 16-bit samples taken in fours give 8, 8
    // and 4 bytes. A size of 0 or a null clip fails without a chunk.
    const std::tuple<Ref<AudioClip>, int, std::string> cases[] = {
        {clip, 4, "8 8 4 done"}, {clip, 0, "failed"}, {nullptr, 4, "failed"}};
    for (const auto& [sound, bufferSize, expected] : cases) {
        std::string heard;
        At("Host").StartRoutine(StreamAudio::AudioClipToPCM(
            sound, bufferSize, [&](const std::string& chunk) { heard += std::to_string(chunk.size()) + " "; },
            [&] { heard += "done"; }, [&] { heard += "failed"; }));
        EXPECT_EQ(heard, expected);
    }
}

TEST_F(MediaTest, RequestsLoadWhatIsSoundAndLogWhatIsNot) {
    AddSound(app, "horn", 2);
    app.AddFile("dot.png", Bitmap{1, 1, {0, 0, 255, 255}}.EncodePng());
    app.AddFile("note.txt", "hello");
    const ::Utils::Request note(At("Host"), "/note.txt"), missing(At("Host"), "/gone.txt");
    const ::Utils::AudioRequest horn(At("Host"), "/assets/horn.wav"), noise(At("Host"), "/note.txt");
    const ::Utils::ImageRequest dot(At("Host"), "/dot.png"), absent(At("Host"), "/gone.png");
    // The request is a temporary that is gone after this statement, yet its routine must still
    // come to an end.
    const RoutineHandle abandoned = ::Utils::ImageRequest(At("Host"), "/dot.png").DownloadRoutine();
    for (const RoutineHandle& routine : {horn.DownloadRoutine(), noise.DownloadRoutine(), dot.DownloadRoutine(),
                                         absent.DownloadRoutine(), abandoned}) {
        ASSERT_TRUE(app.Await([&] { return !routine.IsRunning(); }));
    }

    EXPECT_EQ(note.Data(), "hello");
    EXPECT_EQ(horn.Data()->Length(), 2);
    EXPECT_EQ(dot.Data()->PixelAt(0, 0), Color::Blue);
    EXPECT_FALSE(missing.Data() || noise.Data() || absent.Data());
    EXPECT_EQ(app.Logged("No existe archivo en la dirección: " + app.Folder() / "content/gone.txt"), 1);
    // Equals the number of failed loads: missing, noise and absent.
    EXPECT_EQ(app.Messages().size(), 3U);
}

TEST_F(MediaTest, AWebPlayerFetchesFromBelowItsPage) {
    Restart(::Utils::DataFolder::WebPlayer);
    app.AddFile("index_Data/note.txt", "hello");
    const ::Utils::Request note(At("Host"), "/note.txt");
    ASSERT_TRUE(app.Await([&] { return note.Data().has_value(); }));
    EXPECT_EQ(note.Data(), "hello");
}

} // namespace
} // namespace Zelvo::Testing
