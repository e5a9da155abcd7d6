#pragma once

#include "base/files/Files.h"
#include "base/files/Path.h"
#include "state/plugins/BuilderPlugins.h"
#include "state/variables/StringVariable.h"

namespace Zelvo::Utils::ScriptableVariables {

/// A plug-in that works on the file in which one value is kept between runs.
template <class T>
class ValueFilePlugin : public VariablePlugin<T> {
public:
    static void Describe(Type<ValueFilePlugin>& type) {
        type.template Base<VariablePlugin<T>>()
            .Field("_path", &ValueFilePlugin::_path)
            .Field("_fileName", &ValueFilePlugin::_fileName);
    }

protected:
    /// The most that the file is read to: one value takes far less.
    static constexpr std::int64_t LargestFile = std::int64_t{4} << 20;

    /// Throws while the folder variable is missing or holds none, rather than stray into the working folder.
    std::string Location() const {
        if (!_path->Value()) throw std::invalid_argument(_path->Name() + " holds no folder");
        return Path::Join(_path->Text(), _fileName);
    }

    Ref<StringVariable> _path; ///< The folder, which is never created here.
    std::string _fileName;     ///< An absolute one is the whole location.
};

} // namespace Zelvo::Utils::ScriptableVariables
