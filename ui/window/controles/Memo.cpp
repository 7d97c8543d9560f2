/*
 * Holds a multi-line text twice, as the control's Caption with CR LF line ends and in a
 * QPlainTextEdit where a line end is one character, and keeps the two in step. Each native change
 * comes through contentsChange, which trims what exceeds MaxLength and then stores the text in
 * Caption. FEcritParProgramme marks changes made by the code itself, which are not trimmed.
 * Selection positions are converted between the two countings at each call, and the settings are
 * kept in fields so that a new window can take them.
 */
#include "ui/window/controles/Memo.h"

#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>

#include "ui/window/controles/CodeDialogueEdition.h"
#include "ui/window/controles/FinsDeLigneNatives.h"
#include "ui/window/controles/HoteQt.h"

namespace vx {

namespace {

// A native position from a position of the CR LF text, and back.
int PositionNative(const String& ATexte, int APosition) {
    // The position is clamped to the text, then the characters before it are counted with CR LF as
    // one: in "a\r\nb", position 3 is native 2.
    return NombreCaracteresCrLf(StringView(ATexte).substr(
        0, std::min(ATexte.size(), static_cast<std::size_t>(std::max(0, APosition)))));
}

int PositionTexte(const String& ATexte, int ANative) {
    // The way back: native 2 in "a\r\nb" gives 3, just after the line end.
    return static_cast<int>(FinApresCaracteres(ATexte, ANative));
}

}  // namespace

TMemo::TMemo(TComponent* AOwner) : TWinControl(AOwner) {
    TabStop = true;
    SetColor(clWindow);
    SetBounds(0, 0, 185, 89);
}

QPlainTextEdit* TMemo::Edition() const {
    return static_cast<QPlainTextEdit*>(Widget());
}

// Applies every setting from the fields, for a new window and for each setter alike, since some
// depend on each other: word wrap also decides the horizontal bar.
void TMemo::AppliquerReglages(QPlainTextEdit& E) const {
    E.setReadOnly(FReadOnly);
    E.setTabChangesFocus(!FWantTabs);
    E.setLineWrapMode(FWordWrap ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
    const bool verticale = FScrollBars == ssVertical || FScrollBars == ssBoth;
    // A word-wrapped memo never scrolls sideways.
    const bool horizontale = !FWordWrap && (FScrollBars == ssHorizontal || FScrollBars == ssBoth);
    E.setVerticalScrollBarPolicy(verticale ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    E.setHorizontalScrollBarPolicy(horizontale ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
}

QWidget* TMemo::CreerWidget(QWidget* AParent) {
    auto* edition = new THoteControle<QPlainTextEdit>(this, AParent);
    edition->setFocusPolicy(Qt::StrongFocus);
    AppliquerReglages(*edition);
    {
        const bool avant = std::exchange(FEcritParProgramme, true);
        // The handler is connected only further down, so this first fill is not taken for a change
        // of the Caption it comes from.
        edition->setPlainText(TexteVersNatif(Caption()));
        FEcritParProgramme = avant;
    }
    QObject::connect(edition->document(), &QTextDocument::contentsChange, edition,
                     [this, edition](int APosition, int, int AAjoutes) {
                         if (edition->Controle() != this) return;
                         Application().Proteger([&] {
                             // Trimming comes first, so the Caption stored next is the shortened
                             // text. The removal raises this signal again from inside Limiter; the
                             // flag then keeps Limiter from being entered twice.
                             if (!FEcritParProgramme && FMaxLength > 0 && AAjoutes > 0)
                                 Limiter(*edition, APosition, AAjoutes);
                             SetCaption(TexteDepuisNatif(edition->document()->toRawText()));
                         });
                     });
    return edition;
}

// Counts in CR LF units but cuts native characters. With a limit of 5, "abc" and a pasted "d",
// line end, "ef" make 8 units, 3 too many: "f", "e" and then the line end go, leaving "abcd". A
// line end cannot be halved, so the result may fall one short. The walk back stops at APosition:
// text that was there before is not removed, even if it exceeds the limit by itself.
void TMemo::Limiter(QPlainTextEdit& E, int APosition, int AAjoutes) {
    const QString natif = E.document()->toRawText();
    const int longueur = static_cast<int>(TexteDepuisNatif(natif).size());
    int exces = longueur - FMaxLength;
    if (exces <= 0) return;
    // Taken back from the end of what was just added: a line end gives two.
    int fin = std::min(static_cast<int>(natif.size()), APosition + AAjoutes);
    int debut = fin;
    while (exces > 0 && debut > APosition) {
        --debut;
        exces -= EstFinLigneNative(natif[debut].unicode()) ? 2 : 1;
    }
    // The former value is put back rather than false, so a call made within another programmed
    // write does not end that write's mark.
    const bool avant = std::exchange(FEcritParProgramme, true);
    QTextCursor curseur(E.document());
    curseur.setPosition(debut);
    curseur.setPosition(fin, QTextCursor::KeepAnchor);
    curseur.removeSelectedText();
    FEcritParProgramme = avant;
}

String TMemo::Text() const {
    return Caption();
}

void TMemo::SetText(String ATexte) {
    // Kept as the native edit will give it back: CR LF line ends.
    const QString natif = TexteVersNatif(ATexte);
    // With a window the Caption is left to the contentsChange handler; setting it here too would
    // do the work twice.
    if (QPlainTextEdit* e = Edition()) {
        const bool avant = std::exchange(FEcritParProgramme, true);
        e->setPlainText(natif);  // comes back through contentsChange
        FEcritParProgramme = avant;
        return;
    }
    // Without a window the text makes the same round trip, so "a\nb" is kept as "a\r\nb" either
    // way.
    SetCaption(TexteDepuisNatif(natif));
}

void TMemo::SetReadOnly(bool A) {
    FReadOnly = A;
    if (QPlainTextEdit* e = Edition()) AppliquerReglages(*e);
}

void TMemo::SetWantTabs(bool A) {
    FWantTabs = A;
    if (QPlainTextEdit* e = Edition()) AppliquerReglages(*e);
}

void TMemo::SetWordWrap(bool A) {
    FWordWrap = A;
    if (QPlainTextEdit* e = Edition()) AppliquerReglages(*e);
}

void TMemo::SetScrollBars(TScrollStyle A) {
    FScrollBars = A;
    if (QPlainTextEdit* e = Edition()) AppliquerReglages(*e);
}

int TMemo::SelStart() const {
    const QPlainTextEdit* e = Edition();
    return e ? PositionTexte(Caption(), e->textCursor().selectionStart()) : 0;
}

// Both ends are converted before subtracting, as line ends inside the selection count two: all of
// "a\r\nb" is 3 native characters but gives 4.
int TMemo::SelLength() const {
    const QPlainTextEdit* e = Edition();
    if (!e) return 0;
    const QTextCursor c = e->textCursor();
    return PositionTexte(Caption(), c.selectionEnd()) -
           PositionTexte(Caption(), c.selectionStart());
}

void TMemo::SetSel(int AStart, int ALength) {
    QPlainTextEdit* e = Edition();
    if (!e) return;
    const String& texte = Caption();
    QTextCursor c = e->textCursor();
    // The first call sets the anchor, the second moves the caret to the end. A negative start is
    // clamped only after the end is computed: SetSel(-2, 5) selects the first 3 units.
    c.setPosition(PositionNative(texte, AStart));
    c.setPosition(PositionNative(texte, AStart + std::max(0, ALength)), QTextCursor::KeepAnchor);
    // textCursor() gave a copy, so the selection shows only once it is set back.
    e->setTextCursor(c);
    e->ensureCursorVisible();
}

int TMemo::LineCount() const {
    return NombreLignesCrLf(Caption());
}

int TMemo::FirstVisibleLine() const {
    const QPlainTextEdit* e = Edition();
    return e ? e->verticalScrollBar()->value() : 0;
}

void TMemo::LineScroll(int ALignes) {
    QPlainTextEdit* e = Edition();
    if (!e) return;
    QScrollBar* barre = e->verticalScrollBar();
    // The bar counts laid-out lines and setValue keeps within its range, so a large ALignes stops
    // at the first or last position.
    barre->setValue(barre->value() + ALignes);
}

void TMemo::Dispatch(TMessage& AMessage) {
    switch (AMessage.Msg) {
        case CM_TEXTCHANGED:
            Declencher(OnChange, this);
            break;
        case WM_GETDLGCODE:
            // The base class answers first and the edit's needs are added to its result; returning
            // here keeps the message from being dispatched a second time below.
            TWinControl::Dispatch(AMessage);
            CompleterCodeDialogueEdition(AMessage, FWantTabs);
            return;
        default:
            break;
    }
    TWinControl::Dispatch(AMessage);
}

}  // namespace vx
