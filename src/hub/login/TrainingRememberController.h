#pragma once

#include "hub/Namespaces.h"
#include "state/variables/BoolVariable.h"
#include "state/variables/StringVariable.h"

namespace Zelvo::Hub {

/// Whether training mode is on, by user id.
struct TrainingConfigurations {
    static void Describe(Type<TrainingConfigurations>& type);

    OrderedMap<std::string, bool> Configurations;
};

/// Remembers each user's choice of training mode in the preferences. A new user starts with it on.
class TrainingRememberController : public Component {
public:
    static void Describe(Type<TrainingRememberController>& type);

    /// Reads everyone's choices. What is damaged counts as absent.
    void Load();
    /// Puts the current user's choice in force.
    void LoadTrainingState();
    void Save();

protected:
    void OnCreate() override { Load(); }

private:
    Ref<BoolVariable> isTraining;
    Ref<StringVariable> userId;
    std::string settingsKey; ///< Not used.
    TrainingConfigurations trainingConfigurations;
};

} // namespace Zelvo::Hub
