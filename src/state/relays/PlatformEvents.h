#pragma once

#include "engine/Engine.h"

namespace Zelvo::Utils::SceneEvents {

/// Fires on request, in some builds only. Obsolete, with all its kinds: Use FlagChecker instead.
class PlatformEvents : public Component {
public:
    static void Describe(Type<PlatformEvents>& type) {
        type.Field("OnPlatformEvent", &PlatformEvents::OnPlatformEvent)
            .Operation("ExecuteEvent", &PlatformEvents::ExecuteEvent);
    }

    void ExecuteEvent() {
        if (ShouldInvokeEvent()) OnPlatformEvent.Invoke();
    }

    virtual bool ShouldInvokeEvent() const {
        return App().GetSettings().platform == ApplicablePlatform() && AdditionalCondition();
    }
    virtual Platform ApplicablePlatform() const { return Platform::MacEditor; }
    virtual bool AdditionalCondition() const { return true; }

    SceneEvent<> OnPlatformEvent;
};

/// Fires on one platform.
template <Platform Applicable>
class EventsOn : public PlatformEvents {
public:
    Platform ApplicablePlatform() const override { return Applicable; }
};

/// Fires on every platform.
class EventsAnywhere : public PlatformEvents {
public:
    bool ShouldInvokeEvent() const override { return AdditionalCondition(); }
};

/// Narrows a kind to the editor.
template <class Kind>
class InEditor : public Kind {
public:
    bool AdditionalCondition() const override { return App().GetSettings().isEditor; }
};

/// Narrows a kind to built applications.
template <class Kind>
class InBuild : public Kind {
public:
    bool AdditionalCondition() const override { return !App().GetSettings().isEditor; }
};

class AndroidEvents : public EventsOn<Platform::Android> {};
class AndroidBuildEvents : public InBuild<AndroidEvents> {};
class AndroidEditorEvents : public InEditor<AndroidEvents> {};
class WindowsEvents : public EventsOn<Platform::Windows> {};
class WindowsBuildEvents : public InBuild<WindowsEvents> {};
class WindowsEditorEvents : public InEditor<WindowsEvents> {};
class BuildEvents : public InBuild<EventsAnywhere> {};
class EditorEvents : public InEditor<EventsAnywhere> {};

} // namespace Zelvo::Utils::SceneEvents
