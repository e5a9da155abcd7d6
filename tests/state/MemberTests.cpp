/*
 * Moves values between component members and variable assets by the members' described names. An
 * extractor reads a member into a variable, and a resolver writes a variable into a member. The
 * tests drive both against Motor, compare the values that arrive, and match the Spanish log lines,
 * so the wording of those lines is part of what is tested.
 */
#include "StateTest.h"
#include "state/references/LinkVariable.h"

namespace Zelvo::Testing {
namespace {

class Motor : public Component {
public:
    static void Describe(Type<Motor>& type) {
        // One private value is described three ways: speed as a field, Power as a property at
        // twice its size, and Speed with a getter but no setter. The names differ by case alone,
        // so a lookup that ignored case would confuse speed and Speed.
        type.Field("throttle", &Motor::throttle)
            .Field("speed", &Motor::speed)
            .Field("gear", &Motor::gear)
            .Field("axle", &Motor::axle)
            .Property("Power", &Motor::Power, &Motor::SetPower)
            .Property("Speed", &Motor::Speed);
    }

    float Speed() const { return speed; }
    float Power() const { return speed * 2; }
    void SetPower(float power) { speed = power / 2; }

    float throttle = 0;
    int gear = 3;
    Ref<Transform> axle;

private:
    float speed = 1;
};

class Members : public StateTest {
protected:
    // Motor has to be registered before a scene can name it, so this happens ahead of every test
    // body.
    Members() { App().Types().Add<Motor>(); }

    Ref<Motor> GetMotor(std::string_view name = "It") const { return app.Get<Motor>(name); }
};

TEST_F(Members, AValueTravelsFromOneComponentToAnotherWithinAFrame) {
    Declare(R"(
        speed: FloatVariable
        Link: { FloatLink: { _sourceAssetReference: asset:speed, OnValueChanged: <link> } }
    )");
    const auto link = app.GetAsset<FloatLink>("Link");
    // The resolver names no target field and falls back on the name of its variable, speed. It
    // also stands before the Motor it points to, so the order of components must not matter.
    Load(R"(
        - name: Lever
          components:
            - Motor
            - FloatValueExtractor:
                scriptableVariable: asset:speed
                sourceScript: .:Motor
                sourceFieldName: throttle
                extractOnUpdate: true
        - name: Wheel
          components:
            - FloatDependencyResolver: { scriptableVariable: asset:speed, targetScript: ".:Motor" }
            - Motor
    )");
    GetMotor("Lever")->throttle = 2.5f;
    app.Step();
    EXPECT_EQ(GetMotor("Wheel")->Speed(), 2.5f);
    EXPECT_EQ(link->Value(), 2.5f);

    // The second step brings the same 2.5. The extractor runs and logs again, but an unchanged
    // value is not announced, so link is heard once and the resolver has assigned it once.
    app.Step();
    EXPECT_EQ(Heard(), "link");
    EXPECT_EQ(app.Logged("[GenericValueExtractor] Extraído 2.5 de throttle y asignado a speed."), 2);
    EXPECT_EQ(app.Logged("[GenericDependencyResolver] Asignado 2.5 a speed en Wheel."), 1);

    // After this, the 9 written through the link must not arrive, and speed keeps its 2.5.
    Call("Wheel", "SetEnabled", false);
    link->SetValue(9);
    EXPECT_EQ(GetMotor("Wheel")->Speed(), 2.5f);
}

TEST_F(Members, AResolverWritesOnlyWhatItCan) {
    ratio->SetValue(8);
    // Power 8 becomes speed 4. Speed has no setter and is reported as not found, a missing field
    // name falls back on Ratio, and the int gear refuses a float. In the failing cases speed keeps
    // its initial 1.
    const std::tuple<std::string, float, std::string> cases[] = {
        {"scriptableVariable: asset:Ratio, targetFieldName: Power", 4, "Asignado 8 a Power en It."},
        {"scriptableVariable: asset:Ratio, targetFieldName: Speed", 1,
         "No se encontró la variable 'Speed' en el script 'Zelvo."},
        {"scriptableVariable: asset:Ratio", 1, "No se encontró la variable 'Ratio'"},
        {"scriptableVariable: asset:Ratio, targetFieldName: gear", 1, "no admite el valor"},
        {"targetFieldName: speed", 1, "Faltan referencias para asignar el valor."},
    };
    for (const auto& [fields, speed, line] : cases) {
        // Put gives a new Motor each time, so the 4 of the first case does not reach the second.
        // The resolver assigns without any further change of the variable.
        Put("Motor, FloatDependencyResolver: { targetScript: '.:Motor', " + fields + " }");
        EXPECT_EQ(GetMotor()->Speed(), speed) << fields;
        EXPECT_THAT(app.Messages().back(), HasSubstr(line));
    }

    Put(R"(Motor, TransformDependencyResolver:
             { targetScript: '.:Motor', scriptableVariable: asset:Place, targetFieldName: axle })");
    // The variable is set after the resolver exists, so this covers a later change rather than the
    // first assignment.
    place->SetValue(GetMotor()->GetTransform());
    EXPECT_EQ(GetMotor()->axle.Get(), &GetMotor()->GetTransform());
}

TEST_F(Members, AnExtractorTakesOnlyItsOwnType) {
    // The case that succeeds must stay last: Score is an asset and keeps its 3, while the others
    // expect 0. Unlike the resolver, an extractor without a field name does not fall back on the
    // variable's name, and a Ref member such as axle is reported as not found.
    const std::tuple<std::string, int, std::string> cases[] = {
        {"scriptableVariable: asset:Score, sourceFieldName: speed", 0,
         "El tipo del valor no coincide con el ScriptableVariable 'Score'."},
        {"scriptableVariable: asset:Score, sourceFieldName: axle", 0,
         "No se encontró el campo 'axle' en el script 'Zelvo."},
        {"scriptableVariable: asset:Score", 0, "No se encontró el campo '' en"},
        {"sourceFieldName: gear", 0, "Faltan referencias para extraer el valor."},
        {"scriptableVariable: asset:Score, sourceFieldName: gear", 3, "Extraído 3 de gear y asignado a Score."},
    };
    for (const auto& [fields, value, line] : cases) {
        Put("Motor, IntValueExtractor: { sourceScript: '.:Motor', " + fields + " }");
        EXPECT_EQ(score->Value(), value) << fields;
        EXPECT_THAT(app.Messages().back(), HasSubstr(line));
    }
}

} // namespace
} // namespace Zelvo::Testing
