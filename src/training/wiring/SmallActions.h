#pragma once

// Components that each do one thing to their object, the camera or the device.

#include "state/spatial/TransformVariable.h"
#include "state/variables/StringVariable.h"

namespace Zelvo::Utils {

/// Deactivates its object a while after its start.
class DisableOnStart : public Component {
public:
    static void Describe(Type<DisableOnStart>& type);

private:
    void OnStart() override { StartRoutine(DeactivateAfterWait()); }
    Routine DeactivateAfterWait();

    float secondsOfWaiting = 1; ///< Scaled.
};

/// Gives a copy the name of its original.
class CloneSuffixRemover : public Component {
    void OnCreate() override { SetName(ReplaceAll(Name(), "(Clone)", "")); }
};

/// Opens an address in the device's browser. Throws for one that the device refuses.
class BrowserOpener : public Component {
public:
    static void Describe(Type<BrowserOpener>& type);

    void Open(const std::string& targetUrl);
    void Open(Ref<StringVariable> targetURLVariable) { Open(targetURLVariable->Text()); }
    void Open() { useStringVariable ? Open(urlVariable) : Open(url); }

private:
    bool useStringVariable = false;
    std::string url;
    Ref<StringVariable> urlVariable;
};

/// Switches a camera's background between the sky and the transparent black through which the real room shows.
class CameraClearFlagsSetter : public Component {
public:
    static void Describe(Type<CameraClearFlagsSetter>& type);

    void SetPassthroughFlagsTo(bool toState);

private:
    Ref<TransformVariable> cameraTransform;
};

} // namespace Zelvo::Utils
