#pragma once
// The showcase's section of the lists: a skinned list box whose rows are
// drawn by the section (a name and, on the taller rows, a second line),
// and a button that drops an auto-close list of towns under itself; the
// choice becomes its caption. The picture shows the list dropped.

namespace vx {

class TPanel;
class TVitrineControles;

void ConstruireListes(TVitrineControles& AVitrine, TPanel* ASection);

}  // namespace vx
