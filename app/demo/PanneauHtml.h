#pragma once
// A panel that shows an HTML text laid out at its width by the HTML
// engine, over the panel's own canvas: what the showcase uses until the
// skinned HTML viewer exists.

#include <memory>

#include "ui/window/controles/ControleFenetre.h"

namespace vx {

class THtmlDocument;
class THoteCanvas;

class TPanneauHtml : public TCustomControl {
public:
    explicit TPanneauHtml(TComponent* AOwner);
    ~TPanneauHtml() override;

    void SetHtml(String AHtml);

protected:
    void Paint() override;

private:
    String FHtml;
};

}  // namespace vx
