#pragma once
// The picture that marks a command that needs administrator rights: the
// program's own shield when it holds one, else the icon font's shield
// glyph. The form without a side is drawn at the menus' picture size.

#include <QImage>

namespace vx {

QImage ImageBouclierElevation();
// ACote px square (the glyph, when the shield is missing, stays at the
// menus' size).
QImage ImageBouclierElevation(int ACote);

}  // namespace vx
