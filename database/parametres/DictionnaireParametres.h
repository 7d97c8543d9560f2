#pragma once
// The parameters of one change of a group of base parameters, by name.

#include <map>

#include "serialisation/parametres/CustomParametre.h"

namespace vx {

class TDictionnaireParametres : public std::map<String, RefPtr<ICustomParametre>> {};

}  // namespace vx
