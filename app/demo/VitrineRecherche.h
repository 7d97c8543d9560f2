#pragma once
// The standard controls showcase's section of the smart search: a field
// holding French towns; for the picture, a few letters typed so that its
// drop-down shows the best towns with the letters found highlighted.

namespace vx {

class TPanel;
class TVitrineControles;

void ConstruireRecherche(TVitrineControles& AVitrine, TPanel* ASection);

}  // namespace vx
