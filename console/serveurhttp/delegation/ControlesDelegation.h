#pragma once
// The controls the delegation windows' headers hold by pointer, declared
// once for them all (their sources include the controls' own headers).

namespace vx {

class TPanel;
class TVXButton;
class TVXCheckBox;
class TVXComboBox;
class TVXEdit;
class TVXFlatBoutonImage;
class TVXGaugeInfinie;
class TVXGroupBox;
class TVXLabel;
class TVXRadioButton;
class TVXSkinPanel;

}  // namespace vx
