#pragma once
// The style hooks the entry controls name (CrochetsStyle.h): the edits
// built on the skinned edit name the edit's hook for their class, the
// skinned combo box its own.
//
//   namespace {
//   const TInscriptionCrochetStyle kCrochet{u"TVXNumericEdit", kCrochetStyleEdition};
//   }
//
// There is no style engine to run them: the skinned edit's font colour
// reaches its native window with its font (what the edit's hook did), and
// the combo's dropped list is drawn by the combo itself, never by a style
// (what the combo's hook made sure of).

#include "foundation/core/Types.h"

namespace vx {

inline constexpr StringView kCrochetStyleEdition = u"TVXEditStyleHook";
inline constexpr StringView kCrochetStyleComboBox = u"TVXComboBoxStyleHook";

}  // namespace vx
