#pragma once
// The picture that marks, in menus, a command that needs administrator
// rights: the system's own shield when it has one, else the icon font's
// shield glyph, drawn at the menus' picture size.

#include <QImage>

namespace vx {

QImage ImageBouclierElevation();

}  // namespace vx
