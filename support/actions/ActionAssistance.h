#pragma once
// The entries of the support window: each action has a caption, a
// picture, a caption colour, a visibility and an effect. The window asks a
// provider (IFournisseurActionsAssistance) for the actions of each of its
// sections (current questions, answers, services, footer), shows them by
// their visibility and frees them; they keep nothing between uses.
//
//   class TMonAction : public TActionService {
//       TypeGenreVisibiliteActionAssistance Visibilite() override { return GVAA_Visible; }
//       void Execute() override { ... }
//   };
//
// The picture is either the action's own (given as an owned pointer) or
// borrowed from the image cache, which outlives every action.

#include <memory>
#include <vector>

#include "foundation/core/Interface.h"
#include "foundation/core/Types.h"
#include "ui/window/Couleurs.h"
#include "ui/window/Graphic.h"

namespace vx {

enum TypeGenreVisibiliteActionAssistance { GVAA_Invisible, GVAA_VisibleDisabled, GVAA_Visible };

class TActionAssistance {
public:
    // A borrowed picture (nullptr: none).
    TActionAssistance(const String& ACaption, TGraphic* AImage, TColor ACaptionClr);
    // The action's own picture, freed with it.
    TActionAssistance(const String& ACaption, std::unique_ptr<TGraphic> AImage, TColor ACaptionClr);
    virtual ~TActionAssistance();
    TActionAssistance(const TActionAssistance&) = delete;
    TActionAssistance& operator=(const TActionAssistance&) = delete;

    const String& Caption() const { return FCaption; }
    TGraphic* Image() const { return FImgAssistance; }
    // clNone: the window's default colour.
    TColor CaptionClr() const { return FCaptionClr; }

    virtual TypeGenreVisibiliteActionAssistance Visibilite() = 0;
    virtual void Execute() = 0;

private:
    String FCaption;
    std::unique_ptr<TGraphic> FImagePossedee;
    TGraphic* FImgAssistance;
    TColor FCaptionClr;
};

// An entry of the current questions: always visible, opens its address
// (maximised, parented to the main window).
class TActionQuestion : public TActionAssistance {
public:
    TActionQuestion(const String& ACaption, TGraphic* AImage, TColor ACaptionClr,
                    const String& AUrl);
    TypeGenreVisibiliteActionAssistance Visibilite() override { return GVAA_Visible; }
    void Execute() override;
    const String& Url() const { return FUrl; }

private:
    String FUrl;
};

class TActionReponse : public TActionAssistance {
public:
    using TActionAssistance::TActionAssistance;
};

class TActionService : public TActionAssistance {
public:
    using TActionAssistance::TActionAssistance;
};

class TActionFooter : public TActionAssistance {
public:
    enum TypeCtrlFooter { cfFlat, cfLien };

    TActionFooter(const String& ACaption, TGraphic* AImage, TColor ACaptionClr,
                  TypeCtrlFooter ACtrlFooter);
    TypeCtrlFooter CtrlFooter() const { return FCtrlFooter; }

private:
    TypeCtrlFooter FCtrlFooter;
};

using ActionsAssistance = std::vector<std::unique_ptr<TActionAssistance>>;

// The actions of one context, the caller owning what it gets.
class IFournisseurActionsAssistance : public IInterface {
public:
    static constexpr TGUID IID = Guid("{0E5F3A9C-7B21-4D6E-9C48-A13F2B7D5E60}");

    virtual String GetContexte() = 0;
    virtual ActionsAssistance GetQuestions() = 0;
    virtual ActionsAssistance GetReponses() = 0;
    virtual ActionsAssistance GetServices() = 0;
    virtual ActionsAssistance GetFooters() = 0;
};

}  // namespace vx
