#pragma once
// The mails of a batch as the recipient guard and the converter see them:
// borrowed from the batch, which owns them and outlives the call.
#include <vector>

namespace vx {

class TCourrierHtml;
using TCourriersHtml = std::vector<TCourrierHtml*>;

}  // namespace vx
