/*
 * Computes the places of a grid and either fills them with copies of a template or draws them as a
 * preview. Both use Places, so the preview shows where the copies will stand.
 */
#include "training/spawning/GridBuilder.h"

#include <ranges>

namespace Zelvo::Utils {

void GridBuilder::Describe(Type<GridBuilder>& type) {
    type.Field("_zLength", &GridBuilder::_zLength)
        .Field("_xLength", &GridBuilder::_xLength)
        .Field("_xSpace", &GridBuilder::_xSpace)
        .Field("_zSpace", &GridBuilder::_zSpace)
        .Field("_template", &GridBuilder::_template)
        .Field("_drawGizmos", &GridBuilder::_drawGizmos)
        .Operation("BuildGrid", &GridBuilder::BuildGrid)
        .Operation("ClearGrid", &GridBuilder::ClearGrid);
}

void GridBuilder::BuildGrid() {
    // Existing children stay, so ClearGrid has to run first if the grid is to be replaced.
    for (const Vector3& place : Places()) Instantiate(_template, place, {1, 0, 0, 0}, GetTransform());
}

void GridBuilder::ClearGrid() {
    // The loop runs over a copy of the list, because destroying a child changes the parent's own.
    const std::vector<Ref<Transform>> children = GetTransform().Children();
    for (const Ref<Transform>& child : std::views::reverse(children)) {
        if (child) DestroyNow(child->Owner());
    }
}

void GridBuilder::OnDrawGizmos(Gizmos& gizmos) {
    if (!_drawGizmos) return;
    for (const Vector3& place : Places()) gizmos.DrawSphere(place, 0.1f);
}

std::vector<Vector3> GridBuilder::Places() const {
    std::vector<Vector3> places;
    for (int row = 0; row < _zLength; ++row) {
        for (int column = 0; column < _xLength; ++column) {
            // With three columns 1 apart and two rows 2 apart, the last offset is (2, 0, 2). The
            // object's rotation plays no part.
            places.push_back(GetTransform().Position() + Vector3(column, 0, row) * Vector3(_zSpace, 0, _xSpace));
        }
    }
    return places;
}

} // namespace Zelvo::Utils
