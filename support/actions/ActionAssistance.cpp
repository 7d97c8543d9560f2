/*
 * Keeps what a support entry shows and opens a question's address when that entry is executed.
 * Whether the picture is borrowed or owned, readers go through the same raw pointer, and only an
 * owned one is also held by a smart pointer.
 */
#include "support/actions/ActionAssistance.h"

#include "foundation/processus/ProcessusExterne.h"

namespace vx {

namespace {

constexpr int SW_SHOWMAXIMIZED = 3;

}  // namespace

TActionAssistance::TActionAssistance(const String& ACaption, TGraphic* AImage, TColor ACaptionClr)
    : FCaption(ACaption), FImgAssistance(AImage), FCaptionClr(ACaptionClr) {}

// FImagePossedee must be set before FImgAssistance, which reads it; that order comes from the
// member declarations in the class, not from this list.
TActionAssistance::TActionAssistance(const String& ACaption, std::unique_ptr<TGraphic> AImage,
                                     TColor ACaptionClr)
    : FCaption(ACaption),
      FImagePossedee(std::move(AImage)),
      FImgAssistance(FImagePossedee.get()),
      FCaptionClr(ACaptionClr) {}

TActionAssistance::~TActionAssistance() = default;

TActionQuestion::TActionQuestion(const String& ACaption, TGraphic* AImage, TColor ACaptionClr,
                                 const String& AUrl)
    : TActionAssistance(ACaption, AImage, ACaptionClr), FUrl(AUrl) {}

void TActionQuestion::Execute() {
    ProcessusExterne::Executer(FUrl, u"", u"", u"open", false, SW_SHOWMAXIMIZED, true);
}

TActionFooter::TActionFooter(const String& ACaption, TGraphic* AImage, TColor ACaptionClr,
                             TypeCtrlFooter ACtrlFooter)
    : TActionAssistance(ACaption, AImage, ACaptionClr), FCtrlFooter(ACtrlFooter) {}

}  // namespace vx
