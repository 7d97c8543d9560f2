#pragma once
// The tab rows of the controls' showcase: the main window's look over
// work groups with their colour sets (one current, one with sub-pages,
// one shown by a glyph), and the settings look.

namespace vx {

class TPanel;
class TVitrineControles;

void ConstruireOnglets(TVitrineControles& AVitrine, TPanel* ASection);

}  // namespace vx
