#include "records/results/ObservationSlides.h"

#include "ui/paging/SlideObject.h"

namespace Zelvo::Tasks {

void SlideWriter::Describe(Type<SlideWriter>& type) {
    type.Field("_observationSlidesParent", &SlideWriter::_observationSlidesParent)
        .Field("_observationSlideTemplate", &SlideWriter::_observationSlideTemplate)
        .Field("_paginationControls", &SlideWriter::_paginationControls);
}

void SlideWriter::AddSlide(const std::string& slideId) const {
    if (const auto slide =
            Instantiate(_observationSlideTemplate, _observationSlidesParent)->GetComponent<Interfaces::ISlide>()) {
        slide->Setup(slideId);
    } else {
        Log::Error(fmt::format("La plantilla {} no tiene ningún componente que implemente ISlide.",
                               _observationSlideTemplate->Name()),
                   this);
    }
}

void SlideWriter::Paginate(std::size_t slideCount) const {
    if (_paginationControls) _paginationControls->SetActive(slideCount > 1);
}

void ObservationSlidesGenerator::Describe(Type<ObservationSlidesGenerator>& type) {
    using Self = ObservationSlidesGenerator;
    type.Base<SlideWriter>()
        .Field("_observationSlidesToShow", &Self::_observationSlidesToShow)
        .Field("_paginationControlsDependency", &Self::_paginationControlsDependency)
        .Operation("SpawnObservationSlides", Overload<>(&Self::SpawnObservationSlides))
        .Operation("SpawnObservationSlides", Overload<float>(&Self::SpawnObservationSlides));
}

void ObservationSlidesGenerator::SpawnObservationSlides() {
    for (const std::string& id : SlideIds()) AddSlide(id);
    UpdatePaginationControls();
}

Routine ObservationSlidesGenerator::SpawnOneByOne(float time) {
    for (const std::string& id : SlideIds()) {
        AddSlide(id);
        co_await Seconds(time);
    }
    UpdatePaginationControls();
}

std::vector<std::string> ObservationSlidesGenerator::SlideIds() const {
    std::vector<std::string> ids;
    for (const auto& observation : _observationSlidesToShow->Items()) {
        if (observation->Value()) ids.push_back(Split(observation->Name(), "_").back());
    }
    return ids;
}

void ObservationSlidesGenerator::UpdatePaginationControls() const {
    const bool countsChildren = _paginationControlsDependency == PaginationControlsDependency::ChildrenBased;
    Paginate(countsChildren ? _observationSlidesParent->Children().size() : SlideIds().size());
}

void ResultScreenObservationsBuilder::Describe(Type<ResultScreenObservationsBuilder>& type) {
    type.Base<SlideWriter>()
        .Field("_slidesToShow", &ResultScreenObservationsBuilder::_slidesToShow)
        .Operation("BuildObservationSlides", &ResultScreenObservationsBuilder::BuildObservationSlides);
}

void ResultScreenObservationsBuilder::BuildObservationSlides() {
    std::vector<std::string> ids;
    for (const auto& [name, time] : _slidesToShow->ItemsWithTimestamp()) {
        for (const std::string& piece : Split(name, ",")) ids.push_back(Trim(piece));
    }
    Paginate(ids.size());
    for (const std::string& id : ids) AddSlide(id);
}

void ObservationSlidesLoader::Describe(Type<ObservationSlidesLoader>& type) {
    type.Field("_statusToShowAsObservations", &ObservationSlidesLoader::_statusToShowAsObservations)
        .Field("_resultScreenSlidesIds", &ObservationSlidesLoader::_resultScreenSlidesIds)
        .Field("_onObservationSlidesLoaded", &ObservationSlidesLoader::_onObservationSlidesLoaded)
        .Operation("LoadObservationSlidesIds", &ObservationSlidesLoader::LoadObservationSlidesIds);
}

void ObservationSlidesLoader::LoadObservationSlidesIds() {
    StringList& ids = *_resultScreenSlidesIds;
    if (!ids.Value()) ids.ForceValueWithoutNotify(std::make_shared<std::vector<std::string>>());
    ids.Value()->clear();
    for (const auto& task : _statusToShowAsObservations->Items()) ids.Value()->push_back(task->Id);
    _onObservationSlidesLoaded.Invoke();
}

} // namespace Zelvo::Tasks
