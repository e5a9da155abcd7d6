#pragma once

#include "records/tasks/Task.h"
#include "state/collections/StringList.h"
#include "state/sets/AssetSets.h"

namespace Zelvo::Tasks {

/// Adds slides that explain what went wrong to a result screen. Nothing clears those that are there.
class SlideWriter : public Component {
public:
    static void Describe(Type<SlideWriter>& type);

protected:
    void AddSlide(const std::string& slideId) const;
    /// Shows the page controls when there is more than one slide.
    void Paginate(std::size_t slideCount) const;

    Ref<Transform> _observationSlidesParent;

private:
    Ref<SceneObject> _observationSlideTemplate; ///< With an ISlide.
    Ref<SceneObject> _paginationControls;       ///< May be none.
};

/// Adds a slide for each variable of a set that is true. Its id follows the last underscore of the variable's name.
class ObservationSlidesGenerator : public SlideWriter {
public:
    /// What is counted as slides: the true variables, or all children of the parent.
    enum class PaginationControlsDependency { RuntimeSetBased, ChildrenBased };

    static void Describe(Type<ObservationSlidesGenerator>& type);

    void SpawnObservationSlides();
    /// Waits so many scaled seconds after each slide.
    void SpawnObservationSlides(float time) { StartRoutine(SpawnOneByOne(time)); }

private:
    Routine SpawnOneByOne(float time);
    std::vector<std::string> SlideIds() const;
    void UpdatePaginationControls() const;

    Ref<BoolVariableRuntimeSet> _observationSlidesToShow;
    PaginationControlsDependency _paginationControlsDependency = PaginationControlsDependency::RuntimeSetBased;
};

/// Adds a slide for each id in the names of a set's items, which hold them separated by commas.
class ResultScreenObservationsBuilder : public SlideWriter {
public:
    static void Describe(Type<ResultScreenObservationsBuilder>& type);

    void BuildObservationSlides();

private:
    Ref<RuntimeSet> _slidesToShow;
};

/// Fills a list with the ids of the tasks that are in a status.
class ObservationSlidesLoader : public Component {
public:
    static void Describe(Type<ObservationSlidesLoader>& type);

    /// In place: the variable raises no event, but this component does.
    void LoadObservationSlidesIds();

private:
    Ref<TaskStatus> _statusToShowAsObservations;
    Ref<StringList> _resultScreenSlidesIds;
    SceneEvent<> _onObservationSlidesLoaded;
};

} // namespace Zelvo::Tasks
