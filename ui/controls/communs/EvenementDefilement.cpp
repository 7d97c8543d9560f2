#include "ui/controls/communs/EvenementDefilement.h"

namespace vx {

void SignalerDefilement(TScrollingWinControl& AControle, TMessage& AMessage,
                        const TEvenementDefilement& AEvenement) {
    if (!AEvenement) return;
    const auto code = static_cast<std::uint16_t>(AMessage.WParam & 0xFFFF);
    const int avant = AControle.PositionMessage(AMessage);
    int position = avant;
    AEvenement(&AControle, code, position);
    if (position == avant) return;
    if (code == SB_THUMBPOSITION || code == SB_THUMBTRACK) {
        TControlScrollBar& barre =
            AMessage.Msg == WM_HSCROLL ? AControle.HorzScrollBar() : AControle.VertScrollBar();
        barre.SetPosition(position);
        position = barre.Position();
    }
    AMessage.WParam = MakeWParam(code, position);
}

}  // namespace vx
