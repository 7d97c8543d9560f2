#pragma once
// The infinite gauge in the controls' showcase: one with its picture
// recoloured, one with plain squares, both running while shown.

namespace vx {

class TPanel;
class TVitrineControles;

void ConstruireJauge(TVitrineControles& AVitrine, TPanel* ASection);

}  // namespace vx
