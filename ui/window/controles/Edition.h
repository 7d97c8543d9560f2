#pragma once
// TEdit: a one-line edit over Qt's native line edit. Keys go through the
// control's key pipeline first, so a KeyPress handler that replaces or
// drops a character changes what the edit receives. The text is kept by
// the control too: it survives the window's re-creation.

#include "ui/window/controles/ControleFenetre.h"

class QLineEdit;

namespace vx {

class TEdit : public TWinControl {
public:
    explicit TEdit(TComponent* AOwner);

    String Text() const;
    void SetText(String ATexte);
    int MaxLength() const { return FMaxLength; }
    void SetMaxLength(int ALongueur);
    bool ReadOnly() const { return FReadOnly; }
    void SetReadOnly(bool A);
    // Selection, in UTF-16 positions.
    int SelStart() const;
    int SelLength() const;
    void SetSel(int AStart, int ALength);

    TNotifyEvent OnChange;

protected:
    QWidget* CreerWidget(QWidget* AParent) override;
    void Dispatch(TMessage& AMessage) override;

private:
    QLineEdit* Ligne() const;

    int FMaxLength = 0;
    bool FReadOnly = false;
};

}  // namespace vx
