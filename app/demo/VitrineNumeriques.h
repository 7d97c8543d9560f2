#pragma once
// The numeric edits' section of the entry showcase: an edit of each kind
// of value (integer, decimal number, hours, time of day), each with its
// unit text, and a spin edit.

namespace vx {

class TPanel;

// Fills ASection (a section of the entry showcase) with the numeric edits.
void ConstruireSaisiesNumeriques(TPanel* ASection);

}  // namespace vx
