#include "ui/paging/Carousel.h"

namespace Zelvo::Interfaces {
namespace {

constexpr float SnapDistance = 2;

float Ratio(int a, int b) { return static_cast<float>(a) / static_cast<float>(b); }

} // namespace

void Carousel::Describe(Type<Carousel>& type) {
    type.Requires<Rectangle>()
        .Field("itemsPerPage", &Carousel::itemsPerPage)
        .Field("itemsMoved", &Carousel::itemsMoved)
        .Field("direction", &Carousel::direction)
        .Field("movementSpeed", &Carousel::movementSpeed)
        .Field("paginationButtons", &Carousel::paginationButtons)
        .Field("gizmosSize", &Carousel::gizmosSize)
        .Field("OnPageChange", &Carousel::OnPageChange)
        .Field("OnPageChangeSendCurrentPage", &Carousel::OnPageChangeSendCurrentPage)
        .Field("OnPageChangeSendMaxPages", &Carousel::OnPageChangeSendMaxPages)
        .Field("OnCarouselIsEmpty", &Carousel::OnCarouselIsEmpty)
        .Operation("Setup", &Carousel::Setup)
        .Operation("Next", &Carousel::Next)
        .Operation("Previous", &Carousel::Previous)
        .Operation("AbsoluteMove", &Carousel::AbsoluteMove)
        .Operation("Focus", &Carousel::Focus)
        .Operation("SelectItem", &Carousel::SelectItem)
        .Operation("StoreOffset", &Carousel::StoreOffset)
        .Operation("UpdatePercentage", &Carousel::UpdatePercentage)
        .Operation("UpdatePageCount", &Carousel::UpdatePageCount)
        .Operation("SetPagination", &Carousel::SetPagination);
}

void Carousel::Setup() {
    lastCount = GetTransform().ChildCount();
    pivot = std::min(pivot, lastCount);
    itemsPerPage = std::min(maxItemsPerPage, lastCount);
    SetPagination(maxItemsPerPage < lastCount);
    UpdatePercentage();
    if (lastCount > 0) UpdatePageCount();
    OnCarouselIsEmpty.Invoke(lastCount > 0);
}

void Carousel::Next() {
    if (const int index = WrappingAdd(pivot, itemsMoved); index < lastCount) SelectItem(index);
}

void Carousel::Previous() {
    if (pivot >= itemsMoved) SelectItem(pivot - itemsMoved);
}

void Carousel::Focus(int index) {
    if (index == pivot) return;
    if (index >= 0 && index < lastCount) {
        SelectItem(index);
    } else {
        Log::Error(fmt::format("[CAROUSEL] Index {} is out of range!", index));
    }
}

void Carousel::SelectItem(int index) {
    if (!offsetStored) {
        origin = Vector3(myRect->AnchoredPosition(), 0);
        StoreOffset();
    }
    moving = true;
    pivot = index;
    targetPosition = origin - itemOffset * static_cast<float>(index);
    UpdatePercentage();
    UpdatePageCount();
}

Vector3 Carousel::ParseByDirection(Vector3 vector) const {
    for (int axis = 0; axis < 3; ++axis) vector[axis] = direction[axis] == 0 ? 0 : vector[axis];
    return vector;
}

void Carousel::StoreOffset() {
    offsetStored = true;
    const Ref<GridLayout> grid = GetComponent<GridLayout>();
    itemOffset =
        ParseByDirection({(grid->CellSize() + grid->Spacing()) / static_cast<float>(grid->ConstraintCount()), 0});
}

void Carousel::UpdatePercentage() {
    const float percentage = Ratio(pivot, GetLastPageIndex());
    OnPageChange.Invoke(std::isnan(percentage) ? 1 : percentage);
}

void Carousel::UpdatePageCount() {
    OnPageChangeSendCurrentPage.Invoke(ToText(FloorToInt(Ratio(pivot, itemsPerPage) + 1)));
    OnPageChangeSendMaxPages.Invoke(ToText(CeilToInt(Ratio(lastCount, itemsPerPage))));
}

void Carousel::SetPagination(bool isShown) {
    for (const Ref<SceneObject>& button : paginationButtons) button->SetActive(isShown);
}

void Carousel::OnDrawGizmos(Gizmos& gizmos) {
    gizmos.SetColor(Color::Magenta);
    gizmos.DrawWireCube(origin, Vector3(gizmosSize));
    if (pivot >= 0 && pivot < GetTransform().ChildCount())
        gizmos.DrawWireSphere(GetTransform().Child(pivot).Position(), gizmosSize);
}

void Carousel::OnCreate() {
    myRect = GetComponent<Rectangle>();
    maxItemsPerPage = itemsPerPage;
}

void Carousel::OnFrame() {
    if (GetTransform().ChildCount() != lastCount) Setup();
    if (!moving) return;
    const Vector2 target(targetPosition),
        position = Lerp(myRect->AnchoredPosition(), target, DeltaTime() * movementSpeed);
    moving = glm::distance(position, target) > SnapDistance;
    myRect->SetAnchoredPosition(moving ? position : target);
}

void SyncedCarousel::Describe(Type<SyncedCarousel>& type) {
    type.Field("screens", &SyncedCarousel::screens)
        .Operation("GetReferences", &SyncedCarousel::GetReferences)
        .Operation("NextSlide", &SyncedCarousel::NextSlide)
        .Operation("PreviousSlide", &SyncedCarousel::PreviousSlide);
}

void SyncedCarousel::MoveAll(int sense) {
    GetReferences();
    for (const Ref<Carousel>& screen : std::vector(screens)) screen->AbsoluteMove(sense);
}

} // namespace Zelvo::Interfaces
