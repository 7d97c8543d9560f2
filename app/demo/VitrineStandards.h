#pragma once
// The showcase's section of the standard controls: a row of grouped push
// buttons (one bound to an action), a progress bar at 25 %, a scroll bar,
// a track bar, and two panel edits, the second disabled.

namespace vx {

class TPanel;
class TVitrineControles;

void ConstruireStandards(TVitrineControles& AVitrine, TPanel* ASection);

}  // namespace vx
