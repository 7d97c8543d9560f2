#pragma once
// The charts of the controls' showcase: a donut and a pie, each with its
// legend.

namespace vx {

class TPanel;
class TVitrineControles;

void ConstruireGraphiques(TVitrineControles& AVitrine, TPanel* ASection);

}  // namespace vx
