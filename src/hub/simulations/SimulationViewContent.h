#pragma once

#include "engine/ui/controls/Toggle.h"
#include "engine/ui/drawing/Image.h"
#include "hub/status/AppStatusObject.h"

#include <deque>

namespace Zelvo::Hub {

/// Fills the variables from which a simulation's screen takes its texts.
class SimulationViewConfigurator : public Component {
public:
    static void Describe(Type<SimulationViewConfigurator>& type);

    /// For when the screen opens, and again after an install.
    void Configure();

private:
    Ref<AppStatusObject> appStatusObject;
    Ref<StringVariable> simulationViewApp;             ///< The name of the application to describe.
    Ref<StringVariable> headerAppNameVariable;         ///< Gets its display name.
    Ref<StringVariable> contentAppDescriptionVariable; ///< Gets its description.
    Ref<StringVariable> contentAppVersionInstalled;    ///< Gets its installed version, or the empty text.
};

/// A gallery: switching a thumbnail's toggle on shows its picture large. Enabling and disabling choose the first.
/// A picture that arrives later is not followed; wire the first thumbnail's OnSpriteLoaded to the large image for that.
class SimulationViewImagesLoader : public Component {
public:
    static void Describe(Type<SimulationViewImagesLoader>& type);

protected:
    void OnCreate() override;
    void OnEnable() override { ChooseFirst(); }
    void OnDisable() override { ChooseFirst(); }

private:
    /// Listens to one toggle.
    struct Thumbnail : Tracked {
        void HandleToggled(bool isOn) const;

        Ref<Image> image, featuredImage;
    };

    void ChooseFirst();

    std::vector<Ref<Image>> imageComponentList; ///< The thumbnails.
    Ref<Image> featuredImage;
    std::vector<Ref<Toggle>> toggleComponentList; ///< One for each thumbnail, in the same order.

    std::deque<Thumbnail> _thumbnails;
};

} // namespace Zelvo::Hub
