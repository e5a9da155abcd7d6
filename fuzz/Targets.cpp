/*
 * Pairs each kind of input from outside with a well-formed seed and a function that feeds mutated
 * bytes to the code which reads it. Refusable swallows the exceptions by which that code may turn
 * an input down; others, among them the logic_error thrown by the checks here, escape to the
 * fuzzer. The functions run inside one application that lives through the whole run, so those that
 * need a clean folder empty it through Scratch.
 */
#include "Targets.h"

#include "base/files/Files.h"
#include "base/files/Path.h"
#include "base/text/Encoding.h"
#include "device/desktop/packages/PackageArchive.h"
#include "device/desktop/packages/PackageStore.h"
#include "engine/graphics/Bitmap.h"
#include "engine/scene/content/ContentFile.h"
#include "engine/ui/text/Text.h"
#include "hub/catalogue/AppInfoDataObject.h"
#include "hub/login/api/UserTokenPayload.h"
#include "hub/login/methods/CodeLoginMethod.h"
#include "hub/login/stores/EmailPasswordCryptoDataLoader.h"
#include "records/model/Assessment.h"
#include "records/model/Session.h"
#include "records/registration/StatisticsApi.h"
#include "services/files/FileUtility.h"
#include "services/http/Secrets.h"
#include "support/SmallPictures.h"
#include "ui/languages/DictionaryLoader.h"
#include "window/Screenshot.h"

namespace Zelvo::Fuzz {
namespace {

// `Error` is named by the caller and `Action` deduced. Types derived from `Error` are swallowed
// too, and whatever `action` did before it threw stays done.
template <class Error, class Action>
void Refusable(Action action) try {
    action();
} catch (const Error&) { // NOLINT(bugprone-empty-catch): a refusal is the right answer to most inputs
}

/// A folder that is empty again for each input.
std::string Scratch() {
    const std::string folder = Path::Join(App().PersistentDataPath(), "scratch");
    // Each call wipes what the one before left, so paths from an earlier call are gone after it.
    Files::DeleteFolder(folder);
    Files::CreateFolder(folder);
    return folder;
}

/// Without the syncs of Files::Replace, which would take most of the time.
std::string Put(const std::string& path, const std::string& bytes) {
    // Append adds to what is there, so without this an input would follow the bytes of the one
    // before.
    Files::Delete(path);
    Files::Append(path, bytes);
    return path;
}

std::string CatalogueSeed() {
    // Versions and Images are JSON texts inside strings, hence the escaped quotes. A mutation can
    // break the inner text while the outer one still parses.
    return R"([{"Id":"1","Visible":true,"AppName":"Fire","MoreInfo":"Hot","Versions":"{\"downloadUrlBase\":\"http://x/\",)"
           R"(\"variants\":[{\"platform\":\"pico\",\"version\":\"1.2\",\"bundleId\":\"a.b\",\"filename\":\"f.apk\"}]}",)"
           R"("Images":"{\"DownloadUrlBase\":\"http://x/\",\"Images\":{\"platform\":\"p.png\",\"simulation1\":\"s\"}}"}])";
}

void FeedCatalogue(const std::string& bytes) {
    const auto catalogue = LoadAsset<Hub::AppInfoDataObject>("Catalogue");
    // The queries share the Refusable with the parsing, so a JsonError from one of them also ends
    // the input, without asking about the remaining entries.
    Refusable<JsonError>([&] {
        catalogue->SetAppInfoData(Hub::ParseAppInfoList(bytes));
        for (const auto entries = catalogue->AppInfoData(); const Hub::AppInfo& entry : *entries) {
            catalogue->GetFileName(entry.AppName);
            catalogue->IsAvailableToHeadset(entry.AppName, "PICO 4");
            catalogue->GetThumbnailUrl(entry.AppName);
            catalogue->GetSimulationImageUrls(entry.AppName);
        }
    });
}

std::string LoginSeed() {
    return R"({"status":200,"data":{"accessToken":"a","UserToken":"e30.eyJJZCI6NywiUm9sZSI6eyJTZXJ2aWNlcyI6e319fQ.c",)"
           R"("loginByCredentialEnabled":true,"credentials":[{"id":"7","credential":"CODE"}]},"error":false})";
}

void FeedLogin(const std::string& bytes) {
    // Each form of answer has a Refusable of its own, so that bytes refused as one are still tried
    // as the others.
    Refusable<JsonError>([&] { ParseJson<Hub::LoginResult>(bytes); });
    Refusable<JsonError>([&] { ParseJson<Hub::EmailSuggestionsResult>(bytes); });
    Refusable<JsonError>([&] {
        // The token is read only if the answer has data.
        if (const auto user = ParseJson<Hub::UserResponseDTO>(bytes).data) Hub::UserTokenPayload::Of(user->UserToken);
    });
    // Outside any Refusable: this call has to cope with all bytes, and whatever it throws is a
    // finding.
    Hub::CodeLoginMethod::DeserializeLoginCodeResult(bytes);
    // What the log shows of an answer is masked, whatever the answer.
    Utils::MaskSecrets(bytes);
}

