#include "ui/window/controles/ListeChoix.h"

#include <QFontMetrics>
#include <QListWidget>
#include <algorithm>

#include "ui/window/Dpi.h"
#include "ui/window/controles/HoteQt.h"

namespace vx {

TListBox::TListBox(TComponent* AOwner) : TWinControl(AOwner) {
    TabStop = true;
    // The click is the list's own: on an item only, not anywhere on the control.
    ControlStyle = csCaptureMouse | csDoubleClicks;
    SetColor(clWindow);
    SetBounds(0, 0, 121, 97);
}

QListWidget* TListBox::Liste() const {
    return static_cast<QListWidget*>(Widget());
}

void TListBox::AjouterElement(QListWidget& AListe, const String& ATexte) const {
    auto* element = new QListWidgetItem(QString::fromStdU16String(ATexte), &AListe);
    element->setSizeHint(QSize(0, ItemHeight()));
}

QWidget* TListBox::CreerWidget(QWidget* AParent) {
    auto* liste = new THoteControle<QListWidget>(this, AParent);
    liste->setFocusPolicy(Qt::StrongFocus);
    liste->setSelectionMode(QAbstractItemView::SingleSelection);
    liste->setUniformItemSizes(true);
    liste->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    liste->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    QObject::connect(liste, &QListWidget::currentRowChanged, liste, [this, liste](int ARang) {
        if (liste->Controle() != this) return;
        FItemIndex = ARang;
    });
    for (const String& texte : FItems) AjouterElement(*liste, texte);
    liste->setCurrentRow(FItemIndex);
    return liste;
}

void TListBox::RemplirListe() {
    QListWidget* l = Liste();
    if (!l) return;
    // Filling moves Qt's current row: the control's is given back after.
    const int courant = FItemIndex;
    const QSignalBlocker bloqueur(l);
    l->clear();
    for (const String& texte : FItems) AjouterElement(*l, texte);
    FItemIndex = courant;
    l->setCurrentRow(courant);
}

void TListBox::Add(String ATexte) {
    FItems.push_back(std::move(ATexte));
    if (QListWidget* l = Liste()) AjouterElement(*l, FItems.back());
}

void TListBox::Clear() {
    FItems.clear();
    FItemIndex = -1;
    RemplirListe();
}

int TListBox::ItemIndex() const {
    return FItemIndex;
}

void TListBox::SetItemIndex(int AIndex) {
    if (AIndex < -1 || AIndex >= Count()) AIndex = -1;
    FItemIndex = AIndex;
    if (QListWidget* l = Liste()) {
        const QSignalBlocker bloqueur(l);
        l->setCurrentRow(AIndex);
        if (AIndex >= 0) l->scrollToItem(l->item(AIndex));
    }
}

int TListBox::ItemAtPos(TPoint APoint) const {
    const QListWidget* l = Liste();
    if (!l) return -1;
    const QPoint p = l->viewport()->mapFrom(l, QPoint(APoint.X, APoint.Y));
    if (!l->viewport()->rect().contains(p)) return -1;
    const QListWidgetItem* element = l->itemAt(p);
    return element ? l->row(element) : -1;
}

int TListBox::TopIndex() const {
    const QListWidget* l = Liste();
    if (!l || FItems.empty()) return 0;
    const QListWidgetItem* element = l->itemAt(QPoint(1, 1));
    return element ? l->row(element) : 0;
}

int TListBox::ItemHeight() const {
    const QFontMetrics mesures(const_cast<TListBox*>(this)->Font().VersQFont());
    return mesures.height() + 2 * std::max(1, MulDiv(1, CurrentPPI(), 96));
}

int TListBox::LargeurTexte(StringView ATexte) const {
    const QFontMetrics mesures(const_cast<TListBox*>(this)->Font().VersQFont());
    return mesures.horizontalAdvance(QString::fromStdU16String(String(ATexte)));
}

void TListBox::KeyDown(WORD& AKey, TShiftState AShift) {
    TWinControl::KeyDown(AKey, AShift);
    if (AKey == VK_RETURN && FItemIndex >= 0) {
        AKey = 0;
        Click();
    }
}

void TListBox::MouseUp(TMouseButton AButton, TShiftState AShift, int X, int Y) {
    TWinControl::MouseUp(AButton, AShift, X, Y);
    if (AButton != mbLeft) return;
    const int rang = ItemAtPos({X, Y});
    if (rang < 0) return;
    SetItemIndex(rang);
    Click();
}

void TListBox::Dispatch(TMessage& AMessage) {
    TWinControl::Dispatch(AMessage);
    // The rows take the new font's height.
    if (AMessage.Msg == CM_FONTCHANGED) RemplirListe();
}

}  // namespace vx
