/*
 * Builds an application with a journal asset, some variables and some events, and lets tests wire
 * components to that journal in YAML. Text given to the loading helpers first has its shorthand
 * turned into calls on the journal; when an event fires, those calls add notes, and Heard takes
 * them out. CallWith works from the test's side: it looks an operation up by its name and the
 * types of its arguments, then invokes it on an asset or a component.
 */
#include "StateTest.h"

#include "base/text/Regex.h"
#include "engine/ui/text/Text.h"

namespace Zelvo::Testing {
namespace {

// Value adds to the latest note, so a Note must have come before it: with no notes there is no
// last element to append to.
class Journal : public Asset {
public:
    static void Describe(Type<Journal>& type) {
        type.Operation("Note", [](Journal& self, std::string name) { self.notes.push_back(std::move(name)); })
            .Operation("Value", &Journal::Value<bool>)
            .Operation("Value", &Journal::Value<int>)
            .Operation("Value", &Journal::Value<float>)
            .Operation("Value", &Journal::Value<std::string>)
            .Operation("Value", [](Journal& self, Ref<Object> object) { self.Value(NameOf(object)); });
    }

    template <class T>
    void Value(T value) {
        notes.back() += "=" + ToText(value);
    }

    std::vector<std::string> notes;
};

void RegisterJournal(TypeRegistry& types) { types.Add<Journal>(); }

bool TryCall(Object& target, std::string_view name, const std::vector<ValueView>& arguments) {
    for (const Operation* operation : target.GetType().OperationsNamed(name)) {
        const auto accepts = [](const ValueType* type, ValueView value) { return type->Accepts(*value.type); };
        // Ranges of different lengths are unequal too, so overloads are told apart by the number
        // of arguments as well as by their types.
        if (!std::ranges::equal(operation->parameters, arguments, accepts)) continue;

        std::vector<BoxedValue> converted;
        std::vector<const void*> addresses;
        for (std::size_t i = 0; i < arguments.size(); ++i) {
            converted.push_back(BoxedValue::Converted(arguments[i], *operation->parameters[i]));
            addresses.push_back(converted.back().Address());
        }
        operation->invoke(*operation, target, addresses.data());
        return true;
    }
    return false;
}

} // namespace

StateTest::StateTest() : app({State::RegisterTypes, RegisterJournal}) {
    app.AddAssets(R"(
        Journal: Journal
        Flag: BoolVariable
        Score: IntVariable
        Limit: IntVariable
        Ratio: FloatVariable
        Word: StringVariable
        Point: Vector3Variable
        Place: TransformVariable
        Bell: ScriptableEvent
        Horn: ScriptableEvent
        Siren: ScriptableEvent
    )");
    app.GetAsset<Journal>("Journal");
    flag = app.GetAsset<BoolVariable>("Flag");
    score = app.GetAsset<IntVariable>("Score");
    limit = app.GetAsset<IntVariable>("Limit");
    ratio = app.GetAsset<FloatVariable>("Ratio");
    word = app.GetAsset<StringVariable>("Word");
    point = app.GetAsset<Vector3Variable>("Point");
    place = app.GetAsset<TransformVariable>("Place");
    bell = app.GetAsset<ScriptableEvent>("Bell");
    horn = app.GetAsset<ScriptableEvent>("Horn");
    siren = app.GetAsset<ScriptableEvent>("Siren");
}

std::string StateTest::Wired(std::string_view yaml) {
    const std::string note = "{ target: asset:Journal, call: Note, with: '$1' }";
    // The '$1' in the note is filled with the captured name. A name with an equals sign is left
    // for the second pattern, since = is not a word character.
    const std::string plain = Regex(R"(<(\w+)>)").Replace(yaml, "[" + note + "]");
    // The note has to be listed before the value: for "lock=" the journal first gets "lock" and
    // then turns it into "lock=True".
    return Regex(R"(<(\w+)=>)").Replace(plain, "[" + note + ", { target: asset:Journal, call: Value }]");
}

void StateTest::Put(std::string_view components) {
    Load(fmt::format("[{{ name: It, components: [{}] }}]", components));
}

std::string StateTest::Heard() { return Join(std::exchange(LoadAsset<Journal>("Journal")->notes, {}), " "); }

std::string StateTest::Shown() const { return app.Get<Text>("It")->GetText(); }

void StateTest::CallWith(std::string_view target, std::string_view operation, const std::vector<ValueView>& arguments) {
    constexpr std::string_view AssetPrefix = "asset:";
    if (target.starts_with(AssetPrefix)) {
        if (TryCall(*app.GetAsset<Asset>(target.substr(AssetPrefix.size())), operation, arguments)) return;
    } else {
        for (const auto& component : app.Find(target)->GetComponents<Component>()) {
            // The Transform is passed over, so an operation name that it shares with another
            // component reaches the other one.
            if (!component.As<Transform>() && TryCall(*component, operation, arguments)) return;
        }
    }
    ADD_FAILURE() << target << " has no such operation: " << operation;
}

} // namespace Zelvo::Testing
