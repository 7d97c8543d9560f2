#pragma once
// TDragControlVelmont: the drag object of the skinned lists and tree lists.
// It carries a drag image of two boxes, the title (what is dragged, in
// bold) and below it the action (an icon and what dropping here would do,
// plain or HTML), and tells the action by the cursor where drag images
// cannot be shown.
//
//   auto drag = std::make_shared<TDragControlVelmont>(this, dlaDeplacement);
//   drag->Title = Format(u"%0:d lignes", {n});
//   ADragObject = drag;                  // from the list's DoStartDrag
//   ...
//   // the list's DragOver, on each new cell:
//   drag->SetLookDragAction(drag->OnOrigin() ? dlaAucun : dlaDeplacement);
//   drag->SetAcceptDrag(peutDeposer);
//   drag->RecreateImgDrag(this, AState);
//
// Life: one object per drag, made by the source list when the drag
// begins and dropped by the drag manager at its end. Setting the action or
// the acceptance rebuilds nothing; RecreateImgDrag does. When the control
// under the cursor changes without rebuilding the image itself (a control
// that knows nothing of this object), GetDragCursor does it: the first
// time the cursor leaves the source the title and width are saved
// (Backup), later changes put them back (Restore).
//
// The image is shown in a small window of its own beside the cursor while
// the drag runs; ImageDrag() is what it shows (fuchsia is transparent).

#include <cstdint>
#include <functional>
#include <memory>

#include "foundation/core/ChaineRessource.h"
#include "serialisation/extensions/DictionnaireExtensions.h"
#include "ui/icones/InfoChar.h"
#include "ui/window/Bitmap.h"
#include "ui/window/glisser/Glisser.h"

namespace vx {

VX_RESOURCESTRING(VXDragControlVelmont_RS_Suppression, u"Supprimer la sélection");
VX_RESOURCESTRING(VXDragControlVelmont_RS_Deplacement, u"Déplacement");
VX_RESOURCESTRING(VXDragControlVelmont_RS_DeplacementImpossible,
                  u"Ce déplacement ne peut pas être effectué");
VX_RESOURCESTRING(VXDragControlVelmont_RS_InsererAuRang, u"Insérer au rang");
VX_RESOURCESTRING(VXDragControlVelmont_RS_InsererAuRangImpossible,
                  u"L'insertion à ce rang n'est pas possible");
VX_RESOURCESTRING(VXDragControlVelmont_RS_IntervertirRang, u"Changer de rang");
VX_RESOURCESTRING(VXDragControlVelmont_RS_RangDessous, u"Déplacer en-dessous");
VX_RESOURCESTRING(VXDragControlVelmont_RS_RangDessus, u"Déplacer au-dessus");
VX_RESOURCESTRING(VXDragControlVelmont_RS_IntervertirRangImpossible, u"Ce rang est réservé");
VX_RESOURCESTRING(VXDragControlVelmont_RS_InsererDedans, u"Déposer dedans");
VX_RESOURCESTRING(VXDragControlVelmont_RS_InsererDedansImpossible, u"Impossible d'ajouter ici");
VX_RESOURCESTRING(VXDragControlVelmont_RS_Extraire, u"Retirer");
VX_RESOURCESTRING(VXDragControlVelmont_RS_ExtraireImpossible, u"Impossible de retirer");

enum TDragAction : std::uint8_t {
    dlaSuppression,
    dlaChangerPosition,
    dlaDeplacement,
    dlaInsererDedans,
    dlaExtraire,
    dlaAucun
};

class TFenetreImageGlisser;

class TDragControlVelmont : public TDragControlObject {
public:
    enum TDropLinePosition : std::uint8_t { dlpNone, dlpBottom, dlpTop, dlpInside };

    // The drag of AControl's rows; the action is ADefaultAction until the
    // owner sets another.
    TDragControlVelmont(ISourceGlisser* AControl, TDragAction ADefaultAction);
    ~TDragControlVelmont() override;

    String Hint;   // the action's text when not empty
    String Title;  // the title box's text; empty: the image is not rebuilt
    TRect OverlayRect;
    TDropLinePosition OverlayLine = dlpNone;
    int DefaultWidth = 240;  // at 96 DPI
    int FontSize = 8;        // of HTML texts
    std::function<void(TDragControlVelmont* ASender)> OnNotifyTargetChange;

    void SetLookDragAction(TDragAction AAction) { FDragAction = AAction; }
    TDragAction DragAction() const { return FDragAction; }
    // The action given at construction, which Reinitialiser comes back to.
    TDragAction DefaultAction() const { return FDefaultAction; }
    void SetAcceptDrag(bool AAccept) { FAcceptDrag = AAccept; }
    bool AcceptDrag() const { return FAcceptDrag; }
    // The owner's own icon for the action box, kept until Reinitialiser.
    void SetIcone(const TypeInfoChar& AIcone);
    const TypeInfoChar& Icone() const { return FIcone; }
    void HintParDefaut() { Hint.clear(); }

    // Where the image was last built for: the source, nowhere, elsewhere.
    bool OnOrigin() const;
    bool NoWhere() const { return FTarget == nullptr; }
    bool SomeWhereElse() const { return !NoWhere() && !OnOrigin(); }

    void Backup();
    void Restore();
    void Reinitialiser();

    // The message of the action, place and acceptance (0: none).
    int IndexMessage() const;
    // The action box's text: Hint, else that of the message.
    String TexteAction() const;

    // Rebuilds the image for ASender, the control under the cursor
    // (nullptr: none). Nothing when Title is empty.
    void RecreateImgDrag(ICibleGlisser* ASender, TDragState AState);
    TCursor GetDragCursor(bool AAccepted, int X, int Y) override;

    // The image and the point of it that the cursor holds.
    const TBitmap& ImageDrag() const { return FImage; }
    TPoint PointChaud() const { return FPointChaud; }
    // How many times the image was built.
    int ImagesConstruites() const { return FImagesConstruites; }
    // The window showing the image while the drag runs (nullptr before).
    const QWidget* FenetreImage() const;
    TDictionnaireExtensions& DicoExtensions() { return *FDicoExtensions; }

    // The text, icon code and cursor of a message index (0..11).
    static String TexteMessage(int AIndex, TDropLinePosition ALine);
    static TCursor CurseurMessage(int AIndex);

private:
    void MontrerImage();

    TypeInfoChar FIcone;
    bool FCustomImg = false;
    // The control under the cursor when the image was last built, by its
    // object's identity (a control is both a target and a source).
    const void* FTarget = nullptr;
    TDragAction FDefaultAction;
    TDragAction FDragAction = dlaAucun;
    bool FAcceptDrag = false;
    bool FBkp = false;
    int FBkpDefaultWidth = 0;
    String FBkpTitle;
    std::unique_ptr<TDictionnaireExtensions> FDicoExtensions;
    TBitmap FImage;
    TPoint FPointChaud;
    int FImagesConstruites = 0;
    std::unique_ptr<TFenetreImageGlisser> FFenetre;
};

}  // namespace vx
