#pragma once

#include "services/threading/Future.h"

namespace Zelvo::Utils::Multithreading {

/// A demonstration: the cube keeps moving while a Future fills the log from a pool thread, and is hidden at the end.
class threadtest : public Component {
public:
    static void Describe(Type<threadtest>& type);

    /// The same work within one frame, for comparison.
    Routine WriteForMain();

    Ref<SceneObject> cube;

protected:
    void OnStart() override;
    void OnFrame() override;

private:
    void HandleSuccess(IFuture<bool>& future);
};

} // namespace Zelvo::Utils::Multithreading
