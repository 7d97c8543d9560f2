#pragma once
// The showcase of the message exchange frame (--vitrine-echange-message): a
// window, designed at 96 DPI, holding a skinned form and in it the frame
// of a reset PIN code: the confirmation, the code in its read-only field
// with the copy button, how to hand it over, and the commands to print a
// PDF and to send it by e-mail (the recipient accepts e-mails; no SMS). The
// print command takes the focus once shown (MontrerFocus).

#include "ui/window/controles/Fiche.h"

namespace vx {

class TFrameEchangeMessage;

class TVitrineEchangeMessage : public TForm {
public:
    explicit TVitrineEchangeMessage(TComponent* AOwner);
    ~TVitrineEchangeMessage() override;

    void MontrerFocus();

private:
    TFrameEchangeMessage* FFrame = nullptr;
};

}  // namespace vx
