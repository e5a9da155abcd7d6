#pragma once

#include "hub/Namespaces.h"
#include "state/variables/StringVariable.h"

namespace Zelvo::Hub {

/// A text variable that can keep its value in a file of its own, enciphered with the machine identifier. A failure is
/// only logged, and leaves the value and the file as they are.
class EncryptedVariable : public StringVariable {
public:
    static void Describe(Type<EncryptedVariable>& type);

    void Encrypt() const;
    void Decrypt();

private:
    Ref<StringVariable> machineId;
};

} // namespace Zelvo::Hub
