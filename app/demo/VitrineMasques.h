#pragma once
// The entry showcase's section of the masked and guarded edits: a date, a
// telephone number and a country prefix through their masks, a password
// with its eye, an integer within bounds.

namespace vx {

class TPanel;
class TVitrineSaisies;

void ConstruireSaisiesMasques(TVitrineSaisies& AVitrine, TPanel* ASection);

}  // namespace vx
