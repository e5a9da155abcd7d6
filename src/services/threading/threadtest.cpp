#include "services/threading/threadtest.h"

#include "state/logging/DebugManager.h"

namespace Zelvo::Utils::Multithreading {
namespace {

void FillTheLog() {
    for (int line = 0; line < 10'000; ++line) DebugManager::Log("thread testing");
}

} // namespace

void threadtest::Describe(Type<threadtest>& type) {
    type.Field("cube", &threadtest::cube).Operation("WriteForMain", &threadtest::WriteForMain);
}

Routine threadtest::WriteForMain() {
    FillTheLog();
    co_return;
}

void threadtest::OnStart() {
    const auto future = std::make_shared<Future<bool>>();
    future->Process([target = cube] {
        FillTheLog();
        Dispatcher::Invoke([target] {
            DebugManager::Log("Proceso future terminado");
            target->SetActive(false);
        });
        return true;
    });
    future->OnSuccess({this, &threadtest::HandleSuccess});
    DebugManager::Log("dejo el hilo en proceso");
}

void threadtest::OnFrame() {
    cube->GetTransform().SetPosition(cube->GetTransform().Position() + WorldRight * DeltaTime());
}

void threadtest::HandleSuccess(IFuture<bool>& future) {
    cube->SetActive(false);
    DebugManager::Log("Terminado: " + ToText(future.value()));
}

} // namespace Zelvo::Utils::Multithreading
