#pragma once
// The option sets a web server's dynamic options show, in their order:
// the products' common options, the web files', the libraries', the debug
// options, then the web server's own.

#include <memory>
#include <vector>

#include "serialisation/options/OptionsWrapper.h"

namespace vx {

std::vector<std::unique_ptr<TOptionsWrapper>> CreerOptionsWrappersServeurHttp();

}  // namespace vx
