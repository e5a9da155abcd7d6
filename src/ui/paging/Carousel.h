#pragma once

#include "engine/graphics/Gizmos.h"
#include "engine/ui/layout/LayoutGroups.h"

namespace Zelvo::Interfaces {

using CarouselEvent = SceneEvent<float>;
using CarouselPageChangeStringEvent = SceneEvent<std::string>;
using CarouselIsEmptyBoolEvent = SceneEvent<bool>;

/// Slides a strip of items, the children of its object's grid layout, page by page. It notices when their number
/// changes.
class Carousel : public Component, public GizmoSource {
public:
    static void Describe(Type<Carousel>& type);

    void Setup();
    void Next();
    void Previous();
    void AbsoluteMove(int sense) { sense > 0 ? Next() : Previous(); }
    /// Brings an item to the front; an index out of range logs an error.
    void Focus(int index);
    /// As Focus, unchecked.
    void SelectItem(int index);

    int GetLastPageIndex() const { return lastCount - itemsPerPage; }
    /// Zero along the axes on which the strip does not move.
    Vector3 ParseByDirection(Vector3 vector) const;
    void StoreOffset();
    void UpdatePercentage();
    void UpdatePageCount();
    void SetPagination(bool isShown);

    void OnDrawGizmos(Gizmos& gizmos) override;

    /// 0 on the first page and 1 on the last full one; more than 1 beyond that.
    CarouselEvent OnPageChange;
    CarouselPageChangeStringEvent OnPageChangeSendCurrentPage, OnPageChangeSendMaxPages;
    /// Despite its name, true when there are items.
    CarouselIsEmptyBoolEvent OnCarouselIsEmpty;

protected:
    void OnCreate() override;
    void OnEnable() override { Setup(); }
    void OnStart() override { Setup(); }
    void OnFrame() override;

private:
    int itemsPerPage = 0; ///< At run time, no more than there are items.
    int itemsMoved = 0;   ///< By Next and Previous.
    Vector3 direction{1, 0, 0};
    float movementSpeed = 1;
    std::vector<Ref<SceneObject>> paginationButtons; ///< Shown when there is more than one page.
    float gizmosSize = 2;

    Ref<Rectangle> myRect;
    Vector3 origin, itemOffset, targetPosition;
    bool offsetStored = false, moving = false;
    int pivot = 0; ///< The first item shown.
    int lastCount = 0, maxItemsPerPage = 0;
};

/// Steps every active carousel of the loaded scenes together.
class SyncedCarousel : public Component {
public:
    static void Describe(Type<SyncedCarousel>& type);

    void GetReferences() { screens = FindComponents<Carousel>(); }
    void NextSlide() { MoveAll(1); }
    void PreviousSlide() { MoveAll(-1); }

protected:
    void OnStart() override { GetReferences(); }

private:
    void MoveAll(int sense);

    std::vector<Ref<Carousel>> screens;
};

} // namespace Zelvo::Interfaces
