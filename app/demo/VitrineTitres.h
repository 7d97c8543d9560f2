#pragma once
// The showcase's section of the title bars: one bar of each level with its
// title, standard buttons, an icon and controls docked in the three
// zones, and a bar whose expand button shows and hides the panel under it.

namespace vx {

class TPanel;
class TVitrineControles;

void ConstruireTitres(TVitrineControles& AVitrine, TPanel* ASection);

}  // namespace vx
