#pragma once

#include "state/variables/IntVariable.h"

namespace Zelvo::Analytics {

/// After a login, hands the user's profile id to the variable, to the file that simulations read, and to the session.
class ProfileIdSetter : public Asset {
public:
    static void Describe(Type<ProfileIdSetter>& type);

    /// Throws std::invalid_argument, and changes nothing, unless the preference "lastUserId" is a number.
    void Set();

private:
    Ref<IntVariable> profileIdVariable; ///< The asset "ProfileID", or the session will not get the id.
};

} // namespace Zelvo::Analytics
