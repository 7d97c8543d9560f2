#pragma once
// A column whose data cells are cached HTML documents, one per row, all
// made from the same HTML. A test that changes Html clears Documents, so
// that the next paint makes them again.

#include <map>
#include <memory>

#include "ui/grid/colonnes/InfoColonne.h"
#include "ui/grid/moteur/VelmontListe.h"
#include "ui/html/DrawHTML.h"

namespace vx::tests {

class TColonneHtml : public TInfoColonne {
public:
    explicit TColonneHtml(String AHtml = {}, std::int32_t ALargeur = 120)
        : TInfoColonne(u"Html", ALargeur, u""), Html(std::move(AHtml)) {}
    void DessinerCellule(std::int32_t, std::int32_t ARow, TRect& ARect,
                         TListKlxDrawState AState) override {
        auto& doc = Documents[ARow];
        if (!doc) {
            doc = std::make_unique<THtmlDocument>();
            doc->SetHTMLString(Html);
        }
        Grille->DrawStdHTMLCache(ARect, doc.get(), AState);
    }
    TVelmontListe* Grille = nullptr;
    String Html;
    std::map<std::int32_t, std::unique_ptr<THtmlDocument>> Documents;
};

}  // namespace vx::tests