std::string RecordsSeed() {
    // The null at the end makes an entry without a record part of the seed.
    return R"([{"SessionId":"c2b8dd8c-6d5e-4d3f-949a-f45e9e985a94","SessionStartDate":"2024-05-06T10:00:00.2766435+02:00",)"
           R"("SessionDuration":12575871,"ProfileId":7,"IsTraining":true,"Checklists":[{"ChecklistId":"A"}]},null])";
}

/// Whatever a record file held, what is added to it can be read back.
template <class Record>
void AddRecordTo(const std::string& bytes) {
    using File = Utils::FileUtility<Record>;
    const std::string path = Put(Path::Join(Scratch(), "Offline.json"), bytes);
    // A refused insertion is fine. One reported as done must leave at least the new record in the
    // list, so an empty list means a loss.
    if (File::InsertOnFile(std::make_shared<Record>(), path) && File::LoadListFromFile(path).empty()) {
        throw std::logic_error("a record was lost");
    }
}

void FeedRecords(const std::string& bytes) {
    // Both types start from the same bytes, as AddRecordTo empties the folder and writes the file
    // anew.
    AddRecordTo<Analytics::Session>(bytes);
    AddRecordTo<Analytics::Assessment>(bytes);
}

std::string QueueSeed() {
    return R"({"credentials":[{"credential":"A","type":"trainee"}],"accounts":[{"email":"a@x.org","language":"es"}]})";
}

void FeedQueue(const std::string& bytes) {
    // Writing back what was parsed also exercises values that parse but are hard to serialize. The
    // text itself is dropped.
    Refusable<JsonError>([&] { ToJson(ParseJson<Stadistics::CredentialsRequestDTO>(bytes)); });
    Refusable<JsonError>([&] { ToJson(ParseJson<Stadistics::UserRegistrationRequestDTO>(bytes)); });
}

// The same two names for each store, so that the seed, the fed file and the lookup meet at one
// path.
Hub::EmailPasswordCryptoDataLoader OpenStore() { return {"Logins", "machine"}; }

std::string StoreSeed() {
    // The store writes the seed itself, so the bytes have the form that it reads.
    auto store = OpenStore();
    store.AddUserDataToEncryptedList("ana@example.org", "word", "7", "Ana");
    return Files::ReadBytes(store.GetFilePath());
}

void FeedStore(const std::string& bytes) {
    static const std::string path = OpenStore().GetFilePath();
    Put(path, bytes);
    // Opens another store once the bytes are in place, and asks for the address under which the
    // seed was saved, so that the seed as it stands leads to an entry.
    OpenStore().GetLoginDataByEmail("ana@example.org");
}

std::string TranslationsSeed() {
    // Mixes accented and right-to-left letters, markup and digits, and its second entry has no
    // Text.
    return R"([{"TranslationId":"Hi","Text":"Año <b>مرحبا</b> 12"},{"TranslationId":"B"}])";
}

void FeedTranslations(const std::string& bytes) {
    // The widest refusal here: all standard exceptions pass as an answer, which leaves crashes and
    // the like as findings.
    Refusable<std::exception>(
        [&] { Localization::ApplyTranslationFile(*LoadAsset<StringDictionary>("Words"), bytes); });
}

std::string PackageSeed() {
    const std::string path = Path::Join(Scratch(), "seed.apk");
    // The id matches the one that FeedPackage installs under, so the seed is not turned down for
    // its name.
    Devices::WritePackage(path, {"a.b", "1.0", "bin/run"}, {{"bin/run", "#!/bin/sh"}, {"share/a.txt", "text"}});
    return Files::ReadBytes(path);
}

void FeedPackage(const std::string& bytes) {
    // The store lies three levels down, so that an entry climbing out with ".." still lands inside
    // the folder listed below, where it is noticed.
    const std::string folder = Scratch(), store = Path::Join(folder, "a/b/Packages");
    const std::string package = Put(Path::Join(folder, "input.apk"), bytes);
    Files::CreateFolder(store);
    // The two nested calls let either a PackageError or a FileError count as a refusal.
    Refusable<Devices::PackageError>([&] {
        Refusable<FileError>([&] {
            // Of whatever version it says, so that what it holds is unpacked.
            const std::string version = Devices::PackageArchive(package).GetManifest().version;
            Devices::PackageStore(store).Install(package, "a.b", version);
        });
    });
    // Runs after a refusal as well, since a package may be turned down when some of its files are
    // already written.
    for (const std::string& file : Files::ListRecursive(folder)) {
        // The slash matters: without it a sibling such as "Packages2" would pass as part of the
        // store.
        if (file != package && !file.starts_with(store + "/")) throw std::logic_error("unpacked to " + file);
    }
}

