#pragma once
// A column whose data cells are cached HTML documents, one per row, all
// made from the same HTML.

#include <map>
#include <memory>

#include "ui/grid/colonnes/InfoColonne.h"
#include "ui/grid/moteur/VelmontListe.h"
#include "ui/html/DrawHTML.h"

namespace vx::tests {

class TColonneHtml : public TInfoColonne {
public:
    explicit TColonneHtml(String AHtml)
        : TInfoColonne(u"Html", 120, u""), FHtml(std::move(AHtml)) {}
    void DessinerCellule(std::int32_t, std::int32_t ARow, TRect& ARect,
                         TListKlxDrawState AState) override {
        auto& doc = Documents[ARow];
        if (!doc) {
            doc = std::make_unique<THtmlDocument>();
            doc->SetHTMLString(FHtml);
        }
        Grille->DrawStdHTMLCache(ARect, doc.get(), AState);
    }
    TVelmontListe* Grille = nullptr;
    std::map<std::int32_t, std::unique_ptr<THtmlDocument>> Documents;

private:
    String FHtml;
};

}  // namespace vx::tests
