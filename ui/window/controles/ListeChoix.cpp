/*
 * Keeps the texts in FItems and mirrors them in a QListWidget while a window exists, so the
 * control's own data is the master copy and the native rows can be rebuilt from it. CreerWidget
 * fills a new native list and connects its signals, which bring the current row back into
 * FItemIndex and scrolling back as messages. RemplirListe refills the rows when the items are
 * replaced or the font or row height changes. RemplirListe, Delete and SetItemIndex block the
 * list's signals first, lest Qt's own choice of current row overwrite FItemIndex. Owner-drawn rows
 * pass through DessinerLigne, WM_DRAWITEM and DrawItem.
 */
#include "ui/window/controles/ListeChoix.h"

#include <QFontMetrics>
#include <QListWidget>
#include <QMouseEvent>
#include <QScrollBar>
#include <algorithm>
#include <stdexcept>

#include "ui/window/Dpi.h"
#include "ui/window/controles/HoteQt.h"

namespace vx {

namespace {

// A left press on the list's scroll bar, told to the control as a press in
// its frame: the bar is a window of Qt's own, not ours.
class TGuetteurBarre : public QObject {
public:
    TGuetteurBarre(TCustomListBox* AListe, QObject* AParent) : QObject(AParent), FListe(AListe) {}

protected:
    bool eventFilter(QObject* AObjet, QEvent* E) override {
        if (E->type() == QEvent::MouseButtonPress &&
            static_cast<QMouseEvent*>(E)->button() == Qt::LeftButton) {
            auto* hote = dynamic_cast<IHoteControle*>(parent());
            // The host may have let go of its control while the native list still lives; the press
            // is then told to nobody.
            if (hote && hote->Controle() == FListe)
                Application().Proteger([&] { FListe->Perform(WM_NCLBUTTONDOWN, HTVSCROLL, 0); });
        }
        // The press is only observed: the base filter does not consume it, so the bar still
        // scrolls.
        return QObject::eventFilter(AObjet, E);
    }

private:
    TCustomListBox* FListe;
};

// The delegate's callbacks capture the control, so both ways of parting from it, destruction and
// Abandonner, call Oublier() on the delegate first.
class THoteListe : public THoteControle<QListWidget> {
public:
    THoteListe(TCustomListBox* AListe, QWidget* AParent) : THoteControle(AListe, AParent) {}
    ~THoteListe() override {
        if (FDelegue) FDelegue->Oublier();
    }
    void Abandonner() override {
        if (FDelegue) FDelegue->Oublier();
        THoteControle::Abandonner();
    }
    // Stays null for lbStandard, where Qt's own delegate draws the rows; hence the tests above.
    TDelegueLignes* FDelegue = nullptr;
};

}  // namespace

TCustomListBox::TCustomListBox(TComponent* AOwner) : TWinControl(AOwner) {
    TabStop = true;
    // The click is the list's own: on an item only, not anywhere on the control.
    ControlStyle = csCaptureMouse | csDoubleClicks;
    SetColor(clWindow);
    SetBounds(0, 0, 121, 97);
}

QListWidget* TCustomListBox::Liste() const {
    return static_cast<QListWidget*>(Widget());
}

void TCustomListBox::AjouterElement(QListWidget& AListe, const TTexteObjet& AElement) const {
    // Built with the list as its parent, the row appends itself to the list and belongs to it.
    auto* element = new QListWidgetItem(QString::fromStdU16String(AElement.Texte), &AListe);
    // Owner-drawn rows have their height from the delegate.
    if (FStyle == lbStandard) element->setSizeHint(QSize(0, ItemHeight()));
}

// Everything the window needs is read from the control's fields, so a re-created window gets the
// same items, style and current row. Liste() does not give this new list yet, so the helpers are
// handed it by reference.
QWidget* TCustomListBox::CreerWidget(QWidget* AParent) {
    auto* liste = new THoteListe(this, AParent);
    liste->setFocusPolicy(Qt::StrongFocus);
    // With uniform sizes Qt may measure one row and use its height for the rest, which would be
    // wrong for rows measured one by one.
    liste->setUniformItemSizes(FStyle != lbOwnerDrawVariable);
    liste->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    liste->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    liste->setFrameShape(FBorderStyle == bsNone ? QFrame::NoFrame : QFrame::StyledPanel);
    if (FStyle != lbStandard) {
        liste->FDelegue = new TDelegueLignes(
            this,
            [this](TCanvas& C, int I, const TRect& R, TOwnerDrawState E) {
                DessinerLigne(C, I, R, E);
            },
            [this](int I) { return HauteurLigne(I); }, liste);
        liste->setItemDelegate(liste->FDelegue);
    }
    liste->verticalScrollBar()->installEventFilter(new TGuetteurBarre(this, liste));
    QObject::connect(liste, &QListWidget::currentRowChanged, liste, [this, liste](int ARang) {
        // A list already parted from this control may still emit; its row must not reach
        // FItemIndex. Here the arrow keys, which Qt handles itself, update the control.
        if (liste->Controle() != this) return;
        FItemIndex = ARang;
    });
    QObject::connect(liste->verticalScrollBar(), &QScrollBar::valueChanged, liste,
                     [this, liste](int APosition) {
                         if (liste->Controle() != this) return;
                         Application().Proteger(
                             [&] { Perform(WM_VSCROLL, 4 /* SB_THUMBPOSITION */, APosition); });
                     });
    for (const TTexteObjet& e : FItems) AjouterElement(*liste, e);
    // The window is not the control's yet: its mode is given here, or a
    // list made multi-select before its window would select one row only.
    AppliquerSelection(*liste);
    // Comes after the items are added: with no rows in the list, none could become current.
    liste->setCurrentRow(FItemIndex);
    return liste;
}

// Without a window nothing is done: the fields are already set, and CreerWidget applies them to
// the next list.
void TCustomListBox::AppliquerSelection() {
    if (QListWidget* l = Liste()) AppliquerSelection(*l);
}

void TCustomListBox::AppliquerSelection(QListWidget& AListe) const {
    AListe.setSelectionMode(!FMultiSelect     ? QAbstractItemView::SingleSelection
                            : FExtendedSelect ? QAbstractItemView::ExtendedSelection
                                              : QAbstractItemView::MultiSelection);
    if (FMultiSelect) return;
    // Qt keeps a former multiple selection: one item at most stays, the
    // current one when it is chosen, else the first chosen.
    const QSignalBlocker bloqueur(&AListe);
    // With rows 1, 3 and 5 selected and 3 current, only 3 stays. If the current row is 2, not
    // selected itself, garde starts null and the loop keeps row 1.
    QListWidgetItem* garde = AListe.currentItem();
    if (garde && !garde->isSelected()) garde = nullptr;
    for (int i = 0; i < AListe.count(); ++i) {
        QListWidgetItem* item = AListe.item(i);
        if (!item->isSelected()) continue;
        if (!garde) garde = item;
        if (item != garde) item->setSelected(false);
    }
}

// Rebuilds every native row from FItems, which also gives each its size hint anew. Callers set
// FItemIndex to the row they want before calling, as it is the one restored.
void TCustomListBox::RemplirListe() {
    QListWidget* l = Liste();
    if (!l) return;
    // Filling moves Qt's current row: the control's is given back after.
    const int courant = FItemIndex;
    // The selection exists only in the native rows, so it is noted before clear() destroys them.
    // It is noted by row number: with 1 and 4 selected and three items after the refill, only 1 is
    // selected again.
    std::vector<int> selection;
    for (int i = 0; i < l->count(); ++i)
        if (l->item(i)->isSelected()) selection.push_back(i);
    const QSignalBlocker bloqueur(l);
    l->clear();
    for (const TTexteObjet& e : FItems) AjouterElement(*l, e);
    FItemIndex = courant;
    l->setCurrentRow(courant);
    if (!FMultiSelect) return;
    // Making a row current may select it as well; that is undone before the noted rows are
    // selected, or the current row would join a multiple selection it was not in.
    l->clearSelection();
    for (const int i : selection)
        if (i < l->count()) l->item(i)->setSelected(true);
}

void TCustomListBox::RepeindreLignes() {
    // The rows are painted on the viewport, a child of the list, so updating the list widget
    // itself would not be enough.
    if (QListWidget* l = Liste()) l->viewport()->update();
}

int TCustomListBox::Add(String ATexte, void* AObjet) {
    FItems.push_back({std::move(ATexte), AObjet});
    if (QListWidget* l = Liste()) AjouterElement(*l, FItems.back());
    return Count() - 1;
}

void TCustomListBox::SetItems(std::vector<TTexteObjet> AItems) {
    FItems = std::move(AItems);
    // Reset before the refill, which would otherwise make the old index current among the new
    // items.
    FItemIndex = -1;
    RemplirListe();
}

void TCustomListBox::Clear() {
    FItems.clear();
    FItemIndex = -1;
    RemplirListe();
}

// FItems and FItemIndex are settled first, then the native list follows. With item 3 current,
// deleting 1 makes 2 current, the same text as before; deleting 4 changes nothing.
void TCustomListBox::Delete(int AIndex) {
    if (AIndex < 0 || AIndex >= Count()) throw std::out_of_range("TCustomListBox::Delete");
    FItems.erase(FItems.begin() + AIndex);
    if (FItemIndex == AIndex)
        FItemIndex = -1;
    else if (FItemIndex > AIndex)
        --FItemIndex;
    if (QListWidget* l = Liste()) {
        // Taking a row out makes Qt move its current row and announce it, which would overwrite
        // the index just computed.
        const QSignalBlocker bloqueur(l);
        // takeItem hands the row's ownership to the caller, so it is deleted here.
        delete l->takeItem(AIndex);
        // NoUpdate moves the current row without touching which rows are selected.
        l->setCurrentRow(FItemIndex, QItemSelectionModel::NoUpdate);
    }
}

void TCustomListBox::SetItem(int AIndex, String ATexte) {
    // at() throws on a bad index before the native row is reached, so the line below needs no
    // range test of its own.
    FItems.at(static_cast<std::size_t>(AIndex)).Texte = std::move(ATexte);
    if (QListWidget* l = Liste())
        l->item(AIndex)->setText(QString::fromStdU16String(FItems[AIndex].Texte));
}

bool TCustomListBox::Selected(int AIndex) const {
    const QListWidget* l = Liste();
    return l && AIndex >= 0 && AIndex < l->count() && l->item(AIndex)->isSelected();
}

void TCustomListBox::SetSelected(int AIndex, bool ASelectionne) {
    QListWidget* l = Liste();
    if (l && AIndex >= 0 && AIndex < l->count()) l->item(AIndex)->setSelected(ASelectionne);
}

int TCustomListBox::SelCount() const {
    const QListWidget* l = Liste();
    return l ? static_cast<int>(l->selectedItems().size()) : 0;
}

void TCustomListBox::ClearSelection() {
    if (QListWidget* l = Liste()) l->clearSelection();
}

void TCustomListBox::SelectAll() {
    if (QListWidget* l = Liste(); l && FMultiSelect) l->selectAll();
}

int TCustomListBox::ItemIndex() const {
    return FItemIndex;
}

// The field is written directly, as the blocked signal will not do it. Changing the index this way
// raises no OnClick; MouseUp calls Click itself afterwards.
void TCustomListBox::SetItemIndex(int AIndex) {
    if (AIndex < -1 || AIndex >= Count()) AIndex = -1;
    FItemIndex = AIndex;
    if (QListWidget* l = Liste()) {
        const QSignalBlocker bloqueur(l);
        l->setCurrentRow(AIndex);
        if (AIndex >= 0) l->scrollToItem(l->item(AIndex));
    }
}

// A point of the control is first moved into the viewport's frame, which starts inside the border.
// Points on the border or the scroll bar fall outside the viewport and give -1, as does the empty
// space under the last row.
int TCustomListBox::ItemAtPos(TPoint APoint) const {
    const QListWidget* l = Liste();
    if (!l) return -1;
    const QPoint p = l->viewport()->mapFrom(l, QPoint(APoint.X, APoint.Y));
    if (!l->viewport()->rect().contains(p)) return -1;
    const QListWidgetItem* element = l->itemAt(p);
    return element ? l->row(element) : -1;
}

TRect TCustomListBox::ItemRect(int AIndex) const {
    const QListWidget* l = Liste();
    if (!l || AIndex < 0 || AIndex >= l->count()) return {};
    const QRect r = l->visualItemRect(l->item(AIndex));
    const QPoint p = l->viewport()->mapTo(l, r.topLeft());
    // Right and bottom are exclusive, unlike QRect::right(): a row at x 1, 100 wide, gives Left 1
    // and Right 101.
    return {p.x(), p.y(), p.x() + r.width(), p.y() + r.height()};
}

int TCustomListBox::TopIndex() const {
    const QListWidget* l = Liste();
    if (!l || FItems.empty()) return 0;
    // The row under a point just inside the viewport's corner is the top one, even when it is
    // partly scrolled away.
    const QListWidgetItem* element = l->itemAt(QPoint(1, 1));
    return element ? l->row(element) : 0;
}

void TCustomListBox::SetTopIndex(int AIndex) {
    QListWidget* l = Liste();
    if (!l || AIndex < 0 || AIndex >= l->count()) return;
    l->scrollToItem(l->item(AIndex), QAbstractItemView::PositionAtTop);
}

void TCustomListBox::SetStyle(TListBoxStyle A) {
    if (A == FStyle) return;
    FStyle = A;
    // The delegate and the uniform row sizes are chosen in CreerWidget only, so a new style needs
    // a new window.
    RecreateWnd();
}

void TCustomListBox::SetMultiSelect(bool A) {
    FMultiSelect = A;
    AppliquerSelection();
}

void TCustomListBox::SetExtendedSelect(bool A) {
    FExtendedSelect = A;
    AppliquerSelection();
}

void TCustomListBox::SetBorderStyle(TFormBorderStyle A) {
    FBorderStyle = A == bsNone ? bsNone : bsSingle;
    if (QListWidget* l = Liste())
        l->setFrameShape(FBorderStyle == bsNone ? QFrame::NoFrame : QFrame::StyledPanel);
}

// A height given explicitly wins; 0 means none was given, and the height is then worked out from
// the font and resolution at each call, so it follows both.
int TCustomListBox::ItemHeight() const {
    if (FItemHeight > 0) return FItemHeight;
    return HauteurLigneTexte(const_cast<TCustomListBox*>(this)->Font(), CurrentPPI());
}

int TCustomListBox::HauteurLigne(int AIndex) {
    return HauteurLigneMesuree(ItemHeight(), FStyle == lbOwnerDrawVariable, AIndex, Count(),
                               [this](int I, int& H) { MeasureItem(I, H); });
}

void TCustomListBox::MeasureItem(int AIndex, int& AHeight) {
    if (OnMeasureItem) OnMeasureItem(this, AIndex, AHeight);
}

TCanvas& TCustomListBox::Canvas() {
    if (FCanvasDessin) return *FCanvasDessin;
    // The font is assigned at each call, so a measure taken after a font change uses the new one.
    FMesure.Canvas().Font.Assign(Font());
    return FMesure.Canvas();
}

int TCustomListBox::LargeurTexte(StringView ATexte) {
    return Canvas().TextWidth(ATexte);
}

void TCustomListBox::DessinerLigne(TCanvas& ACanvas, int AIndex, const TRect& ARect,
                                   TOwnerDrawState AState) {
    // FCanvasDessin has to stand for ACanvas before the message goes out: DrawItem draws through
    // it, and handlers reach it by Canvas().
    const TDessinEnCours dessin(FCanvasDessin, ACanvas);
    // The structure lives on the stack and travels as an address in LParam, so a handler must not
    // keep it beyond the message.
    TDrawItemStruct d{AIndex, AState, ARect, &ACanvas};
    Perform(WM_DRAWITEM, 0, reinterpret_cast<LPARAM>(&d));
    LigneDessinee(ACanvas, AIndex, ARect);
}

// OnDrawItem replaces the default text altogether. That default dereferences FCanvasDessin, so
// DrawItem may run only while DessinerLigne is drawing a row.
void TCustomListBox::DrawItem(int AIndex, const TRect& ARect, TOwnerDrawState AState) {
    if (OnDrawItem) {
        OnDrawItem(this, AIndex, ARect, AState);
        return;
    }
    DessinerLigneTexte(*FCanvasDessin, ARect, Item(AIndex), AState, Color(), Font().Color());
}

void TCustomListBox::KeyDown(WORD& AKey, TShiftState AShift) {
    TWinControl::KeyDown(AKey, AShift);
    // AKey is tested after the base class has had it by reference, so a key changed there no
    // longer picks. It is zeroed before Click() to mark Return as used up.
    if (AKey == VK_RETURN && FItemIndex >= 0) {
        AKey = 0;
        Click();
    }
}

void TCustomListBox::MouseUp(TMouseButton AButton, TShiftState AShift, int X, int Y) {
    TWinControl::MouseUp(AButton, AShift, X, Y);
    if (AButton != mbLeft) return;
    const int rang = ItemAtPos({X, Y});
    if (rang < 0) return;
    // The item is made current before Click(), so that an OnClick handler reading ItemIndex()
    // finds the item picked.
    SetItemIndex(rang);
    Click();
}

void TCustomListBox::ChangeScale(int AM, int AD) {
    TWinControl::ChangeScale(AM, AD);
    // Only an explicit height is scaled: 20 pixels going from 96 to 144 become 30. A height taken
    // from the font is left at 0, or it would be frozen.
    if (AM > 0 && AD > 0 && FItemHeight > 0) SetItemHeight(MulDiv(FItemHeight, AM, AD));
}

void TCustomListBox::Dispatch(TMessage& AMessage) {
    switch (AMessage.Msg) {
        case WM_DRAWITEM:
            DessinerLigneParDefaut(
                *reinterpret_cast<const TDrawItemStruct*>(AMessage.LParam), Count(), Color(),
                [this](int I, const TRect& R, TOwnerDrawState E) { DrawItem(I, R, E); });
            AMessage.Result = 1;
            return;
        case LB_SETITEMHEIGHT:
            // A negative height counts as 0, the font's height. The rows carry their height as a
            // size hint, so they are filled again to take the new one.
            FItemHeight = std::max(0, static_cast<int>(AMessage.LParam));
            RemplirListe();
            AMessage.Result = 0;
            return;
        case LB_GETITEMHEIGHT:
            AMessage.Result = ItemHeight();
            return;
        default:
            // The handled messages have returned by now; only those given to the base class reach
            // the font test below.
            TWinControl::Dispatch(AMessage);
    }
    // The rows take the new font's height.
    if (AMessage.Msg == CM_FONTCHANGED) RemplirListe();
}

}  // namespace vx
