/*
 * Turns a list box into a separate window shown without activation, and defers the telling of a
 * choice. A double click and Return both end in PosterValidation, which posts a private message to
 * the list's own handle; Dispatch receives it later and calls ValiderSuggestion. Showing and
 * hiding do nothing until the handle exists.
 */
#include "ui/controls/saisies/ListeSuggestions.h"

#include <QWidget>

namespace vx {

namespace {

// Posted to itself: the choice is told once the event that made it is over.
constexpr std::uint32_t kMessageValiderSuggestion = 0x2400;

}  // namespace

TSuggestListBox::TSuggestListBox(TComponent* AOwner) : TListBox(AOwner) {
    SetVisible(false);
}

QWidget* TSuggestListBox::CreerWidget(QWidget* /*AParent*/) {
    // Above the owner's window, and gone with it.
    auto* proprietaire = dynamic_cast<TWinControl*>(Owner());
    QWidget* parent =
        proprietaire && proprietaire->Widget() ? proprietaire->Widget()->window() : nullptr;
    QWidget* liste = TListBox::CreerWidget(parent);
    // setWindowFlags makes the widget a window of its own while keeping its Qt parent, and leaves
    // it hidden, so it appears only at a later show().
    liste->setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus);
    liste->setAttribute(Qt::WA_ShowWithoutActivating);
    liste->setFocusPolicy(Qt::NoFocus);
    return liste;
}

void TSuggestListBox::AfficherSansActiver() {
    if (!HandleAllocated()) return;
    SetVisible(true);
    Widget()->show();
    Widget()->raise();
}

void TSuggestListBox::Masquer() {
    if (!HandleAllocated() || !Widget()->isVisible()) return;
    Widget()->hide();
    SetVisible(false);
}

void TSuggestListBox::PosterValidation() {
    PostMessage(Handle(), kMessageValiderSuggestion, 0, 0);
}

void TSuggestListBox::KeyDown(WORD& AKey, TShiftState AShift) {
    // Read before the inherited call, which gets AKey by reference and may change it.
    const bool retour = AKey == VK_RETURN;
    TListBox::KeyDown(AKey, AShift);
    if (retour) PosterValidation();
}

void TSuggestListBox::Dispatch(TMessage& AMessage) {
    TListBox::Dispatch(AMessage);
    switch (AMessage.Msg) {
        case WM_CANCELMODE:
            Masquer();
            break;
        case WM_LBUTTONDBLCLK:
            PosterValidation();
            break;
        case kMessageValiderSuggestion:
            ValiderSuggestion();
            break;
        default:
            break;
    }
}

}  // namespace vx