std::string ManifestSeed() {
    return R"({"id":"com.Zelvo.FireSafety","version":"1.2.0","program":"bin/run","arguments":["-a"]})";
}

/// What a manifest lets through must be safe to join to the package's folder, and read back the same.
void FeedManifest(const std::string& bytes) {
    // Just PackageError is swallowed, so the logic_error of the two checks inside gets through.
    Refusable<Devices::PackageError>([&] {
        const Devices::Manifest manifest = Devices::Manifest::Parse(bytes);
        if (!Path::IsSafeName(manifest.id) || manifest.version.empty() ||
            !Devices::IsPathInsidePackage(manifest.program))
            throw std::logic_error("accepted the manifest " + bytes);
        // A manifest that was accepted is written and parsed again; its id, program and arguments
        // must come back unchanged.
        const Devices::Manifest again = Devices::Manifest::Parse(manifest.ToJson());
        if (again.id != manifest.id || again.program != manifest.program || again.arguments != manifest.arguments)
            throw std::logic_error("the manifest changed on its way back: " + bytes);
    });
}

std::string SceneSeed() {
    // Switch refers to Label in two notations, so that mutation starts with both.
    return R"(- name: Screen
  position: [0, 1, 2]
  components: [Canvas, { VerticalLayout: { padding: [4, 8], spacing: 2 } }]
  children:
    - { name: Label, components: [{ Text: { text: Hi, color: "#ff0000", align: Center } }] }
    - name: Switch
      components:
        - Rectangle: { width: 40, flex: 1 }
        - Toggle: { whenOn: ../Label, OnValueChanged: [{ target: //Label, call: SetActive, with: true }] }
)";
}

void FeedScene(const std::string& bytes) {
    // Goes into the application's first content folder, so that LoadNow finds it as the scene
    // "Input".
    Put(Path::Join(App().GetSettings().contentFolders.at(0), "scenes/Input.yaml"), bytes);
    Refusable<ContentError>([] { App().Scenes().LoadNow("Input"); });
    // Also runs when the scene was refused: whatever the attempt left must survive a frame.
    App().Step(0.01f);
}

std::string RichTextSeed() { return "<b>Año</b> <color=#ff0000><size=20>مرحبا (12)</size></color><br><i><u>x</u></i>"; }

void FeedRichText(const std::string& bytes) {
    // Nothing is caught here, so an exception over any text is a finding. The frame and the
    // screenshot carry the text on through to drawing.
    for (const Ref<Text>& text : FindComponents<Text>()) text->SetText(bytes);
    App().Step(0.01f);
    Windowing::TakeScreenshot();
}

// An interlaced PNG with a palette, and a progressive JPEG: the formats' less common ways.
std::string PngSeed() { return *FromBase64(Testing::InterlacedPng); }

// The dereference relies on the constant being valid Base64.
std::string JpegSeed() { return *FromBase64(Testing::ProgressiveJpeg); }

/// A picture from a server: whole, and shrunk as the screens would and much further.
void FeedPicture(const std::string& bytes) {
    // Each side is also the upper bound in the check below, so AnySize has to be a number that no
    // decoded side exceeds.
    for (const int side : {Bitmap::AnySize, 2048, 5}) {
        const std::optional<Bitmap> bitmap = Bitmap::Decode(bytes, side);
        // No bitmap is how Decode refuses.
        if (!bitmap) continue;
        // A bitmap of 3x2 must hold 3 * 2 * 4 = 24 bytes. The product is taken in 64 bits, as
        // 40,000x40,000 would need 6.4 billion, too many for an int.
        if (bitmap->width < 1 || bitmap->height < 1 || std::max(bitmap->width, bitmap->height) > side ||
            std::ssize(bitmap->rgba) != std::int64_t{bitmap->width} * bitmap->height * 4) {
            throw std::logic_error(fmt::format("a bitmap of {}x{} within {}", bitmap->width, bitmap->height, side));
        }
    }
}

} // namespace

const std::vector<Target>& Targets() {
    // Built on the first call and kept until the program ends, so pointers to its elements stay
    // valid, as the driver needs. The two picture formats share a feed function and differ in
    // their seed.
    static const std::vector<Target> targets{
        {"catalogue", CatalogueSeed, FeedCatalogue},
        {"login", LoginSeed, FeedLogin},
        {"records", RecordsSeed, FeedRecords},
        {"queue", QueueSeed, FeedQueue},
        {"store", StoreSeed, FeedStore},
        {"translations", TranslationsSeed, FeedTranslations},
        {"package", PackageSeed, FeedPackage},
        {"manifest", ManifestSeed, FeedManifest},
        {"scene", SceneSeed, FeedScene},
        {"richtext", RichTextSeed, FeedRichText},
        {"png", PngSeed, FeedPicture},
        {"jpeg", JpegSeed, FeedPicture},
    };
    return targets;
}

} // namespace Zelvo::Fuzz
