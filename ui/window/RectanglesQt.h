#pragma once
// The one conversion between the system's rectangles ([Left, Right) ×
// [Top, Bottom)) and Qt's (a corner and a size).

#include <QRect>

#include "foundation/core/Rect.h"

namespace vx {

inline QRect VersQRect(const TRect& R) {
    return QRect(R.Left, R.Top, R.Largeur(), R.Hauteur());
}

inline TRect VersTRect(const QRect& R) {
    return {R.left(), R.top(), R.left() + R.width(), R.top() + R.height()};
}

}  // namespace vx
