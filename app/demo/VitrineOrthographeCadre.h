#pragma once
// The showcase of the spell-checking editor's frame: a comment with its
// caption band and counter (a misspelt word and a repeated one to see both
// underlines), a one-line subject where only Shift+Return breaks the line,
// and a note close to its limit, its counter in red. Made, filled, not
// shown.

namespace vx {

class TComponent;
class TCustomForm;

TCustomForm* CreerVitrineOrthographeCadre(TComponent* AOwner);

}  // namespace vx
