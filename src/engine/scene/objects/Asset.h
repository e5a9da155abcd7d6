#pragma once

#include "engine/scene/objects/Object.h"

namespace Zelvo::Engine {

/// A named object that outlives scenes and is shared by everyone who refers to it. See AssetLibrary.
class Asset : public Object {
protected:
    /// Runs once: after the stored fields are applied and the assets that they refer to are enabled.
    virtual void OnEnable() {}
    /// Runs once: when the asset is unloaded or destroyed, or the application ends.
    virtual void OnDisable() {}

    /// Spares this asset from AssetLibrary::UnloadUnused.
    void KeepLoaded() { _keepLoaded = true; }

private:
    friend class AssetLibrary;

    void TearDown() final;

    bool _isEnabled = false;
    bool _keepLoaded = false;
};

} // namespace Zelvo::Engine
