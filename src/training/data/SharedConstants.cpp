/*
 * Defines the month table; the names are in lower case and the keys run from 1 to 12, so 0 has no
 * entry.
 */
#include "training/data/SharedConstants.h"

namespace Zelvo::Utils {

const OrderedMap<int, std::string> DateDictionary::monthDictionary{
    {1, "enero"}, {2, "febrero"}, {3, "marzo"},      {4, "abril"},    {5, "mayo"},       {6, "junio"},
    {7, "julio"}, {8, "agosto"},  {9, "septiembre"}, {10, "octubre"}, {11, "noviembre"}, {12, "diciembre"}};

} // namespace Zelvo::Utils
