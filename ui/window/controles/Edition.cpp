#include "ui/window/controles/Edition.h"

#include <QLineEdit>

#include "ui/window/controles/HoteQt.h"

namespace vx {

TEdit::TEdit(TComponent* AOwner) : TWinControl(AOwner) {
    TabStop = true;
    SetColor(clWindow);
    SetBounds(0, 0, 121, 21);
}

QLineEdit* TEdit::Ligne() const {
    return static_cast<QLineEdit*>(Widget());
}

QWidget* TEdit::CreerWidget(QWidget* AParent) {
    auto* ligne = new THoteControle<QLineEdit>(this, AParent);
    ligne->setFocusPolicy(Qt::StrongFocus);
    ligne->setText(QString::fromStdU16String(Caption()));
    ligne->setMaxLength(FMaxLength > 0 ? FMaxLength : 32767);
    ligne->setReadOnly(FReadOnly);
    QObject::connect(ligne, &QLineEdit::textChanged, ligne, [this, ligne](const QString& ATexte) {
        if (ligne->Controle() != this) return;
        Application().Proteger([&] { SetCaption(ATexte.toStdU16String()); });
    });
    return ligne;
}

String TEdit::Text() const {
    return Caption();
}

void TEdit::SetText(String ATexte) {
    if (QLineEdit* l = Ligne()) {
        l->setText(QString::fromStdU16String(ATexte));  // comes back through textChanged
        return;
    }
    SetCaption(std::move(ATexte));
}

void TEdit::SetMaxLength(int ALongueur) {
    FMaxLength = ALongueur;
    if (QLineEdit* l = Ligne()) l->setMaxLength(ALongueur > 0 ? ALongueur : 32767);
}

void TEdit::SetReadOnly(bool A) {
    FReadOnly = A;
    if (QLineEdit* l = Ligne()) l->setReadOnly(A);
}

int TEdit::SelStart() const {
    const QLineEdit* l = Ligne();
    if (!l) return 0;
    return l->hasSelectedText() ? l->selectionStart() : l->cursorPosition();
}

int TEdit::SelLength() const {
    const QLineEdit* l = Ligne();
    return l ? l->selectionLength() : 0;
}

void TEdit::SetSel(int AStart, int ALength) {
    if (QLineEdit* l = Ligne()) l->setSelection(AStart, ALength);
}

void TEdit::Dispatch(TMessage& AMessage) {
    if (AMessage.Msg == CM_TEXTCHANGED) Declencher(OnChange, this);
    TWinControl::Dispatch(AMessage);
    if (AMessage.Msg == WM_KILLFOCUS) {
        // The parent hears that the edit was left (a form validating a field
        // on exit); not while either of them is going away.
        TWinControl* parent = Parent();
        if (parent && HandleAllocated() && !EtatContient(csDestroying) &&
            !parent->EtatContient(csDestroying))
            parent->Perform(WM_COMMAND, MakeWParam(0, EN_KILLFOCUS), static_cast<LPARAM>(Handle()));
    }
}

}  // namespace vx
